/*
 * Drives the pre-note gate, which decides whether a processing step may go on with a fiscal
 * pre-note, through a long table of cases. For each case the database is emptied and rewritten
 * around pre-note 500, the gate is called, and the verdict, text, title and icon are compared. The
 * status names shown in the refusals have to be seeded before the first case, and the waiting
 * limit sits in a second database. Three further tests cover the list of steps, numbers too wide
 * for their columns, and a call inside the caller's own transaction.
 */
#include "fiscal/prenota.h"

#include "core/db/conexao.h"

#include "teste_main.h"

#include <QTest>

#include <QSet>

#include <optional>
#include <utility>

using namespace arv;
using namespace arv::fiscal;

namespace {

using Talvez = std::optional<int>;

// Goes both into the cRSS column of the limit row and into the gate call, so the two sides agree.
constexpr qint32 kEmpresa = 1;
// A fixed session date keeps the day counts in the expected texts independent of the clock.
const QDate kHoje(2024, 5, 20);

// The key selects the database: ARVENTIS holds the fiscal tables, CONFARV the waiting limit.
void executarEm(const QString &chave, const QString &sql, const db::Parametros &valores = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(chave);
    c.executar(sql, valores);
}

void executar(const QString &sql, const db::Parametros &valores = {})
{
    executarEm(QStringLiteral("ARVENTIS"), sql, valores);
}

// An absent value is stored as NULL, not as 0, because the gate is tested on that difference, for
// example with an empty OFE.
db::Valor talvez(Talvez v)
{
    return v ? db::Valor(*v) : db::Valor::nulo();
}

db::Valor dia(const std::optional<QDate> &d)
{
    return d ? db::Valor(d->toString(Qt::ISODate)) : db::Valor::nulo();
}

// Quantities are kept as text so that "2.5" is handed over as written, with no binary floating
// point in between.
struct Item {
    QString opCtrl;
    QString qCom;
    QStringList enviados = {}; // the shipping protocol's rows of the product
};

// The pre-note 500 in hand and, when asked, an older pre-note 400 pending at a
// stage, each with its number row, shipping or receiving link, volumes and items.
struct Caso {
    // The defaults describe an own exit at 510 that step 894 admits, so a case names just what
    // differs. Designated initializers must follow the order of declaration, so moving a field
    // breaks the cases that use it.
    int emissor = 0;
    int direcao = 1;
    Talvez sps = 510;
    // 'E' is live, 'Z' reversed and 'X' deleted.
    QString sitReg = QStringLiteral("E");
    std::optional<QDate> data = kHoje;
    Talvez ofe = 1;
    // Item count kept in the header; it is what the volumes of packing type 1 are compared with,
    // and it is independent of itensNota.
    Talvez itens = 2;
    // Without a value no number row is written, so the pre-note has no NF-e yet.
    Talvez nrDf = {};
    // Without a value no transport rows are written at all, and both volume fields below have no
    // effect.
    Talvez embalagem = {};
    Talvez volumes = {};
    std::optional<std::pair<int, int>> segundoVolume = {}; // packing and volumes of a later volume row
    Talvez idsit = {};
    // Setting this is what creates pre-note 400; pendenteData alone does nothing.
    Talvez pendenteSps = {};
    std::optional<QDate> pendenteData = {};
    // Without a value there is no limit row, which the gate treats as zero days of tolerance.
    Talvez diasPrnf = {};
    QList<Item> itensNota = {};
};

// Rewrites the whole scene from nothing, so a case depends neither on the ones before it nor on
// its place in the table.
void gravar(const Caso &c)
{
    for (const char *t : {"FISCAL_ARQLF", "fiscal_arqlf_nfe_proprio", "FISCAL_ARQLF_NFe_TERCEIRO", "fiscal_arqlf_arqsaida",
                          "fiscal_arqlf_arqentrada", "fiscal_arqlf_transp", "fiscal_arqlf_transp_vol",
                          "fiscal_arqlf_relnota", "DEREC_RMX_RELDADOS"})
        executar(QStringLiteral("DELETE FROM ") + QLatin1StringView(t));
    // The model is fixed at 55 because the gate is called with 55 throughout.
    executar(QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, SPS, SIT_REG, DT_EM, OFE, "
                            "QTD_IPRNF, IDsitdf) VALUES (500, ?, ?, 55, ?, ?, ?, ?, ?, ?)"),
             {c.emissor, c.direcao, talvez(c.sps), c.sitReg, dia(c.data), talvez(c.ofe), talvez(c.itens),
              talvez(c.idsit)});
    // The waiting pre-note is an own live exit whatever the issuer and direction of the case, and
    // it gets no number row, protocol or items.
    if (c.pendenteSps)
        executar(QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, SPS, SIT_REG, DT_EM) "
                                "VALUES (400, 0, 1, 55, ?, 'E', ?)"),
                 {*c.pendenteSps, dia(c.pendenteData)});
    if (c.nrDf) {
        // Every issuer other than 0 lands in the received table, so a case of issuer kind 2 does
        // have a stored number that the gate must leave unread. The fixed date appears in the
        // texts as 02/05/2024.
        if (c.emissor == 0)
            executar(QStringLiteral("INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM) VALUES (500, ?, ?)"),
                     {*c.nrDf, QStringLiteral("2024-05-02")});
        else
            executar(QStringLiteral("INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF) VALUES (500, ?, ?)"),
                     {*c.nrDf, QStringLiteral("2024-05-02")});
    }
    // Only own pre-notes are tied to protocol 900; a received one therefore has nothing to compare
    // its items with.
    if (c.emissor == 0)
        executar(QStringLiteral("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL) VALUES (900, 500)"));
    if (c.embalagem) {
        executar(QStringLiteral("INSERT INTO fiscal_arqlf_transp (IDTransp, NR_FISCAL) VALUES (1, 500)"));
        executar(QStringLiteral("INSERT INTO fiscal_arqlf_transp_vol (IDTransp, IDtEMB, QTD_VOL) VALUES (1, ?, ?)"),
                 {*c.embalagem, talvez(c.volumes)});
        // Written after the first row, because the volume cases expect the earlier row to be the
        // one that counts.
        if (c.segundoVolume)
            executar(QStringLiteral("INSERT INTO fiscal_arqlf_transp_vol (IDTransp, IDtEMB, QTD_VOL) VALUES (1, ?, ?)"),
                     {c.segundoVolume->first, c.segundoVolume->second});
    }
    int produto = 70;
    for (const Item &i : c.itensNota) {
        // Raised before use, so the first item is product 71, the number the expected texts quote,
        // the second 72, and so on.
        ++produto;
        executar(QStringLiteral("INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, CODPROD, qCom, OP_CTRL) "
                                "VALUES (500, ?, ?, ?)"),
                 {produto, db::textoOuNulo(i.qCom), db::textoOuNulo(i.opCtrl)});
        // One row per quantity. An empty list leaves the product out of the protocol, which the
        // gate reports as a shipped quantity of 0.
        for (const QString &q : i.enviados)
            executar(QStringLiteral("INSERT INTO DEREC_RMX_RELDADOS (RMX, CODPROD, QTDE) VALUES (900, ?, ?)"),
                     {produto, q});
    }
    // Cleared for every case, or the limit of an earlier one would let a case without
    // configuration pass.
    executarEm(QStringLiteral("CONFARV"), QStringLiteral("DELETE FROM confarv_derec"));
    if (c.diasPrnf)
        executarEm(QStringLiteral("CONFARV"),
                 QStringLiteral("INSERT INTO confarv_derec (cRSS, DIAS_PRNF, SIT_REG) VALUES (?, ?, 'E')"),
                 {kEmpresa, *c.diasPrnf});
}

