// The rows of the settlement chain, every column of every row, against the rows
// expected: titles of both sides settled together through the chain (a new
// operation or a shared one, surcharges and payment currencies on some, cash
// sessions' settlements among them) and the title settlement's batch
// conclusions. And what lets the chain leave a column out of its inserts: every
// column it writes has NULL for its default.
#include "teste_main.h"

#include "../postings/settlement/fixture_baixa.h"

#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "finance/ledger/cadeia_baixa.h"

#include <map>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::lancamentos::baixa;
using namespace arv::teste::baixa;
using namespace Qt::Literals::StringLiterals;

namespace {

// The chain's tables, each with its key, in the order their rows name each other.
struct TabelaDaCadeia {
    // Used in the SQL, as the key into the places found so far and as the prefix of a dumped row,
    // so the expected strings must repeat its exact mix of upper and lower case.
    const char *nome;
    // Gives both the ORDER BY and the column shown as the row's own place. It is compared without
    // regard to case, so it need not match the schema's spelling.
    const char *chave;
};
// linhasDaCadeia reads the tables in this order and resolves a reference only against tables
// already read. A table moved ahead of one it names would print "?" and the raw key instead of
// "#1". The expected lists follow the same order, so they must change along with it.
constexpr TabelaDaCadeia kTabelas[] = {
    {"fin_conta_opcx", "NR_OPCX"},
    {"FIN_CONTA_MOVE_SAQUE", "nSAQUE"},
    {"FIN_CONTA_MOVE_DEPO", "nDEPO"},
    {"fin_conta_opcx_baixa", "nBAIXA"},
    {"fin_despesa_duplicata_baixa", "NR_DUPLICATA_BAIXA"},
    {"fin_receita_fatura_baixa", "NR_FATURA_BAIXA"},
    {"FIN_CONTA_MOVE", "NR_MOVE"},
    {"fin_conta_opcx_baixa_ARQDADOS", "IDarqdados"},
};

// A column that names a row of another table of the chain: that table.
const char *tabelaNomeada(const QString &coluna)
{
    // Keys are in lower case because the lookup lowers the column name first. The table names must
    // match kTabelas letter for letter, since the places are filed under that spelling.
    // NR_DUPLICATA and NR_FATURA are absent because the titles are not rows of the chain: they
    // print as the plain numbers 601 or 502.
    static const std::map<QString, const char *> nomeadas{
        {QStringLiteral("nr_opcx"), "fin_conta_opcx"},       {QStringLiteral("nbaixa"), "fin_conta_opcx_baixa"},
        {QStringLiteral("nsaque"), "FIN_CONTA_MOVE_SAQUE"},  {QStringLiteral("nr_saque"), "FIN_CONTA_MOVE_SAQUE"},
        {QStringLiteral("ndepo"), "FIN_CONTA_MOVE_DEPO"},
    };
    // The schema spells the same reference in more than one way: FIN_CONTA_MOVE has nBaixa where
    // fin_despesa_duplicata_baixa has nBAIXA. Lowering the name lets one entry serve both.
    const auto it = nomeadas.find(coluna.toLower());
    // Null means an ordinary value, which the caller prints as stored.
    return it == nomeadas.end() ? nullptr : it->second;
}

// Every row of the chain, table by table in key order, with every column that
// holds a value ("col=value", a NULL one left out): a key reads as its row's
// place in its table ("#1"), and so does a column naming a row of the chain.
QStringList linhasDaCadeia()
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // Kept across the whole loop, so that a movement, read late, can still find the place of the
    // withdrawal or deposit read before it.
    std::map<QString, std::map<QString, int>> lugares; // table > key > place
    QStringList linhas;
    for (const TabelaDaCadeia &t : kTabelas) {
        const QString nome = QString::fromLatin1(t.nome), chave = QString::fromLatin1(t.chave);
        // Identifiers cannot be bound as parameters, so the names are joined into the text; they
        // come from kTabelas alone. The ORDER BY is what makes a place repeatable: without it the
        // server may return the rows in any order.
        const db::Resultado r =
            c.consultar(QStringLiteral("SELECT * FROM ") + nome + QStringLiteral(" ORDER BY ") + chave);
        // SELECT * fixes both the set and the order of the columns. A column added to a table
        // changes the dump as soon as a row holds a value in it, and reordering columns changes
        // the expected strings too.
        const QStringList colunas = r.colunas();
        std::map<QString, int> &meus = lugares[nome];
        // The size is read before the row goes in, so the first key gets 1, the second 2. Real
        // keys may start anywhere: rows 57 and 60 become #1 and #2, which keeps the expected text
        // independent of the numbers the server hands out.
        for (const db::Linha &l : r)
            meus.emplace(l.texto(chave), static_cast<int>(meus.size()) + 1);
        for (const db::Linha &l : r) {
            QStringList campos;
            for (int i = 0; i < colunas.size(); ++i) {
                // Only NULL is skipped. An empty text or a zero is a value and is printed, so the
                // dump tells a column left out from one written as empty.
                const db::Campo &v = l.campo(i);
                if (!v)
                    continue;
                // The row's own key is tested first because keys such as NR_MOVE and IDarqdados
                // are not in tabelaNomeada and would otherwise print their raw numbers.
                const char *nomeada =
                    colunas[i].compare(chave, Qt::CaseInsensitive) == 0 ? t.nome : tabelaNomeada(colunas[i]);
                QString texto = *v;
                if (nomeada) {
                    // For a table not read yet this creates an empty map, so the search below
                    // simply finds nothing.
                    const std::map<QString, int> &deles = lugares[QString::fromLatin1(nomeada)];
                    const auto it = deles.find(texto);
                    // A reference to a row that is not there stays visible as "?" and the raw key,
                    // for example "?57". It can never equal an expected "#n", so a broken link
                    // between tables fails the comparison.
                    texto = it == deles.end() ? QStringLiteral("?") + texto
                                              : QStringLiteral("#") + QString::number(it->second);
                }
                campos << colunas[i] + u'=' + texto;
            }
            linhas << nome + QStringLiteral(": ") + campos.join(u'|');
        }
    }
    return linhas;
}

