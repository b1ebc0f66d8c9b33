/*
 * Runs the checks of checks/protocolos.h against small hand-made database states and compares each
 * verdict (admitted or not, text, title, icon) with the expected one. initTestCase prepares the
 * tables and status texts once; after that each slot empties and refills the tables it relies on,
 * so no row depends on the one before. Qt Test feeds each slot from its _data partner, where a
 * rule usually shows up as two neighbouring rows that differ in one value. For the receiving
 * protocol, a row's values travel through Protocolo and gravar() into the tables, and
 * CONSISTIR_RMR then reads them back by process step. Pending and position rows are added after
 * gravar(), because gravar() deletes them.
 */
#include "checks/protocolos.h"

#include "apoio_verificacoes.h"

#include <optional>

using namespace arv;
using namespace arv::teste;
using namespace arv::verificacoes;

using Talvez = std::optional<int>;
// QFETCH and addColumn need the metatype for the day limit column. Talvez is only an alias of the
// same type, so this one declaration serves both spellings. The macro specialises a Qt template
// and therefore stands outside the namespace below.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// The number is also written out in expected texts ("RMR => 4321") and in the position strings
// ("4321:200:1:P:E"), so a change here has to be made there too. The pending protocols 100 and 200
// rely on being lower than it.
constexpr qint32 kRmr = 4321;
// The company whose settings row configurarDias() writes; a check run with another number would
// not find its own row there.
constexpr qint32 kEmpresa = 1;
// A fixed session date handed to each check, from which the tests count back their issue and
// position dates. Results therefore do not depend on the day the tests run.
const QDate kHoje(2024, 5, 20);

// Six nines and no user suffix here, five nines with the suffix in kT99999: they are two different
// titles, and the rows below tell them apart.
const QString kT999999 = QStringLiteral("Erro de Validação - Anote o Erro .: 999999");
const QString kT003 = QStringLiteral("Erro de Validação - Anote o Erro .: 003 - Usuario");
const QString kT99999 = QStringLiteral("Erro de Validação - Anote o Erro .: 99999 - Usuario");
// The status text follows directly, so the trailing blank belongs to the message. With a status
// that has no text, the expected message is this prefix alone.
const QString kStatusEntrada =
    QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ");
const QString kErrado = QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE O O "
                                       "PROCESSO CORRETO,O PROCESSO QUE VOCE ESTA UTILIZANDO ESTA ERRADO");
// Rows append the status text and then a "-". The dash stays even when the status has no text, as
// the row for step 177 with status 37 shows.
const QString kAptoEnvio =
    QStringLiteral("ESTE RMR NÃO ESTA APTO  PARA ENVIO POR FAVOR VERIFIQUE O STATUS DO PROCESSO  -> ");
const QString kNaoEstoque =
    QStringLiteral("ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE ESTOQUE,POR FAVOR UTILIZE A OPÇÃO CORRETA");
const QString kRecusado = QStringLiteral("Primeiro Receba o RMR Recusado ,Apos Receber Utilize a Opção de Envio-Este RMR "
                                         "Deve ser Recebido a Sua Recusa,Por Favor Receba Antes o Protocolo Recusado");
const QString kOutroProcesso = QStringLiteral("Voce Esta Informando Uma Nota , Esta Não Se Refere ao Processo "
                                              "Selecionado, Por Favor Verifique o Processo Selecionado ");

// Status texts "STATUS <code>", except 777, which has none.
QString st(int sps)
{
    return QStringLiteral("STATUS ") + QString::number(sps);
}

// The status text appears twice, and the message closes with a dash and a blank. For 20 it reads
// "(STATUS)>>STATUS 20 ... RMR >> STATUS 20- ".
QString statusAtual(int sps)
{
    return QStringLiteral("O Status do Processo Atual (STATUS)>>") + st(sps)
        + QStringLiteral("  Não Se Refere ao Status Deste Processo Selecionado, Por Favor Verifique o Status do RMR >> ")
        + st(sps) + QStringLiteral("- ");
}

// An empty optional becomes NULL while 0 stays a real value. That difference matters for IDF_EM,
// where 0 stands for own issue in the rows below.
db::Valor talvez(Talvez v)
{
    return v ? db::Valor(*v) : db::Valor::nulo();
}

// Flags have three states, not two: "-" is stored as NULL, which the checks need not treat like
// "N".
db::Valor bandeira(QChar c)
{
    return c == u'-' ? db::Valor::nulo() : db::Valor(QString(c));
}

// The protocol in hand, alone among the protocols, with its type's flags
// (LABO, ESTQ, CTRLQ, CTRLP, FERR as "S", "N" or "-" for NULL), its fiscal entry
// when it has an operation or issuer, and a refused item when asked.
struct Protocolo {
    // Rows fill this struct by position, so the field order is part of each row: {1, 1, 550, 20,
    // 0} means type 1, RMERC type 1, status 550, OFE 20, IDF_EM 0. Inserting or moving a field
    // silently changes the meaning of the rows. When this one is empty, no type row is written and
    // the protocol has no flags at all.
    Talvez tipo = {};
    Talvez rmerc = {};
    Talvez sps = {};
    // Giving either this or idfEm is enough to make gravar() write a fiscal entry; the other one
    // is then stored as NULL.
    Talvez ofe = {};
    // In the rows, 1 is a third party's issue and 0 an own issue.
    Talvez idfEm = {};
    // One character for each flag in the order LABO, ESTQ, CTRLQ, CTRLP, FERR; gravar() reads
    // indexes 0 to 4, so the string needs five characters. "SSNSS" clears only CTRLQ.
    QString bandeiras = QStringLiteral("SSSSS");
    bool itemRecusado = false;
    // E is a live row, X a deleted one and F a closed one. Closed protocols are still found;
    // deleted ones are not.
    QString sitReg = QStringLiteral("E");
};