// Builds the made-up status name, such as ST510 for 510, both when seeding and in the expected
// texts.
QString st(int sps)
{
    return QStringLiteral("ST") + QString::number(sps);
}

// Refusals that carry an error number show it in the title, so numerada(119) ends in "119".
QString numerada(int n)
{
    return QStringLiteral("Erro de Validação - Anote o Erro .: ") + QString::number(n);
}

} // namespace

// Makes Caso usable as a test column. The macro specialises a Qt template, so it has to stand
// outside any namespace and after the full definition of the struct.
Q_DECLARE_METATYPE(Caso)

class tst_Prenota : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A status already in the table keeps its row and just gets the test name. A new case
        // whose text quotes a status missing from this list needs it added here.
        for (int sps : {115, 470, 500, 502, 503, 504, 505, 509, 510, 511, 512, 514, 515, 518, 520, 529, 530, 540, 541,
                        900, 999})
            executar(QStringLiteral("INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (?, ?, 'E') "
                                    "ON DUPLICATE KEY UPDATE STATUS = VALUES(STATUS)"),
                     {sps, st(sps)});
    }

    // Removes the last limit row, so that it does not affect later users of the configuration
    // database.
    void cleanupTestCase()
    {
        executarEm(QStringLiteral("CONFARV"), QStringLiteral("DELETE FROM confarv_derec"));
    }

    // The gate's steps in their order, each case one pre-note as the caller meets it.
    void gate_data()
    {
        // These three are what the gate is asked, while Caso holds what is stored. Keeping them
        // apart allows a case in which the two disagree.
        QTest::addColumn<int>("pse");
        QTest::addColumn<int>("emissor");
        QTest::addColumn<int>("direcao");
        QTest::addColumn<Caso>("caso");
        QTest::addColumn<bool>("admitido");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("titulo");

        const QString naoAchou = QStringLiteral("Não Foi Localizado a Prenota Fiscal  (NR_FISCAL) ,Por Favor Verifique "
                                                "se o Numero Digitado Esta Correto ");
        // The issuer and direction given here go to the gate alone; a case that departs from own
        // exit has to set them in its Caso as well.
        const auto ok = [](const char *nome, int pse, const Caso &c, int emissor = 0, int direcao = 1) {
            QTest::newRow(nome) << pse << emissor << direcao << c << true << QString() << QString();
        };
        // The title comes before issuer and direction, so a case without a title but with another
        // issuer passes an empty one.
        const auto nao = [](const char *nome, int pse, const Caso &c, const QString &texto, const QString &titulo = {},
                            int emissor = 0, int direcao = 1) {
            QTest::newRow(nome) << pse << emissor << direcao << c << false << texto << titulo;
        };

        // Found, of the expected issuer.
        ok("the repair screen's call on a received exit", 1, {.emissor = 1}, 1, 1);
        // Direction is part of the search: the stored exit asked for as an entry is reported as
        // not found.
        nao("asked with another direction", 1, {}, naoAchou, numerada(119), 0, 0);
        nao("deleted", 1, {.sitReg = QStringLiteral("X")}, naoAchou, numerada(119));
        // Issuer is not part of the search. The pre-note is found and then refused with a text
        // naming its real issuer, under 120 instead of 119.
        nao("own asked as received", 1, {}, QStringLiteral("Esta Prenota  (NR_FISCAL).: 500  Refere se a NF de Emissão "
                                                           "Propria,Por Favor Utilize a Opção Correta  de Seleção de Dados "),
            numerada(120), 1, 1);
        nao("received asked as own", 1, {.emissor = 1},
            QStringLiteral("Esta Prenota  (NR_FISCAL).: 500  Refere se a NF de Emissão Terceiro,Por Favor Utilize a "
                           "Opção Correta  de Seleção de Dados "),
            numerada(120), 0, 1);
        const QString estornada =
            QStringLiteral("ESTA PRENOTA FISCAL FOI ESTORNADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ");
        // Step 6270 is not in the process table, so no check of its own applies, and the reversed
        // pre-note is still refused.
        nao("reversed, for any step", 6270, {.sps = 900, .sitReg = QStringLiteral("Z")}, estornada + st(900));
        // Both reasons hold here, status 541 and the reversal, and the step's own text wins. The
        // reversal is therefore tested after it.
        nao("reversed, after the step's own check", 887, {.sps = 541, .sitReg = QStringLiteral("Z")},
            QStringLiteral("ESTA NOTA FISCAL ,NÃO ESTA APTA A SER CANCELADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO "
                           "=> ")
                + st(541));

        // First in, first out at separation and emission.
        ok("493 oldest 10 days older, limit 10", 493,
           {.sps = 502, .pendenteSps = 502, .pendenteData = kHoje.addDays(-10), .diasPrnf = 10});
        // The limit itself is still allowed: 10 days pass in the case above, while 11 days, from 9
        // to 20 May, are more than 10.
        nao("493 oldest 11 days older, limit 10", 493,
            {.sps = 502, .pendenteSps = 502, .pendenteData = kHoje.addDays(-11), .diasPrnf = 10},
            QStringLiteral("Por Favor Verifique ,Existe Prenotas Pendentes ha 11 Dias - Por Favor Expedição,Separe Esta "
                           "Prenota - NR_FISCAL  NR >>>> 400 Libere a, Para a Liberação das Demais "),
            numerada(122));
        // With no limit row a single day is already too much. The waiting pre-note is at 510
        // because that is the stage step 894 takes from; step 493 looks at 502.
        Caso semConfiguracao{.ofe = 1, .pendenteSps = 510, .pendenteData = kHoje.addDays(-1)};
        nao("894 without configuration, one day older", 894, semConfiguracao,
            QStringLiteral("Por Favor Verifique ,Existe Prenotas Pendentes ha 1 Dias - Por Favor Fiscal,Emita a Nota "
                           "Fiscal Desta Prenota - NR_FISCAL  NR >>>> 400 Libere a, Para a Liberação Das Demais "),
            numerada(123));
        // Pre-note 500 is dated 19 June, 30 days after number 400, and no limit is configured. It
        // still passes, since a waiting pre-note dated on the session date does not count.
        Caso deHoje{.data = kHoje.addDays(30), .pendenteSps = 502, .pendenteData = kHoje};
        deHoje.sps = 502;
        ok("493 oldest of the session date waits", 493, deHoje);
        // With no date of its own, the count runs from 17 May to the session date, 20 May: 3 days
        // against a limit of 2.
        Caso semData{.data = std::nullopt, .pendenteSps = 502, .pendenteData = kHoje.addDays(-3), .diasPrnf = 2};
        semData.sps = 502;
        nao("493 a pre-note without a date counts from the session date", 493, semData,
            QStringLiteral("Por Favor Verifique ,Existe Prenotas Pendentes ha 3 Dias - Por Favor Expedição,Separe Esta "
                           "Prenota - NR_FISCAL  NR >>>> 400 Libere a, Para a Liberação das Demais "),
            numerada(122));
        // Pre-note 500 is itself the oldest at stage 502, dated 15 May, and must not be held back
        // by its own age.
        Caso elaMesma{.sps = 502, .data = kHoje.addDays(-5)};
        ok("493 the oldest pending is the pre-note itself", 493, elaMesma);

        // The step's own check.
        nao("493 already separated", 493, {.sps = 509},
            QStringLiteral("ESTA PRENOTA FISCAL JA FOI SEPARADA ,ESTA APTA A EMISSÃO DE NOTA ,POR FAVOR VERIFIQUE O "
                           "STATUS DO PROCESSO SPS >> ST509 FISCAL =>PROCEDA COM O PROCESSO DE EMISSÃO"));
        // Status 512 is the same in this case and the next; the stored NF-e alone turns admission
        // into refusal.
        nao("494 with an NF-e", 494, {.sps = 512, .nrDf = 77},
            QStringLiteral("POR FAVOR VERIFIQUE ESTA PRENOTA ESTA COM STATUS DE EMISSÃO DE NOTA ,MAIS JA ESTA "
                           "APRESENTADO UMA NOTA RELACIONADA A ELA ,INFORME ESTA MENSAGEM AO SUPERVISOR DO SISTEMA > ST512"));
        ok("494 without an NF-e", 494, {.sps = 512});
        ok("882 unblock at 503", 882, {.sps = 503});
        // The reversal is told by status 900 here; the record itself is still live, so the general
        // check on 'Z' plays no part.
        nao("1512 reversed process", 1512, {.sps = 900},
            QStringLiteral("ESTE PROCESSO  FOI ESTORNADO,A SUA REIMPRESSÃO NÃO ESTA LIBERADA -POR FAVOR VERIFIQUE O "
                           "STATUS PROCESSO => ST900"));
        ok("9933 an entry", 9933, {.direcao = 0}, 0, 0);
        nao("9933 an exit", 9933, {},
            QStringLiteral("ESTE PROTOCOLO RMR ,NÃO ESTA APTA PARA A REIMPRESSÃO,POIS ESTA PRENOTA REFERE SE A UMA "
                           "PRENOTA DE SAIDA ,POR FAVOR UTILIZE O PROCESSO CORRETO"));
        // The text shows the number padded to nine digits and the date as day, month and year:
        // 1234 becomes 000001234-02/05/2024.
        nao("9935 not cancelled", 9935, {.nrDf = 1234},
            QStringLiteral("ESTA NOTA FISCAL INFORMADA ,NÃO SE REFERE A UMA NOTA FISCAL CANCELADA ,POR FAVOR VERIFIQUE  "
                           "A NFe DIGITADA >> 000001234-02/05/2024"));
        // The value 3 in IDsitdf is what makes the note count as cancelled; no number row is
        // needed for it.
        ok("9935 cancelled", 9935, {.idsit = 3});

        // Emission of the note.
        ok("894 exit at 510", 894, {});
        // For an exit, 511 means the note exists, so the text quotes it under 124. Status 509
        // below is too early and gets 125 without a number.
        nao("894 exit at 511: already issued", 894, {.sps = 511, .nrDf = 1234},
            QStringLiteral("Esta Prenota Fiscal ,Não Esta Apta a Emitir Nota Fiscal ,a Nota Fiscal Ja Foi Emitida NFe >> "
                           "000001234-02/05/2024 Por Favor Verifique o Status Do Processo => ST511"),
            numerada(124));
        nao("894 exit at 509", 894, {.sps = 509},
            QStringLiteral("Esta Prenota Fiscal ,Não Esta Apta a Emitir Nota Fiscal ,Por Favor Verifique o Status do "
                           "Processo => ST509"),
            numerada(125));
        // An entry may be issued from 509, where an exit has just been refused, so the allowed
        // statuses depend on direction.
        ok("894 entry at 509", 894, {.direcao = 0, .sps = 509}, 0, 0);
        nao("894 entry at 512", 894, {.direcao = 0, .sps = 512},
            QStringLiteral("Esta Prenota Fiscal ,Não Esta Apta a Emitir Nota Fiscal ,Por Favor Verifique o Status do "
                           "Processo => ST512"),
            numerada(127), 0, 0);
        // No number row is stored, so the text keeps just the dash between an empty number and an
        // empty date.
        nao("894 entry at 518", 894, {.direcao = 0, .sps = 518},
            QStringLiteral("Esta Prenota Fiscal ,Não Esta Apta a Emitir Nota Fiscal ,a Nota Fiscal Ja Foi Emitida NFe >> "
                           "- Por Favor Verifique o Status Do Processo => ST518"),
            numerada(126), 0, 0);
        // For packing type 1 the volumes must equal the item count: 3 is refused against 2. Type 2
        // with the same figures passes in the next case.
        nao("894 normal packing with other volumes", 894, {.embalagem = 1, .volumes = 3},
            QStringLiteral("PRENOTA FISCAL COM ERRO DE INFORMAÇÃO DE VOLUME DE TRANSPORTE DE TIPO EMBALAGEM NORMAL VOLUME "
                           "INFORMADO 3 NÃO CONFERE COM VOLUME DE ITEMS DA NOTA 2 ,POR FAVOR INFORME AO SUPERVISOR ,ALTERE "
                           "OS DADOS DE TRANSPORTE"));
        ok("894 other packing, any volumes", 894, {.embalagem = 2, .volumes = 3});
        nao("894 without OFE", 894, {.ofe = std::nullopt},
            QStringLiteral("OFE-AUSENTE-ESTA PRENOTA FISCAL ,NÃO ESTA APTA A EMITIR NOTA FISCAL -INFORME AO SUPERVISOR "
                           "DO SISTEMA"));
        ok("894 service item without protocol items", 894, {.itensNota = {{QStringLiteral("SERVIÇO"), "2"}}});
        ok("894 item shipped in full", 894, {.itensNota = {{QStringLiteral("PECA"), "2", {"2"}}}});
        // The item is the first, hence product 71. With no protocol row for it the shipped
        // quantity is shown as 0.
        nao("894 controlled item not shipped", 894, {.itensNota = {{QStringLiteral("PECA"), "2"}}},
            QStringLiteral("Esta Prenota Fiscal ,Não Passou Pelo Teste De Validade - Qtde de Registro Relnota # RMX "
                           "Reldados ,CODPROD >>71 Qtde Relnota >> 2  QTDE RELRMX >0  Por Favor Informe ao Supervisor do "
                           "Sistema o Erro de Validação Ocorrido ERRO 128 "),
            numerada(128));

        // Quantities are compared exactly, in decimals, summed over the protocol's rows.
        ok("894 decimal quantity shipped in two rows", 894,
           {.itensNota = {{QStringLiteral("PECA"), "2.5", {"1.25", "1.25"}}}});
        // Rounding each row first would give 2 + 2 = 4 and refuse a complete shipment; the exact
        // sum is 3.
        ok("894 halves are not rounded on the way", 894, {.itensNota = {{QStringLiteral("PECA"), "3", {"1.5", "1.5"}}}});
        // The sum, 40000, does not fit a signed 16-bit integer, whose largest value is 32767,
        // although each row does.
        ok("894 a sum beyond 16 bits", 894, {.itensNota = {{QStringLiteral("PECA"), "40000", {"20000", "20000"}}}});
        // Quantities are stored with a point, but the refusal shows 2,5 with a comma.
        nao("894 decimal quantity short", 894, {.itensNota = {{QStringLiteral("PECA"), "2.5", {"2"}}}},
            QStringLiteral("Esta Prenota Fiscal ,Não Passou Pelo Teste De Validade - Qtde de Registro Relnota # RMX "
                           "Reldados ,CODPROD >>71 Qtde Relnota >> 2,5  QTDE RELRMX >2  Por Favor Informe ao Supervisor "
                           "do Sistema o Erro de Validação Ocorrido ERRO 128 "),
            numerada(128));
        // None of the three items has a protocol row, yet the pre-note passes, so the comparison
        // depends on the OP_CTRL text; an empty one is left out too.
        ok("894 input and returned goods are not compared", 894,
           {.itensNota = {{QStringLiteral("INSUMO"), "2"}, {QStringLiteral("DevMerc"), "1"}, {QString(), "4"}}});
        ok("894 a received exit has no shipping protocol to compare", 894,
           {.emissor = 1, .itensNota = {{QStringLiteral("PECA"), "2"}}}, 1, 1);
        // The first volume row by key counts, whatever order the server returns.
        ok("894 first volume row matches", 894, {.embalagem = 1, .volumes = 2, .segundoVolume = std::pair{1, 5}});
        // The second row, with 2 volumes, would match the item count, but the first one with 5
        // decides. The case above has the reverse order and passes.
        nao("894 first volume row differs", 894, {.embalagem = 1, .volumes = 5, .segundoVolume = std::pair{1, 2}},
            QStringLiteral("PRENOTA FISCAL COM ERRO DE INFORMAÇÃO DE VOLUME DE TRANSPORTE DE TIPO EMBALAGEM NORMAL VOLUME "
                           "INFORMADO 5 NÃO CONFERE COM VOLUME DE ITEMS DA NOTA 2 ,POR FAVOR INFORME AO SUPERVISOR ,ALTERE "
                           "OS DADOS DE TRANSPORTE"));
        ok("894 normal packing, volumes as items", 894, {.embalagem = 1, .volumes = 2});
        // Pre-note 500 is dated 40 days after the session date, so any date assumed for number 400
        // could have produced a large gap; none is assumed.
        Caso semPendenteData{.data = kHoje.addDays(40), .pendenteSps = 502, .pendenteData = std::nullopt};
        semPendenteData.sps = 502;
        ok("493 the oldest pending without a date holds nobody back", 493, semPendenteData);
        // Status 510 satisfies step 894 in full, and the refusal comes from the reversal check
        // that follows.
        nao("894 a reversed pre-note after its checks", 894, {.sitReg = QStringLiteral("Z")},
            estornada + st(510));

        // The process table, step by step: a passing and a refused status each.
        const auto tx = [](const char *t, int sps) -> QString { return QString::fromUtf8(t) + st(sps); };
        ok("315 at 510", 315, {});
        nao("315 at 511", 315, {.sps = 511},
            tx("ESTA NOTA FISCAL ,NÃO PODE SER AGRUPADA O VOLUME ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", 511));
        ok("316 at 500", 316, {.sps = 500});
        nao("316 at 511", 316, {.sps = 511},
            tx("ESTA NOTA FISCAL ,NÃO PODE SER AGRUPADA O VOLUME ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", 511));
        ok("395 at 515", 395, {.sps = 515});
        ok("395 at 529", 395, {.sps = 529});
        // Step 395 takes 515 and 529 but not 514, and step 396 takes 520 but not 530, which pins
        // the statuses around each step.
        nao("395 at 514", 395, {.sps = 514},
            tx("ESTA NOTA FISCAL ,NÃO PODE SER REGISTRADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", 514));
        ok("396 at 520", 396, {.sps = 520});
        nao("396 at 530", 396, {.sps = 530},
            tx("ESTA NOTA FISCAL ,NÃO PODE SER REGISTRADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", 530));
        ok("493 at 502", 493, {.sps = 502});
        // Step 493 has two refusals: at 510 the separation is already done and the text points on
        // to emission, while 503 gets the general text.
        nao("493 at 510", 493, {.sps = 510},
            QStringLiteral("ESTA PRENOTA FISCAL JA FOI SEPARADA ,ESTA APTA A EMISSÃO DE NOTA ,POR FAVOR VERIFIQUE O "
                           "STATUS DO PROCESSO SPS >> ST510 FISCAL =>PROCEDA COM O PROCESSO DE EMISSÃO"));
        nao("493 at 503", 493, {.sps = 503},
            tx("ESTA PRENOTA FISCAL ,NÃO PODE SER SEPARADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", 503));
        // At 518 the text says that the note awaits registration; 515 below falls to the general
        // refusal.
        nao("494 at 518", 494, {.sps = 518},
            QStringLiteral("ESTA PRENOTA FISCAL JA FOI SEPARADA ,AGUARDA O REGISTRO DA NOTA ,POR FAVOR VERIFIQUE O "
                           "STATUS DO PROCESSO SPS >> ST518 FISCAL =>PROCEDA COM O PROCESSO DE EMISSÃO"));
        nao("494 at 515", 494, {.sps = 515},
            tx("ESTA PRENOTA FISCAL ,NÃO PODE SER CANCELADA A SUA SEPARAÇÃO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ",
               515));
        ok("881 at 510", 881, {});
        nao("881 at 509", 881, {.sps = 509},
            tx("ESTA PRENOTA FISCAL ,NÃO ESTA APTA A SER BLOQUEADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", 509));
        // Blocking and unblocking mirror each other: 881 starts from 510 and 882 from 503, so each
        // refuses where the other might begin.
        nao("882 at 510", 882, {},
            tx("ESTA PRENOTA FISCAL ,NÃO ESTA APTA A SER DESBLOQUEADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", 510));
        ok("887 at 540", 887, {.sps = 540});
        nao("887 at 541", 887, {.sps = 541},
            tx("ESTA NOTA FISCAL ,NÃO ESTA APTA A SER CANCELADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ", 541));
        ok("895 at 505", 895, {.sps = 505});
        nao("895 at 504", 895, {.sps = 504},
            tx("ESTA PRENOTA FISCAL ,NÃO ESTA APTA A GERAR TXTNOVEMENTE POIS AINDA NÃO FOI EMITIDO,POR FAVOR VERIFIQUE O "
               "STATUS DO PROCESSO => ",
               504));
        ok("1510 at 115", 1510, {.sps = 115});
        ok("1510 at 514", 1510, {.sps = 514});
        nao("1510 at 510", 1510, {},
            tx("ESTA PRENOTA FISCAL ,NÃO ESTA APTA PARA SER ESTORNADA -POR FAVOR VERIFIQUE O STATUS PROCESSO => ", 510));
        ok("1512 at 510", 1512, {});
        // Status 999 appears in no other step's cases; being admitted with it shows that these two
        // steps do not look at the status.
        ok("9270 at any status", 9270, {.sps = 999});
        ok("9931 at any status", 9931, {.sps = 999});
        ok("9924 at 510", 9924, {});
        nao("9924 at 511", 9924, {.sps = 511, .nrDf = 1234},
            QStringLiteral("ESTA PRENOTA FISCAL ,NÃO ESTA APTA PARA A ALTERAÇÃO DA TRANSPORTADOR ,A NOTA FISCAL JA FOI "
                           "EMITIDA NFe >> 000001234-02/05/2024 UTILIZE CCe - POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "
                           "ST511"));
        ok("9930 at 509", 9930, {.sps = 509});
        ok("9930 at 470", 9930, {.sps = 470});
        nao("9930 at 511", 9930, {.sps = 511},
            tx("ESTA PRENOTA NÃO ESTA APTA PARA A SUA MANUTENÇÃO DOS DADOS DE TRANSPORTE E ADICIONAIS -POR FAVOR "
               "VERIFIQUE O STATUS PROCESSO => ",
               511));
        // Shared by 9932 and 9934, which refuse an own entry with the same words.
        const QString rmx = QStringLiteral("ESTA PROTOCOLO RMX ,NÃO ESTA APTA PARA A REIMPRESSÃO,POIS ESTA PRENOTA REFERE "
                                           "SE A UMA PRENOTA DE ENTRADA ,A NOTA FISCAL JA FOI EMITIDA NFe >> "
                                           "000001234-02/05/2024 UTILIZE CCe - POR FAVOR VERIFIQUE O STATUS DO "
                                           "PROCESSO => ST510");
        ok("9932 an exit", 9932, {});
        nao("9932 an own entry", 9932, {.direcao = 0, .nrDf = 1234}, rmx, {}, 0, 0);
        // Direction alone does not refuse: the same entry passes once its issuer is a third party.
        ok("9932 a received entry", 9932, {.emissor = 1, .direcao = 0}, 1, 0);
        ok("9934 an exit", 9934, {});
        nao("9934 an own entry", 9934, {.direcao = 0, .nrDf = 1234}, rmx, {}, 0, 0);

        // Another issuer kind reads no NF-e: none to refuse cancelling the
        // separation for, none in the texts.
        ok("494 of issuer kind 2 has no NF-e", 494, {.emissor = 2, .sps = 512, .nrDf = 77}, 2, 1);
        // Number 1234 is stored in the received table, yet the text ends in a bare dash because
        // this issuer kind reads neither number table.
        nao("9935 of issuer kind 2 shows no NF-e", 9935, {.emissor = 2, .nrDf = 1234},
            QStringLiteral("ESTA NOTA FISCAL INFORMADA ,NÃO SE REFERE A UMA NOTA FISCAL CANCELADA ,POR FAVOR VERIFIQUE  "
                           "A NFe DIGITADA >> -"),
            {}, 2, 1);
    }

    void gate()
    {
        QFETCH(int, pse);
        QFETCH(int, emissor);
        QFETCH(int, direcao);
        QFETCH(Caso, caso);
        QFETCH(bool, admitido);
        QFETCH(QString, texto);
        QFETCH(QString, titulo);
        // Has to come before the call, since the gate reads the pre-note from the database and not
        // from the case.
        gravar(caso);
        const Veredito v = CONSISTIR_PRENOTA(pse, 500, emissor, direcao, 55, kHoje, kEmpresa);
        QCOMPARE(v.ok, admitido);
        // An admission must be silent, so a notice alongside a positive verdict fails the case.
        if (admitido) {
            QVERIFY(!v.aviso);
            return;
        }
        QVERIFY(v.aviso.has_value());
        QCOMPARE(v.aviso->texto, texto);
        QCOMPARE(v.aviso->titulo, titulo);
        // A refusal with a title carries the information icon, one without a title carries none;
        // the icon thus needs no column of its own.
        QCOMPARE(v.aviso->icone, titulo.isEmpty() ? db::Aviso::Icone::Nenhum : db::Aviso::Icone::Informacao);
    }

    // Every step of the process table has its rows in the gate's table above.
    void tabelaDeProcessos()
    {
        int quantas = 0;
        // Returns the first rule and writes the number of rules into quantas, which bounds the
        // loop below.
        const RegraPrenota *regras = regrasPrenota(quantas);
        // A set ignores order and repeats, so a step with several rules counts once.
        QSet<qint32> passos;
        for (int i = 0; i < quantas; ++i)
            passos.insert(regras[i].pse);
        // Kept by hand: a step added to or dropped from the rules fails here as a reminder to
        // adjust the cases, which this test does not inspect itself.
        const QSet<qint32> esperados{315, 316, 395, 396, 493, 494, 881, 882, 887, 894, 895,
                                     1510, 1512, 9270, 9931, 9924, 9930, 9932, 9934, 9933, 9935};
        QCOMPARE(passos, esperados);
    }

    // A number or step wider than it travels in is not found, never an error.
    void numerosLargos()
    {
        gravar({});
        // 4294967796 is 2^32 + 500, so cutting it to 32 bits would hit the stored pre-note 500.
        // Step 70000 exceeds 16 bits and is refused although the pre-note exists.
        for (const auto &[pse, nr] : {std::pair<qint64, qint64>{1, 4294967796LL}, {70000, 500}}) {
            const Veredito v = CONSISTIR_PRENOTA(pse, nr, 0, 1, 55, kHoje, kEmpresa);
            QVERIFY(!v.ok);
            QVERIFY(v.aviso.has_value());
            QCOMPARE(v.aviso->titulo, numerada(119));
        }
    }

    // On the caller's connection the gate sees the caller's uncommitted rows.
    void naTransacaoDoChamador()
    {
        // Pre-note 500 is stored at 510 through separate connections before the transaction opens,
        // so other connections see that status.
        gravar({});
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // Declared after the connection, so it is destroyed first, while the connection it works
        // on still exists.
        db::Transacao t(c);
        c.executar(QStringLiteral("UPDATE FISCAL_ARQLF SET SPS = 503 WHERE NR_FISCAL = 500"));
        // Step 882 needs 503, which at this point exists just inside the open transaction, so
        // admission proves that the gate used the connection it was given.
        QVERIFY(CONSISTIR_PRENOTA(c, 882, 500, 0, 1, 55, kHoje, kEmpresa).ok);
        // The overload without a connection reads the committed status, 510, and refuses. A commit
        // before this line would turn the result round.
        QVERIFY(!CONSISTIR_PRENOTA(882, 500, 0, 1, 55, kHoje, kEmpresa).ok);
    }
};

// The moc code of the test class is included here because the class is defined in this .cpp and
// not in a header.
ARV_TEST_MAIN(tst_Prenota)
#include "tst_prenota.moc"