// A request with only the common fields filled. NR_OPCX stays unset, which makes the chain open an
// operation for that request alone, and the payment currency stays unset too, which the expected
// rows show stored as cMOPAGO=1 with CFMPAGO=1.0000. Each test then sets just the fields it is
// about.
PedidoBaixa pedido(Lado lado, qint32 titulo, const char *valor, QDate pagamento)
{
    PedidoBaixa p;
    p.lado = lado;
    p.titulo = titulo;
    p.cCTA = 1;
    p.valor = reais(valor);
    p.pagamento = pagamento;
    // The receivable's name carries an apostrophe and an accented letter on purpose for the
    // comparison: both must come back unchanged from the LANCAMENTO column.
    p.lancamento = lado == Lado::Pagar ? QStringLiteral("FORNECEDOR TESTE") : QStringLiteral("CLIENTE D'ÁVILA");
    p.conta = QStringLiteral("BANCO TESTE");
    p.PSE = lado == Lado::Pagar ? 4230 : 4210;
    // These reach the rows as they are: 933 or 940 shows up in the withdrawal or deposit and in
    // the settlement row, unless SPSDetalhe replaces it in the former.
    p.SPS = lado == Lado::Pagar ? 933 : 940;
    p.OPFI = 3;
    return p;
}

} // namespace

