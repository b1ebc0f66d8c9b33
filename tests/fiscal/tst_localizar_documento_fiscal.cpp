/*
 * Runs the three fiscal document lookups against a handful of rows seeded once at the start and
 * left unchanged by the tests, so the tests can run in any order. Each data slot lists questions
 * with the expected answer, and the slot of the same name puts them to one lookup. The verdict
 * then goes to a shared check, which also compares the refusal text. Many rows repeat across the
 * lookups on purpose, because the three read issuer, direction and record status differently.
 */
#include "fiscal/localizar_documento.h"

#include "core/db/conexao.h"

#include "teste_main.h"

#include <QTest>

using namespace arv;
using namespace arv::fiscal;

namespace {

// The connection lives for one statement, so two calls cannot share a transaction.
void executar(const QString &sql, const db::Parametros &valores = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    c.executar(sql, valores);
}

// The three texts are compared character by character, so their odd spacing and punctuation are
// part of the expectation.
const QString kComParte = QStringLiteral("NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA E ESTA RAZAO "
                                         "SOCIAL - Por Favor Verifique o Numero Informado ,Se Esta Correto");
const QString kSemParte = QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais ");
const QString kTipo = QStringLiteral(
    "Documento Fiscal Não Localizado nos Arquivos Fiscais-Informaçoes Atualizadas a Partir de Janeiro 2018 - Se sua "
    "Nota Fiscal FOR ANTERIOR A ESTA DATA -SOLICITE AO SUPERVISOR TECNICO DO SISTEMA UMA BUSCA NO BACKUP,Tenha "
    "Certeza Que O Nr Digitado Esta Correto!!!!!!");

// The fiscal file the lookups search:
//  10 own exit NF-e 1000, model 55, supplier 4/77, live;
//  11 received entry NF-e 1000, model 55, supplier 4/77, live (same number, other table);
//  12 own exit NF-e 2000, model 55, party 4/77, reversed ("Z");
//  13 own exit NF-e 3000, model 55, party 4/77, deleted ("X");
//  14 own entry NF-e 4000, model 3, party 1/5;
//  15 own exit NF-e 5000 whose number row is missing;
//  service invoices: own 700 (live), own 701 (deleted), received 800.
void montarArquivoFiscal()
{
    // Emptying the tables first lets the test run again on the same database without leftovers or
    // duplicate keys.
    for (const char *t : {"FISCAL_ARQLF", "fiscal_arqlf_nfe_proprio", "FISCAL_ARQLF_NFe_TERCEIRO",
                          "fiscal_arqlf_nfse_proprio", "fiscal_arqlf_nfse_terceiro"})
        executar(QStringLiteral("DELETE FROM ") + QLatin1StringView(t));
    // The header carries issuer, direction, model, party and status but not the document number;
    // that comes from the tables below through NR_FISCAL.
    executar(QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, SIT_REG) VALUES "
                            "(10, 0, 1, 55, 4, 77, 'E'), (11, 1, 0, 55, 4, 77, 'E'), (12, 0, 1, 55, 4, 77, 'Z'), "
                            "(13, 0, 1, 55, 4, 77, 'X'), (14, 0, 0, 3, 1, 5, 'E'), (15, 0, 1, 55, 4, 77, 'E')"));
    // The number rows of 12 and 13 stay 'E', so their reversed or deleted state comes from the
    // header alone. Number 15 is left out on purpose.
    executar(QStringLiteral("INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, SIT_REG) VALUES "
                            "(10, 1000, 'E'), (12, 2000, 'E'), (13, 3000, 'E'), (14, 4000, 'E')"));
    executar(QStringLiteral("INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, SIT_REG) VALUES (11, 1000, 'E')"));
    executar(QStringLiteral("INSERT INTO fiscal_arqlf_nfse_proprio (PR_NFSe, NR_NFSe, SIT_REG) VALUES "
                            "(1, 700, 'E'), (2, 701, 'X')"));
    executar(QStringLiteral("INSERT INTO fiscal_arqlf_nfse_terceiro (PR_NFSe, NR_NFSe, SIT_REG) VALUES (3, 800, 'E')"));
}

// Reads the achou column itself, so it can be called only from a slot whose data declares it. An
// empty mensagem means that a refusal must come without a notice. A failed check returns from this
// helper, not from the calling slot.
void conferir(const Veredito &v, const QString &mensagem)
{
    QFETCH(bool, achou);
    QCOMPARE(v.ok, achou);
    if (achou || mensagem.isEmpty()) {
        QVERIFY(!v.aviso);
        return;
    }
    // Checked before the notice is dereferenced in the comparisons below.
    QVERIFY(v.aviso.has_value());
    QCOMPARE(v.aviso->texto, mensagem);
    QVERIFY(v.aviso->titulo.isEmpty());
    QCOMPARE(v.aviso->icone, db::Aviso::Icone::Nenhum);
}

} // namespace