// Rebuilds the protocol tables from nothing, so kRmr is the only protocol afterwards. Call it
// before adding other protocols, positions or fiscal entries, since it would wipe them.
void gravar(const Protocolo &p)
{
    // The position table is emptied although nothing is written to it here: positions left by
    // another test could make steps such as 189 and 190 refuse for the wrong reason.
    for (const char *t : {"DEREC_RMR", "derec_rmr_idtipo", "FISCAL_ARQLF_ARQENTRADA", "FISCAL_ARQLF",
                          "DEREC_RMR_RELDADOS", "DEREC_RMR_POSICAO"})
        executar(QStringLiteral("DELETE FROM ") + QLatin1StringView(t));
    // The issue date is the session date for each protocol. Tests of the day limit move it back
    // afterwards with an UPDATE.
    executar(QStringLiteral("INSERT INTO DEREC_RMR (RMR, IDtRMR, IDtRMERC, SPS, DT_EM, SIT_REG) VALUES (?, ?, ?, ?, ?, ?)"),
             {kRmr, talvez(p.tipo), talvez(p.rmerc), talvez(p.sps), kHoje.toString(Qt::ISODate), p.sitReg});
    if (p.tipo)
        executar(QStringLiteral("INSERT INTO derec_rmr_idtipo (IDtRMR, TIPO_RMR, LABO, ESTQ, CTRLQ, CTRLP, FERR) "
                                "VALUES (?, 'TIPO', ?, ?, ?, ?, ?)"),
                 {*p.tipo, bandeira(p.bandeiras[0]), bandeira(p.bandeiras[1]), bandeira(p.bandeiras[2]),
                  bandeira(p.bandeiras[3]), bandeira(p.bandeiras[4])});
    // Tests whether the optionals hold a value, not whether the value is nonzero, so an IDF_EM of
    // 0 still produces an entry.
    if (p.ofe || p.idfEm) {
        executar(QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, CRS, IDtRS, SPS, OFE, IDF_EM) "
                                "VALUES (80, 1, 4, 500, ?, ?)"),
                 {talvez(p.ofe), talvez(p.idfEm)});
        // The check reaches the invoice through this link table, so both rows are needed; the
        // number 80 must match the invoice inserted just before.
        executar(QStringLiteral("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL) VALUES (?, 80)"), {kRmr});
    }
    // One item row is always written, with 30 for a refused item and 31 otherwise. It is separate
    // from the protocol's own status, so an item can be refused while the protocol's status fits
    // the step.
    executar(QStringLiteral("INSERT INTO DEREC_RMR_RELDADOS (RMR, SPS) VALUES (?, ?)"),
             {kRmr, p.itemRecusado ? 30 : 31});
}

// Leaves one settings row for kEmpresa, or none when dias is empty. A limit of 0 and a missing row
// are thus different states, and limitePendentes tests both.
void configurarDias(std::optional<int> dias)
{
    // Clearing comes first in both cases, otherwise rows from limiteDaEmpresa or an earlier data
    // row would still supply a limit.
    banco().executarScript(QStringLiteral("confarv"), QStringLiteral("DELETE FROM confarv_derec"));
    if (dias) {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("CONFARV"));
        c.executar(QStringLiteral("INSERT INTO confarv_derec (cRSS, DIAS_RMR, SIT_REG) VALUES (?, ?, 'E')"),
                   {kEmpresa, *dias});
    }
}

// Adds the four verdict columns that the helper conferirVereditoDaLinha goes with. Values are
// streamed in column order, so a test adds its own columns first and ends each row with admitted,
// text, title and icon.
void colunasDoVeredito()
{
    QTest::addColumn<bool>("admitido");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("icone");
}

} // namespace

// Lets a whole Protocolo travel as one data column. It has to follow the struct's definition,
// stand outside the unnamed namespace and come before the first addColumn or QFETCH of that type.
Q_DECLARE_METATYPE(Protocolo)

