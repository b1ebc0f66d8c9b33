/*
 * Runs the registration guards against a real test database and compares each verdict with the
 * exact message, title and icon. Each data row first writes the client, supplier or fiscal
 * documents it needs, then calls one guard and checks the answer through conferirVereditoDaLinha.
 * The tests share one client code, one supplier code and the status texts loaded in initTestCase,
 * so each row has to reset what an earlier one left. The tables of expected results double as the
 * list of which step accepts which status.
 */
#include "checks/cadastro.h"

#include "apoio_verificacoes.h"

#include <optional>

using namespace arv;
using namespace arv::teste;
using namespace arv::verificacoes;

// Lets a data column hold "no status", which is stored as NULL and is not the same as 0.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

const QString kAtencao = QStringLiteral("Atenção !");
// The client and supplier openings differ by the blank at the end. The status text follows
// directly, so the two cannot be merged.
const QString kStatusCliente = QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO ->");
const QString kSupervisor = QStringLiteral("E INFORME AO SUPERVISOR");
const QString kStatusFornecedor = QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> ");

// The code after this one, 501, must stay unused: the case of a missing client asks for it.
constexpr qint32 kCliente = 500;
constexpr qint32 kFornecedor = 600;

void cliente(std::optional<int> sps, const QString &sitReg)
{
    // The same client is written again for each data row. The update resets both columns that
    // vary, so no row depends on the one before it.
    executar(QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, SPS, SIT_REG) VALUES (?, 'CLIENTE', ?, ?) "
                            "ON DUPLICATE KEY UPDATE SPS = VALUES(SPS), SIT_REG = VALUES(SIT_REG)"),
             {kCliente, sps ? db::Valor(*sps) : db::Valor::nulo(), sitReg});
}

