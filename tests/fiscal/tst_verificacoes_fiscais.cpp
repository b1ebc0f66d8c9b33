/*
 * Checks the fiscal validation routines against a demo database and compares the verdict, message,
 * title and icon of each answer. One data-driven test sends routine names and text arguments
 * through a dispatcher, a second walks the status rule table that the library itself exposes, and
 * a third writes its own invoice, order and instalment rows before each check. The demo file is
 * loaded once, and nothing restores it between tests, so whatever a test writes stays for the ones
 * after it. The tests that write therefore delete their own rows first. Expected messages are
 * spelled out in full, because the comparison is mostly exact.
 */
#include "fiscal/nfse.h"
#include "fiscal/nota_xml.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "finance/ledger/notas_fiscais.h"

#include "banco_teste.h"
#include "teste_main.h"

#include <QTest>

#include <optional>

using namespace arv;
using namespace arv::fiscal;

namespace {

using Icone = db::Aviso::Icone;

// These texts are compared character by character, so the double spaces and the trailing blanks in
// some of them are part of the expectation. An editor that trims or reflows them makes the rows
// that use them fail.
const QString kVerProcesso = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO-VER PROCESSO");
const QString kPrenotaNaoAchada = QStringLiteral("PRNFSE NÃO FOI LOCALIZADO NO ARQUIVO FISCAL DE SERVIÇO");
const QString kNaoInformada = QStringLiteral("Nota Fiscal de Serviço Não Foi Informada  nos Arquivos Fiscais ");
const QString kDocumento = QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais ");
const QString kNota = QStringLiteral(
    "Documento Fiscal Não Localizado nos Arquivos Fiscais-Informaçoes Atualizadas a Partir de Janeiro 2018 - Se sua "
    "Nota Fiscal FOR ANTERIOR A ESTA DATA -SOLICITE AO SUPERVISOR TECNICO DO SISTEMA UMA BUSCA NO BACKUP,Tenha "
    "Certeza Que O Nr Digitado Esta Correto!!!!!!");

// Builds the title of a numbered refusal; the number is text because one row expects question
// marks in its place.
QString numerada(const char *n)
{
    return QStringLiteral("Erro de Validação - Anote o Erro .: ") + QLatin1StringView(n);
}

// Opens a connection of its own for each statement, so a row written here has to be visible to the
// other connection that the check under test reads through.
void executar(const QString &sql, const db::Parametros &valores = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    c.executar(sql, valores);
}

// Text that is not a number becomes 0 without a complaint, so a typing error in a row's arguments
// shows up only as a wrong answer. The 64-bit result matters: the rows with 4294975336 must reach
// the routine uncut.
qint64 n(const QStringList &a, int i)
{
    return a.at(i).toLongLong();
}

// Maps a row's routine name to the call and turns its text arguments into the types that the
// routine takes. The position of an argument in the row is its position in the call, so the two
// must be changed together.
db::Verificacao rodar(db::Conexao &c, const QString &rotina, const QStringList &a)
{
    if (rotina == u"CONSISTIR_NFSE_PROPRIA")
        return CONSISTIR_NFSE_PROPRIA(c, n(a, 0), n(a, 1));
    if (rotina == u"CONSISTIR_NFSE_TERCEIRO")
        return CONSISTIR_NFSE_TERCEIRO(c, n(a, 0), n(a, 1));
    if (rotina == u"LOCALIZAR_NFSE_DETALHE")
        return LOCALIZAR_NFSE_DETALHE(c, a[0], n(a, 1), a[2], n(a, 3), n(a, 4));
    if (rotina == u"CONSISTIR_NF_FATURA")
        return lancamentos::CONSISTIR_NF_FATURA(c, n(a, 0), n(a, 1), n(a, 2));
    if (rotina == u"CONSISTIR_NF_FATURA_DC")
        return lancamentos::CONSISTIR_NF_FATURA_DC(c, n(a, 0), a[1], n(a, 2));
    // A misspelt name in a row aborts the whole run instead of failing one row, and it also spares
    // the function a return value here.
    qFatal("unknown routine");
}

// A failed QCOMPARE or QVERIFY leaves only this helper and not the test slot that called it. Both
// callers make it their last statement, so nothing runs on after a failure; keep it that way.
void conferir(const db::Verificacao &v, bool admitido, const QString &texto, const QString &titulo, Icone icone)
{
    QCOMPARE(v.ok, admitido);
    // An empty text means that no warning at all may be present, whether the answer is a pass or a
    // refusal. The title and icon of the row are then not looked at.
    if (texto.isEmpty()) {
        QVERIFY(!v.aviso);
        return;
    }
    QVERIFY(v.aviso.has_value());
    QCOMPARE(v.aviso->texto, texto);
    QCOMPARE(v.aviso->titulo, titulo);
    QCOMPARE(v.aviso->icone, icone);
}

// An imported invoice and the goods receipt behind it. Item values in the order
// vPROD, vIst, vIPI, vFRETE, vOUTROS, vDesc ("" is NULL); an order item may
// carry its row state seventh.
struct Xml {
    // The rows of notaXml_data name these fields in designated initialisers, which C++ requires in
    // the order of declaration. Moving a field here stops those rows from compiling.
    QList<QStringList> nota = {};
    QList<QStringList> ordem = {};
    bool comRecebimento = true;
    // previsaoNaoAtendida has this date written into its text as 10/12/2026, so the default and
    // that message must change together. Without a value no forecast row is written.
    std::optional<QDate> previsao = QDate(2026, 12, 10);
    // One instalment for each entry, numbered from 1 in list order; a null QDate stands for an
    // instalment whose due date is NULL.
    QList<QDate> vencimentos = {};
};

constexpr int kRmr = 9001, kXml = 9001;

// Empties the five tables completely, demo rows included, and then writes only what the case
// describes. Without the deletes the items of the case before would be added to this one's totals.
void gravar(const Xml &x)
{
    for (const char *t : {"XML_RELNOTA", "COMPRA_RMERC_ARQPEDIDO", "COMPRA_RMERC", "FIN_OCF_PREVISAO",
                          "XML_COBRANCA_DETALHE"})
        executar(QStringLiteral("DELETE FROM ") + QLatin1StringView(t));
    // Missing and empty values both become NULL, so {"1000.00"} is an item with a product value
    // and five NULLs, while "0" stays a real zero. Amounts are handed over as strings and not
    // turned into double here, so a case such as 1000.005 is not blurred on the way.
    const auto valor = [](const QStringList &l, int i) {
        return i < l.size() && !l[i].isEmpty() ? db::Valor(l[i]) : db::Valor::nulo();
    };
    for (const QStringList &i : x.nota)
        executar(QStringLiteral("INSERT INTO XML_RELNOTA (VNRXML, vPROD, vIst, vIPI, vFRETE, vOUTROS, vDesc) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {kXml, valor(i, 0), valor(i, 1), valor(i, 2), valor(i, 3), valor(i, 4), valor(i, 5)});
    // The state is 'E' unless the item has a seventh value; that is how a case writes a deleted
    // order item.
    for (const QStringList &i : x.ordem)
        executar(QStringLiteral("INSERT INTO COMPRA_RMERC_ARQPEDIDO (RMR, vPROD, vIst, vIpi, vFRETE, vOUTROS, vDesc, "
                                "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {kRmr, valor(i, 0), valor(i, 1), valor(i, 2), valor(i, 3), valor(i, 4), valor(i, 5),
                  i.size() > 6 ? i[6] : QStringLiteral("E")});
    // The order number 9001 is the link between this receipt and the forecast written next.
    // Leaving the receipt out cuts the way from the invoice to the forecast date, even though the
    // forecast row is still there.
    if (x.comRecebimento)
        executar(QStringLiteral("INSERT INTO COMPRA_RMERC (RMR, NR_OCF, SIT_REG) VALUES (?, 9001, 'E')"), {kRmr});
    if (x.previsao)
        executar(QStringLiteral("INSERT INTO FIN_OCF_PREVISAO (NR_OCF, DT_PCX, SIT_REG) VALUES (9001, ?, 'E')"),
                 {x.previsao->toString(Qt::ISODate)});
    int item = 0;
    // The counter also moves on for an undated instalment, so three entries are items 1, 2 and 3
    // even when the second has no date.
    for (const QDate &d : x.vencimentos)
        executar(QStringLiteral("INSERT INTO XML_COBRANCA_DETALHE (VNRXML, ITEM, dVenc, SIT_REG) VALUES (?, ?, ?, 'E')"),
                 {kXml, ++item, d.isNull() ? db::Valor::nulo() : db::Valor(d.toString(Qt::ISODate))});
}

// Both amounts are passed as they appear in the message, with a point for thousands and a comma
// for cents, so the rows check the formatting as well as the sums.
QString totalDiferente(const char *nota, const char *ordem)
{
    return QStringLiteral("O VALOR TOTAL DA NOTA FISCAL E DIFERENTE DO VALOR DA(S) ORDEM DE COMPRA(S),O VALOR TOTAL DA "
                          "NOTA FISCAL E DE R$ >>")
        + QLatin1StringView(nota) + QStringLiteral(" ENQUANTO QUE O VALOR DA ORDEM DA COMPRA(S) E DE >> R$ ")
        + QLatin1StringView(ordem);
}

// Only the due date varies; the forecast in the text is the default one of Xml, so a case with
// another forecast date cannot use this helper.
QString previsaoNaoAtendida(const char *vencimento)
{
    return QStringLiteral("A Previsao de Caixa da OCF Não Foi Atendida,Data de Vencimento da N.F.Fatura >>")
        + QLatin1StringView(vencimento)
        + QStringLiteral(" Data da Previsão de Caixa da OCF >>10/12/2026 Utilize o PSE De Manutenção da OCF para "
                         "Corrigir a Data se For Erro de Informação,Caso Contrario entre Em Contato com o "
                         "Departamento de Compras ");
}

} // namespace

// The macro has to stand outside any namespace, which is why it follows the unnamed one. It
// registers the type with Qt's meta-type system, through which QTest stores and fetches the
// columns.
Q_DECLARE_METATYPE(Xml)
Q_DECLARE_METATYPE(db::Aviso::Icone)

class tst_VerificacoesFiscais : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once, before the first test, and then the test slots in order of
    // declaration. The rows of passos therefore see the demo data before the two later tests write
    // to the database.
    void initTestCase()
    {
        teste::BancoTeste::atual().carregarArquivo(QStringLiteral("arventis"),
                                                   QStringLiteral("db/demo/arventis/8030_documentos_fiscais.sql"));
    }

    // The service-invoice and invoice-number checks over the demo fiscal file,
    // step by step. The pre-notes: 8040 at 512, 8041 at 528, 8042 at 528 and
    // cancelled, 8043 at 1512, 8044 at 999, 8045 without a status; the received
    // service invoice 8050 at 528. A row marked "no statement" runs on a
    // connection that is not open.
    void passos_data()
    {
        // The streams in the two lambdas below must supply the values in this order and with these
        // types, and passos fetches them again by these names.
        QTest::addColumn<QString>("rotina");
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<bool>("admitido");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<Icone>("icone");
        QTest::addColumn<bool>("semConsulta");
        const auto ok = [](const char *nome, const char *rotina, const QStringList &a) {
            QTest::newRow(nome) << QString::fromUtf8(rotina) << a << true << QString() << QString() << Icone::Nenhum
                                << false;
        };
        // Title, icon and connection default to the plain case. A row that passes {} as its text
        // expects a refusal that comes without any warning.
        const auto nao = [](const char *nome, const char *rotina, const QStringList &a, const QString &texto,
                            const QString &titulo = {}, Icone icone = Icone::Nenhum, bool semConsulta = false) {
            QTest::newRow(nome) << QString::fromUtf8(rotina) << a << false << texto << titulo << icone << semConsulta;
        };
        const QString verifique = QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO ->>> ");
        const QString aguardando = QStringLiteral("PRENOTA DE SERVICO AGUARDANDO A NFSe");
        const QString emitida = QStringLiteral("NFSe EMITIDA");
        const QString apta = QStringLiteral("PRENOTA DE SERVICO APTA A EMISSAO DA NFSe");
        const Icone I = Icone::Informacao;

        const char *P = "CONSISTIR_NFSE_PROPRIA";
        // 8042 is cancelled and still passes, so this step asks only whether the pre-note exists.
        ok("own 6270: any status", P, {"6270", "8042"});
        nao("own 6270: no pre-note", P, {"6270", "9999"}, kPrenotaNaoAchada);
        ok("own 1522 at 512", P, {"1522", "8040"});
        ok("own 1522 at 528", P, {"1522", "8041"});
        ok("own 1522 at 999", P, {"1522", "8044"});
        // This refusal goes by the same status wording as the others but has no title, while the
        // icon is still the information one.
        nao("own 1522 at 1512", P, {"1522", "8043"},
            verifique + apta
                + QStringLiteral(" <<- MODULO DE EMISSÃO DE NFSe ,NÃO ESTA HABILITADO PARA A EMISSAO DA NOTA FISCAL NO "
                                 "SEU MUNICIPIO,UTILIZE A OPÇÃO DE INFORMAR "),
            QString(), I);
        ok("own 1532 at 512", P, {"1532", "8040"});
        nao("own 1532 at 528", P, {"1532", "8041"}, verifique + emitida, kVerProcesso, I);
        // The reverse of step 1532: there 512 passes and 528 is refused, here 528 passes and 512
        // is refused.
        nao("own 3065 refuses 512", P, {"3065", "8040"}, verifique + aguardando, kVerProcesso, I);
        ok("own 3065 passes 528", P, {"3065", "8041"});
        ok("own 1531 at 1512", P, {"1531", "8043"});
        nao("own 1531 at 512", P, {"1531", "8040"},
            QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO PRENOTA DE SERVIÇO NÃO ESTA APTA A EMITIR  ->>> ")
                + aguardando,
            kVerProcesso, I);
        // 8045 has no status, and step 1531 lets it through although it refuses 8040 at 512. A
        // missing status is not treated like a wrong one.
        ok("own 1531 without a status", P, {"1531", "8045"});
        // 4294975336 is 2^32 + 8040. Cut to 32 bits it would become 8040, a pre-note that exists,
        // and the check would wrongly pass; the answer has to be "not found" without asking the
        // database.
        nao("own: pre-note wider than 32 bits", P, {"6270", "4294975336"}, kPrenotaNaoAchada, {}, Icone::Nenhum, true);

        const char *T = "CONSISTIR_NFSE_TERCEIRO";
        ok("received 6270", T, {"6270", "8050"});
        nao("received 1532 at 528", T, {"1532", "8050"}, verifique + emitida, kVerProcesso, I);
        nao("received: none", T, {"6270", "9999"}, kPrenotaNaoAchada);

        const char *L = "LOCALIZAR_NFSE_DETALHE";
        const QString proprio = QStringLiteral("DOCUMENTO FISCAL - PROPRIO");
        // Step 1532 turns the question round: a number that is not on file is the pass, and one
        // that is found is refused in the next row.
        ok("detail 1532: not yet informed", L, {proprio, "99", "SAIDA", "99999", "1532"});
        nao("detail 1532: already informed", L, {proprio, "99", "SAIDA", "80041", "1532"},
            QStringLiteral("Nota Fiscal de Serviço Ja Foi Informada  nos Arquivos Fiscais "));
        // The same absent number that step 1532 accepts is refused here, since step 9248 needs an
        // invoice to work on.
        nao("detail 9248: not informed", L, {proprio, "99", "SAIDA", "99999", "9248"}, kNaoInformada);
        ok("detail 9248 at 528", L, {proprio, "99", "SAIDA", "80041", "9248"});
        // The issuer is worded differently from the rows around it, so this row also shows that
        // both wordings lead to the own service invoices.
        nao("detail 9248 cancelled", L, {"EMISSÃO PROPRIA", "99", "SAIDA", "80042", "9248"},
            QStringLiteral("Esta Nota Fiscal de Serviço Ja Foi Cancelada "), numerada("174"), I);
        // The message carries the wording of the status found, here the one for 999, and the title
        // has 175 where the cancelled invoice above has 174.
        nao("detail 9248 at 999", L, {proprio, "99", "SAIDA", "80044", "9248"},
            QStringLiteral("Esta Nota Fiscal de Serviço Não pode Ser Cancelada ,Por Favor Verifique o Status do "
                           "Processo >>>>  PROCESSO ENCERRADO >>>> Status Invalido "),
            numerada("175"), I);
        ok("detail 9248 without a status", L, {proprio, "99", "SAIDA", "80045", "9248"});
        // A deleted invoice gives the same message as a number that was never there.
        nao("detail: deleted service invoice", L, {proprio, "99", "SAIDA", "80046", "6270"}, kNaoInformada);
        ok("detail: received service invoice", L, {"EMISSÃO TERCEIRO", "99", "SAIDA", "80050", "6270"});
        // 80041 is on file, as the row for step 9248 shows, yet the issuer "0" is refused with
        // model 99. With models 55 and 3 the rows below do accept "0".
        nao("detail: 0 is no service issuer", L, {"0", "99", "SAIDA", "80041", "6270"}, kNaoInformada, {},
            Icone::Nenhum, true);
        ok("detail 883 at 530", L, {"0", "55", "SAIDA", "8030", "883"});
        nao("detail 883 at 531", L, {"0", "55", "SAIDA", "8038", "883"},
            QStringLiteral("Esta Nota Fiscal de Serviço Não Pode Ser Bloqueada "), numerada("????"), I);
        ok("detail 883 at 518", L, {"DOCUMENTO FISCAL - TERCEIROS", "55", "SAIDA", "8032", "883"});
        // The direction is accepted in several spellings: "0-Entrada" here, "SAIDA" in most rows
        // and "1" for the reversed invoice below.
        ok("detail 884 at 504", L, {"0", "3", "0-Entrada", "8039", "884"});
        nao("detail 884 at 530", L, {"0", "55", "SAIDA", "8030", "884"},
            QStringLiteral("Esta Nota Fiscal de Serviço Ja Foi Cancelada "), numerada("174"), I);
        ok("detail: a reversed NF-e is found", L, {"0", "55", "1", "8034", "6270"});
        // 8030 is found as "SAIDA" in the row for step 883, so it is the direction alone that
        // makes it not found here.
        nao("detail: own NF-e asked as entry", L, {"0", "55", "ENTRADA", "8030", "6270"}, kDocumento);
        // The one refusal in this list without a message: ok is false and no warning may be set.
        nao("detail: empty direction", L, {"0", "55", "", "8030", "6270"}, {}, {}, Icone::Nenhum, true);
        nao("detail: unknown issuer", L, {"2", "55", "SAIDA", "8030", "6270"}, kDocumento, {}, Icone::Nenhum, true);

        const char *F = "CONSISTIR_NF_FATURA";
        // 8036 is found with 9 and with 1 as the first argument, but not with 2. With 9 the number
        // alone is enough, as 8030 shows further down.
        ok("invoice 6401: the payable's number", F, {"9", "6401", "8036"});
        ok("invoice 6401: of its model", F, {"1", "6401", "8036"});
        nao("invoice 6401: of another model", F, {"2", "6401", "8036"}, kNota);
        // The step chooses the side: 6401 looks among the payables, where 8036 is, and 6400 and
        // 6270 among the receivables, where 8030 is. Each number is therefore tried once on the
        // wrong side.
        nao("invoice 6401: a receivable's number", F, {"9", "6401", "8030"}, kNota);
        nao("invoice 6400 reads the receivables", F, {"9", "6400", "8036"}, kNota);
        ok("invoice 6270: the receivable's number", F, {"9", "6270", "8030"});
        nao("invoice 7590: another model", F, {"2", "7590", "8030"}, kNota);
        // 4294975326 is 2^32 + 8030, so a number cut to 32 bits would hit the existing receivable
        // 8030 and pass.
        nao("invoice: number wider than 32 bits", F, {"9", "6270", "4294975326"}, kNota, {}, Icone::Nenhum, true);
        const char *C = "CONSISTIR_NF_FATURA_DC";
        ok("side DEBITO", C, {"9", "DEBITO", "8036"});
        nao("side CREDITO has not the payable's number", C, {"9", "CREDITO", "8036"}, kNota);
        ok("side CREDITO", C, {"1", "CREDITO", "8030"});
        nao("side of another model", C, {"2", "DEBITO", "8036"}, kNota);
        // 8030 does exist on the CREDITO side, so only the lower case spelling can cause this
        // refusal, and it has to come before any query.
        nao("side in lower case", C, {"9", "credito", "8030"}, kNota, {}, Icone::Nenhum, true);
    }

    void passos()
    {
        QFETCH(QString, rotina);
        QFETCH(QStringList, argumentos);
        QFETCH(bool, admitido);
        QFETCH(QString, texto);
        QFETCH(QString, titulo);
        QFETCH(Icone, icone);
        QFETCH(bool, semConsulta);
        db::Verificacao v;
        if (semConsulta) {
            // This connection is never opened, so a routine that tries to send a statement is
            // expected to throw ErroBanco, which the catch turns into a failure with a readable
            // reason. Getting an answer at all is the proof that the arguments alone decided it.
            db::Conexao fechada;
            try {
                v = rodar(fechada, rotina, argumentos);
            } catch (const db::ErroBanco &e) {
                QFAIL(qPrintable(QStringLiteral("a statement was sent: ") + QString::fromUtf8(e.what())));
            }
        } else {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            v = rodar(c, rotina, argumentos);
        }
        conferir(v, admitido, texto, titulo, icone);
    }

    // The status table, row by row: each listed status and one outside the list,
    // on a pre-note of its own, for both twins.
    void tabelaDeStatus()
    {
        int quantas = 0;
        const RegraStatusNfse *regras = regrasStatusNfse(quantas);
        // Fixes the size of the table, so that a row added or removed there has to be acknowledged
        // here too.
        QCOMPARE(quantas, 4);
        for (int i = 0; i < quantas; ++i) {
            const RegraStatusNfse &r = regras[i];
            QList<qint32> status;
            // A zero in the list is an unused place and not a status, so it is not tried.
            for (qint32 s : r.status)
                if (s)
                    status << s;
            // This value must stay out of the lists in the table; if a row ever listed it, listado
            // below would be wrong for it.
            status << 777; // in no row's list
            for (qint32 s : status) {
                // The number 8059 is used again for each status, so the row from the round before
                // has to go first. Otherwise the check could read the old status. The received
                // twin gets the same treatment below.
                executar(QStringLiteral("DELETE FROM fiscal_arqlf_nfse WHERE PR_NFSe = 8059"));
                executar(QStringLiteral("INSERT INTO fiscal_arqlf_nfse (PR_NFSe, SPS, SIT_REG) VALUES (8059, ?, 'E')"),
                         {s});
                executar(QStringLiteral("DELETE FROM fiscal_arqlf_nfseter_terceiro WHERE NR_LCDF = 8059"));
                executar(QStringLiteral("INSERT INTO fiscal_arqlf_nfseter_terceiro (NR_LCDF, SPS, SIT_REG) "
                                        "VALUES (8059, ?, 'E')"),
                         {s});
                const bool listado = s != 777;
                // With exceto false the list names the statuses that pass: a listed one gives true
                // != false and passes, and 777 gives false != false and is refused. With exceto
                // true the list names the refused ones, and both results turn round.
                const bool passa = listado != r.exceto;
                const QString contexto = QStringLiteral("step %1, status %2").arg(r.pse).arg(s);
                // The calls without a connection argument are used here. Both twins have already
                // run when the loop body looks at the first answer.
                for (const db::Verificacao &v : {CONSISTIR_NFSE_PROPRIA(r.pse, 8059), CONSISTIR_NFSE_TERCEIRO(r.pse, 8059)}) {
                    QVERIFY2(v.ok == passa, qPrintable(contexto));
                    if (passa)
                        continue;
                    QVERIFY(v.aviso.has_value());
                    // Only the beginning can be compared, because the table holds the fixed part
                    // of the message and the status wording follows it. The title is compared
                    // whole.
                    QVERIFY2(v.aviso->texto.startsWith(QString::fromUtf16(r.texto)), qPrintable(contexto));
                    QCOMPARE(v.aviso->titulo, QString::fromUtf16(r.titulo));
                    QCOMPARE(v.aviso->icone, Icone::Informacao);
                }
            }
        }
    }

    // The invoice XML against the goods receipt's purchase orders.
    void notaXml_data()
    {
        QTest::addColumn<Xml>("xml");
        QTest::addColumn<bool>("admitido");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("titulo");
        // Only the due date refusals carry this title; a total mismatch has none, and notaXml
        // derives the expected icon from that difference.
        const QString t204 = QStringLiteral("Erro de Validação - Anote o Erro .: 204 - Usuario");
        const QStringList mil{"1000.00"};
        const auto ok = [](const char *nome, const Xml &x) {
            QTest::newRow(nome) << x << true << QString() << QString();
        };
        const auto nao = [](const char *nome, const Xml &x, const QString &texto, const QString &titulo = {}) {
            QTest::newRow(nome) << x << false << texto << titulo;
        };
        ok("equal totals", {.nota = {mil}, .ordem = {mil}});
        // The limit belongs to the accepted side: a difference of 0,90 passes and the 0,91 of the
        // next row is refused.
        ok("0,90 apart", {.nota = {mil}, .ordem = {{"1000.90"}}});
        nao("0,91 apart", {.nota = {mil}, .ordem = {{"1000.91"}}}, totalDiferente("1.000,00", "1.000,91"));
        // This row and the next swap the totals, so the difference counts in both directions and
        // each amount must land in its own place in the message.
        nao("order total 900,00", {.nota = {mil}, .ordem = {{"900.00"}}}, totalDiferente("1.000,00", "900,00"));
        nao("invoice total 900,00", {.nota = {{"900.00"}}, .ordem = {mil}}, totalDiferente("900,00", "1.000,00"));
        // Both totals round to 1.000,00 before they are compared, so the 0,003 between them
        // disappears.
        ok("apart beyond the cents only", {.nota = {{"1000.001"}}, .ordem = {{"1000.004"}}});
        // 1.000,005 rounds up to 1.000,01, which is 0,90 from 1.000,91.
        ok("half a cent rounds up", {.nota = {{"1000.005"}}, .ordem = {{"1000.91"}}});
        // 900 + 50 + 30 + 20 + 10 - 10 = 1.000,00. Leaving out any one value, or adding the
        // discount, moves the total by at least 10,00 and so past the limit.
        ok("every value counts, the discount subtracts",
           {.nota = {{"900.00", "50.00", "30.00", "20.00", "10.00", "10.00"}}, .ordem = {mil}});
        // 600 + 40 + 360 = 1.000,00. In SQL a sum with a NULL operand is NULL, so without a
        // replacement the whole first item would drop out and leave 360,00.
        ok("an empty IPI adds nothing", {.nota = {{"600.00", "", "", "40.00"}, {"360.00"}}, .ordem = {mil}});
        ok("the order side sums the same way",
           {.nota = {mil}, .ordem = {{"500.00", "", "100.00"}, {"400.00", "0", "0", "0", "0", "0"}}});
        // If the item in state X counted, the order total would be 1.050,00 and the check would
        // refuse.
        ok("a deleted order item does not count", {.nota = {mil}, .ordem = {mil, {"50.00", "", "", "", "", "", "X"}}});
        // SUM over no rows gives NULL in SQL; this case requires that both sides then count as
        // zero and agree.
        ok("no items at all: 0,00 both", {});
        ok("due on the forecast date", {.nota = {mil}, .ordem = {mil}, .vencimentos = {QDate(2026, 12, 10)}});
        nao("due a day before the forecast", {.nota = {mil}, .ordem = {mil}, .vencimentos = {QDate(2026, 12, 9)}},
            previsaoNaoAtendida("09/12/2026"), t204);
        // The message names 30/11, the first early date in item order, and not 01/11, which is
        // earlier still. The check stops at the first instalment that fails.
        nao("the second instalment of three",
            {.nota = {mil}, .ordem = {mil}, .vencimentos = {QDate(2026, 12, 20), QDate(2026, 11, 30), QDate(2026, 11, 1)}},
            previsaoNaoAtendida("30/11/2026"), t204);
        // An instalment without a due date is passed over; the next one is still looked at.
        ok("an instalment without a due date", {.nota = {mil}, .ordem = {mil}, .vencimentos = {QDate()}});
        nao("an undated instalment, then an early one",
            {.nota = {mil}, .ordem = {mil}, .vencimentos = {QDate(2026, 12, 20), QDate(), QDate(2026, 12, 9)}},
            previsaoNaoAtendida("09/12/2026"), t204);
        // Both faults are present here, 100,00 between the totals and a due date before the
        // forecast; only the first is told.
        nao("a total mismatch is told before a date",
            {.nota = {mil}, .ordem = {{"900.00"}}, .vencimentos = {QDate(2026, 12, 1)}},
            totalDiferente("1.000,00", "900,00"));
        // The due date lies far before the forecast, so this passes only because no receipt leads
        // to the order. The next row reaches the order but finds no forecast.
        ok("a receipt without a purchase order skips the dates",
           {.nota = {mil}, .ordem = {mil}, .comRecebimento = false, .vencimentos = {QDate(2026, 1, 1)}});
        ok("an order without a forecast date skips the dates",
           {.nota = {mil}, .ordem = {mil}, .previsao = std::nullopt, .vencimentos = {QDate(2026, 1, 1)}});
    }

    // The rows must be written before the check runs, because it receives only the two keys and
    // reads the rest from the database.
    void notaXml()
    {
        QFETCH(Xml, xml);
        QFETCH(bool, admitido);
        QFETCH(QString, texto);
        QFETCH(QString, titulo);
        gravar(xml);
        const db::Verificacao v = CONSISTIR_VALOR_NOTA_XML(kRmr, kXml);
        conferir(v, admitido, texto, titulo, titulo.isEmpty() ? Icone::Nenhum : Icone::Informacao);
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the output of moc has to be included
// after it, as is done below; without that the meta-object code is missing and the program does
// not link.
ARV_TEST_MAIN(tst_VerificacoesFiscais)
#include "tst_verificacoes_fiscais.moc"
