// The commission payment's save: the rows and states of each way of paying, the
// closed commissions, the receipt staging per workstation, the deletion (and an
// expense deleted by another workstation meanwhile), the two
// writers the save leaves alone, and two workstations paying the same commissions.
#include "teste_main.h"
#include "comandos_teste.h"
#include "tela_teste.h"

#include "core/db/conexao.h"
#include "core/db/falha_passo.h"
#include "core/db/gravacao.h"
#include "core/db/unidade_trabalho.h"
#include "finance/ledger/antigo.h"
#include "finance/ledger/despesa_lida.h"
#include "core/print/escritor_gravador.h"
#include "finance/treasury/commissions/comissao_dados.h"
#include "finance/treasury/commissions/comissao_interno.h"
#include "fixture_comissao.h"

#include <QScopeGuard>
#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>

using namespace arv;
using namespace Qt::Literals::StringLiterals;
using namespace arv::tesouraria::comissao;
using texto::Dinheiro;

namespace {

// The tests' fixed day, the same one the worker process puts in its session. It lies after the
// commissions' dates of 3 to 5 June and lets the payment date be compared with the literal
// 2024-06-10.
const QDate kHoje(2024, 6, 10);

// The workstation number is what keys the receipt row, so tests that keep the default look for
// their receipt under workstation 5. Tests with several workstations pass their own numbers.
db::Sessao sessao(qint32 estacao = 5)
{
    db::Sessao s;
    s.CUS = 1;
    s.cRSS = 1;
    s.cCUARV = estacao;
    s.data = kHoje;
    return s;
}

// The parse result is dereferenced without a check, so the text must be a valid Brazilian amount
// with a decimal comma, such as "199,50".
Dinheiro reais(const char *texto)
{
    return *Dinheiro::doBrasil(QString::fromLatin1(texto));
}

// Ana's two emitted commissions, 150,00 and 49,50, paid by the means given.
PedidoPagamento pedidoAna(bool pagarAgora, const QString &meio, const QString &baixa)
{
    // The result is a complete request that the save accepts against freshly prepared data. Tests
    // change single fields of it to reach the case they want.
    PedidoPagamento p;
    p.tipoLista = QStringLiteral("COMISSAO");
    p.razaoSocial = QStringLiteral("ANA VENDEDORA");
    p.tipoRS = QStringLiteral("FUNCIONARIO");
    p.especie = QStringLiteral("FUNCIONARIO");
    p.CRS = 71;
    p.emissao = kHoje;
    p.vencimento = kHoje;
    // A payment left for later carries a null payment date, in step with pagarAgora being false.
    p.pagamento = pagarAgora ? kHoje : QDate();
    // This has to equal the sum of the commissions listed below, 150,00 + 49,50, or the save
    // refuses the request. A test that changes the list changes this value too.
    p.valor = reais("199,50");
    p.pago = reais("199,50");
    p.TPD = 34;
    p.CCC = 1;
    p.CGD = 1;
    p.tipoOpfi = QStringLiteral("A VISTA");
    p.formaOpfi = QStringLiteral("ATRASADO");
    p.operacaoFinanceira = meio;
    p.meio = meio;
    p.pagarAgora = pagarAgora;
    p.baixaAutomatica = baixa;
    // Cash is paid out of a cash account and the other means out of a bank account. The bank name
    // and cheque number are filled in whatever the means, so a test can tell when the save leaves
    // them out.
    p.conta = meio == u"DINHEIRO" ? QStringLiteral("CAIXA 01") : QStringLiteral("BB 12345-6");
    p.fantasiaBanco = QStringLiteral("BANCO DO BRASIL");
    p.nrCheque = QStringLiteral("850101");
    p.moedaPadrao = QStringLiteral("REAL");
    p.comissoes = {1, 2};
    return p;
}

// Results are compared as text. The tests count on a query that finds no row giving the text
// "NULL", which is how they express that a record was not written.
QString v(const QString &sql, const db::Parametros &p = {})
{
    return teste::valor(sql, p);
}

// CONCAT_WS skips NULL arguments, so the two columns that may be empty are replaced by "-" to keep
// four positions. A paid link with no SIT_DUPLI reads "F/F/-/199.50" instead of "F/F/199.50". The
// table and key names are joined into the SQL because only values can be bound.
QString estados(const QString &tabela, const QString &chave, qint32 nr)
{
    return v(QStringLiteral("SELECT CONCAT_WS('/', SIT_REG, SIT_TITULO, IFNULL(SIT_DUPLI, '-'), IFNULL(vPAGO, '-')) FROM ")
                 + tabela + QStringLiteral(" WHERE ") + chave + QStringLiteral(" = ?"),
             {nr});
}

// The worker is expected in the same folder as the test program. The concurrency tests check that
// it exists before starting it, so a missing build shows its path instead of a failed start.
QString programaTrabalhador()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/trabalhador_comissao");
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name, and init prepares the
// tables again before each of those rows. Most tests save through gravarPagamento and then read
// the tables back with SQL, so they check what was stored and not only what was returned. The
// class is declared in a source file, which is why the moc output is included at the end.
class tst_ComissaoDados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A list text shared by a deleted row and a live one gives the live row's code.
    void tipoDespesaPorNomeVivoPrimeiro()
    {
        // The deleted row has the lower code on purpose. A lookup that took the first match by
        // code without looking at SIT_REG would return 90901 and fail here.
        auto &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s, u"INSERT INTO finztr_despesa_despcod (TPD, NOME_DESPCOD, CCC, CGD, SIT_REG) VALUES "
                                         "(90901, 'DESPESA REPETIDA', 1, 1, 'X'), (90902, 'DESPESA REPETIDA', 2, 2, 'E')"_s);
        // A failing QVERIFY or QCOMPARE returns from the function at once, so the rows are removed
        // by a guard and not by a last statement. The preparation does not clear this table.
        const auto apagar = qScopeGuard([&b] {
            b.executarScript(u"arventis"_s, u"DELETE FROM finztr_despesa_despcod WHERE TPD IN (90901, 90902)"_s);
        });
        const std::optional<TipoDespesa> t = tipoDespesaDoNome(u"DESPESA REPETIDA"_s);
        QVERIFY(t);
        QCOMPARE(t->TPD, 90902);
    }

    // The default currency's quotation and a currency's sign come from its live row: a
    // deleted currency of the same name and a lower code gives neither.
    void moedaPorNomeVivaPrimeiro_data()
    {
        // One pair of repeated rows serves two lookups, and this flag picks which of them a data
        // row exercises.
        QTest::addColumn<bool>("cotacao");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("quotation") << true << u"1.2345"_s;
        QTest::newRow("sign") << false << u"M$"_s;
    }
    void moedaPorNomeVivaPrimeiro()
    {
        QFETCH(bool, cotacao);
        QFETCH(QString, esperado);
        auto &b = teste::BancoTeste::atual();
        // The two rows differ in both sign and quotation, so whichever lookup runs, a wrong choice
        // shows: 2.5000 or X$ would come from the deleted currency 9690, 1.2345 or M$ from the
        // live 9691.
        b.executarScript(u"arventis"_s, u"INSERT INTO fin_moeda (cMO, MOEDA_ORIGINAL, NOME_MOEDA, SIGLA, INDICE, SIT_REG) "
                                         "VALUES (9690, 'MOEDA REPETIDA', 'MOEDA REPETIDA', 'X$', 2.5000, 'X'), "
                                         "(9691, 'MOEDA REPETIDA', 'MOEDA REPETIDA', 'M$', 1.2345, 'E')"_s);
        // The currency table is outside the list cleared between tests, so the guard removes both
        // rows even when a check below fails.
        const auto apagar = qScopeGuard([&b] {
            b.executarScript(u"arventis"_s, u"DELETE FROM fin_moeda WHERE cMO IN (9690, 9691)"_s);
        });
        if (cotacao) {
            const std::optional<texto::Taxa> t = cotacaoDaMoeda(u"MOEDA REPETIDA"_s);
            QVERIFY(t);
            QCOMPARE(t->paraBanco(), esperado);
        } else {
            // A sign that is not found becomes an empty text and fails the comparison, instead of
            // dereferencing an empty optional.
            QCOMPARE(siglaDaMoeda(u"MOEDA REPETIDA"_s).value_or(QString()), esperado);
        }
    }

    // Qt Test calls this before each test function and again for each of its data rows, so no row
    // sees the payments of the one before. A test that needs fresh commissions halfway through has
    // to call the preparation itself.
    void init() { teste::comissao::preparar(); }

    // The state tables as saves: expense / bill / link as "SIT_REG/SIT_TITULO/SIT_DUPLI/vPAGO".
    void estadosDoPagamento_data()
    {
        QTest::addColumn<bool>("agora");
        QTest::addColumn<QString>("meio");
        QTest::addColumn<QString>("baixa");
        QTest::addColumn<QString>("despesa");
        QTest::addColumn<QString>("duplicata");
        QTest::addColumn<QString>("vinculo");
        // Expense and bill share this text when both are settled. The link has its own, because
        // its SIT_DUPLI stays empty.
        const QString pago = QStringLiteral("F/F/F/199.50");
        QTest::newRow("agora dinheiro") << true << u"DINHEIRO"_s << u"S"_s << pago << pago << u"F/F/-/199.50"_s;
        QTest::newRow("agora cheque baixado") << true << u"CHEQUE"_s << u"S"_s << pago << pago << u"F/F/-/199.50"_s;
        // The same means as the row above, but without automatic settlement: expense, bill and
        // link all stay open and no paid amount is stored.
        QTest::newRow("agora cheque aberto") << true << u"CHEQUE"_s << u"N"_s << u"E/A/F/-"_s << u"E/A/F/-"_s
                                             << u"E/A/-/-"_s;
        // From here on the bill can have a state of its own. By credit card it gets C and by
        // ACERTO, when paid now, it gets B, while the expense and the link stay at A.
        QTest::newRow("agora cartao credito") << true << u"CARTAO CREDITO"_s << u"N"_s << u"E/A/F/-"_s
                                              << u"E/C/F/-"_s << u"E/A/-/-"_s;
        QTest::newRow("agora acerto") << true << u"ACERTO"_s << u"N"_s << u"E/A/F/-"_s << u"E/B/F/-"_s
                                      << u"E/A/-/-"_s;
        // The one row where the bill is paid while its expense is still open: the bill reads
        // F/F/F/199.50, but the expense and the link carry no paid amount.
        QTest::newRow("depois debito automatico") << false << u"DEBITO AUTOMATICO"_s << u"N"_s << u"E/A/E/-"_s
                                                  << pago << u"E/A/-/-"_s;
        QTest::newRow("depois acerto") << false << u"ACERTO"_s << u"N"_s << u"E/A/F/-"_s << u"E/A/F/-"_s
                                       << u"E/A/-/-"_s;
        // For this means and for cash, paying later creates no bill and no link. Both expected
        // texts are therefore the "NULL" of a query that finds nothing.
        QTest::newRow("depois boleto: so a despesa") << false << u"BOLETO BANCARIO"_s << u"N"_s << u"E/A/A/-"_s
                                                     << u"NULL"_s << u"NULL"_s;
        QTest::newRow("depois dinheiro: so a despesa") << false << u"DINHEIRO"_s << u"N"_s << u"E/A/E/-"_s
                                                       << u"NULL"_s << u"NULL"_s;
    }
    void estadosDoPagamento()
    {
        QFETCH(bool, agora);
        QFETCH(QString, meio);
        QFETCH(QString, baixa);
        QFETCH(QString, despesa);
        QFETCH(QString, duplicata);
        QFETCH(QString, vinculo);
        const ResultadoPagamento r = gravarPagamento(pedidoAna(agora, meio, baixa), sessao());
        QVERIFY(!r.aviso);
        QCOMPARE(estados(u"FIN_DESPESA"_s, u"NR_DESPESA"_s, r.NR_DESPESA), despesa);
        // Without a bill the number becomes -1, which matches no row, so the same two queries also
        // prove that bill and link are absent.
        const qint32 dup = r.NR_DUPLICATA.value_or(-1);
        QCOMPARE(estados(u"FIN_DESPESA_DUPLICATA"_s, u"NR_DUPLICATA"_s, dup), duplicata);
        QCOMPARE(estados(u"FIN_DESPESA_RELDEBITO"_s, u"NR_DUPLICATA"_s, dup), vinculo);
        // The link is the only join between bill and expense that is checked here, and it exists
        // only when the save made a bill.
        if (r.NR_DUPLICATA)
            QCOMPARE(v(u"SELECT NR_DESPESA FROM FIN_DESPESA_RELDEBITO WHERE NR_DUPLICATA = ?"_s, {dup}),
                     QString::number(r.NR_DESPESA));
        // The expense: the employee, the commission classification, the newer status columns.
        QCOMPARE(v(u"SELECT CONCAT_WS('|', RAZAO_SOCIAL, TIPO_RS, ESPECIE_RS, CRS, IDtRS, vDESPESA, vDESPESAMO, TPD, "
                   "CCC, CGD, MOEDA_PADRAO, CFMP, CFMO) FROM FIN_DESPESA WHERE NR_DESPESA = ?"_s,
                   {r.NR_DESPESA}),
                 u"ANA VENDEDORA|FUNCIONARIO|FUNCIONARIO|71|3|199.50|199.50|34|1|1|REAL|1.0000|1.0000"_s);
        // The expected SPS follows the expense's own state and not the bill's. In the automatic
        // debit row the bill is already F, yet the expense still has to carry 730.
        QCOMPARE(v(u"SELECT SPS FROM FIN_DESPESA WHERE NR_DESPESA = ?"_s, {r.NR_DESPESA}),
                 despesa.startsWith(u'F') ? u"943"_s : u"730"_s);
        // Under "COMISSAO" the expense carries no document columns.
        QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_DESPESA WHERE NR_DESPESA = ? AND DOCUMENTO IS NULL"_s, {r.NR_DESPESA}),
                 u"1"_s);
        // The ticked commissions are closed with the expense; the others stay as they were.
        QCOMPARE(v(u"SELECT GROUP_CONCAT(CONCAT(ID_COMISSAO, SIT_COMISSAO, SIT_REG, IFNULL(NR_DESPESA, 0) = ?) "
                   "ORDER BY ID_COMISSAO) FROM FIN_COMISSAO"_s,
                   {r.NR_DESPESA}),
                 u"1LF1,2LF1,3LF0,4EE0"_s);
        // No cash or bank movement: those belong to the settlement screens.
        for (const char *t : {"FIN_CONTA_MOVE", "FIN_CTACC", "FIN_CTACXA", "fin_conta_opcx_baixa", "DEBITOAUTO"})
            QCOMPARE(v(u"SELECT COUNT(*) FROM "_s + QString::fromLatin1(t)), u"0"_s);
        // The receipt is staged for the default workstation 5 in all these cases, with the expense
        // value, even where the payment is for later or no bill exists.
        QCOMPARE(v(u"SELECT VLDUPLICATA FROM IMPRDESPESA WHERE cCUARV = 5 AND NR_DESPESA = ?"_s, {r.NR_DESPESA}),
                 u"199.50"_s);
    }

    // The operation "BOLETOS" pays the bill and its link for the whole expense; the
    // expense itself keeps the amount paid, as "VALOR PAGO" shows it.
    void boletosPagamTituloInteiro()
    {
        // Worth and payment are made different on purpose, 199,50 against 150,00. With equal
        // amounts the test could not tell which of them each table received.
        PedidoPagamento p = pedidoAna(true, u"DINHEIRO"_s, u"S"_s);
        // Only the operation changes; the means stays cash with automatic settlement, so all three
        // records still end up settled.
        p.operacaoFinanceira = u"BOLETOS"_s;
        p.pago = reais("150,00");
        const ResultadoPagamento r = gravarPagamento(p, sessao());
        QVERIFY(!r.aviso);
        QVERIFY(r.NR_DUPLICATA);
        QCOMPARE(estados(u"FIN_DESPESA"_s, u"NR_DESPESA"_s, r.NR_DESPESA), u"F/F/F/150.00"_s);
        QCOMPARE(estados(u"FIN_DESPESA_DUPLICATA"_s, u"NR_DUPLICATA"_s, *r.NR_DUPLICATA), u"F/F/F/199.50"_s);
        QCOMPARE(estados(u"FIN_DESPESA_RELDEBITO"_s, u"NR_DUPLICATA"_s, *r.NR_DUPLICATA), u"F/F/-/199.50"_s);
    }

    // A database failure in a writer names that writer for the error registry, and
    // nothing of the payment stays written.
    void falhaNoEscritor_data()
    {
        // Each row names the table and event to break, then the procedure number and name the
        // failure must report. The names are compared exactly, including the blank that ends three
        // of them.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<int>("procedimento");
        QTest::addColumn<QString>("nome");
        QTest::newRow("despesa") << u"FIN_DESPESA"_s << u"INSERT"_s << 28 << u"GRAVAR_DESPESA "_s;
        QTest::newRow("duplicata") << u"FIN_DESPESA_DUPLICATA"_s << u"INSERT"_s << 38
                                   << u"GRAVAR_FIN_DESPESA_DUPLICATA "_s;
        QTest::newRow("vinculo") << u"FIN_DESPESA_RELDEBITO"_s << u"INSERT"_s << 32
                                 << u"GRAVAR_FIN_DESPESA_RELDEBITO "_s;
        // The commissions already exist when the payment is saved and are closed by an UPDATE, so
        // this trigger has to stand on that event, unlike the INSERT of the other rows.
        QTest::newRow("comissoes") << u"FIN_COMISSAO"_s << u"UPDATE"_s << 29 << u"GRAVAR_COMISSAO"_s;
        QTest::newRow("recibo") << u"IMPRDESPESA"_s << u"INSERT"_s << 43 << u"GRAVAR_PENDENCIA"_s;
    }
    void falhaNoEscritor()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        QFETCH(int, procedimento);
        QFETCH(QString, nome);
        // The trigger is created and dropped over connections opened here, apart from the
        // transaction that the save runs.
        const auto executar = [](const QString &sql) {
            db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            c.executar(sql);
        };
        // SQLSTATE 45000 is the general state for errors raised by SQL code. Being raised before
        // the row is written, it makes the chosen statement fail as a database error would, with a
        // message the test can recognise.
        executar(u"CREATE TRIGGER tst_falha_escritor BEFORE %1 ON %2 FOR EACH ROW "
                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s.arg(evento, tabela));
        // The outcome is only recorded inside the try block and checked later. A check that failed
        // in there would return before the trigger is dropped, and the following tests would then
        // fail on it as well.
        std::optional<db::FalhaDoPasso> falha;
        bool outra = false;
        try {
            gravarPagamento(pedidoAna(true, u"DINHEIRO"_s, u"S"_s), sessao());
        } catch (const db::FalhaDoPasso &f) {
            falha = f;
        } catch (const db::ErroBanco &) {
            // A plain database error means that the failure came out without the name of its
            // writer, which is a failed test and not an accepted alternative.
            outra = true;
        }
        executar(u"DROP TRIGGER tst_falha_escritor"_s);
        QVERIFY(!outra);
        QVERIFY(falha);
        // The form number is the same for all five writers; the procedure number and name tell
        // them apart.
        QCOMPARE(falha->formulario, 246);
        QCOMPARE(falha->procedimento, procedimento);
        QCOMPARE(falha->nome, nome);
        QVERIFY(falha->mensagem().contains(u"falha de teste"_s));
        // Whatever was inserted before the failing writer has to be rolled back with it, so the
        // tables must be empty whichever row is running.
        for (const char *t : {"FIN_DESPESA", "FIN_DESPESA_DUPLICATA", "FIN_DESPESA_RELDEBITO", "IMPRDESPESA"})
            QCOMPARE(v(u"SELECT COUNT(*) FROM "_s + QString::fromLatin1(t)), u"0"_s);
        // Commission 3 was already L in the prepared data. The other three must still be E, which
        // shows that a closing done before the failure was undone too.
        QCOMPARE(v(u"SELECT GROUP_CONCAT(SIT_COMISSAO ORDER BY ID_COMISSAO) FROM FIN_COMISSAO"_s), u"E,E,L,E"_s);
    }

    // The observation as typed: blanks alone reach the bill only; a text keeps its
    // blanks on both. Under "COMISSAO" the bill still takes the document typed.
    void observacaoEDocumento_data()
    {
        // The expected texts put brackets around the stored observation so that its blanks can be
        // seen and counted. A bare "-" means that the column is NULL.
        QTest::addColumn<QString>("obs");
        QTest::addColumn<QString>("despesa");
        QTest::addColumn<QString>("duplicata");
        QTest::newRow("so brancos") << u"   "_s << u"-"_s << u"[   ]"_s;
        QTest::newRow("texto com brancos") << u" PAGO EM MAOS "_s << u"[ PAGO EM MAOS ]"_s << u"[ PAGO EM MAOS ]"_s;
        QTest::newRow("vazia") << QString() << u"-"_s << u"-"_s;
    }
    void observacaoEDocumento()
    {
        QFETCH(QString, obs);
        QFETCH(QString, despesa);
        QFETCH(QString, duplicata);
        PedidoPagamento p = pedidoAna(true, u"DINHEIRO"_s, u"S"_s);
        p.observacao = obs;
        p.documento = u"RECIBO"_s;
        p.nrDocumento = u"77"_s;
        const ResultadoPagamento r = gravarPagamento(p, sessao());
        QVERIFY(!r.aviso);
        QVERIFY(r.NR_DUPLICATA);
        // CONCAT gives NULL when an argument is NULL, so IFNULL turns only a missing observation
        // into "-". An empty text stored in the column would read "[]" and fail.
        QCOMPARE(v(u"SELECT IFNULL(CONCAT('[', observacao, ']'), '-') FROM FIN_DESPESA WHERE NR_DESPESA = ?"_s,
                   {r.NR_DESPESA}),
                 despesa);
        // The document name and number arrive as typed, and the document date is "-" because the
        // request sets none. The next query shows that the same two fields stay empty on the
        // expense.
        QCOMPARE(v(u"SELECT CONCAT_WS('|', IFNULL(CONCAT('[', OBSERVACAO, ']'), '-'), DOCUMENTO, NR_CONS, "
                   "IFNULL(DT_NFCONS, '-')) FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = ?"_s,
                   {*r.NR_DUPLICATA}),
                 duplicata + u"|RECIBO|77|-"_s);
        QCOMPARE(v(u"SELECT CONCAT_WS('|', IFNULL(DOCUMENTO, '-'), IFNULL(NR_CONS, '-')) FROM FIN_DESPESA "
                   "WHERE NR_DESPESA = ?"_s,
                   {r.NR_DESPESA}),
                 u"-|-"_s);
    }

    // Paid later, the bill names no account: the account frame is hidden under "NÃO
    // PAGAR AGORA", so an account left in it was chosen for a payment not made.
    void pagoDepoisSemConta_data()
    {
        // Both means create a bill although payment is for later, so there is a row in which the
        // account columns can be checked.
        QTest::addColumn<QString>("meio");
        QTest::newRow("debito automatico") << u"DEBITO AUTOMATICO"_s;
        QTest::newRow("fatura") << u"FATURA"_s;
    }
    void pagoDepoisSemConta()
    {
        QFETCH(QString, meio);
        // The request still carries the bank account, the bank name and cheque 850101, so the save
        // itself has to leave them out. If no bill were written the query would read "NULL" and
        // not the four dashes.
        const ResultadoPagamento r = gravarPagamento(pedidoAna(false, meio, u"N"_s), sessao());
        QVERIFY(!r.aviso);
        QCOMPARE(v(u"SELECT CONCAT_WS('|', IFNULL(NR_CONTA, '-'), IFNULL(FANTASIA_BANCO, '-'), IFNULL(NR_CHQ, '-'), "
                   "IFNULL(CARTAO_CREDITO, '-')) FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = ?"_s,
                   {r.NR_DESPESA}),
                 u"-|-|-|-"_s);
    }

    // 150,00 + 49,50 in cash, 200,00 handed, 0,50 given back: 199,50 paid; the receipt
    // stages the expense value with the employee's CPF.
    void casoTrabalhado()
    {
        const Dinheiro despesa = reais("150,00") + reais("49,50");
        const Dinheiro devido = reais("200,00") - despesa;
        QCOMPARE(devido, reais("0,50"));
        // The amount paid is the expense plus the change due less the change given back: 199,50 +
        // 0,50 - 0,50 = 199,50. The change is exact, so the limit does not come into play.
        const Troco t = calcularPago(despesa, reais("0,50"), devido, trocoMaximo());
        QVERIFY(t.aceito);
        QCOMPARE(t.pago, reais("199,50"));
        PedidoPagamento p = pedidoAna(true, u"DINHEIRO"_s, u"S"_s);
        // The calculated amount goes into the save, which ties the change calculation to the vPAGO
        // that is stored.
        p.pago = t.pago;
        const ResultadoPagamento r = gravarPagamento(p, sessao());
        QCOMPARE(v(u"SELECT CONCAT_WS('|', vDESPESA, vPAGO, DT_PAGO) FROM FIN_DESPESA WHERE NR_DESPESA = ?"_s,
                   {r.NR_DESPESA}),
                 u"199.50|199.50|2024-06-10"_s);
        QCOMPARE(v(u"SELECT CONCAT_WS('|', NR_CONTA, vDUPLICATA) FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = ?"_s,
                   {*r.NR_DUPLICATA}),
                 u"CAIXA 01|199.50"_s);
        // The session above used workstation 5, so its receipt is read back under that number. The
        // CPF is not part of the request; it is the one stored for employee 71.
        const std::optional<Recibo> recibo = reciboDaEstacao(5);
        QVERIFY(recibo);
        QCOMPARE(recibo->NR_DESPESA, r.NR_DESPESA);
        QCOMPARE(recibo->funcionario, u"ANA VENDEDORA"_s);
        QCOMPARE(recibo->cpf, u"123.456.789-09"_s);
        QCOMPARE(recibo->valor, reais("199,50"));
    }

    // The receipt page: the company, the expense, the employee with the CPF, the value.
    void paginaDoRecibo()
    {
        // This writer keeps the print operations in memory, so the page can be checked without a
        // printer.
        impressao::EscritorGravador e;
        escreverRecibo(e, Recibo{42, u"ANA VENDEDORA"_s, u"123.456.789-09"_s, reais("199,50"), u"EMPRESA DEMO"_s});
        QStringList textos;
        for (const auto &o : e.textos())
            textos << o.texto;
        // The texts are looked up whole and in any order, so the layout may move but the wording
        // may not. On failure the message names the text that is missing.
        for (const QString &t : {u"RECIBO DE COMISSÃO"_s, u"EMPRESA DEMO"_s, u"DESPESA NR.: 42"_s,
                                 u"FUNCIONARIO: ANA VENDEDORA"_s, u"CPF: 123.456.789-09"_s, u"VALOR R$: 199,50"_s})
            QVERIFY2(textos.contains(t), qPrintable(t));
        // The end of the document has to be the last operation recorded, so nothing is drawn after
        // it.
        QCOMPARE(e.operacoes().back().tipo, impressao::EscritorGravador::Operacao::Tipo::FimDocumento);
    }

    // A shortfall up to the limit is accepted, beyond it refused.
    void limiteDoTroco_data()
    {
        QTest::addColumn<QString>("devolvido");
        QTest::addColumn<QString>("pago");
        QTest::addColumn<bool>("aceito");
        // In all rows the expense is 95,00 and the change due 5,00. Giving back 5,05 leaves 94,95
        // paid, short by 0,05 and just accepted; 5,10 leaves 94,90, short by 0,10 and refused.
        // Giving back too little is accepted, as the limit bounds only a shortfall.
        QTest::newRow("troco exato") << u"5,00"_s << u"95,00"_s << true;
        QTest::newRow("cinco centavos a mais: no limite") << u"5,05"_s << u"94,95"_s << true;
        QTest::newRow("dez centavos a mais: recusado") << u"5,10"_s << u"94,90"_s << false;
        QTest::newRow("troco a menos") << u"4,90"_s << u"95,10"_s << true;
    }
    void limiteDoTroco()
    {
        QFETCH(QString, devolvido);
        QFETCH(QString, pago);
        QFETCH(bool, aceito);
        // The limit is read from the parameter table, where the preparation sets 0.05. Checking it
        // first makes a changed parameter fail here instead of in the cases that depend on it.
        QCOMPARE(trocoMaximo(), reais("0,05"));
        const Troco t = calcularPago(reais("95,00"), *Dinheiro::doBrasil(devolvido), reais("5,00"), trocoMaximo());
        // The amount paid is calculated for a refused case as well: 5,10 given back still reports
        // 94,90, with aceito false.
        QCOMPARE(t.pago, *Dinheiro::doBrasil(pago));
        QCOMPARE(t.aceito, aceito);
    }

    // A commission no longer emitted refuses the whole save, naming it; nothing is written.
    void comissaoJaPagaRecusada()
    {
        PedidoPagamento p = pedidoAna(true, u"DINHEIRO"_s, u"S"_s);
        // Commission 1 is emitted and commission 3 is already closed. Their sum, 160,00, does not
        // match the 199,50 requested either, so the expected text also shows that the state is
        // judged before the sum.
        p.comissoes = {1, 3};
        const ResultadoPagamento r = gravarPagamento(p, sessao());
        QVERIFY(r.aviso);
        QCOMPARE(r.aviso->texto, u"A COMISSÃO PDV 503 JA FOI PAGA OU NÃO ESTA MAIS EMITIDA. NADA FOI GRAVADO."_s);
        for (const char *t : {"FIN_DESPESA", "FIN_DESPESA_DUPLICATA", "FIN_DESPESA_RELDEBITO", "IMPRDESPESA"})
            QCOMPARE(v(u"SELECT COUNT(*) FROM "_s + QString::fromLatin1(t)), u"0"_s);
        // The commission that could have been paid has to stay emitted; a refusal does not close
        // part of the list.
        QCOMPARE(v(u"SELECT SIT_COMISSAO FROM FIN_COMISSAO WHERE ID_COMISSAO = 1"_s), u"E"_s);
    }

    // The expense is worth the ticked commissions as the save finds them under its
    // lock: a value other than their sum is refused, naming both, and writes nothing.
    void somaDasComissoes_data()
    {
        QTest::addColumn<QList<int>>("comissoes");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("total"); // vTotComissao of commission 2; empty: NULL
        QTest::addColumn<QString>("recusa");
        const QString fim = u". SELECIONE AS COMISSÕES NOVAMENTE. NADA FOI GRAVADO."_s;
        QTest::newRow("a soma") << QList<int>{1, 2} << u"199,50"_s << u"49.50"_s << QString();
        QTest::newRow("uma so") << QList<int>{2} << u"49,50"_s << u"49.50"_s << QString();
        QTest::newRow("valor a menos") << QList<int>{1, 2} << u"150,00"_s << u"49.50"_s
                                       << u"AS COMISSÕES SELECIONADAS SOMAM AGORA 199,50 E NÃO 150,00"_s + fim;
        // One centavo is enough for a refusal: the sum is compared exactly, with no tolerance like
        // the one for change.
        QTest::newRow("valor a mais por um centavo")
            << QList<int>{1, 2} << u"199,51"_s << u"49.50"_s
            << u"AS COMISSÕES SELECIONADAS SOMAM AGORA 199,50 E NÃO 199,51"_s + fim;
        // The requested value was right when listed, but commission 2 is now worth 60,00, so the
        // sum is 150,00 + 60,00 = 210,00.
        QTest::newRow("total mudado") << QList<int>{1, 2} << u"199,50"_s << u"60.00"_s
                                      << u"AS COMISSÕES SELECIONADAS SOMAM AGORA 210,00 E NÃO 199,50"_s + fim;
        // With commission 2 at NULL the sum is 150,00 + 0 = 150,00, so a request of 150,00 is
        // accepted and both commissions are closed.
        QTest::newRow("total vazio conta zero") << QList<int>{1, 2} << u"150,00"_s << QString() << QString();
        // An empty list is not a special case: it adds up to 0,00 and is refused by the same
        // comparison.
        QTest::newRow("nenhuma comissao") << QList<int>{} << u"199,50"_s << u"49.50"_s
                                          << u"AS COMISSÕES SELECIONADAS SOMAM AGORA 0,00 E NÃO 199,50"_s + fim;
    }
    void somaDasComissoes()
    {
        QFETCH(QList<int>, comissoes);
        QFETCH(QString, valor);
        QFETCH(QString, total);
        QFETCH(QString, recusa);
        // The total is changed after the preparation and before the save, as another module could
        // do between the listing and the payment.
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, total.isEmpty() ? u"UPDATE FIN_COMISSAO SET vTotComissao = NULL WHERE ID_COMISSAO = 2"_s
                                           : u"UPDATE FIN_COMISSAO SET vTotComissao = "_s + total
                                                 + u" WHERE ID_COMISSAO = 2"_s);
        PedidoPagamento p = pedidoAna(true, u"DINHEIRO"_s, u"S"_s);
        p.comissoes.assign(comissoes.begin(), comissoes.end());
        // Worth and payment move together, so the refusals below come from the sum of the
        // commissions and not from a partial payment.
        p.valor = p.pago = *Dinheiro::doBrasil(valor);
        const ResultadoPagamento r = gravarPagamento(p, sessao());
        if (!recusa.isEmpty()) {
            QVERIFY(r.aviso);
            QCOMPARE(r.aviso->texto, recusa);
            for (const char *t : {"FIN_DESPESA", "FIN_DESPESA_DUPLICATA", "FIN_DESPESA_RELDEBITO", "IMPRDESPESA"})
                QCOMPARE(v(u"SELECT COUNT(*) FROM "_s + QString::fromLatin1(t)), u"0"_s);
            // Commission 3 is L from the start but has no expense number. Asking for both
            // conditions leaves it out and counts only commissions closed by a payment.
            QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_COMISSAO WHERE SIT_COMISSAO = 'L' AND NR_DESPESA IS NOT NULL"_s),
                     u"0"_s);
            return;
        }
        QVERIFY(!r.aviso);
        // The database form has a decimal point, so 199,50 is compared as 199.50. The default
        // currency's quotation is 1.0000, which makes the value in that currency equal to the
        // expense value.
        const QString banco = p.valor.paraBanco();
        QCOMPARE(v(u"SELECT CONCAT_WS('|', vDESPESA, vDESPESAMO) FROM FIN_DESPESA WHERE NR_DESPESA = ?"_s,
                   {r.NR_DESPESA}),
                 banco + u'|' + banco);
        QCOMPARE(v(u"SELECT vDUPLICATA FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = ?"_s, {*r.NR_DUPLICATA}), banco);
        QCOMPARE(v(u"SELECT VLDUPLICATA FROM IMPRDESPESA WHERE NR_DESPESA = ?"_s, {r.NR_DESPESA}), banco);
        // The commission whose total is NULL is counted too: it adds nothing to the sum but is
        // still closed with the expense.
        QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_COMISSAO WHERE SIT_COMISSAO = 'L' AND NR_DESPESA = ?"_s, {r.NR_DESPESA}),
                 QString::number(comissoes.size()));
    }

    // The commissions are locked and added up by one statement, and closed by
    // another: paying two sends what paying one sends.
    void comandosDoPagamento()
    {
        // Returns how many commands the save sends to the database. The check sits in an inner
        // lambda without a result because QVERIFY leaves by a bare return, which a function
        // returning the count could not contain.
        const auto pagar = [](std::vector<qint32> ids, const QString &valor) {
            PedidoPagamento p = pedidoAna(true, u"DINHEIRO"_s, u"S"_s);
            p.comissoes = std::move(ids);
            p.valor = p.pago = *Dinheiro::doBrasil(valor);
            return teste::comandosEm(u"ARVENTIS"_s, [&] { QVERIFY(!gravarPagamento(p, sessao()).aviso); });
        };
        const qint64 uma = pagar({2}, u"49,50"_s);
        // The first payment closed commission 2, so without a new preparation the second one would
        // be refused.
        teste::comissao::preparar();
        const qint64 duas = pagar({1, 2}, u"199,50"_s);
        // Guards the comparison that follows: two counts of zero would be equal and prove nothing.
        QVERIFY(uma > 0);
        // A loop with a statement for each commission would make the second count larger than the
        // first.
        QCOMPARE(duas, uma);
        QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_COMISSAO WHERE SIT_COMISSAO = 'L' AND NR_DESPESA IS NOT NULL"_s), u"2"_s);
    }

    // Each workstation keeps its own receipt row.
    void recibosPorEstacao()
    {
        PedidoPagamento a = pedidoAna(false, u"FATURA"_s, u"N"_s);
        a.comissoes = {1};
        // Only the worth has to match the single commission. The amount paid keeps its default of
        // 199,50, as nothing is paid now.
        a.valor = reais("150,00");
        PedidoPagamento b = pedidoAna(false, u"FATURA"_s, u"N"_s);
        b.comissoes = {2};
        b.valor = reais("49,50");
        const ResultadoPagamento ra = gravarPagamento(a, sessao(11));
        const ResultadoPagamento rb = gravarPagamento(b, sessao(12));
        // Both receipts are read after both saves, so a second save that overwrote the first
        // workstation's row would be noticed here.
        QCOMPARE(reciboDaEstacao(11)->NR_DESPESA, ra.NR_DESPESA);
        QCOMPARE(reciboDaEstacao(12)->NR_DESPESA, rb.NR_DESPESA);
        QCOMPARE(reciboDaEstacao(12)->valor, reais("49,50"));
        QCOMPARE(v(u"SELECT COUNT(*) FROM IMPRDESPESA"_s), u"2"_s);
        // A second receipt of one workstation replaces only its own row.
        PedidoPagamento c = pedidoAna(false, u"FATURA"_s, u"N"_s);
        c.razaoSocial = u"BETO TECNICO"_s;
        c.CRS = 72;
        c.comissoes = {4};
        c.valor = reais("80,00");
        // Workstation 11 saves again, for another employee. Its receipt must now show the new
        // expense, and the count must stay at two because the old row is replaced and not added
        // to.
        const ResultadoPagamento rc = gravarPagamento(c, sessao(11));
        QCOMPARE(reciboDaEstacao(11)->NR_DESPESA, rc.NR_DESPESA);
        QCOMPARE(v(u"SELECT COUNT(*) FROM IMPRDESPESA"_s), u"2"_s);
    }

    // The deletion marks expense, bill and link "X" and reopens the commissions; a paid
    // expense is refused, and so is its alteration.
    void exclusao()
    {
        // An expense for later payment is used because it has an open bill and link, so the
        // deletion has all three records to mark.
        const ResultadoPagamento aberta = gravarPagamento(pedidoAna(false, u"FATURA"_s, u"N"_s), sessao());
        QVERIFY(excluirDespesa(aberta.NR_DESPESA).ok);
        // Only the first character, SIT_REG, is compared; the deletion's effect on the other
        // states is not part of this check.
        QCOMPARE(estados(u"FIN_DESPESA"_s, u"NR_DESPESA"_s, aberta.NR_DESPESA).left(1), u"X"_s);
        QCOMPARE(v(u"SELECT SIT_REG FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = ?"_s, {*aberta.NR_DUPLICATA}),
                 u"X"_s);
        QCOMPARE(v(u"SELECT SIT_REG FROM FIN_DESPESA_RELDEBITO WHERE NR_DESPESA = ?"_s, {aberta.NR_DESPESA}), u"X"_s);
        // "EEN" reads emitted, live record, no expense number. The N replaces NULL, since CONCAT
        // would otherwise give NULL and GROUP_CONCAT would drop the commission from the list.
        QCOMPARE(v(u"SELECT GROUP_CONCAT(CONCAT(SIT_COMISSAO, SIT_REG, IFNULL(NR_DESPESA, 'N')) ORDER BY ID_COMISSAO) "
                   "FROM FIN_COMISSAO WHERE ID_COMISSAO IN (1, 2)"_s),
                 u"EEN,EEN"_s);

        // Pays the same two commissions again, which works only because the deletion really
        // reopened them.
        const ResultadoPagamento paga = gravarPagamento(pedidoAna(true, u"DINHEIRO"_s, u"S"_s), sessao());
        const db::Verificacao recusa = excluirDespesa(paga.NR_DESPESA);
        QVERIFY(!recusa.ok);
        QCOMPARE(recusa.aviso->texto, u"ESTA DESPESA NÃO PODE SER EXCLUIDA ,POIS JA FOI EFETUADO O PAGAMENTO DA "
                                      "MESMA,FAVOR EXCLUIR O PAGAMENTO E DEPOIS EXCLUIR A DESPESA"_s);
        // The refusal must leave no trace: the expense stays settled, and the next query finds
        // both commissions still closed and tied to it.
        QCOMPARE(v(u"SELECT SIT_REG FROM FIN_DESPESA WHERE NR_DESPESA = ?"_s, {paga.NR_DESPESA}), u"F"_s);
        QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_COMISSAO WHERE SIT_COMISSAO = 'L' AND NR_DESPESA = ?"_s,
                   {paga.NR_DESPESA}),
                 u"2"_s);

        // An alteration goes through the same save, told apart by the flag and the expense number.
        // The session date and the amounts are ordinary ones, so the paid state is what gets it
        // refused.
        PedidoPagamento alteracao = pedidoAna(false, u"FATURA"_s, u"N"_s);
        alteracao.alterar = true;
        alteracao.NR_DESPESA = paga.NR_DESPESA;
        alteracao.tipoLista = u"BOLETOS"_s;
        const ResultadoPagamento r = gravarPagamento(alteracao, sessao());
        QVERIFY(r.aviso);
        QVERIFY(r.aviso->texto.startsWith(u"ESTA DESPESA NÃO PODE SER ALTERADA"_s));
    }

    // An expense deleted by one workstation while another has it on screen: the
    // number finds nothing, the alteration and a second deletion are refused, and
    // the deletion stays whole, the commissions open.
    void excluidaPorOutraEstacao()
    {
        const ResultadoPagamento aberta = gravarPagamento(pedidoAna(false, u"FATURA"_s, u"N"_s), sessao());
        QVERIFY(aberta.NR_DUPLICATA);
        // The expense can be read before the deletion and not after it, although its row stays in
        // the table marked X.
        QVERIFY(lancamentos::lerDespesa(aberta.NR_DESPESA));
        QVERIFY(excluirDespesa(aberta.NR_DESPESA).ok);
        QVERIFY(!lancamentos::lerDespesa(aberta.NR_DESPESA));

        PedidoPagamento alteracao = pedidoAna(false, u"FATURA"_s, u"N"_s);
        alteracao.alterar = true;
        alteracao.NR_DESPESA = aberta.NR_DESPESA;
        alteracao.tipoLista = u"BOLETOS"_s;
        // The alteration comes from workstation 6, which still holds the old request. The save
        // therefore has to look at the stored state and not rely on what was on screen.
        const ResultadoPagamento r = gravarPagamento(alteracao, sessao(6));
        QVERIFY(r.aviso);
        // The text is taken from the shared notice, so this checks that the right refusal is used
        // and leaves its wording to one place.
        QCOMPARE(r.aviso->texto, db::avisoRegistroExcluido().texto);
        const db::Verificacao outra = excluirDespesa(aberta.NR_DESPESA);
        QVERIFY(!outra.ok);
        QCOMPARE(outra.aviso->texto, db::avisoRegistroExcluido().texto);

        // The join goes from the expense through the link to the bill and puts the three SIT_REG
        // values before the amount. "XXX199.50" means that all three are still deleted and the
        // refused alteration did not touch the value.
        QCOMPARE(v(u"SELECT CONCAT(d.SIT_REG, b.SIT_REG, l.SIT_REG, d.vDESPESA) FROM FIN_DESPESA d JOIN "
                   "FIN_DESPESA_RELDEBITO l ON l.NR_DESPESA = d.NR_DESPESA JOIN FIN_DESPESA_DUPLICATA b ON "
                   "b.NR_DUPLICATA = l.NR_DUPLICATA WHERE d.NR_DESPESA = ?"_s,
                   {aberta.NR_DESPESA}),
                 u"XXX199.50"_s);
        // The refused alteration must not have closed the commissions again, nor given them the
        // deleted expense's number.
        QCOMPARE(v(u"SELECT GROUP_CONCAT(CONCAT(SIT_COMISSAO, SIT_REG, IFNULL(NR_DESPESA, 'N')) ORDER BY ID_COMISSAO) "
                   "FROM FIN_COMISSAO WHERE ID_COMISSAO IN (1, 2)"_s),
                 u"EEN,EEN"_s);
    }

    // The two writers the save does not call.
    void registroDeBaixa_data()
    {
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("linha");
        // An open record stores the title value and leaves vBAIXA empty, although the test fills
        // in a settlement value. A settled record stores only the 199.00 settled and leaves the
        // name and type empty, although both are given.
        QTest::newRow("aberto") << int(lancamentos::RegistroBaixa::Estado::Aberto)
                                << u"DESPESA|7|ANA VENDEDORA|FUNCIONARIO|199.50|-|A|E"_s;
        QTest::newRow("baixado") << int(lancamentos::RegistroBaixa::Estado::Baixado)
                                 << u"DESPESA|7|-|-|-|199.00|F|F"_s;
    }
    void registroDeBaixa()
    {
        QFETCH(int, estado);
        QFETCH(QString, linha);
        lancamentos::RegistroBaixa r;
        r.titulo = 7;
        r.BAIXA = u"DESPESA"_s;
        // Selects the columns whose names begin with v. The last check confirms that VALOR_TITULO,
        // from the other naming, stays empty.
        r.colunas = lancamentos::RegistroBaixa::Colunas::v;
        // The enum travels through the data table as an int, which Qt Test can hold without
        // registering a type, and is cast back here.
        r.estado = static_cast<lancamentos::RegistroBaixa::Estado>(estado);
        if (r.estado == lancamentos::RegistroBaixa::Estado::Aberto)
            r.valorTitulo = reais("199,50");
        // Set in both states on purpose, as are the name and the type: what the row leaves out is
        // then the writer's choice and not a gap in the input.
        r.valorBaixa = reais("199,00");
        r.razaoSocial = u"ANA VENDEDORA"_s;
        r.tipoRS = u"FUNCIONARIO"_s;
        r.CRS = 71;
        r.emissao = r.vencimento = r.pagamento = kHoje;
        db::executarEmTransacao(u"ARVENTIS"_s, [&](db::Conexao &c) { lancamentos::GRAVAR_RELBAIXA(c, r); });
        QCOMPARE(v(u"SELECT CONCAT_WS('|', BAIXA, NR_DUPLICATA, IFNULL(RAZAO_SOCIAL, '-'), IFNULL(TIPO_RS, '-'), "
                   "IFNULL(vTITULO, '-'), IFNULL(vBAIXA, '-'), SIT_TITULO, SIT_REG) FROM fin_conta_opcx_baixa"_s),
                 linha);
        QCOMPARE(v(u"SELECT COUNT(*) FROM fin_conta_opcx_baixa WHERE VALOR_TITULO IS NOT NULL"_s), u"0"_s);
    }

    void debitoAutomatico_data()
    {
        QTest::addColumn<QDate>("pagamento");
        QTest::addColumn<bool>("gravado");
        // The reference day itself counts as due: a payment on 9 June against 10 June writes
        // nothing, while the 10th and the 20th each write a row.
        QTest::newRow("antes da referencia") << QDate(2024, 6, 9) << false;
        QTest::newRow("na referencia") << kHoje << true;
        QTest::newRow("depois") << QDate(2024, 6, 20) << true;
    }
    void debitoAutomatico()
    {
        QFETCH(QDate, pagamento);
        QFETCH(bool, gravado);
        // The two dates stand side by side, the payment first and the reference second. Swapped,
        // they would still compile but turn the rows before and after the reference around.
        DebitoAutomatico d{u"BB 12345-6"_s, u"ANA VENDEDORA"_s, u"BANCO DO BRASIL"_s, pagamento, kHoje,
                           reais("199,50"), 7};
        bool escrito = false;
        db::executarEmTransacao(u"ARVENTIS"_s, [&](db::Conexao &c) { escrito = GRAVAR_DEBITOAUTO(c, d); });
        // The returned flag and the table are checked separately, so a writer that reports a row
        // without storing it fails, and so does the reverse.
        QCOMPARE(escrito, gravado);
        QCOMPARE(v(u"SELECT CONCAT_WS('|', Conta_Corrente, DT_DEBITO, vSAQUE, Nr_Duplicata, SIT_REG) FROM DEBITOAUTO"_s),
                 gravado ? u"BB 12345-6|"_s + pagamento.toString(Qt::ISODate) + u"|199.50|7|E"_s : u"NULL"_s);
    }

    // Another process (the module that keeps the commissions) changes the total of
    // Ana's second commission and holds it locked while this workstation saves the
    // 199,50 it listed: the save waits for the lock, adds the commissions up again
    // under it, and refuses with the new sum; nothing is written, nothing closed.
    void comissaoMudadaDuranteOPagamento()
    {
        QVERIFY2(QFile::exists(programaTrabalhador()), qPrintable(programaTrabalhador()));
        QProcess outro;
        // The worker sets commission 2 to 60.00 and keeps its transaction open for 1500 ms after
        // announcing the lock.
        outro.start(programaTrabalhador(), {u"alterar"_s, u"2"_s, u"60.00"_s, u"1500"_s});
        QVERIFY(outro.waitForStarted(30000));
        QByteArray linha;
        // The save must not start before the row is locked, or it could find the old total and
        // succeed. Output may arrive in pieces, so it is collected up to the line end; the loop
        // also stops when the wait fails, and the comparison below then reports what was received.
        while (!linha.contains('\n') && outro.waitForReadyRead(30000))
            linha += outro.readAllStandardOutput();
        QCOMPARE(linha.trimmed(), QByteArray("TRAVADA"));
        // Requests 199,50, the sum before the change. The worker still holds commission 2, so this
        // call has to wait for its commit and then finds 150,00 + 60,00 = 210,00.
        const ResultadoPagamento r = gravarPagamento(pedidoAna(true, u"DINHEIRO"_s, u"S"_s), sessao());
        QVERIFY(outro.waitForFinished(60000));
        // Exit code 0 means that the worker committed. Otherwise the old total would still hold
        // and the refusal would prove nothing.
        QCOMPARE(outro.exitCode(), 0);
        QVERIFY(r.aviso);
        QCOMPARE(r.aviso->texto, u"AS COMISSÕES SELECIONADAS SOMAM AGORA 210,00 E NÃO 199,50. SELECIONE AS "
                                 "COMISSÕES NOVAMENTE. NADA FOI GRAVADO."_s);
        QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"0"_s);
        // The other module's new total is kept and both commissions stay emitted, so they can be
        // listed and paid again at 210,00.
        QCOMPARE(v(u"SELECT GROUP_CONCAT(CONCAT(SIT_COMISSAO, vTotComissao) ORDER BY ID_COMISSAO) FROM FIN_COMISSAO "
                   "WHERE ID_COMISSAO IN (1, 2)"_s),
                 u"E150.00,E60.00"_s);
    }

    // Two workstations, each a process with its own connection, pay Ana's commissions
    // at the same moment: one expense, the commissions closed once.
    void duasEstacoes()
    {
        QVERIFY2(QFile::exists(programaTrabalhador()), qPrintable(programaTrabalhador()));
        // The start lies 1500 ms ahead so that both processes are running and sleeping before it
        // arrives; each works out its own wait from this same moment.
        const qint64 inicio = QDateTime::currentMSecsSinceEpoch() + 1500;
        // A QProcess can be neither copied nor moved, so the vector holds pointers.
        std::vector<std::unique_ptr<QProcess>> estacoes;
        for (int i = 0; i < 2; ++i) {
            auto proc = std::make_unique<QProcess>();
            // The workstations are 21 and 22. Only these numbers differ; both workers ask for
            // commissions 1 and 2 at 199,50.
            proc->start(programaTrabalhador(), {QString::number(21 + i), QString::number(inicio)});
            estacoes.push_back(std::move(proc));
        }
        int pagos = 0;
        QStringList avisos;
        for (auto &proc : estacoes) {
            QVERIFY(proc->waitForFinished(60000));
            // A refused payment also exits with 0; code 1 is kept for exceptions. A worker that
            // ended in a database error therefore fails the test instead of passing as the one
            // refused.
            QCOMPARE(proc->exitCode(), 0);
            const QString saida = QString::fromUtf8(proc->readAllStandardOutput()).trimmed();
            // A worker prints the expense number, a bar and the refusal text, with the number 0
            // when refused. The second call takes everything after the first bar, so a bar in the
            // text would not cut it.
            if (saida.section(u'|', 0, 0).toInt() > 0)
                ++pagos;
            else
                avisos << saida.section(u'|', 1);
        }
        QCOMPARE(pagos, 1);
        // Either process may win, so the test does not say which. The loser is refused over
        // commission 1, whose sale number is 501, because it finds it closed once it can read it.
        QCOMPARE(avisos, QStringList{u"A COMISSÃO PDV 501 JA FOI PAGA OU NÃO ESTA MAIS EMITIDA. NADA FOI GRAVADO."_s});
        // The counts in the tables confirm what the processes printed: the refused workstation
        // left neither an expense nor a bill behind.
        QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"1"_s);
        QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_DESPESA_DUPLICATA"_s), u"1"_s);
        QCOMPARE(v(u"SELECT COUNT(DISTINCT NR_DESPESA) FROM FIN_COMISSAO WHERE ID_COMISSAO IN (1, 2)"_s), u"1"_s);
    }
};

ARV_TEST_MAIN(tst_ComissaoDados)
#include "tst_comissao_dados.moc"