class tst_LocalizarDocumentoFiscal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first data row, which is enough because the lookups are
    // the only calls made afterwards.
    void initTestCase() { montarArquivoFiscal(); }

    // Values are streamed in the order of the columns, and a plain literal is stored as a QString,
    // which is what the text columns need.
    void comParte_data()
    {
        QTest::addColumn<QString>("emissor");
        QTest::addColumn<int>("modelo");
        QTest::addColumn<QString>("direcao");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("idtRS");
        QTest::addColumn<int>("crs");
        QTest::addColumn<bool>("achou");
        const QString proprio = QStringLiteral("DOCUMENTO FISCAL - PROPRIO");
        const QString terceiros = QStringLiteral("DOCUMENTO FISCAL - TERCEIROS");
        QTest::newRow("own exit by label") << proprio << 55 << "SAIDA" << 1000 << 4 << 77 << true;
        QTest::newRow("own by code, 1-Saida") << "0" << 55 << "1-Saida" << 1000 << 4 << 77 << true;
        QTest::newRow("own by name, FATURA") << "0-Emissão Propria" << 55 << "FATURA" << 1000 << 4 << 77 << true;
        // Header 10 is an exit and the entry with number 1000 belongs to the other issuer, so
        // nothing answers this combination.
        QTest::newRow("own, asked as entry") << proprio << 55 << "0-Entrada" << 1000 << 4 << 77 << false;
        QTest::newRow("received entry, same number") << terceiros << 55 << "0" << 1000 << 4 << 77 << true;
        QTest::newRow("received by name") << "1-Emissão de Terceiros" << 55 << "0-Entrada" << 1000 << 4 << 77 << true;
        QTest::newRow("received, asked as exit") << "1" << 55 << "1" << 1000 << 4 << 77 << false;
        // Document 1000 exists for party 4/77; this row and the next change one half of that key
        // each, showing that both halves are compared.
        QTest::newRow("other party") << proprio << 55 << "SAIDA" << 1000 << 4 << 78 << false;
        QTest::newRow("other party type") << proprio << 55 << "SAIDA" << 1000 << 1 << 77 << false;
        QTest::newRow("other model") << proprio << 3 << "SAIDA" << 1000 << 4 << 77 << false;
        QTest::newRow("model 99 searches the NF-e tables") << proprio << 99 << "SAIDA" << 1000 << 4 << 77 << false;
        // Header 12 agrees in everything but its status 'Z'. The two lookups without a party do
        // find this document.
        QTest::newRow("reversed is not found") << proprio << 55 << "SAIDA" << 2000 << 4 << 77 << false;
        QTest::newRow("deleted is not found") << proprio << 55 << "SAIDA" << 3000 << 4 << 77 << false;
        // The stored document is an exit, yet it is found: this word does not narrow the search,
        // while "0-Entrada" above does.
        QTest::newRow("ENTRADA is no direction here: both match") << proprio << 55 << "ENTRADA" << 1000 << 4 << 77
                                                                  << true;
        // The same label is accepted by LOCALIZAR_NFSE, so the two lookups do not share one list
        // of issuer names.
        QTest::newRow("EMISSÃO PROPRIA is no issuer here") << "EMISSÃO PROPRIA" << 55 << "SAIDA" << 1000 << 4 << 77
                                                           << false;
        QTest::newRow("unknown number") << proprio << 55 << "SAIDA" << 9999 << 4 << 77 << false;
    }

    void comParte()
    {
        QFETCH(QString, emissor);
        QFETCH(int, modelo);
        QFETCH(QString, direcao);
        QFETCH(int, numero);
        QFETCH(int, idtRS);
        QFETCH(int, crs);
        conferir(LOCALIZAR_DOCUMENTO_FISCAL(emissor, modelo, direcao, numero, idtRS, crs), kComParte);
    }

    // There are no party columns here. Model 55 and 3 rows look for NF-e numbers, model 99 rows
    // for service invoices.
    void semParte_data()
    {
        QTest::addColumn<QString>("emissor");
        QTest::addColumn<int>("modelo");
        QTest::addColumn<QString>("direcao");
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("achou");
        QTest::newRow("own NF-e") << "EMISSÃO PROPRIA" << 55 << "SAIDA" << 1000 << true;
        // Only an own exit has number 1000, so a refusal proves that the word is read as a
        // direction.
        QTest::newRow("own NF-e, ENTRADA is entry here") << "EMISSÃO PROPRIA" << 55 << "ENTRADA" << 1000 << false;
        QTest::newRow("received NF-e, ENTRADA") << "EMISSÃO TERCEIRO" << 55 << "ENTRADA" << 1000 << true;
        QTest::newRow("reversed NF-e is found") << "0" << 55 << "1" << 2000 << true;
        QTest::newRow("deleted NF-e is found") << "0" << 55 << "1" << 3000 << true;
        // Header 15 has no number row. Asking for 0 checks that a missing number is not taken for
        // zero.
        QTest::newRow("header without number row") << "0" << 55 << "1" << 0 << false;
        QTest::newRow("own model 3 entry") << "0-Emissão Propria" << 3 << "0-Entrada" << 4000 << true;
        // Service invoices are seeded without any FISCAL_ARQLF header, so this match rests on the
        // service table alone.
        QTest::newRow("own service invoice") << "0" << 99 << "1" << 700 << true;
        QTest::newRow("own service invoice, direction ignored") << "0" << 99 << "ENTRADA" << 700 << true;
        // Unlike a deleted NF-e, which is found two groups above, a service invoice with status
        // 'X' is not.
        QTest::newRow("deleted own service invoice") << "0" << 99 << "1" << 701 << false;
        QTest::newRow("received service invoice") << "EMISSÃO TERCEIRO" << 99 << "1" << 800 << true;
        QTest::newRow("received service invoice asked as own") << "0" << 99 << "1" << 800 << false;
        // Number 1000 exists in both NF-e tables but in neither service table.
        QTest::newRow("service invoice by NF-e number") << "0" << 99 << "1" << 1000 << false;
    }

    void semParte()
    {
        QFETCH(QString, emissor);
        QFETCH(int, modelo);
        QFETCH(QString, direcao);
        QFETCH(int, numero);
        conferir(LOCALIZAR_NFSE(emissor, modelo, direcao, numero), kSemParte);
    }

    // Issuer and direction are plain integers here: 0 and 1 stand for own and received, and for
    // entry and exit.
    void porTipo_data()
    {
        QTest::addColumn<int>("emissor");
        QTest::addColumn<int>("modelo");
        QTest::addColumn<int>("direcao");
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("achou");
        QTest::newRow("own exit") << 0 << 55 << 1 << 1000 << true;
        QTest::newRow("received entry") << 1 << 55 << 0 << 1000 << true;
        // Received document 1000 is stored as an entry (tpNf 0), so asking for an exit finds
        // nothing.
        QTest::newRow("received exit (the repair screen's call)") << 1 << 55 << 1 << 1000 << false;
        QTest::newRow("reversed is found") << 0 << 55 << 1 << 2000 << true;
        QTest::newRow("deleted is found") << 0 << 55 << 1 << 3000 << true;
        // Own service invoice 700 exists, but this lookup does not turn to the service tables for
        // model 99 as LOCALIZAR_NFSE does.
        QTest::newRow("model 99 searches the NF-e tables") << 0 << 99 << 1 << 700 << false;
        QTest::newRow("issuer 2 names no table") << 2 << 55 << 1 << 1000 << false;
    }

    void porTipo()
    {
        QFETCH(int, emissor);
        QFETCH(int, modelo);
        QFETCH(int, direcao);
        QFETCH(int, numero);
        conferir(LOCALIZAR_DOCUMENTO_FISCAL_TIPO(emissor, modelo, direcao, numero), kTipo);
    }

    // An empty direction answers no at once, silently, whatever the number.
    void direcaoVazia_data()
    {
        // One row is enough; it exists because the shared check fetches this column.
        QTest::addColumn<bool>("achou");
        QTest::newRow("empty") << false;
    }

    void direcaoVazia()
    {
        // Number, model and party all fit header 10, so the empty direction is the sole reason for
        // the refusal.
        conferir(LOCALIZAR_DOCUMENTO_FISCAL(QStringLiteral("0"), 55, QString(), 1000, 4, 77), {});
        conferir(LOCALIZAR_NFSE(QStringLiteral("0"), 55, QString(), 1000), {});
        // Direction is otherwise ignored for service invoices, yet an empty one still refuses the
        // existing invoice 700.
        conferir(LOCALIZAR_NFSE(QStringLiteral("0"), 99, QString(), 700), {});
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the generated moc code has to be included
// here, after the class.
ARV_TEST_MAIN(tst_LocalizarDocumentoFiscal)
#include "tst_localizar_documento_fiscal.moc"
