/*
 * Checks the fiscal lookups and number conversions against a demo database. A table names a
 * routine and gives its arguments as text; rodar turns that into the real call and folds the
 * different answers into one Resposta for comparison. Rows expected to send no SQL run on a
 * connection that was never opened, so a statement shows up as an ErroBanco. Further tests cover
 * the overloads that open their own connection, reading inside an open transaction, and the tables
 * of accepted issuer and direction texts. The demo rows must be loaded by initTestCase before any
 * of the lookups run.
 */
#include "fiscal/conversoes.h"
#include "fiscal/localizar_documento.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"

#include "banco_teste.h"
#include "teste_main.h"

#include <QTest>

#include <functional>

using namespace arv;
using namespace arv::fiscal;

namespace {

// The three notices are compared letter by letter, so odd spacing, capitals and the trailing blank
// of kSemParte are part of the expected result. Each belongs to one family: this one to the search
// by party, the next to the search by number, the last to the search by kind.
const QString kComParte = QStringLiteral("NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA E ESTA RAZAO "
                                         "SOCIAL - Por Favor Verifique o Numero Informado ,Se Esta Correto");
const QString kSemParte = QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais ");
const QString kTipo = QStringLiteral(
    "Documento Fiscal Não Localizado nos Arquivos Fiscais-Informaçoes Atualizadas a Partir de Janeiro 2018 - Se sua "
    "Nota Fiscal FOR ANTERIOR A ESTA DATA -SOLICITE AO SUPERVISOR TECNICO DO SISTEMA UMA BUSCA NO BACKUP,Tenha "
    "Certeza Que O Nr Digitado Esta Correto!!!!!!");

// What a routine answered: "S"/"N" for a verdict (with its text), the number of
// a conversion, the letter of the uniqueness count.
struct Resposta {
    QString valor;
    // Empty when there was no notice. The rows with an empty direction expect just that: "N" and
    // nothing to tell the user.
    QString texto;
};

Resposta deVeredito(const Veredito &v)
{
    // A missing notice and one with an empty text look the same after this step;
    // formasDeConexaoPropria therefore looks at aviso itself.
    return {v.ok ? QStringLiteral("S") : QStringLiteral("N"), v.aviso ? v.aviso->texto : QString()};
}

// Reads 64 bits so that arguments too wide for the database columns reach the routine unchanged
// and its own range check is tested. Text that is no number would become 0 without a warning.
qint64 n(const QStringList &a, int i)
{
    return a.at(i).toLongLong();
}

// Runs a routine by name on the connection, with its arguments as text.
Resposta rodar(db::Conexao &c, const QString &rotina, const QStringList &a)
{
    // The arguments are issuer, model, direction and number, followed by the two that tell the
    // party. Rows must list them in this order, since nothing here checks how many there are.
    if (rotina == u"LOCALIZAR_DOCUMENTO_FISCAL")
        return deVeredito(LOCALIZAR_DOCUMENTO_FISCAL(c, a[0], n(a, 1), a[2], n(a, 3), n(a, 4), n(a, 5)));
    if (rotina == u"LOCALIZAR_NFSE")
        return deVeredito(LOCALIZAR_NFSE(c, a[0], n(a, 1), a[2], n(a, 3)));
    if (rotina == u"localizarNfseViva")
        return deVeredito(localizarNfseViva(c, a[0], n(a, 1), a[2], n(a, 3)));
    // This family takes the issuer and the direction as numbers, so no text forms are involved.
    if (rotina == u"LOCALIZAR_DOCUMENTO_FISCAL_TIPO")
        return deVeredito(LOCALIZAR_DOCUMENTO_FISCAL_TIPO(c, n(a, 0), n(a, 1), n(a, 2), n(a, 3)));
    if (rotina == u"OBTER_LCDF")
        return {QString::number(OBTER_LCDF(c, a[0], n(a, 1))), {}};
    if (rotina == u"OBTER_PR_NFSE")
        return {QString::number(OBTER_PR_NFSE(c, a[0], n(a, 1))), {}};
    if (rotina == u"OBTER_NR_FISCAL")
        return {QString::number(OBTER_NR_FISCAL(c, n(a, 0), n(a, 1))), {}};
    if (rotina == u"OBTER_NR_FISCAL_PROTOCOLO")
        return {QString::number(OBTER_NR_FISCAL_PROTOCOLO(c, a[0], n(a, 1))), {}};
    if (rotina == u"OBTER_NR_DF")
        return {QString::number(OBTER_NR_DF(c, n(a, 0), n(a, 1))), {}};
    // The answer is already a letter and is passed on as it is, where the conversions above turn a
    // number into text.
    if (rotina == u"CONSISTIR_NR_DF_TERCEIRO")
        return {CONSISTIR_NR_DF_TERCEIRO(c, n(a, 0), a[1], n(a, 2)), {}};
    // Ends the whole program, so a routine misspelt in a row cannot pass for an answer.
    qFatal("unknown routine");
}

} // namespace