// The supplier with its registration status, and with or without each record.
void fornecedor(std::optional<int> sps, const QString &sitReg, bool financeiro, bool compra)
{
    // An empty status goes in as NULL, and an existing supplier is updated in place rather than
    // duplicated.
    executar(QStringLiteral("INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, SPS, SIT_REG) VALUES (?, 'FORN', ?, ?) "
                            "ON DUPLICATE KEY UPDATE SPS = VALUES(SPS), SIT_REG = VALUES(SIT_REG)"),
             {kFornecedor, sps ? db::Valor(*sps) : db::Valor::nulo(), sitReg});
    // Both records are removed first and added back only on request; otherwise a record from an
    // earlier row would turn a "without a record" case into its opposite.
    executar(QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR_FIN WHERE CRS = ?"), {kFornecedor});
    executar(QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR_CPRA WHERE CRS = ?"), {kFornecedor});
    if (financeiro)
        executar(QStringLiteral("INSERT INTO SIS_RS_FORNECEDOR_FIN (CRS, PAFCF) VALUES (?, 'A')"), {kFornecedor});
    if (compra)
        executar(QStringLiteral("INSERT INTO SIS_RS_FORNECEDOR_CPRA (CRS) VALUES (?)"), {kFornecedor});
}

// The names and types must match what conferirVereditoDaLinha fetches. Call it after the input
// columns are added, since the values of a row are filled in column order and the verdict comes
// last.
void colunasDoVeredito()
{
    QTest::addColumn<bool>("admitido");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("icone");
}

} // namespace

class tst_VerificacoesCadastro : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once, before the other tests.
    void initTestCase()
    {
        prepararTabelasDasVerificacoes();
        // The generic refusals quote the status text, so the codes they name need a known one
        // here, whatever the database already held.
        textoDoStatus(819, QStringLiteral("ANTES DO CADASTRO"));
        textoDoStatus(833, QStringLiteral("CADASTRO FISCAL"));
        textoDoStatus(834, QStringLiteral("CADASTRO FINANCEIRO"));
        textoDoStatus(835, QStringLiteral("CADASTRO COMPRA"));
        textoDoStatus(836, QStringLiteral("RESTRIÇÃO FINANCEIRO"));
        textoDoStatus(837, QStringLiteral("RESTRICAO CPRA"));
        textoDoStatus(840, QStringLiteral("CADASTRO ATIVO"));
        // Code 999 must have no text: the "code without a text" cases rely on it.
        executar(QStringLiteral("DELETE FROM ztr_status WHERE SPS = 999"));
    }

    // Each registration status of a client, with its verdict and exact message.
    void statusCliente_data()
    {
        // The inputs are the stored status, the row state, and whether the guard is asked for the
        // stored client or for a code that has none.
        QTest::addColumn<std::optional<int>>("sps");
        QTest::addColumn<QString>("sitReg");
        QTest::addColumn<bool>("existe");
        colunasDoVeredito();
        const QString naoLocalizado = QStringLiteral("POR FAVOR VERIFIQUE-CADASTRO DO CLIENTE NÃO FOI LOCALIZADO");
        const auto admitido = [](const char *nome, int sps) {
            // For an admitted row the message columns are only fillers: conferirVeredito checks
            // that there is no message and returns before comparing them.
            QTest::newRow(nome) << std::optional<int>(sps) << "E" << true << true << QString() << QString() << 0;
        };
        admitido("821 ready for its finance record", 821);
        // The whole range 823 to 830 is admitted, both ends included. 820 and 822, just below it,
        // are refused with messages of their own, and so are 831 and 832 above.
        for (int sps = 823; sps <= 830; ++sps)
            admitido(qPrintable(QString::number(sps)), sps);
        QTest::newRow("820 new") << std::optional<int>(820) << "E" << true << false
                                 << "POR FAVOR PROVIDENCIE O CADASTRO FISCAL E FINANCEIRO DO CLIENTE PARA PROSSEGUIR COM "
                                    "O CADASTRO DO FINANCEIRO "
                                 << kAtencao << kInformacao;
        QTest::newRow("822 fiscal restriction")
            << std::optional<int>(822) << "E" << true << false
            << "CLIENTE COM RESTRIÇÃO FISCAL-AGUARDE A LIBERAÇÃO DO FISCAL PARA PODER PROSSEGUIR COM O CADASTRO DO "
               "FINANCEIRO "
            << kAtencao << kInformacao;
        QTest::newRow("831 deactivated")
            << std::optional<int>(831) << "E" << true << false
            << "CLIENTE DESATIVADO,SOLICITE A ATIVAÇÃO DO MESMO PARA REALIZAR O CADASTRO DO FINANCEIRO " << kAtencao
            << kInformacao;
        QTest::newRow("832 deleted") << std::optional<int>(832) << "E" << true << false
                                     << "CLIENTE EXCLUIDO-FAVOR VERIFICAR COM O SEU SUPERVISOR  " << kAtencao
                                     << kInformacao;
        // A live client with no status has its own message, apart from both the "not found" one
        // and the generic one that quotes a status.
        QTest::newRow("no status") << std::optional<int>() << "E" << true << false
                                   << "POR FAVOR ATUALIZE O CADASTRO DO CLIENTE POIS NÃO HA INFORMAÇÃO CADASTRAL "
                                      "ATUALIZADA DO FISCAL E FINANCEIRO ,SOMENTE APOS ESTA ETAPA O SISTEMA LIBERA O "
                                      "CLIENTE PARA O CADASTRO DO FINANCEIRO ->E INFORME AO SUPERVISOR"
                                   << QString() << kSemIcone;
        // A status that has no message of its own falls to the generic one, put together without
        // blanks: "...DO PROCESSO ->" + "ANTES DO CADASTRO" + "E INFORME AO SUPERVISOR".
        QTest::newRow("819 before the range") << std::optional<int>(819) << "E" << true << false
                                              << kStatusCliente + u"ANTES DO CADASTRO" + kSupervisor << QString()
                                              << kSemIcone;
        QTest::newRow("833 a supplier's code") << std::optional<int>(833) << "E" << true << false
                                               << kStatusCliente + u"CADASTRO FISCAL" + kSupervisor << QString()
                                               << kSemIcone;
        // A missing text counts as empty: the two fixed parts meet and the refusal still stands.
        QTest::newRow("code without a text") << std::optional<int>(999) << "E" << true << false
                                             << kStatusCliente + kSupervisor << QString() << kSemIcone;
        // 821 would be admitted on a live row, so the refusal here comes from the row state alone.
        // States "X" and "F" both read as if the client did not exist.
        QTest::newRow("deleted client") << std::optional<int>(821) << "X" << true << false << naoLocalizado
                                        << QString() << kSemIcone;
        QTest::newRow("closed row is not live") << std::optional<int>(821) << "F" << true << false << naoLocalizado
                                                << QString() << kSemIcone;
        QTest::newRow("no such client") << std::optional<int>(821) << "E" << false << false << naoLocalizado
                                        << QString() << kSemIcone;
    }
    void statusCliente()
    {
        QFETCH(std::optional<int>, sps);
        QFETCH(QString, sitReg);
        QFETCH(bool, existe);
        cliente(sps, sitReg);
        // The client is written in either case; the "no such client" row asks for 501 instead of
        // 500.
        conferirVereditoDaLinha(CONSISTIR_STATUS_CLIENTE(existe ? kCliente : kCliente + 1));
    }

    // Each step of the supplier finance record against the record and the status.
    void fornecedorFin_data()
    {
        // The inputs are the step (pse), the supplier's status, its row state, and whether a
        // finance record exists.
        QTest::addColumn<int>("pse");
        QTest::addColumn<std::optional<int>>("sps");
        QTest::addColumn<QString>("sitReg");
        QTest::addColumn<bool>("financeiro");
        colunasDoVeredito();
        const QString naoLocalizado = QStringLiteral("POR FAVOR VERIFIQUE-CADASTRO DO FORNECEDOR NÃO FOI LOCALIZADO");
        const QString jaPossui =
            QStringLiteral("ESTE FORNECEDOR JA POSSUI CADASTRO NO FINANCEIRO,POR FAVOR UTILIZE A OPÇÃO MANUTENÇÃO ");
        const QString notificado = QStringLiteral("ESTE FORNECEDOR NÃO PODE SER NOTIFICADO ,POIS O MESMO JA ESTA "
                                                  "NOTIFICADO,POR FAVOR VERIFIQUE O STATUS DO PROCESSO ");
        const QString naoNotificado = QStringLiteral("ESTE FORNECEDOR NÃO PODE SER DESNOTIFICADO ,POIS O MESMONÃO ESTA "
                                                     "NOTIFICADO,POR FAVOR VERIFIQUE O STATUS DO PROCESSO ");
        // The defaults let an admitted case stop at its verdict; a refused one names its text,
        // title and icon.
        const auto caso = [](const char *nome, int pse, std::optional<int> sps, const char *sitReg, bool fin,
                             bool ok, const QString &texto = {}, const QString &titulo = {}, int icone = 0) {
            QTest::newRow(nome) << pse << sps << sitReg << fin << ok << texto << titulo << icone;
        };
        // Without a finance record only the withdrawal of a notification is refused.
        caso("1323 without a record", 1323, 840, "E", false, true);
        // The same step and status are refused further down once a record exists: without the
        // record there is nothing for the status rule to act on.
        caso("1325 without a record", 1325, 833, "E", false, true);
        caso("1326 without a record", 1326, 836, "E", false, true);
        caso("1327 without a record", 1327, 836, "E", false, false, naoLocalizado, {}, kSemIcone);
        // A deleted supplier counts as not found even though its finance record is there. Step
        // 1327 refuses on that, while 1326 lets it pass, though it would refuse status 836 on a
        // live supplier.
        caso("1327 deleted supplier", 1327, 836, "X", true, false, naoLocalizado, {}, kSemIcone);
        caso("1326 deleted supplier passes", 1326, 836, "X", true, true);
        // Step 1323 looks at the record alone: having one is enough to refuse, with status 840 as
        // with none.
        caso("1323 with a record", 1323, 840, "E", true, false, jaPossui, kAtencao, kInformacao);
        caso("1323 with a record and no status", 1323, std::nullopt, "E", true, false, jaPossui, kAtencao,
             kInformacao);
        // With a record, step 1325 accepts 834, 835 and 840. 833 has a message of its own, and 836
        // and 999 get the generic one.
        caso("1325 834", 1325, 834, "E", true, true);
        caso("1325 835", 1325, 835, "E", true, true);
        caso("1325 840", 1325, 840, "E", true, true);
        caso("1325 833", 1325, 833, "E", true, false,
             QStringLiteral("POR FAVOR PROVIDENCIE O CADASTRO FISCAL DO FORNECEDOR PARA PROSSEGUIR COM O CADASTRO DO "
                            "FINANCEIRO "),
             kAtencao, kInformacao);
        caso("1325 836", 1325, 836, "E", true, false, kStatusFornecedor + u"RESTRIÇÃO FINANCEIRO" + kSupervisor, {},
             kSemIcone);
        caso("1325 code without a text", 1325, 999, "E", true, false, kStatusFornecedor + kSupervisor, {},
             kSemIcone);
        // An empty status meets none of the refusing conditions of this step, so it passes. The
        // client guard does the opposite and refuses.
        caso("1325 no status passes", 1325, std::nullopt, "E", true, true);
        // Steps 1326 and 1327 mirror each other around status 836: the first refuses a supplier
        // that already has it, the second refuses one that does not.
        caso("1326 836 already notified", 1326, 836, "E", true, false, notificado, kAtencao, kInformacao);
        caso("1326 835", 1326, 835, "E", true, true);
        caso("1327 836", 1327, 836, "E", true, true);
        caso("1327 835", 1327, 835, "E", true, false, naoNotificado, kAtencao, kInformacao);
        caso("1327 no status passes", 1327, std::nullopt, "E", true, true);
        // A step that has no rules is admitted, whatever the status.
        caso("step without rules", 1329, 841, "E", true, true);
    }
    void fornecedorFin()
    {
        QFETCH(int, pse);
        QFETCH(std::optional<int>, sps);
        QFETCH(QString, sitReg);
        QFETCH(bool, financeiro);
        // The purchasing record is left out, so the outcome can depend only on the finance one.
        fornecedor(sps, sitReg, financeiro, false);
        conferirVereditoDaLinha(CONSISTIR_STATUS_FORNECEDOR_FIN(kFornecedor, pse));
    }

    // Each step of the supplier purchasing record against the record and the status.
    void fornecedorCpra_data()
    {
        // The same layout as for the finance record, with the last input telling whether a
        // purchasing record exists.
        QTest::addColumn<int>("pse");
        QTest::addColumn<std::optional<int>>("sps");
        QTest::addColumn<QString>("sitReg");
        QTest::addColumn<bool>("compra");
        colunasDoVeredito();
        // Most generic refusals of this guard end with this text; step 1333 ends with kSupervisor
        // instead, and the difference is deliberate in the comparison.
        const QString informe = QStringLiteral("<- INFORME AO SUPERVISOR");
        const QString jaPossui =
            QStringLiteral("ESTE FORNECEDOR JA POSSUI CADASTRO DE COMPRA,POR FAVOR UTILIZE A OPÇÃO MANUTENÇÃO ");
        const auto caso = [](const char *nome, int pse, std::optional<int> sps, const char *sitReg, bool compra,
                             bool ok, const QString &texto = {}, const QString &titulo = {}, int icone = 0) {
            QTest::newRow(nome) << pse << sps << sitReg << compra << ok << texto << titulo << icone;
        };
        caso("1330 without a record", 1330, 840, "E", false, true);
        caso("1333 without a record", 1333, 837, "E", false, true);
        // The record of a deleted supplier does not block a new one, while the next case, the same
        // but for a live supplier, is refused.
        caso("1330 record of a deleted supplier", 1330, 840, "X", true, true);
        caso("1330 with a record", 1330, 840, "E", true, false, jaPossui, kAtencao, kInformacao);
        caso("1330 with a record and no status", 1330, std::nullopt, "E", true, false, jaPossui, kAtencao,
             kInformacao);
        // Step 1332 accepts 835 and 840. Step 1025, below, takes 840 but refuses 835, so the two
        // must not share one list of codes.
        caso("1332 835", 1332, 835, "E", true, true);
        caso("1332 840", 1332, 840, "E", true, true);
        caso("1332 834", 1332, 834, "E", true, false, kStatusFornecedor + u"CADASTRO FINANCEIRO" + informe, {},
             kSemIcone);
        caso("1025 840", 1025, 840, "E", true, true);
        // The message has four parts: the opening, the status text, the call to inform the
        // supervisor, and a closing sentence that is specific to this step.
        caso("1025 835", 1025, 835, "E", true, false,
             kStatusFornecedor + u"CADASTRO COMPRA" + informe
                 + u"-FORNECEDOR NÃO ESTA HABILITADO A FORNECER COTAÇÃO.",
             {}, kSemIcone);
        caso("1333 840", 1333, 840, "E", true, true);
        // Status 837 plays the part here that 836 has for the finance record: step 1333 refuses it
        // as already notified, and step 1334 needs it.
        caso("1333 837 already notified", 1333, 837, "E", true, false,
             QStringLiteral("ESTE FORNECEDOR NÃO PODE SER NOTIFICADO ,POIS O MESMO JA ESTA NOTIFICADO,POR FAVOR "
                            "VERIFIQUE O STATUS DO PROCESSO "),
             kAtencao, kInformacao);
        // Neither accepted nor already notified: 835 gets the generic refusal, which quotes its
        // text.
        caso("1333 835", 1333, 835, "E", true, false, kStatusFornecedor + u"CADASTRO COMPRA" + kSupervisor, {},
             kSemIcone);
        caso("1334 837", 1334, 837, "E", true, true);
        caso("1334 840", 1334, 840, "E", true, false,
             QStringLiteral("ESTE FORNECEDOR NÃO PODE SER DESNOTIFICADO ,POIS O MESMO NÃO ESTA NOTIFICADO,POR FAVOR "
                            "VERIFIQUE O STATUS DO PROCESSO "),
             kAtencao, kInformacao);
        caso("152 840", 152, 840, "E", true, true);
        // With no text to quote, the opening and the closing part stand side by side.
        caso("152 code without a text", 152, 999, "E", true, false, kStatusFornecedor + informe, {}, kSemIcone);
        caso("1332 no status passes", 1332, std::nullopt, "E", true, true);
        caso("step without rules", 1331, 841, "E", true, true);
    }
    void fornecedorCpra()
    {
        QFETCH(int, pse);
        QFETCH(std::optional<int>, sps);
        QFETCH(QString, sitReg);
        QFETCH(bool, compra);
        // No finance record is written, so a refusal cannot come from that side.
        fornecedor(sps, sitReg, false, compra);
        conferirVereditoDaLinha(CONSISTIR_STATUS_FORNECEDOR_CPRA(kFornecedor, pse));
    }

    // Pending fiscal documents of the supplier: entries first, then exits.
    void pendenciaFiscal_data()
    {
        QTest::addColumn<QString>("documentos");
        colunasDoVeredito();
        const QString entrada = QStringLiteral("EXISTE NO SISTEMA PROCESSOS DE ENTRADA PENDENTE  ,POR FAVOR EXCLUA "
                                               "PRIMEIRO O PEDIDO PARA DEPOIS NOTIFICAR O CLIENTE");
        const QString saida = QStringLiteral("EXISTE NO SISTEMA PROCESSOS DE SAIDA PENDENTE  ,POR FAVOR EXCLUA "
                                             "PRIMEIRO O PEDIDO PARA DEPOIS NOTIFICAR O CLIENTE");
        // Rows as "table:party type:status:row state", ';'-separated.
        QTest::newRow("nothing") << "" << true << QString() << QString() << 0;
        // The status decides whether a document is pending: 990 is closed, and 500 in the next
        // case is open.
        QTest::newRow("closed entry") << "FISCAL_ARQLF:4:990:E" << true << QString() << QString() << 0;
        QTest::newRow("open entry") << "FISCAL_ARQLF:4:500:E" << false << entrada << QString() << kSemIcone;
        // Still at status 500, but the row state "X" takes the document out of the count.
        QTest::newRow("deleted entry") << "FISCAL_ARQLF:4:500:X" << true << QString() << QString() << 0;
        // Codes are shared between party types. Both documents carry the supplier's code 600, yet
        // types 1 and 2 belong to other parties, and only type 4 blocks the supplier.
        QTest::newRow("same code, other party type") << "FISCAL_ARQLF:1:500:E;fiscal_lfSAIDA:2:500:E" << true
                                                     << QString() << QString() << 0;
        QTest::newRow("open exit") << "fiscal_lfSAIDA:4:500:E" << false << saida << QString() << kSemIcone;
        // The exit is listed, and so inserted, first; the entry is still the one reported, so the
        // order comes from the guard and not from the rows.
        QTest::newRow("entry is told first") << "fiscal_lfSAIDA:4:500:E;FISCAL_ARQLF:4:500:E" << false << entrada
                                             << QString() << kSemIcone;
    }
    void pendenciaFiscal()
    {
        QFETCH(QString, documentos);
        // Both tables are emptied, not just the supplier's rows, so each case sees exactly the
        // documents it lists.
        executar(QStringLiteral("DELETE FROM FISCAL_ARQLF"));
        executar(QStringLiteral("DELETE FROM fiscal_lfSAIDA"));
        // Skipping empty parts makes the "nothing" case insert no document at all.
        for (const QString &d : documentos.split(u';', Qt::SkipEmptyParts)) {
            const QStringList p = d.split(u':');
            // A table name cannot be a bound value, so it is joined into the statement; the rest
            // is bound. "FISCAL_ARQLF:4:500:E" becomes a row of that table with type 4, status 500
            // and state "E".
            executar(QStringLiteral("INSERT INTO ") + p[0]
                         + QStringLiteral(" (CRS, IDtRS, SPS, SIT_REG) VALUES (?, ?, ?, ?)"),
                     {kFornecedor, p[1].toInt(), p[2].toInt(), p[3]});
        }
        conferirVereditoDaLinha(CONSISTIR_PENDENCIA_FISCAL(kFornecedor));
    }

    // A supplier code past the small-integer range is read whole: its own pending
    // entry blocks it, and none of a code it would wrap onto does.
    void pendenciaFiscalCodigoLongo()
    {
        // Both tables start empty, so the single document added below is the one thing that can
        // block.
        executar(QStringLiteral("DELETE FROM FISCAL_ARQLF"));
        executar(QStringLiteral("DELETE FROM fiscal_lfSAIDA"));
        executar(QStringLiteral("INSERT INTO FISCAL_ARQLF (CRS, IDtRS, SPS, SIT_REG) VALUES (40000, 4, 500, 'E')"));
        QVERIFY(!CONSISTIR_PENDENCIA_FISCAL(40000));
        // 40000 does not fit a signed 16-bit integer and would wrap to 40000 - 65536 = -25536.
        // That code must come out free, or the guard would be mixing up two suppliers.
        QVERIFY(CONSISTIR_PENDENCIA_FISCAL(40000 - 65536));
        // Removing the entry and asking again shows that it, and nothing else, caused the refusal
        // of 40000.
        executar(QStringLiteral("DELETE FROM FISCAL_ARQLF"));
        QVERIFY(CONSISTIR_PENDENCIA_FISCAL(40000));
    }
};

ARV_TEST_MAIN(tst_VerificacoesCadastro)
#include "tst_verificacoes_cadastro.moc"