class tst_VerificacoesProtocolos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the other slots, so the status texts written here stay in
    // place for the whole run.
    void initTestCase()
    {
        prepararTabelasDasVerificacoes();
        // A status used in a new row whose message quotes it must be added to this list. 37 is not
        // in it, and the 177 row with that status expects a message with no status text.
        for (int sps : {1, 20, 21, 30, 31, 36, 38, 39, 40, 41, 43, 44, 47, 48, 49, 104, 105, 110, 111, 350, 351, 440,
                        441, 542, 543, 550, 551, 552, 553, 554, 555, 560, 561, 569, 570, 597, 598})
            textoDoStatus(sps, st(sps));
        // Makes sure that 777 has no text, whatever the preparation put into the table; the 108
        // row with that status depends on it.
        executar(QStringLiteral("DELETE FROM ztr_status WHERE SPS = 777"));
    }

    // Each process step of the receiving protocol with its rules, in their order.
    void rmr_data()
    {
        // The order of these columns is the order in which ok() and nao() stream their values,
        // with the verdict columns last.
        QTest::addColumn<int>("pse");
        QTest::addColumn<bool>("existe");
        QTest::addColumn<Protocolo>("protocolo");
        colunasDoVeredito();
        // An empty value for skipping a position in a row, as in {1, n, 550}, where the RMERC type
        // is NULL.
        const Talvez n;
        // Adds an admitted row, which expects an empty text, an empty title and icon 0. The
        // protocol is always looked up under its real number.
        const auto ok = [](const char *nome, int pse, const Protocolo &p) {
            QTest::newRow(nome) << pse << true << p << true << QString() << QString() << 0;
        };
        // Adds a refused row. Leaving out title and icon is itself an expectation: the refusal
        // then comes with an empty title and kSemIcone.
        const auto nao = [](const char *nome, int pse, const Protocolo &p, const QString &texto,
                            const QString &titulo = {}, int icone = kSemIcone) {
            QTest::newRow(nome) << pse << true << p << false << texto << titulo << icone;
        };
        const QString naoLocalizado = QStringLiteral("PROTOCOLO RMR NÃO LOCALIZADO");
        const QString ausencia = QStringLiteral("ARVENTIS 18 - AUSENCIA DE INFORMAÇÃO");
        // With existe false, rmr() still stores protocol 4321 but asks for 4322, so the lookup
        // fails on a table that is not empty.
        QTest::newRow("no such protocol") << 6270 << false << Protocolo{} << false << naoLocalizado << ausencia
                                          << kInformacao;
        // Status 550 with RMERC type 1 is admitted by step 107 further down, so only the X can
        // cause this refusal, and the verdict is the same as for a missing protocol.
        Protocolo excluido{1, 1, 550};
        excluido.sitReg = QStringLiteral("X");
        nao("deleted protocol", 107, excluido, naoLocalizado, ausencia, kInformacao);
        Protocolo fechado{1, 5, 999};
        fechado.sitReg = QStringLiteral("F");
        ok("closed protocol is found", 6270, fechado);
        // The values are chosen to satisfy no particular rule: no type row, RMERC type 99, status
        // 1, OFE 99 and IDF_EM 9. Admission shows that these steps look at none of them. Step 190
        // also has a position rule, which stays quiet here because gravar() leaves no positions.
        for (int pse : {6270, 9031, 181, 188, 112, 120, 9378, 9389, 9401, 9409, 9410, 9411, 5555, 190})
            ok(qPrintable(QStringLiteral("%1 needs the protocol only").arg(pse)), pse, {n, 99, 1, 99, 9});

        // 107: fiscal entry of the invoice.
        ok("107 RMERC 1, OFE 20, 550", 107, {1, 1, 550, 20});
        // Differs from the admitted row above only in the OFE, 21 instead of 20, and the message
        // ends with the value found.
        nao("107 RMERC 1, OFE 21", 107, {1, 1, 550, 21},
            QStringLiteral("Este DF ,Não Pode Ser Dado Entrada no Fiscal ,Por Favor Verifique a Natureza de Operação "
                           "Informada no RMERC , Não Confere Com o Processo Seleciomado ,Por Favor Verifique a OFE "
                           "-Informada PROCESSO OFE => 21 "),
            QStringLiteral("Erro de Validação - Anote o Erro .: 164"), kInformacao);
        // Without an entry there is no OFE to compare, and the step admits the protocol instead of
        // refusing it.
        ok("107 RMERC 1 without a fiscal entry", 107, {1, 1, 550});
        // The OFE is the accepted 20, so the status alone refuses. The title number 165 separates
        // this case from the OFE refusal, 164.
        nao("107 RMERC 1, 551", 107, {1, 1, 551, 20},
            QStringLiteral("Este DF ,Não Pode Ser Dado Entrada no Fiscal ,Por Favor Verifique O DF ja Foi Registrado "
                           "RMR => 4321 Verifique o Seu Status >> STATUS 551"),
            QStringLiteral("Erro de Validação - Anote o Erro .: 165"), kInformacao);
        // RMERC type 2 goes with OFE 25, not 20, and accepts two statuses, 552 and 1.
        ok("107 RMERC 2, 552", 107, {1, 2, 552, 25});
        ok("107 RMERC 2, 1", 107, {1, 2, 1, 25});
        // Status 552 would pass, so the OFE decides here; the next row keeps OFE 25 and breaks the
        // status instead.
        nao("107 RMERC 2, OFE 24", 107, {1, 2, 552, 24},
            QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE A NATUREZA DE "
                           "OPERAÇÃO INFORMADA NÃO CONFERE COM O PROCESS0 OFE => 24"));
        nao("107 RMERC 2, 553", 107, {1, 2, 553, 25}, kStatusEntrada + st(553));
        // Type 3 gets a message of its own in step 107, with the status quoted only for
        // information: 550 is fine for type 1. Step 108 does accept type 3.
        nao("107 RMERC 3", 107, {1, 3, 550},
            QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,O PROCESSO DELA FOI LANÇADO COMO  "
                           "GARANTIA E VOCE ESTA SELECIONANDO O PROCESSO DE RECOM ,SE A NOTA FOR DE RECOM ,SOLICITE A "
                           "CORREÇÃO DO PROCESSO, SELECIONE O PROCESSO CORRETO ,POR FAVOR VERIFIQUE O STATUS DO "
                           "PROCESSO => STATUS 550"));
        nao("107 RMERC 5", 107, {1, 5, 550}, kErrado);
        // A NULL RMERC type ends in the same refusal as an unsuitable one.
        nao("107 without RMERC type", 107, {1, n, 550}, kErrado);

        // In step 108 the accepted status depends on the RMERC type: 550 for type 1, 552 for type
        // 2, and 551 or 553 for type 3. Other types are refused as the wrong process.
        ok("108 RMERC 1, 550", 108, {1, 1, 550});
        nao("108 RMERC 1, 551", 108, {1, 1, 551}, kStatusEntrada + st(551));
        nao("108 RMERC 1, status without a text", 108, {1, 1, 777}, kStatusEntrada);
        ok("108 RMERC 2, 552", 108, {1, 2, 552});
        ok("108 RMERC 3, 551", 108, {1, 3, 551});
        ok("108 RMERC 3, 553", 108, {1, 3, 553});
        nao("108 RMERC 3, 550", 108, {1, 3, 550}, kStatusEntrada + st(550));
        // Status 553 is good for type 3, so this refusal comes from the type.
        nao("108 RMERC 4", 108, {1, 4, 553}, kErrado);
        ok("109 RMERC 4, 553", 109, {1, 4, 553});
        nao("109 RMERC 4, 552", 109, {1, 4, 552}, kStatusEntrada + st(552));
        // Step 109 holds type 4 to status 553 but does not look at the status of type 3: even 1
        // passes.
        ok("109 RMERC 3 whatever the status", 109, {1, 3, 1});
        ok("110 RMERC 22, 569", 110, {1, 22, 569});
        nao("110 RMERC 22, 570", 110, {1, 22, 570}, kStatusEntrada + st(570));
        // The same status 570 that refuses type 22 passes with type 1, so step 110 applies its
        // status rule to type 22.
        ok("110 other RMERC", 110, {1, 1, 570});
        nao("111 RMERC 5", 111, {1, 5, 554},
            QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE O O PROCESSO "
                           "CORRETO,O PROCESSO QUE VOCE ESTA UTILIZANDO ESTA ERRADO-VERIFIQUE O TIPO DE RMERC ,O "
                           "PROCESSO QUE VOCE SELECIONOU E PARA TRMERC=7,O QUE VC SELECIONOU E >>5"));
        // With 554 type 7 is admitted and type 5 is not, so the type is judged independently of a
        // fitting status. Among the wrong statuses, 38 has its own "already entered" message while
        // 39 gets the general one.
        ok("111 RMERC 7, 554", 111, {1, 7, 554});
        nao("111 RMERC 7, 38", 111, {1, 7, 38},
            QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POIS A MESMA JA FOI ENTRADA COM O "
                           "RMR > 4321 Por Favor Verifique o Status Do Processo => STATUS 38"));
        nao("111 RMERC 7, 39", 111, {1, 7, 39}, kStatusEntrada + st(39));

        // Warranty and outside-repair invoices.
        nao("192, 20", 192, {3, 1, 20}, statusAtual(20), kT003, kExclamacao);
        // Status 21 is right for step 192, as the next row shows, so the protocol type makes the
        // difference: 2 passes, 3 gets the CTRLEPF message and 5 the general one.
        nao("192, 21, CTRLEPF type", 192, {3, 1, 21},
            QStringLiteral("Voce Esta Informando Uma Nota de CTRLEPF no Processo de GARANTIA Esta Não Se Refere a este "
                           "Processo Selecionado, Por Favor Verifique o Processo Selecionado "),
            kT99999, kExclamacao);
        ok("192, 21, warranty type", 192, {2, 1, 21});
        nao("192, 21, other type", 192, {5, 1, 21}, kOutroProcesso, kT99999, kExclamacao);
        // Step 193 mirrors 192 with the types exchanged: now 3 passes and 2 is refused with the
        // warranty message.
        nao("193, 21, warranty type", 193, {2, 1, 21},
            QStringLiteral("Voce Esta Informando Uma Nota de GARANTIA no Processo de CTRLEPF Esta Não Se Refere a este "
                           "Processo Selecionado, Por Favor Verifique o Processo Selecionado "),
            kT99999, kExclamacao);
        ok("193, 21, CTRLEPF type", 193, {3, 1, 21});
        nao("193, 21, other type", 193, {4, 1, 21}, kOutroProcesso, kT99999, kExclamacao);
        ok("194, 551", 194, {1, 1, 551});
        ok("195, 560", 195, {1, 1, 560});
        nao("194, 552", 194, {1, 1, 552}, statusAtual(552), kT003, kExclamacao);
        // Step 200 asks for type 16; status 1 is accepted as it is.
        ok("200, type 16", 200, {16, 1, 1});
        nao("200, type 15", 200, {15, 1, 1},
            QStringLiteral("O RMR Informado Não Se Refere a Uma NF ENTRADA RNICMS, Por Favor Verifique a Nota Fiscal( "
                           "RMR)"),
            kT003, kExclamacao);
        ok("784, 104", 784, {1, 1, 104});
        nao("784, 105", 784, {1, 1, 105},
            QStringLiteral("Este Protocolo  ,Não Pode Ser Dado Entrada no Estoque ,Por Favor Verifique O   RMR => 4321 "
                           "Verifique o Seu Status >> STATUS 105"),
            QStringLiteral("Erro de Validação - Anote o Erro .: 178"), kInformacao);

        // Sending material to the departments (the day limit is tested apart).
        nao("176, not laboratory material", 176, {1, 1, 49, n, n, QStringLiteral("NSSSS")},
            QStringLiteral("ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE LABORATORIO,POR FAVOR UTILIZE A OPÇÃO CORRETA"),
            kT999999, kInformacao);
        // A NULL flag does not count as "N": the step refuses on an explicit "N" and lets a
        // missing value through.
        ok("176, laboratory flag empty", 176, {1, 1, 49, n, n, QStringLiteral("-SSSS")});
        ok("176, type 1, 49", 176, {1, 1, 49});
        // The status wanted by step 176 depends on the protocol type, 49 for type 1 and 47 for
        // type 3, while type 2 passes even with status 1.
        nao("176, type 1, 48", 176, {1, 1, 48}, kAptoEnvio + st(48) + u"-", kT999999, kInformacao);
        ok("176, type 3, 47", 176, {3, 1, 47});
        ok("176, type 2 passes", 176, {2, 1, 1});
        // Flag, type and status all fit, so the refused item is the one cause left; the title
        // number 199 marks it.
        Protocolo recusado176{1, 1, 49};
        recusado176.itemRecusado = true;
        nao("176, refused item", 176, recusado176, kRecusado, QStringLiteral("Erro de Validação - Anote o Erro .: 199"),
            kInformacao);
        // Both rules are broken on purpose: ESTQ is "N", and status 1 is not the 41 of the
        // admitted type 4 row. The stock message expected here fixes the order, flag before
        // status.
        nao("177, not stock material before the status", 177, {4, 1, 1, n, n, QStringLiteral("SNSSS")}, kNaoEstoque,
            kT999999, kInformacao);
        ok("177, type 5 whatever the status", 177, {5, 1, 1});
        ok("177, type 4, 41", 177, {4, 1, 41});
        // Status 37 has no text, so nothing stands between the prefix and the closing dash.
        nao("177, type 8, 37", 177, {8, 1, 37}, kAptoEnvio + u"-", kT999999, kInformacao);
        Protocolo recusado177{5, 1, 1};
        recusado177.itemRecusado = true;
        nao("177, refused item", 177, recusado177, kRecusado, QStringLiteral("Erro de Validação - Anote o Erro .: 199"),
            kInformacao);
        // Status 44 suits type 6, as the next row shows, so the cleared third flag, CTRLQ, is what
        // refuses.
        nao("178, not quality material", 178, {6, 1, 44, n, n, QStringLiteral("SSNSS")},
            QStringLiteral("ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE CTRLE DE QUALIDADE,POR FAVOR UTILIZE A OPÇÃO "
                           "CORRETA"),
            kT999999, kInformacao);
        ok("178, type 6, 44", 178, {6, 1, 44});
        nao("178, type 14, 36", 178, {14, 1, 36}, kAptoEnvio + st(36) + u"-", kT999999, kInformacao);
        // The same pattern for the fourth flag, CTRLP: type 13 with status 43 passes once the flag
        // is "S".
        nao("179, not production material", 179, {13, 1, 43, n, n, QStringLiteral("SSSNS")},
            QStringLiteral("ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DO CTRLE DE PRODUÇÃO,POR FAVOR UTILIZE A OPÇÃO "
                           "CORRETA"),
            kT999999, kInformacao);
        ok("179, type 13, 43", 179, {13, 1, 43});
        nao("179, type 13, 44", 179, {13, 1, 44}, kAptoEnvio + st(44) + u"-", kT999999, kInformacao);
        // The fifth flag, FERR, decides here, yet the text is the stock one shared with step 177.
        nao("180, not tooling material shows the stock text", 180, {10, 1, 39, n, n, QStringLiteral("SSSSN")},
            kNaoEstoque, kT999999, kInformacao);
        ok("180, type 10, 39", 180, {10, 1, 39});
        nao("180, type 10, 38", 180, {10, 1, 38}, kAptoEnvio + st(38) + u"-", kT999999, kInformacao);
        // Steps 176 and 177 refuse a protocol with such an item; step 180 admits it, so the item
        // rule must not be applied to all sending steps alike.
        Protocolo recusado180{10, 1, 39};
        recusado180.itemRecusado = true;
        ok("180 has no item check", 180, recusado180);

        ok("182, 30", 182, {1, 1, 30});
        nao("182, 31", 182, {1, 1, 31},
            QStringLiteral("ESTE RMR NÃO ESTA APTO  PARA ESTE PROCESSO POR FAVOR VERIFIQUE O STATUS DO PROCESSO  -> "
                           "STATUS 31-"),
            kT999999, kInformacao);
        // Type 5 passes with this same status 110, so type 7 is refused for its type, and without
        // title or icon, unlike the status refusal below.
        nao("189, production-control type before the status", 189, {7, 1, 110},
            QStringLiteral("ESTE PROTOCOLO REFERE SE A MATERIAL DE CONTROLE DE PRODUÇÃO ,POR FAVOR UTILIZE A OPÇÃO === "
                           "RC01-ENVIAR MATERIAL P/CTRLP ==="));
        ok("189, type 5, 110", 189, {5, 1, 110});
        nao("189, type 5, 111", 189, {5, 1, 111},
            QStringLiteral("ESTE RMR NÃO ESTA APTO A SER RECEBIDO PELO ESTOQUE ,POR FAVOR VERIFICAR O STATUS -> "
                           "STATUS 111-"),
            kT999999, kInformacao);

        // Audit, loose invoices, reversals and reprints.
        ok("1191, RMERC 7, 440", 1191, {1, 7, 440});
        nao("1191, RMERC 8, 441", 1191, {1, 8, 441},
            QStringLiteral("ESTE RMR NÃO ESTA APTO A SER AUDITADO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => STATUS "
                           "441"));
        // Status 440 would be accepted for type 7; the type is refused with a message that does
        // not mention the status.
        nao("1191, RMERC 5", 1191, {1, 5, 440}, QStringLiteral("Este Processo não se Refere a Aquisição de Mercadoria"));
        ok("2400, 542", 2400, {1, 1, 542});
        nao("2400, 543", 2400, {1, 1, 543},
            QStringLiteral("ESTE RMR NÃO ESTA APTO PARA EMITIR A NF ENTRADA DA NF ALVULSA ,POR FAVOR VERIFIQUE O STATUS "
                           "DO PROCESSO => STATUS 543"));
        ok("9032, RMERC 1, 48", 9032, {1, 1, 48});
        nao("9032, RMERC 1, 49", 9032, {1, 1, 49},
            QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER ESTORNADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "
                           "STATUS 49"));
        // Status 49 refuses type 1 but not type 2, so step 9032 ties its status rule to the RMERC
        // type.
        ok("9032, RMERC 2", 9032, {1, 2, 49});
        nao("9045, 560", 9045, {1, 1, 560},
            QStringLiteral("ESTE RMR NÃO PODE SER ESTORNADO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO >>STATUS 560"));
        // Step 9045 refuses 560 and lets 561 through.
        ok("9045, 561", 9045, {1, 1, 561});
        nao("9052, RMERC 7", 9052, {1, 7, 1},
            QStringLiteral("ESTE PROCESSO NÃO REFERE SE A PROCESSO DE SERVIÇO E SIM DE VENDA - NÃO EMITE ETIQUETA "));
        ok("9052, RMERC 8", 9052, {1, 8, 1});
        ok("9376, RMERC 7, 554", 9376, {1, 7, 554});
        nao("9376, RMERC 7, 555", 9376, {1, 7, 555},
            QStringLiteral("ESTA RMR ,NÃO PODE SER ESTORNADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => STATUS 555"));
        // The status that blocks type 7 in step 9376 has no effect on type 1.
        ok("9376, RMERC 1", 9376, {1, 1, 555});
        ok("9377, third party's issue", 9377, {1, 1, 550, 20, 1});
        // Only IDF_EM differs from the admitted row above, 0 instead of 1. Status 550 appears in
        // the message but is not the cause.
        nao("9377, own issue", 9377, {1, 1, 550, 20, 0},
            QStringLiteral("ESTE RMR NÃO SE TRATA DE EMISSÃO TERCEIROS  ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "
                           "STATUS 550"));
        // No entry means no known issuer, and step 9377 refuses only when it finds an own issue.
        ok("9377 without a fiscal entry", 9377, {1, 1, 550});
        nao("9382, own issue", 9382, {1, 1, 550, 20, 0},
            QStringLiteral("ESTE RMR NÃO SE TRATA DE EMISSÃO TERCEIROS ,UTILIZE A OPÇÃO DE REIMPRESSAO DE PRNFE ,POR "
                           "FAVOR VERIFIQUE O STATUS DO PROCESSO => STATUS 550"));
        // Step 9383 is the reverse of 9382: own issue passes, a third party's is refused, and each
        // message points to the other reprint option.
        ok("9383, own issue", 9383, {1, 1, 550, 20, 0});
        nao("9383, third party's issue", 9383, {1, 1, 550, 20, 1},
            QStringLiteral("ESTE RMR NÃO SE TRATA DE EMISSÃO PROPRIA ,UTILIZE A OPÇÃO DE REIMPRESSAO DE RMERC ,POR "
                           "FAVOR VERIFIQUE O STATUS DO PROCESSO => STATUS 550"));
        ok("9400, 350, type 4", 9400, {4, 1, 350});
        nao("9400, 351", 9400, {4, 1, 351},
            QStringLiteral("ESTE RMR NÃO ESTA DISPONIVEL PARA O ESTORNO DO ENVIO AO CTRLP-> POR FAVOR VERIFIQUE O "
                           "STATUS DO PROCESSO  -> STATUS 351"),
            kT999999, kInformacao);
        // Status 350 is accepted for type 4, so type 5 is what refuses, with a text that sends the
        // user to the stock option.
        nao("9400, 350, stock type", 9400, {5, 1, 350},
            QStringLiteral("ESTE PROTOCOLO DE RMR REFERE SE A MATERIAL DE ESTOQUE -POR FAVOR UTILIZE A OPÇÃO ===> "
                           "RC02-ENVIAR MATERIAL ESTOQUE ==="));
    }
    // Stores the row's protocol and judges it for the given step. Nothing else is pending, so the
    // day and position limits cannot disturb the rules under test.
    void rmr()
    {
        QFETCH(int, pse);
        QFETCH(bool, existe);
        QFETCH(Protocolo, protocolo);
        // A limit of 0 is the strictest used in these tests; it is set each time because other
        // tests change the settings.
        configurarDias(0);
        gravar(protocolo);
        // The number 4322 is never stored, which makes it the missing protocol.
        conferirVereditoDaLinha(CONSISTIR_RMR(pse, existe ? kRmr : kRmr + 1, kHoje, kEmpresa));
    }

    // The lowest pending protocol may not be more than DIAS_RMR days older than
    // the one in hand (steps 176 to 180).
    void limitePendentes_data()
    {
        // Both ages count back from the session date, so a larger number means an older protocol.
        // What counts is the gap between the two: "100:40:4" against 2 days gives 2.
        QTest::addColumn<QString>("outros");  // "protocol:status:days before the session date", ';'-separated
        QTest::addColumn<int>("diasAntes");   // issue date of the protocol in hand
        QTest::addColumn<int>("status");      // status of the protocol in hand
        QTest::addColumn<std::optional<int>>("dias"); // DIAS_RMR, NULL for no configuration row
        QTest::addColumn<bool>("admitido");
        const Talvez nenhum;
        QTest::newRow("no other pending protocol") << "" << 5 << 40 << Talvez(0) << true;
        // A missing settings row does not switch the rule off: a gap of one day is refused, just
        // as with a limit of 0.
        QTest::newRow("older pending, no configuration") << "100:40:2" << 1 << 40 << nenhum << false;
        QTest::newRow("older pending beyond the limit") << "100:40:2" << 1 << 40 << Talvez(0) << false;
        QTest::newRow("pending issued on the session date") << "100:40:0" << 1 << 40 << Talvez(0) << true;
        QTest::newRow("issued on the same day") << "100:40:3" << 3 << 40 << Talvez(0) << true;
        // Protocol 100 dates from 17 May and the one in hand from 18 May, a gap of 1 with a limit
        // of 1. The limit itself is still allowed; the next row, with a gap of 2, is not.
        QTest::newRow("count equal to the limit") << "100:40:3" << 2 << 40 << Talvez(1) << true;
        QTest::newRow("one day more") << "100:40:4" << 2 << 40 << Talvez(1) << false;
        // The rule applies only when the protocol in hand is itself pending: the gap of 3 days
        // would otherwise exceed the limit of 0.
        QTest::newRow("protocol in hand not pending") << "100:40:4" << 1 << 50 << Talvez(0) << true;
        QTest::newRow("status 35 is not pending") << "100:35:4" << 1 << 40 << Talvez(0) << true;
        QTest::newRow("status 50 is not pending") << "100:50:4" << 1 << 40 << Talvez(0) << true;
        QTest::newRow("pending newer than the one in hand") << "100:40:1" << 3 << 40 << Talvez(0) << true;
        // Protocol 200 is seven days older than the one in hand and would block it, but 100 has
        // the lower number and is newer, so the check passes. The order is by number, not by date.
        QTest::newRow("lowest number decides") << "100:40:1;200:40:9" << 2 << 40 << Talvez(0) << true;
    }
    void limitePendentes()
    {
        QFETCH(QString, outros);
        QFETCH(int, diasAntes);
        QFETCH(int, status);
        QFETCH(std::optional<int>, dias);
        QFETCH(bool, admitido);
        configurarDias(dias);
        gravar({16, 1, status}); // a type that no sending step asks a status of
        // gravar() dates the protocol on the session day, so its issue date is set afterwards.
        executar(QStringLiteral("UPDATE DEREC_RMR SET DT_EM = ? WHERE RMR = ?"),
                 {kHoje.addDays(-diasAntes).toString(Qt::ISODate), kRmr});
        // Skipping empty parts turns "" into no rows at all; otherwise the split would yield one
        // empty entry and p[1] would be out of range.
        for (const QString &o : outros.split(u';', Qt::SkipEmptyParts)) {
            const QStringList p = o.split(u':');
            executar(QStringLiteral("INSERT INTO DEREC_RMR (RMR, IDtRMR, IDtRMERC, SPS, DT_EM) VALUES (?, 5, 1, ?, ?)"),
                     {p[0].toInt(), p[1].toInt(), kHoje.addDays(-p[2].toInt()).toString(Qt::ISODate)});
        }
        // The limit is the same for the five sending steps, so each data row is checked against
        // all of them. gravar() leaves every flag at "S" and the item unrefused, which keeps their
        // other rules out of the way.
        for (int pse = 176; pse <= 180; ++pse) {
            if (admitido) {
                conferirVeredito(CONSISTIR_RMR(pse, kRmr, kHoje, kEmpresa), true);
                continue;
            }
            // The number 100 is fixed in the text because each refusing row uses that protocol; a
            // new refusing row must do the same or bring its own number.
            conferirVeredito(CONSISTIR_RMR(pse, kRmr, kHoje, kEmpresa), false,
                             QStringLiteral("Por Favor Verifique ,Existe RMR Pendentes  de Dias Anteriores Aguardando o "
                                            "ENVIO ,Libere o PROTOCOLO RMR Nr >>>> 100  Para Poder Prosseguir Liberando "
                                            "os Demais "),
                             kT999999, kInformacao);
        }
    }

    // The session company's own settings decide; a company without a row reads the first row.
    void limiteDaEmpresa()
    {
        // Company 1 allows 0 days, company 2 allows 5, and company 3 has 9 in a deleted row. The
        // values lie on both sides of the gap built below, so the verdict reveals which row was
        // read.
        banco().executarScript(QStringLiteral("confarv"),
                               QStringLiteral("DELETE FROM confarv_derec;"
                                              "INSERT INTO confarv_derec (NR_DEREC, cRSS, DIAS_RMR, SIT_REG) VALUES "
                                              "(1, 1, 0, 'E'), (2, 2, 5, 'E'), (3, 3, 9, 'X');"));
        gravar({5, 1, 40});
        // In hand: 19 May. Pending protocol 100: 17 May. The gap of 2 days is within company 2's
        // limit of 5 and beyond company 1's limit of 0.
        executar(QStringLiteral("UPDATE DEREC_RMR SET DT_EM = ? WHERE RMR = ?"),
                 {kHoje.addDays(-1).toString(Qt::ISODate), kRmr});
        executar(QStringLiteral("INSERT INTO DEREC_RMR (RMR, IDtRMR, IDtRMERC, SPS, DT_EM) VALUES (100, 5, 1, 40, ?)"),
                 {kHoje.addDays(-3).toString(Qt::ISODate)});
        QVERIFY(CONSISTIR_RMR(177, kRmr, kHoje, 2).ok);
        QVERIFY(!CONSISTIR_RMR(177, kRmr, kHoje, 1).ok);
        QVERIFY(!CONSISTIR_RMR(177, kRmr, kHoje, 3).ok); // its row is deleted: the first row speaks
        // Company 4 has no row at all and falls back to the first one, with 0 days. Had the
        // deleted row's 9 been used for company 3, the check above would have passed.
        QVERIFY(!CONSISTIR_RMR(177, kRmr, kHoje, 4).ok);
    }

    // Released positions, oldest first (steps 185, 186, 187, 189 and 190).
    void limitePosicoes_data()
    {
        // In the position strings, P marks a position still pending and L is the other state used.
        // The protocol in hand needs a pending position of its own before an older one can block
        // it.
        QTest::addColumn<int>("pse");
        QTest::addColumn<QString>("posicoes"); // "protocol:status:days before:SIT_RMR:row state", ';'-separated
        QTest::addColumn<bool>("admitido");
        QTest::newRow("no position") << 186 << "" << true;
        // Protocol 100 has the oldest position, two days back, while 4321 has a pending one from
        // yesterday, so 100 must go first.
        QTest::newRow("older position of another protocol") << 186 << "100:200:2:L:E;4321:200:1:P:E" << false;
        QTest::newRow("the same for 190") << 190 << "100:200:2:L:E;4321:200:1:P:E" << false;
        QTest::newRow("first position is this protocol's") << 187 << "4321:200:2:P:E;9000:200:1:P:E" << true;
        QTest::newRow("first position from today") << 186 << "100:200:0:L:E;4321:200:1:P:E" << true;
        // The older position is the same as in the refused row, but 4321's own is L instead of P,
        // so the rule has nothing to hold back.
        QTest::newRow("no pending position of this protocol") << 186 << "100:200:2:L:E;4321:200:1:L:E" << true;
        QTest::newRow("deleted positions do not count") << 186 << "100:200:2:L:X;4321:200:1:P:E" << true;
        // The older position has status 200 and step 185 ignores it; the next row gives it 350 and
        // is refused.
        QTest::newRow("185 looks at status 350 only") << 185 << "100:200:2:L:E;4321:350:1:P:E" << true;
        QTest::newRow("185 with an older 350") << 185 << "100:350:2:L:E;4321:350:1:P:E" << false;
    }
    void limitePosicoes()
    {
        QFETCH(int, pse);
        QFETCH(QString, posicoes);
        QFETCH(bool, admitido);
        configurarDias(0);
        // Has to come before the inserts below, since gravar() empties the position table.
        gravar({5, 1, 110});
        for (const QString &o : posicoes.split(u';', Qt::SkipEmptyParts)) {
            const QStringList p = o.split(u':');
            executar(QStringLiteral("INSERT INTO DEREC_RMR_POSICAO (RMR, SPS, DT_ERMR, SIT_RMR, SIT_REG) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {p[0].toInt(), p[1].toInt(), kHoje.addDays(-p[2].toInt()).toString(Qt::ISODate), p[3], p[4]});
        }
        const Veredito v = CONSISTIR_RMR(pse, kRmr, kHoje, kEmpresa);
        if (admitido) {
            conferirVeredito(v, true);
            return;
        }
        // The message names the blocking protocol and its date, here 18/05/2024. Both are fixed,
        // so refusing rows must use protocol 100 with a position two days back.
        conferirVeredito(v, false,
                         QStringLiteral("POR FAVOR VERIFIQUE ,EXISTE RMR PENDENTE DE DIAS ANTERIORES AGUARDANDO "
                                        "LIBERAÇÃO ,LIBERE O RMR NR >> 100 EMISSAO ")
                             + kHoje.addDays(-2).toString(QStringLiteral("dd/MM/yyyy"))
                             + QStringLiteral("  PARA PODER PROSSEGUIR LIBERANDO OS DEMAIS"),
                         kT999999, kInformacao);
    }

    // A protocol with several fiscal entries is judged by its live entry, the latest first.
    void rmrComVariasEntradas()
    {
        configurarDias(0);
        // Neither OFE nor IDF_EM is given, so gravar() writes no invoice and the three below are
        // the only ones.
        gravar({1, 1, 550});
        // Only 82 can satisfy both checks. Step 107 wants OFE 20 and step 9382 refuses own issue,
        // so picking 81 (live but older) or 83 (highest number but deleted) would fail both.
        executar(QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, OFE, IDF_EM, SIT_REG) VALUES "
                                "(81, 21, 0, 'E'), (82, 20, 1, 'E'), (83, 21, 0, 'X')"));
        executar(QStringLiteral("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL) VALUES (?, 81), (?, 82), (?, 83)"),
                 {kRmr, kRmr, kRmr});
        QVERIFY(CONSISTIR_RMR(107, kRmr, kHoje, kEmpresa).ok);
        QVERIFY(CONSISTIR_RMR(9382, kRmr, kHoje, kEmpresa).ok);
    }

    // The three existence checks, each in its own table.
    void existencia_data()
    {
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("sitReg"); // "" for no row
        QTest::addColumn<bool>("admitido");
        // RMX and RMT follow the same rule: only state E is found, and closed counts as missing.
        // The CTRLEPF rows below differ, as a closed one is still found.
        for (const char *d : {"RMX", "RMT"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 live").arg(QLatin1StringView(d)))) << d << "E" << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 deleted").arg(QLatin1StringView(d)))) << d << "X" << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 closed").arg(QLatin1StringView(d)))) << d << "F" << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 missing").arg(QLatin1StringView(d)))) << d << "" << false;
        }
        QTest::newRow("CTRLEPF live") << "CTRLEPF" << "E" << true;
        QTest::newRow("CTRLEPF closed") << "CTRLEPF" << "F" << true;
        QTest::newRow("CTRLEPF deleted") << "CTRLEPF" << "X" << false;
        QTest::newRow("CTRLEPF missing") << "CTRLEPF" << "" << false;
    }
    void existencia()
    {
        QFETCH(QString, documento);
        QFETCH(QString, sitReg);
        QFETCH(bool, admitido);
        // All three tables are emptied so that number 55 has exactly one row in each before the
        // case is set up.
        for (const char *t : {"DEREC_RMX", "os_ctrlepf_rmt", "os_ctrlepf"})
            executar(QStringLiteral("DELETE FROM ") + QLatin1StringView(t));
        // The same number stands in the other tables, live: each check looks only in its own.
        executar(QStringLiteral("INSERT INTO DEREC_RMX (RMX, SIT_REG) VALUES (55, ?)"),
                 {documento == u"RMX" ? sitReg : QStringLiteral("E")});
        executar(QStringLiteral("INSERT INTO os_ctrlepf_rmt (NR_RMT, SIT_REG) VALUES (55, ?)"),
                 {documento == u"RMT" ? sitReg : QStringLiteral("E")});
        executar(QStringLiteral("INSERT INTO os_ctrlepf (NR_CTRLEPF, SIT_REG) VALUES (55, ?)"),
                 {documento == u"CTRLEPF" ? sitReg : QStringLiteral("E")});
        // The row was first inserted with an empty state, so the table under test is emptied again
        // here. The other two keep their live 55, which a check reading the wrong table would
        // find.
        if (sitReg.isEmpty()) {
            const QString tabela = documento == u"RMX" ? QStringLiteral("DEREC_RMX")
                : documento == u"RMT"                  ? QStringLiteral("os_ctrlepf_rmt")
                                                       : QStringLiteral("os_ctrlepf");
            executar(QStringLiteral("DELETE FROM ") + tabela);
        }
        const Veredito v = documento == u"RMX" ? CONSISTIR_RMX_EXISTE(55)
            : documento == u"RMT"              ? CONSISTIR_RMT_EXISTE(55)
                                               : CONSISTIR_CTRLEPF_EXISTE(55);
        // The message starts with the document's own name, which is why the data column holds the
        // names exactly as the messages spell them.
        conferirVeredito(v, admitido,
                         documento
                             + QStringLiteral(" NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR "
                                              "VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI "
                                              "EXCLUIDO "),
                         {}, kInformacao);
    }

    // The exit-control protocol against the step, by its lowest-numbered control.
    void protocoloCtrls_data()
    {
        QTest::addColumn<int>("pse");
        QTest::addColumn<QString>("protocolo"); // row state of the protocol, "" for none
        QTest::addColumn<QString>("controles"); // "control:type:status", ';'-separated; status "-" NULL
        colunasDoVeredito();
        const QString invalido = QStringLiteral("CTRLS NÃO E VALIDO , POR FAVOR VERIFIQUE O STATUS ");
        QTest::newRow("no protocol") << 3621 << "" << "" << false
                                     << "PROTOCOLO CTRLS NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR "
                                        "FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI "
                                        "EXCLUIDO "
                                     << QString() << kInformacao;
        // The control, type 3 at 597, would be admitted for step 3621, so the refusal comes from
        // the deleted protocol.
        QTest::newRow("deleted protocol") << 3621 << "X" << "1:3:597" << false
                                          << "PROTOCOLO CTRLS NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO "
                                             ",POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO "
                                             "NÃO FOI EXCLUIDO "
                                          << QString() << kInformacao;
        // Type 1 and type 2 controls pass step 3621 with status 500; a type 3 control passes at
        // 597 and is refused at 598.
        QTest::newRow("3621 type 1") << 3621 << "E" << "1:1:500" << true << QString() << QString() << 0;
        QTest::newRow("3621 type 2") << 3621 << "E" << "1:2:500" << true << QString() << QString() << 0;
        QTest::newRow("3621 type 3 at 597") << 3621 << "E" << "1:3:597" << true << QString() << QString() << 0;
        QTest::newRow("3621 type 3 at 598") << 3621 << "E" << "1:3:598" << false << invalido + st(598) << kT999999
                                            << kInformacao;
        QTest::newRow("811 type 3 at 598") << 811 << "E" << "1:3:598" << false << invalido + st(598) << kT999999
                                           << kInformacao;
        // A NULL status is refused like a wrong one, and the message ends after the prefix because
        // there is no status text to add.
        QTest::newRow("811 type 3 without status") << 811 << "E" << "1:3:-" << false << invalido << kT999999
                                                   << kInformacao;
        // The control that steps 3621 and 811 refuse passes in step 3620, so the status rule
        // belongs to particular steps.
        QTest::newRow("other step, type 3 at 598") << 3620 << "E" << "1:3:598" << true << QString() << QString() << 0;
        QTest::newRow("protocol without controls") << 3621 << "E" << "" << true << QString() << QString() << 0;
        // Control 7 would be refused and is inserted first, but control 2 has the lower number and
        // passes. The verdict follows the number, not the order of insertion.
        QTest::newRow("lowest control speaks") << 3621 << "E" << "7:3:598;2:1:500" << true << QString() << QString()
                                               << 0;
    }
    void protocoloCtrls()
    {
        QFETCH(int, pse);
        QFETCH(QString, protocolo);
        QFETCH(QString, controles);
        executar(QStringLiteral("DELETE FROM derec_ctrls_protocolo"));
        executar(QStringLiteral("DELETE FROM derec_ctrls"));
        // An empty state leaves the protocol out, while any controls would still be inserted with
        // its number 90.
        if (!protocolo.isEmpty())
            executar(QStringLiteral("INSERT INTO derec_ctrls_protocolo (NR_ERM, SIT_REG) VALUES (90, ?)"), {protocolo});
        for (const QString &c : controles.split(u';', Qt::SkipEmptyParts)) {
            const QStringList p = c.split(u':');
            // A "-" stores a NULL status, so it has to be tested before toInt(), which would turn
            // it into 0.
            executar(QStringLiteral("INSERT INTO derec_ctrls (NR_CTRLS, NR_ERM, IDtCTRLS, IDtRS, CRS, SPS) "
                                    "VALUES (?, 90, ?, 1, 10, ?)"),
                     {p[0].toInt(), p[1].toInt(), p[2] == u"-" ? db::Valor::nulo() : db::Valor(p[2].toInt())});
        }
        conferirVereditoDaLinha(CONSISTIR_PROTOCOLO_CTRLS(pse, 90));
    }

    // The exit control, for the party chosen on the screen when there is one; a
    // control of a party type wants that type chosen.
    void ctrls_data()
    {
        // These are the check's inputs followed by the same four verdict columns that
        // colunasDoVeredito() adds; conferirVereditoDaLinha is used here as well, so the names
        // must stay equal.
        QTest::addColumn<QString>("sitReg");
        QTest::addColumn<QString>("tipoControle");
        QTest::addColumn<int>("idtRS");
        QTest::addColumn<int>("crs");
        QTest::addColumn<bool>("admitido");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("icone");
        const QString naoLocalizado = QStringLiteral(
            "PROTOCOLO CTRLS NÃO FOI LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O "
            "PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ");
        // The message quotes the chosen party type 0, the control number 33 and the control's own
        // party type 1, so it fits only rows with exactly these values.
        const QString outroTipo = QStringLiteral(
            "Por Favor Verifique O IDtRS SELECIONADO 0 OU NR DO CTRLS DIGITADO 33  ,O Tipo de Ctrs Obtido Atraves do "
            "NR_CTRLS .: 1   E Diferente do IDtRS  0  Portanto o Confira os Dados Informados");
        const QString t161 = QStringLiteral("Erro de Validação - Anote o Erro .: 161");
        QTest::newRow("no party chosen") << "E" << "1" << 0 << 0 << false << outroTipo << t161 << kInformacao;
        QTest::newRow("its party") << "E" << "1" << 1 << 10 << true << QString() << QString() << 0;
        // A party code of 0 means that none was chosen and does not narrow the search, so the
        // matching type is enough.
        QTest::newRow("its party type only") << "E" << "1" << 1 << 0 << true << QString() << QString() << 0;
        // The code 10 matches the control, but the type is still 0 and differs from the control's
        // 1, so the type comparison refuses it.
        QTest::newRow("its party code only") << "E" << "1" << 0 << 10 << false << outroTipo << t161 << kInformacao;
        // A control with a NULL party type agrees with the unchosen type 0.
        QTest::newRow("no party type on either side") << "E" << "-" << 0 << 0 << true << QString() << QString() << 0;
        // A chosen type that does not match makes the control not found, instead of giving the
        // "different type" message. The choice filters the lookup first, and the comparison sees
        // only what was found.
        QTest::newRow("another party type") << "E" << "1" << 4 << 10 << false << naoLocalizado << QString()
                                            << kInformacao;
        QTest::newRow("another party code") << "E" << "1" << 1 << 11 << false << naoLocalizado << QString()
                                            << kInformacao;
        QTest::newRow("deleted control") << "X" << "1" << 0 << 0 << false << naoLocalizado << QString() << kInformacao;
    }
    void ctrls()
    {
        QFETCH(QString, sitReg);
        QFETCH(QString, tipoControle);
        QFETCH(int, idtRS);
        QFETCH(int, crs);
        executar(QStringLiteral("DELETE FROM derec_ctrls"));
        // Party code 10 is fixed for the control, so rows choose 10 for a match, 11 for a mismatch
        // and 0 for no choice. Only the party type and the row state vary.
        executar(QStringLiteral("INSERT INTO derec_ctrls (NR_CTRLS, NR_ERM, IDtCTRLS, IDtRS, CRS, SPS, SIT_REG) "
                                "VALUES (33, 90, 3, ?, 10, 500, ?)"),
                 {tipoControle == u"-" ? db::Valor::nulo() : db::Valor(tipoControle.toInt()), sitReg});
        conferirVereditoDaLinha(CONSISTIR_CTRLS(33, idtRS, crs));
    }
};

// The test class with Q_OBJECT is defined in this source file and not in a header, so the moc
// output has to be included here, after the class.
ARV_TEST_MAIN(tst_VerificacoesProtocolos)
#include "tst_verificacoes_protocolos.moc"