// The tests write through the real chain into the test database and then read the tables back.
// They depend on the fixed clock from initTestCase and on the fresh titles from init, and not on
// each other's rows.
class tst_CadeiaBaixa : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        carregarReferencias();
        // Every DT_EM and HR_EM in the expected rows is this instant, 2024-01-22 and 10:11:12.
        // With a moving clock the rows could not be compared as text.
        db::definirRelogio([] { return QDateTime(QDate(2024, 1, 22), QTime(10, 11, 12)); });
    }
    void cleanupTestCase() { db::definirRelogio({}); }

    // Qt Test runs this before each test function and before each data row, so a status set on
    // title 501 by one row does not reach the next.
    void init()
    {
        limparBaixa();
        // linhasDaCadeia dumps this table whole, so rows left by an earlier test would appear in
        // the list and push the places of the new ones.
        arv::teste::BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                               {QStringLiteral("fin_conta_opcx_baixa_ARQDADOS")});
        carregarTitulos();
    }

    // A title is open up to status 799, the receivable protested at the notary:
    // the lock takes it; a settled one is refused, a deleted one not found.
    void tituloAbertoAte799_data()
    {
        // The side travels as an int, so the enum needs no registration with Qt's meta-type
        // system; the test casts it back.
        QTest::addColumn<int>("lado");
        QTest::addColumn<int>("sps");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("resposta"); // 0 taken, 1 refused as not open, 2 not found
        QTest::newRow("fatura 790") << int(Lado::Receber) << 790 << u"E"_s << 0;
        QTest::newRow("fatura 798") << int(Lado::Receber) << 798 << u"E"_s << 0;
        // 799 and 800 are the two sides of the limit: the first is still taken, the second
        // refused.
        QTest::newRow("fatura 799") << int(Lado::Receber) << 799 << u"E"_s << 0;
        QTest::newRow("fatura 800") << int(Lado::Receber) << 800 << u"E"_s << 1;
        QTest::newRow("fatura 940") << int(Lado::Receber) << 940 << u"E"_s << 1;
        // The status is 790, open by itself, so only SIT_REG can bring about the answer "not
        // found".
        QTest::newRow("fatura excluida") << int(Lado::Receber) << 790 << u"X"_s << 2;
        QTest::newRow("duplicata 799") << int(Lado::Pagar) << 799 << u"E"_s << 0;
        QTest::newRow("duplicata 933") << int(Lado::Pagar) << 933 << u"E"_s << 1;
    }
    void tituloAbertoAte799()
    {
        QFETCH(int, lado);
        QFETCH(int, sps);
        QFETCH(QString, situacao);
        QFETCH(int, resposta);
        const bool receber = Lado(lado) == Lado::Receber;
        // An invoice and a bill that carregarTitulos loads before each row; the UPDATE below gives
        // it the status under test.
        const qint32 titulo = receber ? 501 : 601;
        rodar(QStringLiteral("UPDATE %1 SET SPS = %2, SIT_REG = '%3' WHERE %4 = %5")
                  .arg(receber ? u"FIN_RECEITA_FATURA"_s : u"FIN_DESPESA_DUPLICATA"_s)
                  .arg(sps)
                  .arg(situacao)
                  .arg(receber ? u"NR_FATURA"_s : u"NR_DUPLICATA"_s)
                  .arg(titulo));
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        std::optional<TituloRecusado> r;
        // The lock is taken inside a transaction, and the answer is carried out through the
        // captured variable because it is checked after the transaction has ended.
        db::executarEmTransacao(c, [&](db::Conexao &cx) { r = travarTitulosAbertos(cx, Lado(lado), {titulo}); });
        // No value means the title was taken. With status 800 there is a value with localizado
        // true, answer 1; with SIT_REG X there is a value with localizado false, answer 2.
        QCOMPARE(r.has_value(), resposta != 0);
        if (r)
            QCOMPARE(r->localizado, resposta == 1);
    }

    // The chain may leave out of an insert a column that no row of it fills:
    // the row stored is the same only while every column it writes defaults to NULL.
    void colunasDaCadeiaTemNuloPorPadrao()
    {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        for (const TabelaDaCadeia &t : kTabelas) {
            // DATABASE() limits the search to the schema of this connection; the same table name
            // in another schema of the server would otherwise mix its columns in.
            const db::Resultado r = c.consultar(
                QStringLiteral("SELECT COLUMN_NAME, IS_NULLABLE, COLUMN_DEFAULT, EXTRA FROM information_schema.COLUMNS "
                               "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? ORDER BY ORDINAL_POSITION"),
                {QString::fromLatin1(t.nome).toLower()});
            // A name that matches no table returns no rows, and the loop below would then pass
            // without checking anything.
            QVERIFY2(r.linhas() > 2, t.nome);
            for (const db::Linha &l : r) {
                const QString coluna = l.texto(u"COLUMN_NAME");
                // Two kinds of column are exempt: the key the server numbers itself, and SIT_REG.
                // This test therefore gives no ground for leaving SIT_REG out of an insert.
                if (coluna.compare(u"SIT_REG", Qt::CaseInsensitive) == 0
                    || l.texto(u"EXTRA").contains(u"auto_increment", Qt::CaseInsensitive))
                    continue;
                const QString onde = QString::fromLatin1(t.nome) + u'.' + coluna;
                // A NOT NULL column has no NULL to fall back on, so leaving it out could not store
                // the same row as writing NULL.
                QVERIFY2(l.texto(u"IS_NULLABLE") == u"YES", qPrintable(onde));
                // Servers report a NULL default in two ways: MySQL as an SQL NULL, MariaDB as the
                // word NULL. Both count as the same default here.
                QVERIFY2(!l.campo(u"COLUMN_DEFAULT") || l.texto(u"COLUMN_DEFAULT") == u"NULL", qPrintable(onde));
            }
        }
    }

    // Titles of both sides in one call: each table's rows of all of them in one
    // statement, with columns that some rows fill and others leave empty.
    void titulosDeAmbosOsLadosJuntos()
    {
        db::executarEmTransacao(QStringLiteral("ARVENTIS"), [](db::Conexao &c) {
            // Created before the chain runs, so it takes place #1. The first two requests name no
            // operation and get #2 and #3, while the last three share #1.
            const qint32 compartilhada = GRAVAR_FIN_CONTA_OPCX(c, 1, sessao());
            std::vector<PedidoBaixa> pedidos;
            PedidoBaixa p = pedido(Lado::Pagar, 601, "150,00", QDate(2024, 1, 20));
            // The title's own amounts go to the bill's row only, as vBAIXA=150.00 and vACRE=5.00.
            // The surcharge is not added to the payment: vPAGO and the withdrawal both stay at
            // 150.00.
            p.vBAIXA = reais("150,00");
            p.vACRE = reais("5,00");
            p.documento = QStringLiteral("NF 600");
            pedidos.push_back(p);
            p = pedido(Lado::Receber, 501, "100,00", QDate(2024, 1, 21));
            // Currency and rate are stored beside the amount without converting it: the deposit
            // remains 100.00 with CFMPAGO=5.1234. OPFIPago takes the place of the OPFI 3 set by
            // pedido, so both the invoice's row and the movement show 10.
            p.cMOPAGO = 2;
            p.CFMPAGO = *Taxa::doBrasil(u"5,1234");
            p.OPFIPago = 10;
            p.observacao = QStringLiteral("RECEBIDO NO BALCÃO");
            pedidos.push_back(p);
            p = pedido(Lado::Pagar, 602, "250,00", QDate(2024, 1, 25));
            p.NR_OPCX = compartilhada;
            // The amount paid on the title may differ from the money moved: the bill's row gets
            // vPAGO=260.00, the withdrawal and the movement keep 250.00.
            p.valorPagoTitulo = reais("260,00");
            p.vDESC = reais("10,00");
            // Changes the status of the withdrawal only. Withdrawal #2 shows 935 while its
            // settlement row #3 still shows 933.
            p.SPSDetalhe = 935;
            pedidos.push_back(p);
            p = pedido(Lado::Receber, 502, "200,50", QDate(2024, 1, 26));
            p.NR_OPCX = compartilhada;
            // A cash session's settlement also fills the totals, currency, date and Opfi of the
            // fin_conta_opcx_baixa row and adds a row to fin_conta_opcx_baixa_ARQDADOS. The other
            // three requests leave those columns NULL, which gives one insert both filled and
            // empty columns.
            p.baixaDeCaixa = true;
            p.IDtRS = 1;
            p.cRS = 100;
            pedidos.push_back(p);
            // The payable counterpart of the request above. Its ARQDADOS row names the bill and
            // also the withdrawal, NR_SAQUE=#3, whereas the receivable's row names no deposit.
            p = pedido(Lado::Pagar, 603, "300,00", QDate(2024, 1, 26));
            p.NR_OPCX = compartilhada;
            p.baixaDeCaixa = true;
            p.IDtRS = 4;
            p.cRS = 200;
            p.documento = QStringLiteral("NF 600");
            pedidos.push_back(p);
            // All five go in a single call, so that rows of different shapes meet in the same
            // statements; one set of keys must come back for each request.
            const std::vector<ChavesBaixa> k = baixarTitulos(c, pedidos, sessao());
            QCOMPARE(k.size(), pedidos.size());
        });
        // Settlement and movement places follow the order of the requests, 1 to 5. Withdrawals
        // count payables only, so requests 1, 3 and 5 are #1, #2 and #3; deposits count
        // receivables, so requests 2 and 4 are #1 and #2. Request 4 can thus be followed as
        // nBAIXA=#4, nDEPO=#2, NR_FATURA_BAIXA=#2 and NR_MOVE=#4.
        const QStringList esperadas{
            QStringLiteral("fin_conta_opcx: NR_OPCX=#1|SIT_REG=E|IDtOPCX=4|cCTA=1|CUS=7|DT_EM=2024-01-22"
                           "|HR_EM=10:11:12|SPS=999"),
            QStringLiteral("fin_conta_opcx: NR_OPCX=#2|SIT_REG=E|IDtOPCX=4|cCTA=1|CUS=7|DT_EM=2024-01-22"
                           "|HR_EM=10:11:12|SPS=999"),
            QStringLiteral("fin_conta_opcx: NR_OPCX=#3|SIT_REG=E|IDtOPCX=4|cCTA=1|CUS=7|DT_EM=2024-01-22"
                           "|HR_EM=10:11:12|SPS=999"),
            QStringLiteral("FIN_CONTA_MOVE_SAQUE: nSAQUE=#1|SIT_REG=E|IDtSAQUE=9|IDeSAQUE=2|vSAQUE=150.00|CUS=7"
                           "|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=933"),
            QStringLiteral("FIN_CONTA_MOVE_SAQUE: nSAQUE=#2|SIT_REG=E|IDtSAQUE=9|IDeSAQUE=2|vSAQUE=250.00|CUS=7"
                           "|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=935"),
            QStringLiteral("FIN_CONTA_MOVE_SAQUE: nSAQUE=#3|SIT_REG=E|IDtSAQUE=9|IDeSAQUE=2|vSAQUE=300.00|CUS=7"
                           "|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=933"),
            QStringLiteral("FIN_CONTA_MOVE_DEPO: nDEPO=#1|SIT_REG=E|IDtDEPO=9|IDeDEPO=4|vDEPO=100.00|CUS=7"
                           "|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=940"),
            QStringLiteral("FIN_CONTA_MOVE_DEPO: nDEPO=#2|SIT_REG=E|IDtDEPO=9|IDeDEPO=4|vDEPO=200.50|CUS=7"
                           "|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=940"),
            QStringLiteral("fin_conta_opcx_baixa: nBAIXA=#1|NR_OPCX=#2|SIT_REG=E|IDtBX=2|LANCAMENTO=FORNECEDOR TESTE"
                           "|PSE=4230|CUS=7|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=933"),
            QStringLiteral("fin_conta_opcx_baixa: nBAIXA=#2|NR_OPCX=#3|SIT_REG=E|IDtBX=1|LANCAMENTO=CLIENTE D'ÁVILA"
                           "|PSE=4210|CUS=7|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=940"),
            QStringLiteral("fin_conta_opcx_baixa: nBAIXA=#3|NR_OPCX=#1|SIT_REG=E|IDtBX=2|LANCAMENTO=FORNECEDOR TESTE"
                           "|PSE=4230|CUS=7|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=933"),
            QStringLiteral("fin_conta_opcx_baixa: nBAIXA=#4|NR_OPCX=#1|SIT_REG=E|IDtBX=1|LANCAMENTO=CLIENTE D'ÁVILA"
                           "|PSE=4210|CUS=7|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=940|IDtRS=1|cRS=100|vTotBAIXA=200.50"
                           "|vTotPAGO=200.50|cMOPAGO=1|CFMPAGO=1.0000|DT_PAGO=2024-01-26|Opfi=3"),
            QStringLiteral("fin_conta_opcx_baixa: nBAIXA=#5|NR_OPCX=#1|SIT_REG=E|IDtBX=2|LANCAMENTO=FORNECEDOR TESTE"
                           "|PSE=4230|CUS=7|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=933|IDtRS=4|cRS=200|vTotBAIXA=300.00"
                           "|vTotPAGO=300.00|cMOPAGO=1|CFMPAGO=1.0000|DT_PAGO=2024-01-26|Opfi=3"),
            QStringLiteral("fin_despesa_duplicata_baixa: NR_DUPLICATA_BAIXA=#1|nBAIXA=#1|NR_DUPLICATA=601|SIT_REG=E"
                           "|vBAIXA=150.00|vACRE=5.00|vPAGO=150.00|cMOPAGO=1|CFMPAGO=1.0000|DT_PAGO=2024-01-20"
                           "|OPFI=3|CONTA=BANCO TESTE|PSE=4230|CUS=7|DT_EM=2024-01-22|HR_EM=10:11:12"),
            QStringLiteral("fin_despesa_duplicata_baixa: NR_DUPLICATA_BAIXA=#2|nBAIXA=#3|NR_DUPLICATA=602|SIT_REG=E"
                           "|vDESC=10.00|vPAGO=260.00|cMOPAGO=1|CFMPAGO=1.0000|DT_PAGO=2024-01-25|OPFI=3"
                           "|CONTA=BANCO TESTE|PSE=4230|CUS=7|DT_EM=2024-01-22|HR_EM=10:11:12"),
            QStringLiteral("fin_despesa_duplicata_baixa: NR_DUPLICATA_BAIXA=#3|nBAIXA=#5|NR_DUPLICATA=603|SIT_REG=E"
                           "|vPAGO=300.00|cMOPAGO=1|CFMPAGO=1.0000|DT_PAGO=2024-01-26|OPFI=3|CONTA=BANCO TESTE"
                           "|PSE=4230|CUS=7|DT_EM=2024-01-22|HR_EM=10:11:12"),
            QStringLiteral("fin_receita_fatura_baixa: NR_FATURA_BAIXA=#1|nBAIXA=#2|NR_FATURA=501|SIT_REG=E"
                           "|vPAGO=100.00|cMOPAGO=2|CFMPAGO=5.1234|DT_PAGO=2024-01-21|CONTA=BANCO TESTE|OPFI=10"
                           "|PSE=4210|CUS=7|DT_EM=2024-01-22|HR_EM=10:11:12"),
            QStringLiteral("fin_receita_fatura_baixa: NR_FATURA_BAIXA=#2|nBAIXA=#4|NR_FATURA=502|SIT_REG=E"
                           "|vPAGO=200.50|cMOPAGO=1|CFMPAGO=1.0000|DT_PAGO=2024-01-26|CONTA=BANCO TESTE|OPFI=3"
                           "|PSE=4210|CUS=7|DT_EM=2024-01-22|HR_EM=10:11:12"),
            QStringLiteral("FIN_CONTA_MOVE: NR_MOVE=#1|nBaixa=#1|nSAQUE=#1|SIT_REG=E|cCTA=1|DT_MOVE=2024-01-20"
                           "|vSAQUE=150.00|OPFI=3|DOCUMENTO=NF 600"),
            QStringLiteral("FIN_CONTA_MOVE: NR_MOVE=#2|nBaixa=#2|nDEPO=#1|SIT_REG=E|cCTA=1|DT_MOVE=2024-01-21"
                           "|vDEPO=100.00|OPFI=10|OBSERVACAO=RECEBIDO NO BALCÃO"),
            QStringLiteral("FIN_CONTA_MOVE: NR_MOVE=#3|nBaixa=#3|nSAQUE=#2|SIT_REG=E|cCTA=1|DT_MOVE=2024-01-25"
                           "|vSAQUE=250.00|OPFI=3"),
            QStringLiteral("FIN_CONTA_MOVE: NR_MOVE=#4|nBaixa=#4|nDEPO=#2|SIT_REG=E|cCTA=1|DT_MOVE=2024-01-26"
                           "|vDEPO=200.50|OPFI=3"),
            QStringLiteral("FIN_CONTA_MOVE: NR_MOVE=#5|nBaixa=#5|nSAQUE=#3|SIT_REG=E|cCTA=1|DT_MOVE=2024-01-26"
                           "|vSAQUE=300.00|OPFI=3|DOCUMENTO=NF 600"),
            QStringLiteral("fin_conta_opcx_baixa_ARQDADOS: IDarqdados=#1|nBAIXA=#4|NR_FATURA=502|vBAIXA=200.50"
                           "|vPAGO=200.50|SIT_REG=E"),
            QStringLiteral("fin_conta_opcx_baixa_ARQDADOS: IDarqdados=#2|nBAIXA=#5|NR_DUPLICATA=603|vBAIXA=300.00"
                           "|vPAGO=300.00|SIT_REG=E|NR_SAQUE=#3"),
        };
        // The lists are compared whole, so an extra or missing row fails as surely as a wrong
        // column.
        QCOMPARE(linhasDaCadeia(), esperadas);
    }

    // The title settlement's conclusions: a batch of bills (one adjusted, one
    // with its surcharge and discount) and one of invoices (one in another
    // currency), each in one operation.
    void conclusoesDoLote()
    {
        // Set on the bill itself, not on its mark. The conclusion must carry them into settlement
        // row #3 as vACRE=4.00 and vDESC=1.50, with vPAGO still 300.00.
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vACRE = 4.00, vDesc = 1.50 WHERE NR_DUPLICATA = 603"));
        QVERIFY(marcarTitulo(marcacao(Lado::Pagar, 601, 11, "150,00", QDate(2024, 1, 20)), sessao()).ok);
        // The adjusted bill: 10.00 and 2.50 make the 12.50 given as vAcre and vAjuste, and 262.50
        // less that is 250.00. Its settlement row holds 262.50 as both vBAIXA and vPAGO and no
        // vACRE, unlike bill 603.
        Marcacao m602 = marcacao(Lado::Pagar, 602, 11, "262,50", QDate(2024, 1, 27));
        m602.ajuste = true;
        m602.vMulta = reais("10,00");
        m602.vJuros = reais("2,50");
        m602.vAcre = reais("12,50");
        m602.vAjuste = reais("12,50");
        QVERIFY(marcarTitulo(m602, sessao()).ok);
        QVERIFY(marcarTitulo(marcacao(Lado::Pagar, 603, 11, "300,00", QDate(2024, 1, 25)), sessao()).ok);
        // The titles are marked first and concluded together, which gives one operation for three
        // settlements. Their rows run 601, 602, 603 although the payment dates run 20, 27, 25.
        QVERIFY(concluirBaixa(conclusao(Lado::Pagar, 11, {601, 602, 603}), sessao()).gravada);

        QVERIFY(marcarTitulo(marcacao(Lado::Receber, 501, 10, "100,00", QDate(2024, 1, 20)), sessao()).ok);
        Marcacao m503 = marcacao(Lado::Receber, 503, 10, "300,25", QDate(2024, 1, 26));
        // As in the direct call, the amount is stored unconverted, 300.25 with the rate beside it.
        // The deposit and the settlement row of this invoice carry SPS=941, where invoice 501 has
        // 940.
        m503.cMOPAGO = 2;
        m503.CFMPAGO = *Taxa::doBrasil(u"5,1234");
        QVERIFY(marcarTitulo(m503, sessao()).ok);
        QVERIFY(concluirBaixa(conclusao(Lado::Receber, 10, {501, 503}), sessao()).gravada);

        // Rows made by a conclusion differ from those of direct requests: LANCAMENTO is CTRLE DE
        // BAIXA throughout, each movement has a DOCUMENTO, and the bills' rows leave CONTA empty
        // while the invoices' rows fill it. No fin_conta_opcx_baixa_ARQDADOS row is expected, so
        // one appearing would fail the comparison.
        const QStringList esperadas{
            QStringLiteral("fin_conta_opcx: NR_OPCX=#1|SIT_REG=E|IDtOPCX=4|cCTA=1|CUS=7|DT_EM=2024-01-22"
                           "|HR_EM=10:11:12|SPS=999"),
            QStringLiteral("fin_conta_opcx: NR_OPCX=#2|SIT_REG=E|IDtOPCX=4|cCTA=1|CUS=7|DT_EM=2024-01-22"
                           "|HR_EM=10:11:12|SPS=999"),
            QStringLiteral("FIN_CONTA_MOVE_SAQUE: nSAQUE=#1|SIT_REG=E|IDtSAQUE=9|IDeSAQUE=2|vSAQUE=150.00|CUS=7"
                           "|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=933"),
            QStringLiteral("FIN_CONTA_MOVE_SAQUE: nSAQUE=#2|SIT_REG=E|IDtSAQUE=9|IDeSAQUE=2|vSAQUE=262.50|CUS=7"
                           "|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=933"),
            QStringLiteral("FIN_CONTA_MOVE_SAQUE: nSAQUE=#3|SIT_REG=E|IDtSAQUE=9|IDeSAQUE=2|vSAQUE=300.00|CUS=7"
                           "|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=933"),
            QStringLiteral("FIN_CONTA_MOVE_DEPO: nDEPO=#1|SIT_REG=E|IDtDEPO=9|IDeDEPO=4|vDEPO=100.00|CUS=7"
                           "|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=940"),
            QStringLiteral("FIN_CONTA_MOVE_DEPO: nDEPO=#2|SIT_REG=E|IDtDEPO=9|IDeDEPO=4|vDEPO=300.25|CUS=7"
                           "|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=941"),
            QStringLiteral("fin_conta_opcx_baixa: nBAIXA=#1|NR_OPCX=#1|SIT_REG=E|IDtBX=2|LANCAMENTO=CTRLE DE BAIXA"
                           "|PSE=4230|CUS=7|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=933"),
            QStringLiteral("fin_conta_opcx_baixa: nBAIXA=#2|NR_OPCX=#1|SIT_REG=E|IDtBX=2|LANCAMENTO=CTRLE DE BAIXA"
                           "|PSE=4230|CUS=7|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=933"),
            QStringLiteral("fin_conta_opcx_baixa: nBAIXA=#3|NR_OPCX=#1|SIT_REG=E|IDtBX=2|LANCAMENTO=CTRLE DE BAIXA"
                           "|PSE=4230|CUS=7|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=933"),
            QStringLiteral("fin_conta_opcx_baixa: nBAIXA=#4|NR_OPCX=#2|SIT_REG=E|IDtBX=1|LANCAMENTO=CTRLE DE BAIXA"
                           "|PSE=4210|CUS=7|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=940"),
            QStringLiteral("fin_conta_opcx_baixa: nBAIXA=#5|NR_OPCX=#2|SIT_REG=E|IDtBX=1|LANCAMENTO=CTRLE DE BAIXA"
                           "|PSE=4210|CUS=7|DT_EM=2024-01-22|HR_EM=10:11:12|SPS=941"),
            QStringLiteral("fin_despesa_duplicata_baixa: NR_DUPLICATA_BAIXA=#1|nBAIXA=#1|NR_DUPLICATA=601|SIT_REG=E"
                           "|vBAIXA=150.00|vPAGO=150.00|cMOPAGO=1|CFMPAGO=1.0000|DT_PAGO=2024-01-20|OPFI=3"
                           "|PSE=4230|CUS=7|DT_EM=2024-01-22|HR_EM=10:11:12"),
            QStringLiteral("fin_despesa_duplicata_baixa: NR_DUPLICATA_BAIXA=#2|nBAIXA=#2|NR_DUPLICATA=602|SIT_REG=E"
                           "|vBAIXA=262.50|vPAGO=262.50|cMOPAGO=1|CFMPAGO=1.0000|DT_PAGO=2024-01-27|OPFI=3"
                           "|PSE=4230|CUS=7|DT_EM=2024-01-22|HR_EM=10:11:12"),
            QStringLiteral("fin_despesa_duplicata_baixa: NR_DUPLICATA_BAIXA=#3|nBAIXA=#3|NR_DUPLICATA=603|SIT_REG=E"
                           "|vBAIXA=300.00|vACRE=4.00|vDESC=1.50|vPAGO=300.00|cMOPAGO=1|CFMPAGO=1.0000"
                           "|DT_PAGO=2024-01-25|OPFI=3|PSE=4230|CUS=7|DT_EM=2024-01-22"
                           "|HR_EM=10:11:12"),
            QStringLiteral("fin_receita_fatura_baixa: NR_FATURA_BAIXA=#1|nBAIXA=#4|NR_FATURA=501|SIT_REG=E"
                           "|vPAGO=100.00|cMOPAGO=1|CFMPAGO=1.0000|DT_PAGO=2024-01-20|CONTA=BANCO TESTE|OPFI=10"
                           "|PSE=4210|CUS=7|DT_EM=2024-01-22|HR_EM=10:11:12"),
            QStringLiteral("fin_receita_fatura_baixa: NR_FATURA_BAIXA=#2|nBAIXA=#5|NR_FATURA=503|SIT_REG=E"
                           "|vPAGO=300.25|cMOPAGO=2|CFMPAGO=5.1234|DT_PAGO=2024-01-26|CONTA=BANCO TESTE|OPFI=10"
                           "|PSE=4210|CUS=7|DT_EM=2024-01-22|HR_EM=10:11:12"),
            QStringLiteral("FIN_CONTA_MOVE: NR_MOVE=#1|nBaixa=#1|nSAQUE=#1|SIT_REG=E|cCTA=1|DT_MOVE=2024-01-20"
                           "|vSAQUE=150.00|OPFI=3|DOCUMENTO=NF 600"),
            QStringLiteral("FIN_CONTA_MOVE: NR_MOVE=#2|nBaixa=#2|nSAQUE=#2|SIT_REG=E|cCTA=1|DT_MOVE=2024-01-27"
                           "|vSAQUE=262.50|OPFI=3|DOCUMENTO=NF 600"),
            QStringLiteral("FIN_CONTA_MOVE: NR_MOVE=#3|nBaixa=#3|nSAQUE=#3|SIT_REG=E|cCTA=1|DT_MOVE=2024-01-25"
                           "|vSAQUE=300.00|OPFI=3|DOCUMENTO=NF 600"),
            QStringLiteral("FIN_CONTA_MOVE: NR_MOVE=#4|nBaixa=#4|nDEPO=#1|SIT_REG=E|cCTA=1|DT_MOVE=2024-01-20"
                           "|vDEPO=100.00|OPFI=10|DOCUMENTO=NF 500"),
            QStringLiteral("FIN_CONTA_MOVE: NR_MOVE=#5|nBaixa=#5|nDEPO=#2|SIT_REG=E|cCTA=1|DT_MOVE=2024-01-26"
                           "|vDEPO=300.25|OPFI=10|DOCUMENTO=NF 500"),
        };
        QCOMPARE(linhasDaCadeia(), esperadas);
    }
};

// The class has Q_OBJECT inside a .cpp, so the moc output is included below, after the full class
// definition it needs.
ARV_TEST_MAIN(tst_CadeiaBaixa)
#include "tst_cadeia_baixa.moc"