class tst_ConsultasFiscais : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once before the first test. The numbers in the rows below, such as 8030 or 80041,
        // are rows of this script.
        teste::BancoTeste::atual().carregarArquivo(QStringLiteral("arventis"),
                                                   QStringLiteral("db/demo/arventis/8030_documentos_fiscais.sql"));
        // The receivable that bills the service pre-note 8044 (the demo company's 2703).
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // Stays for the whole run: both the table and formasDeConexaoPropria look up pre-note 8044
        // through it.
        c.executar(QStringLiteral("INSERT INTO fin_receita (NR_RECEITA, nFAT, SIT_REG) VALUES (2703, 2703, 'E')"));
    }

    // Every lookup and conversion over the demo fiscal file, one row per call.
    // A row marked "no statement" runs on a connection that is not open: the
    // routine must answer without sending anything.
    void tabela_data()
    {
        QTest::addColumn<QString>("rotina");
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("semConsulta");
        // The defaults suit a row with no notice on an open connection. The texts go through
        // fromUtf8 because the issuer names contain accents.
        const auto r = [](const char *nome, const char *rotina, const QStringList &args, const char *valor,
                          const QString &texto = {}, bool semConsulta = false) {
            QTest::newRow(nome) << QString::fromUtf8(rotina) << args << QString::fromUtf8(valor) << texto
                                << semConsulta;
        };
        const char *D = "LOCALIZAR_DOCUMENTO_FISCAL";
        r("party: own exit by label", D, {"DOCUMENTO FISCAL - PROPRIO", "55", "SAIDA", "8030", "1", "100"}, "S");
        r("party: own by code, 1-Saida", D, {"0", "55", "1-Saida", "8030", "1", "100"}, "S");
        r("party: own by name, FATURA", D, {"0-Emissão Propria", "55", "FATURA", "8030", "1", "100"}, "S");
        // Document 8030 is stored as an exit, so asking for an entry finds nothing although number
        // and party match.
        r("party: own asked as entry", D, {"DOCUMENTO FISCAL - PROPRIO", "55", "0-Entrada", "8030", "1", "100"}, "N",
          kComParte);
        // A received NF-e is its issuer's exit.
        r("party: received, same number", D, {"1", "55", "1", "8030", "4", "201"}, "S");
        r("party: received by name", D, {"1-Emissão de Terceiros", "55", "1-Saida", "8030", "4", "201"}, "S");
        r("party: received by label", D, {"DOCUMENTO FISCAL - TERCEIROS", "55", "SAIDA", "8030", "4", "201"}, "S");
        r("party: received asked as entry", D, {"1-Emissão de Terceiros", "55", "0-Entrada", "8030", "4", "201"}, "N",
          kComParte);
        // The party is that of the received document, but issuer 0 sends the search to the own
        // documents, where this pair does not occur.
        r("party: the issuer picks the table", D, {"0", "55", "1", "8030", "4", "201"}, "N", kComParte);
        r("party: other party", D, {"0", "55", "SAIDA", "8030", "1", "101"}, "N", kComParte);
        r("party: other model", D, {"0", "3", "SAIDA", "8030", "1", "100"}, "N", kComParte);
        r("party: model 99 searches the NF-e tables", D, {"0", "99", "SAIDA", "8030", "1", "100"}, "N", kComParte);
        r("party: reversed", D, {"0", "55", "SAIDA", "8034", "1", "100"}, "N", kComParte);
        r("party: deleted", D, {"0", "55", "SAIDA", "8035", "1", "100"}, "N", kComParte);
        // A direction word this routine does not know still finds the exit. Only an empty
        // direction ends the search early, as a later row shows.
        r("party: ENTRADA is no direction here", D, {"0", "55", "ENTRADA", "8030", "1", "100"}, "S");
        // An unknown issuer names no table to search, so the answer comes without a statement but
        // with the usual notice.
        r("party: EMISSÃO PROPRIA is no issuer here", D, {"EMISSÃO PROPRIA", "55", "SAIDA", "8030", "1", "100"}, "N",
          kComParte, true);
        r("party: issuer in lower case", D, {"documento fiscal - proprio", "55", "SAIDA", "8030", "1", "100"}, "N",
          kComParte, true);
        r("party: empty direction", D, {"0", "55", "", "8030", "1", "100"}, "N", {}, true);
        // 4294975326 is 2^32 + 8030. Cut to 32 bits it would become 8030 and find a document
        // nobody asked for, so it must be refused before any statement.
        r("party: number wider than 32 bits", D, {"0", "55", "SAIDA", "4294975326", "1", "100"}, "N", kComParte, true);
        // The same for the model: 65591 - 65536 = 55, a model that does exist.
        r("party: model wider than 16 bits", D, {"0", "65591", "SAIDA", "8030", "1", "100"}, "N", kComParte, true);

        const char *S = "LOCALIZAR_NFSE";
        r("number: own NF-e", S, {"EMISSÃO PROPRIA", "55", "SAIDA", "8030"}, "S");
        // The same word that the search by party did not know is read as entry here, so the exit
        // 8030 is not found.
        r("number: ENTRADA is entry here", S, {"EMISSÃO PROPRIA", "55", "ENTRADA", "8030"}, "N", kSemParte);
        r("number: received NF-e", S, {"EMISSÃO TERCEIRO", "55", "SAIDA", "8030"}, "S");
        r("number: received NF-e asked as entry", S, {"EMISSÃO TERCEIRO", "55", "ENTRADA", "8030"}, "N", kSemParte);
        // This lookup also finds reversed and deleted documents, which the search by party leaves
        // out. A caller that needs one in force uses localizarNfseViva.
        r("number: reversed is found", S, {"0", "55", "1", "8034"}, "S");
        r("number: deleted is found", S, {"0", "55", "1", "8035"}, "S");
        r("number: own model 3 entry", S, {"0-Emissão Propria", "3", "0-Entrada", "8039"}, "S");
        r("number: own service invoice", S, {"0", "99", "1", "80041"}, "S");
        // With model 99 the direction plays no part, so "ENTRADA" still finds the invoice.
        r("number: service path ignores the direction", S, {"0", "99", "ENTRADA", "80041"}, "S");
        // Deleted service invoices are left out here, unlike the deleted NF-e 8035 above.
        r("number: deleted service invoice", S, {"0", "99", "1", "80046"}, "N", kSemParte);
        r("number: received service invoice", S, {"EMISSÃO TERCEIRO", "99", "1", "80050"}, "S");
        r("number: received service invoice asked as own", S, {"0", "99", "1", "80050"}, "N", kSemParte);
        // 8041 is the pre-note of invoice 80041, and this routine searches by the invoice's own
        // number only.
        r("number: not by its pre-note", S, {"0", "99", "1", "8041"}, "N", kSemParte);
        r("number: unknown issuer", S, {"2", "55", "1", "8030"}, "N", kSemParte, true);
        // The empty direction is refused even on the service path, which does not use it, so that
        // check comes before the choice of path.
        r("number: empty direction", S, {"0", "99", "", "80041"}, "N", {}, true);

        // The look-up of a document in force: the same, a reversed or deleted NF-e not found.
        const char *V = "localizarNfseViva";
        r("in force: own NF-e", V, {"DOCUMENTO FISCAL - PROPRIO", "55", "SAIDA", "8030"}, "S");
        // The same document 8034 that LOCALIZAR_NFSE finds; the two routines part only on reversed
        // and deleted NF-e in these rows.
        r("in force: reversed", V, {"DOCUMENTO FISCAL - PROPRIO", "55", "SAIDA", "8034"}, "N", kSemParte);
        r("in force: deleted", V, {"DOCUMENTO FISCAL - PROPRIO", "55", "SAIDA", "8035"}, "N", kSemParte);
        r("in force: received NF-e", V, {"EMISSÃO TERCEIRO", "55", "SAIDA", "8030"}, "S");
        r("in force: own service invoice", V, {"0", "99", "1", "80041"}, "S");
        r("in force: deleted service invoice", V, {"0", "99", "1", "80046"}, "N", kSemParte);
        r("in force: empty direction", V, {"0", "55", "", "8030"}, "N", {}, true);

        const char *T = "LOCALIZAR_DOCUMENTO_FISCAL_TIPO";
        r("kind: own exit", T, {"0", "55", "1", "8030"}, "S");
        r("kind: received", T, {"1", "55", "1", "8030"}, "S");
        r("kind: the repair screen's call on a received NF-e", T, {"1", "55", "1", "8036"}, "S");
        r("kind: received asked as entry", T, {"1", "55", "0", "8036"}, "N", kTipo);
        r("kind: reversed is found", T, {"0", "55", "1", "8034"}, "S");
        r("kind: deleted is found", T, {"0", "55", "1", "8035"}, "S");
        // Model 99 does not switch to the service invoices here, so the number is searched among
        // the NF-e and not found.
        r("kind: model 99 searches the NF-e tables", T, {"0", "99", "1", "8030"}, "N", kTipo);
        r("kind: issuer 2 names no table", T, {"2", "55", "1", "8030"}, "N", kTipo, true);
        // 65537 would wrap to 1, a valid direction, and find document 8030.
        r("kind: direction wider than 16 bits", T, {"0", "55", "65537", "8030"}, "N", kTipo, true);

        // 0 stands for "not found" in all the conversions. The kind picks the column to search by,
        // so both of these rows lead to 8050.
        r("LCDF by service-invoice number", "OBTER_LCDF", {"NFSe", "80050"}, "8050");
        r("LCDF by expense", "OBTER_LCDF", {"DESPESA", "1000"}, "8050");
        r("LCDF of no invoice", "OBTER_LCDF", {"NFSe", "80041"}, "0");
        // A kind the routine does not know gives 0 without a statement. Case counts: "nfse" is
        // another kind than "NFSe".
        r("LCDF of another kind", "OBTER_LCDF", {"RECEITA", "1000"}, "0", {}, true);
        r("LCDF kind in lower case", "OBTER_LCDF", {"nfse", "80050"}, "0", {}, true);
        r("pre-note by service-invoice number", "OBTER_PR_NFSE", {"NFSe", "80041"}, "8041");
        r("pre-note by receivable", "OBTER_PR_NFSE", {"RECEITA", "2703"}, "8044");
        r("pre-note of a deleted number", "OBTER_PR_NFSE", {"NFSe", "80046"}, "0");
        r("pre-note of another kind", "OBTER_PR_NFSE", {"DESPESA", "1000"}, "0", {}, true);
        r("fiscal number of an own NF-e", "OBTER_NR_FISCAL", {"0", "8030"}, "8030");
        // The received document numbered 8030 has the fiscal number 8031, while for the own one
        // the two are equal. Reading the wrong table would therefore show.
        r("fiscal number, issuer 1", "OBTER_NR_FISCAL", {"1", "8030"}, "8031");
        // Only issuer 0 reads the own documents; 1, 2 and -1 here all read the received ones.
        r("fiscal number, issuer 2 reads the received", "OBTER_NR_FISCAL", {"2", "8030"}, "8031");
        r("fiscal number, issuer -1 reads the received", "OBTER_NR_FISCAL", {"-1", "8030"}, "8031");
        // Two live rows carry this number. Taking the lowest makes the answer independent of the
        // order in which the server returns them.
        r("fiscal number of two live rows: the lowest", "OBTER_NR_FISCAL", {"1", "8032"}, "8032");
        r("fiscal number of a deleted number row", "OBTER_NR_FISCAL", {"0", "8035"}, "0");
        r("fiscal number wider than 32 bits", "OBTER_NR_FISCAL", {"0", "4294975326"}, "0", {}, true);
        // 65536 would wrap to 0 and answer with the own document 8030.
        r("fiscal number, issuer wider than 16 bits", "OBTER_NR_FISCAL", {"65536", "8030"}, "0", {}, true);
        r("fiscal number by receipt", "OBTER_NR_FISCAL_PROTOCOLO", {"RMR", "8031"}, "8031");
        r("fiscal number by shipping", "OBTER_NR_FISCAL_PROTOCOLO", {"RMX", "8030"}, "8030");
        // Only "RMR" in capitals reads the receipt links. Other text falls to the shipping links,
        // where 8031 has none, so the answer is 0 and not 8031.
        r("rmr in lower case reads the shipping links", "OBTER_NR_FISCAL_PROTOCOLO", {"rmr", "8031"}, "0");
        r("receipt with no link", "OBTER_NR_FISCAL_PROTOCOLO", {"RMR", "8030"}, "0");
        r("document number of an own NF-e", "OBTER_NR_DF", {"0", "8030"}, "8030");
        r("document number of a received NF-e", "OBTER_NR_DF", {"1", "8031"}, "8030");
        r("document number, issuer 5 reads the received", "OBTER_NR_DF", {"5", "8036"}, "8036");
        r("document number of a deleted number row", "OBTER_NR_DF", {"0", "8035"}, "0");

        const char *U = "CONSISTIR_NR_DF_TERCEIRO";
        // The letters count the matches: "U" for exactly one, "V" for more than one, "I" for none.
        r("unique: one received NF-e", U, {"6270", "NR NFE", "8030"}, "U");
        r("unique: two suppliers, one number", U, {"6270", "NR NFE", "8032"}, "V");
        // Deleted rows are not counted, so the twin does not make the number ambiguous.
        r("unique: the other supplier's twin deleted", U, {"6270", "NR NFE", "8036"}, "U");
        r("unique: none", U, {"6270", "NR NFE", "9999"}, "I");
        r("unique: a received service invoice", U, {"6270", "NR NFSE", "8050"}, "U");
        r("unique: another step builds its own statement", U, {"1", "NR NFE", "8032"}, "V");
        // A kind other than the two known ones gives "I" at once, although number 8032 does exist
        // twice as an NF-e.
        r("unique: another kind", U, {"6270", "NR CTE", "8032"}, "I", {}, true);
        r("unique: a step wider than 16 bits", U, {"70000", "NR NFE", "8032"}, "I", {}, true);
    }

    void tabela()
    {
        QFETCH(QString, rotina);
        QFETCH(QStringList, argumentos);
        QFETCH(QString, valor);
        QFETCH(QString, texto);
        QFETCH(bool, semConsulta);
        Resposta r;
        if (semConsulta) {
            db::Conexao fechada; // any statement on it throws
            // Makes sure the premise holds: on an open connection the row would pass even if a
            // statement were sent.
            QVERIFY(!fechada.conectado());
            try {
                // Caught here so that the failure names its cause instead of ending the test with
                // an unexpected exception.
                r = rodar(fechada, rotina, argumentos);
            } catch (const db::ErroBanco &e) {
                QFAIL(qPrintable(QStringLiteral("a statement was sent: ") + QString::fromUtf8(e.what())));
            }
        } else {
            // Each row gets a fresh connection, so nothing is carried from one row to the next.
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            r = rodar(c, rotina, argumentos);
        }
        QCOMPARE(r.valor, valor);
        QCOMPARE(r.texto, texto);
    }

    // The forms that open their own connection answer as the forms on the caller's.
    void formasDeConexaoPropria()
    {
        QVERIFY(LOCALIZAR_DOCUMENTO_FISCAL(QStringLiteral("0"), 55, QStringLiteral("SAIDA"), 8030, 1, 100).ok);
        // Checks the missing notice directly, since an empty direction gives "not found" without a
        // text.
        QVERIFY(!LOCALIZAR_DOCUMENTO_FISCAL(QStringLiteral("0"), 55, QString(), 8030, 1, 100).aviso);
        QVERIFY(LOCALIZAR_NFSE(QStringLiteral("0"), 99, QStringLiteral("1"), 80041).ok);
        QVERIFY(LOCALIZAR_DOCUMENTO_FISCAL_TIPO(1, 55, 1, 8030).ok);
        QCOMPARE(OBTER_LCDF(QStringLiteral("DESPESA"), 1000), 8050);
        QCOMPARE(OBTER_PR_NFSE(QStringLiteral("RECEITA"), 2703), 8044);
        QCOMPARE(OBTER_NR_FISCAL(1, 8030), 8031);
        QCOMPARE(OBTER_NR_FISCAL_PROTOCOLO(QStringLiteral("RMR"), 8036), 8036);
        QCOMPARE(OBTER_NR_DF(0, 8038), 8038);
        QCOMPARE(CONSISTIR_NR_DF_TERCEIRO(6270, QStringLiteral("NR NFE"), 8032), QStringLiteral("V"));
    }

    // A lookup on the caller's connection sees the caller's own uncommitted rows.
    void dentroDaTransacaoDoChamador()
    {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // Declared after the connection and so destroyed before it. No commit follows, which
        // leaves the new row visible to c alone.
        db::Transacao t(c);
        c.executar(QStringLiteral("INSERT INTO fiscal_arqlf_nfse_proprio (PR_NFSe, NR_NFSe, SIT_REG) "
                                  "VALUES (8047, 80047, 'E')"));
        QCOMPARE(OBTER_PR_NFSE(c, QStringLiteral("NFSe"), 80047), 8047);
        QCOMPARE(OBTER_PR_NFSE(QStringLiteral("NFSe"), 80047), 0); // another connection does not
    }

    // Each row of the form tables is read by the routines it names and by no other.
    void tabelasDeFormas()
    {
        // All readers to be crossed with each form. A reader added to the enum must be added here,
        // or its column of the tables goes unchecked.
        const Leitor leitores[] = {Leitor::Documento, Leitor::Nfse, Leitor::Detalhe, Leitor::Servico};
        int quantas = 0;
        // quantas is set by the call and used again for the directions below. The fixed counts
        // make a new or lost form fail here until the test is looked at again.
        const FormaEmissor *emissores = formasEmissor(quantas);
        QCOMPARE(quantas, 8);
        for (int i = 0; i < quantas; ++i)
            for (Leitor l : leitores) {
                // The mask has one bit per reader, at the position of its enum value: a reader
                // with value 2 is tested with 1 << 2 = 4.
                const bool lista = emissores[i].leitores & (1u << static_cast<unsigned>(l));
                // Without a length fromUtf16 reads up to the terminating zero, so the texts in the
                // table must end in one.
                const std::optional<Emissor> e = emissorDoTexto(QString::fromUtf16(emissores[i].texto), l);
                QVERIFY2(e.has_value() == lista, qPrintable(QString::fromUtf16(emissores[i].texto)));
                if (e)
                    QVERIFY(*e == emissores[i].emissor);
            }
        const FormaDirecao *direcoes = formasDirecao(quantas);
        QCOMPARE(quantas, 7);
        for (int i = 0; i < quantas; ++i)
            for (Leitor l : leitores) {
                const bool lista = direcoes[i].leitores & (1u << static_cast<unsigned>(l));
                // -1 stands for "no direction", because 0 is a real one (entry) and could not be
                // told from a missing answer.
                QCOMPARE(direcaoDoTexto(QString::fromUtf16(direcoes[i].texto), l).value_or(-1),
                         lista ? direcoes[i].tpNF : -1);
            }
    }

    // The accepted forms are a table; each routine reads only its own rows.
    void formasAceitas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("leitor");
        QTest::addColumn<int>("emissor"); // -1: not an issuer of that routine
        QTest::addColumn<int>("direcao"); // -1: no direction of that routine
        // The columns hold plain int, as -1 is needed beside the enum values; the check casts
        // back.
        const int P = static_cast<int>(Emissor::Proprio), R = static_cast<int>(Emissor::Terceiro);
        const int D = static_cast<int>(Leitor::Documento), N = static_cast<int>(Leitor::Nfse),
                  T = static_cast<int>(Leitor::Detalhe), S = static_cast<int>(Leitor::Servico);
        QTest::newRow("0-Emissão Propria, search") << "0-Emissão Propria" << D << P << -1;
        // The text accepted as own issue by the document search is unknown to the detail reader: a
        // form added for one routine does not open the others.
        QTest::newRow("0-Emissão Propria, detail") << "0-Emissão Propria" << T << -1 << -1;
        QTest::newRow("EMISSÃO PROPRIA, search") << "EMISSÃO PROPRIA" << D << -1 << -1;
        QTest::newRow("EMISSÃO PROPRIA, number") << "EMISSÃO PROPRIA" << N << P << -1;
        QTest::newRow("EMISSÃO TERCEIRO, service") << "EMISSÃO TERCEIRO" << S << R << -1;
        QTest::newRow("DOCUMENTO FISCAL - TERCEIROS, service") << "DOCUMENTO FISCAL - TERCEIROS" << S << R << -1;
        QTest::newRow("0, service") << "0" << S << -1 << -1;
        // The bare digit is both an issuer and a direction, so one text may give two answers. The
        // service reader in the row above accepts neither.
        QTest::newRow("0, detail") << "0" << T << P << 0;
        QTest::newRow("1, number") << "1" << N << R << 1;
        QTest::newRow("ENTRADA, search") << "ENTRADA" << D << -1 << -1;
        QTest::newRow("ENTRADA, number") << "ENTRADA" << N << -1 << 0;
        QTest::newRow("FATURA, detail") << "FATURA" << T << -1 << 1;
        QTest::newRow("SAIDA, service has no direction") << "SAIDA" << S << -1 << -1;
        QTest::newRow("1-Saida, search") << "1-Saida" << D << -1 << 1;
        // Texts are matched exactly; a trailing blank is enough to make "SAIDA" unknown.
        QTest::newRow("trailing blank") << "SAIDA " << D << -1 << -1;
    }

    void formasAceitas()
    {
        QFETCH(QString, texto);
        QFETCH(int, leitor);
        QFETCH(int, emissor);
        QFETCH(int, direcao);
        // Each text goes through both parsers, so a row also proves what the text must not mean,
        // such as "FATURA" being a direction and no issuer.
        const std::optional<Emissor> e = emissorDoTexto(texto, static_cast<Leitor>(leitor));
        QCOMPARE(e ? static_cast<int>(*e) : -1, emissor);
        const std::optional<int> d = direcaoDoTexto(texto, static_cast<Leitor>(leitor));
        QCOMPARE(d.value_or(-1), direcao);
    }
};

ARV_TEST_MAIN(tst_ConsultasFiscais)
#include "tst_consultas_fiscais.moc"
