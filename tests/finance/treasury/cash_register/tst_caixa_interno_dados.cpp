// The operator cash register's data: the classifier and the count as tables, a
// session opened, worked and closed with no difference, a surplus and a shortage
// (every row written and the account's balance to the cent), a close refused when
// the session moved after the count or was closed already, the tickets reset only
// when no other session is open, one row per movement in the sums, and the pick-up
// of the older cash box.
#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include "fixture_caixa.h"

#include "core/db/falha_passo.h"
#include "core/db/relogio.h"
#include "core/text/datas.h"
#include "finance/ledger/caixa_central_dados.h"
#include "finance/treasury/cash_register/caixa_interno_dados.h"

#include <QScopeGuard>

#include <chrono>
#include <optional>
#include <thread>

using namespace arv;
using namespace arv::tesouraria;
using texto::Dinheiro;

// These let QTest's data tables carry the two types in the classifier test. The macro specialises
// a Qt template, so it must stand at global scope and before the first use.
Q_DECLARE_METATYPE(std::optional<qint32>)
Q_DECLARE_METATYPE(arv::tesouraria::Especie)

using teste::caixa::kConta;
using teste::caixa::rodar;
using teste::caixa::saldoConta;
using teste::caixa::sessao;

namespace {

// The register most tests open. The fixture creates it free under the number '001', and the
// clean-up before each test frees it again.
constexpr qint32 kCaixa = 1;

// Gives queries without placeholders a default for the parameters. The result is text as the
// database formats it, which is why amounts are compared as "455.00" while the Dinheiro values are
// written "455,00".
QString valor(const QString &sql, const db::Parametros &p = {})
{
    return teste::valor(sql, p);
}

// Takes the parsed value without testing it, so it is meant for literals in the Brazilian form
// with a decimal comma, such as "20,50".
Dinheiro reais(const char *texto)
{
    return *Dinheiro::doBrasil(QString::fromLatin1(texto));
}

// Returns the new session's number, or 0 when the opening is refused. The refusal is logged and
// does not fail the test here, so the caller decides. The printed number is "00" plus the id,
// which fits ids of one digit. The session is Maria's even when another account is given.
qint32 abrir(const PorEspecie &abertura = {}, qint32 idCaixa = kCaixa, qint32 conta = kConta)
{
    PedidoAbertura p;
    p.cCTA = conta;
    p.IDcaixa = idCaixa;
    p.NR_CXA = QStringLiteral("00%1").arg(idCaixa);
    p.abertura = abertura;
    const db::ComAviso<qint32> r = abrirCaixa(p, sessao());
    if (r.aviso)
        qWarning("%s", qPrintable(r.aviso->texto));
    return r.valor;
}

// Records money coming into Maria's account in the given session. A failed QVERIFY2 marks the test
// as failed but returns from this helper alone, so the calling test goes on to its next line.
void entrar(qint32 nrOpcx, Especie e, const char *quanto)
{
    PedidoEntrada p;
    p.NR_OPCX = nrOpcx;
    p.cCTA = kConta;
    p.contaInterna = QStringLiteral("CAIXA LOJA");
    p.especie = e;
    p.valor = reais(quanto);
    const db::ComAviso<qint32> r = lancarEntrada(p, sessao());
    QVERIFY2(!r.aviso, r.aviso ? qPrintable(r.aviso->texto) : "");
}

// A pick-up of cash is asked for by amount; cheques are picked up by their lines, as
// sangriaDoCaixaAntigo does. The vault name has to be that of the fixture's vault, since an
// unknown one is refused.
void retirarDinheiro(qint32 nrOpcx, const char *quanto)
{
    PedidoSangria p;
    p.NR_OPCX = nrOpcx;
    p.cCTA = kConta;
    p.contaInterna = QStringLiteral("CAIXA LOJA");
    p.especie = Especie::Dinheiro;
    p.valor = reais(quanto);
    p.cofre = QStringLiteral("COFRE LOJA");
    const db::ComAviso<qint32> r = confirmarSangria(p, sessao());
    QVERIFY2(!r.aviso, r.aviso ? qPrintable(r.aviso->texto) : "");
}

// Adds the opening amounts to the movements of the session. The opening is read through the
// account's open session, so the result is right while nrOpcx is the one open on kConta; after the
// close the opening would count as zero.
SaldoSessao saldoDe(qint32 nrOpcx)
{
    const std::optional<SessaoCaixa> s = sessaoAbertaDaConta(kConta);
    return somarSessao(s ? s->abertura : PorEspecie(), movimentosDaSessao(nrOpcx, kConta));
}

} // namespace

// The operators, accounts and registers are loaded once, while movements are emptied before each
// test and each data row. That is why many checks can count a whole table or read its one row
// without a WHERE clause. A test that changes anything else, such as the currency rate, has to put
// it back itself.
class tst_CaixaInternoDados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        teste::caixa::carregarCadastros();
    }

    // Qt Test calls this before each data row too, so the rows of fechamento and of the failure
    // tests do not see each other's sessions. Registers 1 and 2 become free here; register 3 keeps
    // the state that makes it unavailable.
    void init()
    {
        teste::caixa::limparMovimento();
    }

    void classificador_data()
    {
        QTest::addColumn<std::optional<qint32>>("opfi");
        QTest::addColumn<Especie>("especie");
        QTest::newRow("dinheiro") << std::optional<qint32>(14) << Especie::Dinheiro;
        QTest::newRow("cheque") << std::optional<qint32>(6) << Especie::Cheque;
        QTest::newRow("cartao credito") << std::optional<qint32>(4) << Especie::Cartao;
        QTest::newRow("cartao debito") << std::optional<qint32>(5) << Especie::Cartao;
        QTest::newRow("boleto") << std::optional<qint32>(3) << Especie::Vale;
        QTest::newRow("cortesia") << std::optional<qint32>(9) << Especie::Vale;
        QTest::newRow("vale presente") << std::optional<qint32>(20) << Especie::Vale;
        QTest::newRow("acerto") << std::optional<qint32>(1) << Especie::Vale;
        // A movement with no operation at all counts as voucher, the same kind that takes the
        // operations not recognised as cash, cheque or card.
        QTest::newRow("sem operacao") << std::optional<qint32>() << Especie::Vale;
    }
    // The second check goes from kind to operation and back to kind. The opposite round trip would
    // not hold: operations 4 and 5 both become Cartao, and operacaoDaEspecie gives a single
    // operation for it.
    void classificador()
    {
        QFETCH(std::optional<qint32>, opfi);
        QFETCH(Especie, especie);
        QCOMPARE(classificarOperacao(opfi), especie);
        // What a movement of the kind carries classifies back to the kind.
        QCOMPARE(classificarOperacao(operacaoDaEspecie(especie)), especie);
    }

    // Every amount column lists four values in the order cash, cheque, card, voucher. The
    // adjustment of a kind is counted less expected, and the difference is the sum of the four.
    void contagem_data()
    {
        QTest::addColumn<QString>("esperado"); // cash|cheque|card|voucher
        QTest::addColumn<QString>("contado");
        QTest::addColumn<QString>("acertos");
        QTest::addColumn<QString>("diferenca");
        QTest::newRow("igual") << "380,00|200,00|50,00|10,00" << "380,00|200,00|50,00|10,00"
                               << "0,00|0,00|0,00|0,00" << "0,00";
        // Counted 370 less expected 380 gives -10, so a shortage is negative and a surplus
        // positive. The close relies on this sign to choose between an expense and a receivable.
        QTest::newRow("falta dinheiro") << "380,00|0,00|0,00|0,00" << "370,00|0,00|0,00|0,00"
                                        << "-10,00|0,00|0,00|0,00" << "-10,00";
        QTest::newRow("sobra vale") << "0,00|0,00|0,00|5,00" << "0,00|0,00|0,00|55,00" << "0,00|0,00|0,00|50,00"
                                    << "50,00";
        // Cash is 10 short (90 - 100) and cheques are 10 over (110 - 100). The adjustments stay
        // visible per kind while the total is zero.
        QTest::newRow("compensam") << "100,00|100,00|0,00|0,00" << "90,00|110,00|0,00|0,00"
                                   << "-10,00|10,00|0,00|0,00" << "0,00";
        QTest::newRow("centavo") << "0,01|0,00|0,00|0,00" << "0,00|0,00|0,00|0,00" << "-0,01|0,00|0,00|0,00"
                                 << "-0,01";
        // More cash went out than came in, so -20 is expected. An empty drawer is then a surplus:
        // 0 - (-20) = 20.
        QTest::newRow("saldo negativo") << "-20,00|0,00|0,00|0,00" << "0,00|0,00|0,00|0,00"
                                        << "20,00|0,00|0,00|0,00" << "20,00";
    }
    void contagem()
    {
        QFETCH(QString, esperado);
        QFETCH(QString, contado);
        QFETCH(QString, acertos);
        QFETCH(QString, diferenca);
        // Reads one cell of the table; it needs four parseable amounts separated by bars, because
        // the parts are indexed without a check.
        const auto ler = [](const QString &t) {
            const QStringList p = t.split(u'|');
            return PorEspecie(*Dinheiro::doBrasil(p[0]), *Dinheiro::doBrasil(p[1]), *Dinheiro::doBrasil(p[2]),
                              *Dinheiro::doBrasil(p[3]));
        };
        // The order matters: expected first, counted second. Swapped, every sign in the table
        // would turn round.
        const Apuracao a{ler(esperado), ler(contado)};
        QCOMPARE(a.acertos(), ler(acertos));
        QCOMPARE(a.diferenca(), *Dinheiro::doBrasil(diferenca));
        // A compensated count is no difference: decided on the cents, never on a text.
        QCOMPARE(a.diferenca() == Dinheiro(), diferenca == u"0,00");
    }

    void contaDoOperadorCasaTipoECodigo()
    {
        // Account 7 has owner code 1 too, but is a partner's (type 7); the employee's
        // internal cash account comes before the employee's redemption account.
        const std::optional<ContaOperador> c = contaDoOperador(7);
        // Three seeded accounts carry owner code 1: 4, 5 and 7. Account 4 has the lowest number,
        // so a lookup that just took the first match would return the redemption account and fail
        // below.
        QVERIFY(c);
        QCOMPARE(c->cCTA, kConta);
        QCOMPARE(c->nomeConta, QStringLiteral("CAIXA LOJA"));
        QCOMPARE(c->tipoConta, QStringLiteral("CAIXA INTERNO"));
        QCOMPARE(c->operador, QStringLiteral("MARIA CAIXA"));
        // No user 99 is seeded, and an unknown user gives an empty result.
        QVERIFY(!contaDoOperador(99));
    }

    void abreComValoresETomaOCaixa()
    {
        // Three kinds are given and card is left at zero, so the total must be 100.00 + 20.50 +
        // 0.00 + 5.00 = 125.50.
        const qint32 nr = abrir(PorEspecie(reais("100,00"), reais("20,50"), Dinheiro(), reais("5,00")));
        QVERIFY(nr > 0);
        // The session row is open (778) and belongs to account 5 and user 7.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IDtOPCX, cCTA, CUS, SPS, SIT_REG) FROM fin_conta_opcx "
                                      "WHERE NR_OPCX = ?"),
                       {nr}),
                 QStringLiteral("1|5|7|778|E"));
        // CONCAT_WS leaves NULL values out, so a column that was not written would shorten the
        // text and fail the comparison. The two date and closing tests come out as 1: the start is
        // stamped and the closing total is still NULL.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NR_CXA, IDcaixa, ABERTURA, ABERTURADH, ABERTURACH, "
                                      "ABERTURACC, ABERTURAVALE, DT_INI IS NOT NULL, FCHTO IS NULL, SIT_REG) "
                                      "FROM FIN_CONTA_OPCX_CAIXA WHERE NR_OPCX = ?"),
                       {nr}),
                 QStringLiteral("001|1|125.50|100.00|20.50|0.00|5.00|1|1|E"));
        // Opening moves the register from free (781) to held (780), the state that later openings
        // run into.
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM FIN_CONTA_CTACXA_ARQUIVO WHERE IDcaixa = 1")),
                 QStringLiteral("780"));

        // The same session must be found through the user, with its opening amounts read back from
        // the columns checked above.
        const std::optional<SessaoCaixa> s = sessaoAbertaDoUsuario(7);
        QVERIFY(s);
        QCOMPARE(s->NR_OPCX, nr);
        QCOMPARE(s->status, QStringLiteral("CAIXA ABERTO"));
        QCOMPARE(s->NOME_CXA, QStringLiteral("CAIXA 01"));
        QCOMPARE(s->abertura.total(), reais("125,50"));

        // The account holds its open session: a second opening is refused and names it.
        PedidoAbertura p{kConta, 2, QStringLiteral("002"), {}};
        // Register 2 is free, so the account's own open session is the one reason left for
        // refusing.
        db::ComAviso<qint32> r = abrirCaixa(p, sessao());
        QCOMPARE(r.valor, 0);
        QVERIFY(r.aviso);
        QCOMPARE(r.aviso->texto,
                 QStringLiteral("A CONTA CAIXA LOJA JA ESTA COM O CAIXA 001 ABERTO POR MARIA CAIXA (NR.OPCXA %1) !")
                     .arg(nr));
        // The register is held: another operator is refused and told who holds it.
        r = abrirCaixa(PedidoAbertura{6, kCaixa, QStringLiteral("001"), {}}, sessao());
        // Account 6 has no session, so here the refusal can come from the register alone. The text
        // names the holder found in the register's open session.
        QVERIFY(r.aviso);
        QCOMPARE(r.aviso->texto, QStringLiteral("O CAIXA 001 JA FOI ABERTO POR MARIA CAIXA (NR.OPCXA %1) !").arg(nr));
        // A register that is not free is refused.
        r = abrirCaixa(PedidoAbertura{6, 3, QStringLiteral("003"), {}}, sessao());
        // Register 3 is seeded as 783, which is neither free nor held by a session, so the refusal
        // names no operator.
        QVERIFY(r.aviso);
        QCOMPARE(r.aviso->texto, QStringLiteral("O CAIXA 003 NÃO ESTA LIVRE PARA ABERTURA !"));
        // Still the single session and its single row of amounts: the three refusals wrote
        // nothing.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_conta_opcx")), QStringLiteral("1"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA_OPCX_CAIXA")), QStringLiteral("1"));
    }

    void saldosPorEspecie()
    {
        // The opening money is set to 100 so that the checks below can tell it apart from the
        // movements: it belongs to what the drawer should hold but not to the account's balance.
        const qint32 nr = abrir(PorEspecie(reais("100,00"), Dinheiro(), Dinheiro(), Dinheiro()));
        entrar(nr, Especie::Dinheiro, "300,00");
        entrar(nr, Especie::Dinheiro, "200,00");
        entrar(nr, Especie::Cheque, "50,00");
        entrar(nr, Especie::Cartao, "20,00");
        entrar(nr, Especie::Vale, "5,00");
        retirarDinheiro(nr, "120,00");

        const std::vector<MovimentoSessao> m = movimentosDaSessao(nr, kConta);
        // Five entries and one pick-up; the opening amounts are not a movement.
        QCOMPARE(m.size(), size_t(6));
        QCOMPARE(m.front().operacao, QStringLiteral("DINHEIRO"));
        QCOMPARE(m.front().documento, QStringLiteral("ENTRADA DE CAIXA"));
        const SaldoSessao s = saldoDe(nr);
        // The two cash entries are summed to 500, and the opening 100 is not among them.
        QCOMPARE(s.entradas, PorEspecie(reais("500,00"), reais("50,00"), reais("20,00"), reais("5,00")));
        QCOMPARE(s.saidas, PorEspecie(reais("120,00"), Dinheiro(), Dinheiro(), Dinheiro()));
        // Expected is opening plus entries less exits: for cash 100 + 500 - 120 = 480. The other
        // kinds had no opening and no exit.
        QCOMPARE(s.esperado(), PorEspecie(reais("480,00"), reais("50,00"), reais("20,00"), reais("5,00")));
        // The account sees the movements alone: 500 + 50 + 20 + 5 - 120 = 455. The opening 100 is
        // not in it.
        QCOMPARE(saldoConta(), QStringLiteral("455.00"));

        // A settlement with two cheques still gives one row and is summed once.
        const QString baixa = valor(QStringLiteral("SELECT nBaixa FROM fin_conta_move WHERE vDEPO = 50"));
        // Two cheques are tied to the one settlement of 50. A plain join to the cheques would
        // return that movement twice, giving seven rows and 100 in cheques.
        rodar(QStringLiteral("INSERT INTO FIN_OPFI_CHQ_CTA (idCHEQUE, CTACHQ, NR_CHQ, SIT_REG) VALUES "
                             "(1, 1, '000101', 'E'), (2, 1, '000102', 'E');"
                             "INSERT INTO FIN_OPFI_CHQ_CTA_BAIXA (IDcheque, nBAIXA, SIT_REG) VALUES (1, %1, 'E'), "
                             "(2, %1, 'E');")
                  .arg(baixa));
        const std::vector<MovimentoSessao> m2 = movimentosDaSessao(nr, kConta);
        QCOMPARE(m2.size(), size_t(6));
        QCOMPARE(saldoDe(nr).entradas[Especie::Cheque], reais("50,00"));
        const auto comCheque = std::find_if(m2.begin(), m2.end(), [](const MovimentoSessao &x) { return x.opfi == 6; });
        // With several cheques on a settlement the row shows one number, here the first of the
        // two.
        QCOMPARE(comCheque->NR_CHQ, QStringLiteral("000101"));

        // The kind is the settlement's operation: a settlement without one shows no
        // operation and counts as voucher, whatever its movement carries.
        const qint32 cartao = valor(QStringLiteral("SELECT nBaixa FROM fin_conta_move WHERE vDEPO = 20")).toInt();
        // The operation is removed from the settlement while the movement keeps its own, so a
        // reader that fell back on the movement would still show the 20 as card.
        rodar(QStringLiteral("UPDATE fin_conta_opcx_baixa SET Opfi = NULL WHERE nBAIXA = %1;").arg(cartao));
        const std::vector<MovimentoSessao> m3 = movimentosDaSessao(nr, kConta);
        const auto semOperacao =
            std::find_if(m3.begin(), m3.end(), [cartao](const MovimentoSessao &x) { return x.nBAIXA == cartao; });
        QVERIFY(semOperacao != m3.end());
        QVERIFY(!semOperacao->opfi);
        QVERIFY(semOperacao->operacao.isEmpty());
        // The 20 that was card joins the 5 of voucher, giving 25, and card drops to zero. The
        // total of the entries does not change.
        QCOMPARE(saldoDe(nr).entradas, PorEspecie(reais("500,00"), reais("50,00"), Dinheiro(), reais("25,00")));

        // Another session's movements never count.
        QVERIFY(movimentosDaSessao(nr + 1000, kConta).empty());
    }

    // Each row counts the cash against an expected 480: 480 gives 0, 490 gives 10 and 467.50 gives
    // -12.50. The account stands at 380 before the close, and the difference moves it to 380, 390
    // or 367.50.
    void fechamento_data()
    {
        QTest::addColumn<QString>("contadoDinheiro");
        QTest::addColumn<QString>("diferenca");
        QTest::addColumn<QString>("saldo");
        QTest::newRow("sem diferenca") << "480,00" << "0.00" << "380.00";
        QTest::newRow("sobra") << "490,00" << "10.00" << "390.00";
        QTest::newRow("falta") << "467,50" << "-12.50" << "367.50";
    }
    // Opens, works and closes one session per data row, then follows the sign of the difference
    // through the tables. The title and its settlement must agree on amount and operation, and the
    // numbers returned in Fechamento are used to find the rows.
    void fechamento()
    {
        QFETCH(QString, contadoDinheiro);
        QFETCH(QString, diferenca);
        QFETCH(QString, saldo);
        // Three numbered tickets are laid down for the reset at the end of the test.
        rodar(QStringLiteral("INSERT INTO venda_comanda (NR_COMANDA, SIT_REG) VALUES (1, 'E'), (2, 'E'), (3, 'E')"));

        const qint32 nr = abrir(PorEspecie(reais("100,00"), Dinheiro(), Dinheiro(), Dinheiro()));
        entrar(nr, Especie::Dinheiro, "500,00");
        retirarDinheiro(nr, "120,00");
        // 500 in and 120 out. The account is 100 below the drawer's expected cash because the
        // opening amount is not one of its movements.
        QCOMPARE(saldoConta(), QStringLiteral("380.00"));
        const SaldoSessao s = saldoDe(nr);
        QCOMPARE(s.esperado()[Especie::Dinheiro], reais("480,00"));

        PedidoFechamento p;
        p.NR_OPCX = nr;
        p.cCTA = kConta;
        p.nomeConta = QStringLiteral("CAIXA LOJA");
        // The request carries what was expected when the drawer was counted. fecharCaixa compares
        // it with the session's present movements and refuses when they differ, as
        // fechamentoRecusado shows.
        p.esperado = s.esperado();
        p.contado = PorEspecie(*Dinheiro::doBrasil(contadoDinheiro), Dinheiro(), Dinheiro(), Dinheiro());
        // The close is saved the day after the session's date: the settlement is dated
        // by the workstation's clock, the titles by the session.
        db::definirRelogio([] { return QDateTime(QDate(2024, 6, 11), QTime(0, 15)); });
        const Fechamento f = fecharCaixa(p, sessao());
        // The normal clock is put back before the first check. A failed check returns from the
        // test at once and would otherwise leave the fixed time in force for the tests that
        // follow.
        db::definirRelogio({});
        QVERIFY2(f.gravado, f.aviso ? qPrintable(f.aviso->texto) : "");
        QCOMPARE(f.diferenca.paraBanco(), diferenca);

        // The session archived with what was counted, the register free again.
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM fin_conta_opcx WHERE NR_OPCX = ?"), {nr}), QStringLiteral("779"));
        // FCHTO keeps the expected total of 480.00 in all three rows, while FCHTODH holds the cash
        // really counted. With the shortage the text starts 480.00|467.50, so the difference can
        // still be read from the archived session.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', FCHTO, FCHTODH, FCHTOCH, FCHTOCC, FCHTOVALE, "
                                      "DT_FIM IS NOT NULL) FROM FIN_CONTA_OPCX_CAIXA WHERE NR_OPCX = ?"),
                       {nr}),
                 QStringLiteral("480.00|%1|0.00|0.00|0.00|1").arg(p.contado[Especie::Dinheiro].paraBanco()));
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM FIN_CONTA_CTACXA_ARQUIVO WHERE IDcaixa = 1")),
                 QStringLiteral("781"));
        // Once archived, the session is no longer found as the account's open one, so the account
        // can open again.
        QVERIFY(!sessaoAbertaDaConta(kConta));
        // The difference has gone through the account as a real movement: 380 + 10 = 390 for the
        // surplus and 380 - 12.50 = 367.50 for the shortage.
        QCOMPARE(saldoConta(), saldo);

        // With nothing to settle no title is created, and the returned entry number stays 0.
        if (diferenca == u"0.00") {
            QCOMPARE(f.lancamento, 0);
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_receita")), QStringLiteral("0"));
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa")), QStringLiteral("0"));
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_conta_opcx_baixa_ARQDADOS")), QStringLiteral("0"));
        } else if (diferenca.startsWith(u'-')) {
            // A shortage: the company's payable, paid at once from the operator's account.
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IDtRS, CRS, vDESPESA, OPFI, fOPFI, DOCUMENTO, DT_VCTO, "
                                          "SPS, SIT_REG) FROM fin_despesa WHERE NR_DESPESA = ?"),
                           {f.lancamento}),
                     QStringLiteral("10|1|12.50|14|20|F.DH.CAIXA|2024-06-10|943|E"));
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', TPD, CGD, CCC) FROM fin_despesa WHERE NR_DESPESA = ?"),
                           {f.lancamento}),
                     QStringLiteral("28|6|8"));
            // The older columns of the expense and its paid bill: company, default
            // currency, payment at sight, titles closed, all dated by the session.
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', TIPO_RS, DT_EM, vDESPESAMO, MOEDA_PADRAO, CFMP, "
                                          "MOEDA_ORIGINAL, TIPO_OPFI, FORMA_OPFI, SIT_DUPLI, SIT_TITULO) "
                                          "FROM fin_despesa WHERE NR_DESPESA = ?"),
                           {f.lancamento}),
                     QStringLiteral("EMPRESA|2024-06-10|12.50|REAL|1.0000|REAL|A VISTA|A VISTA|F|F"));
            // The bill is born paid: issue, amount paid and payment date are all present. Its
            // DT_PAGO is the session's date of the 10th, while the settlement checked below
            // carries the clock's 11th. CONTA_INTERNA holds the account's number, not its name.
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', TIPO_RS, CRS, DT_EM, vDUPLICATAMO, MOEDA_ORIGINAL, "
                                          "MOEDA_PADRAO, CFMP, CONTA_INTERNA, TIPO_OPFI, FORMA_OPFI, DOCUMENTO, vPAGO, "
                                          "DT_PAGO, MOEDA_PAGO, CFMPAGO, SIT_DUPLI, SIT_TITULO) "
                                          "FROM fin_despesa_duplicata")),
                     QStringLiteral("EMPRESA|1|2024-06-10|12.50|REAL|REAL|1.0000|%1|A VISTA|A VISTA|F.DH CAIXA|12.50|"
                                    "2024-06-10|REAL|1.0000|F|F")
                         .arg(kConta));
            // A difference is settled as a single instalment, 001/001, for the full amount.
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NR_DESPESA, NR_PAR, vDUPLICATA, DT_VCTO, SPS) "
                                          "FROM fin_despesa_duplicata")),
                     QStringLiteral("%1|001/001|12.50|2024-06-10|943").arg(f.lancamento));
            // IDtBX is 2 for the payment of a shortage and 1 for the receipt of a surplus. The
            // settlement is tied to the drawer's session through NR_OPCX and dated the 11th by the
            // workstation's clock.
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IDtBX, NR_OPCX, IDtRS, cRS, vTotBAIXA, vTotPAGO, "
                                          "DT_PAGO, Opfi) FROM fin_conta_opcx_baixa WHERE nBAIXA = ?"),
                           {f.nBAIXA}),
                     QStringLiteral("2|%1|10|1|12.50|12.50|2024-06-11|14").arg(nr));
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NR_DUPLICATA, vPAGO, nBAIXA) FROM "
                                          "fin_despesa_duplicata_baixa")),
                     QStringLiteral("%1|12.50|%2").arg(f.titulo).arg(f.nBAIXA));
            // The missing invoice is turned into '-' because CONCAT_WS would drop a NULL and shift
            // the fields after it. The third field is a comparison, 1 when the withdrawal named
            // here is the one of the account's movement.
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', A.NR_DUPLICATA, IFNULL(A.NR_FATURA, '-'), "
                                          "A.NR_SAQUE = M.nSAQUE, A.vBAIXA, A.vPAGO) FROM fin_conta_opcx_baixa_ARQDADOS A "
                                          "JOIN fin_conta_move M ON M.nBaixa = A.nBAIXA WHERE A.nBAIXA = ?"),
                           {f.nBAIXA}),
                     QStringLiteral("%1|-|1|12.50|12.50").arg(f.titulo));
            // Money leaves account 5 as a withdrawal, and vDEPO is NULL, not zero. This row is
            // what lowers the balance from 380.00 to 367.50.
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', cCTA, vSAQUE, IFNULL(vDEPO, '-'), OPFI) FROM "
                                          "fin_conta_move WHERE nBaixa = ?"),
                           {f.nBAIXA}),
                     QStringLiteral("5|12.50|-|14"));
            // The payment detail of the register's own type and species.
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', S.IDtSAQUE, S.IDeSAQUE, S.vSAQUE) FROM "
                                          "FIN_CONTA_MOVE_SAQUE S JOIN fin_conta_move M ON M.nSAQUE = S.nSAQUE "
                                          "WHERE M.nBaixa = ?"),
                           {f.nBAIXA}),
                     QStringLiteral("10|2|12.50"));
            // The two branches exclude each other: a shortage leaves no receivable behind.
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_receita")), QStringLiteral("0"));
        } else {
            // A surplus: the company's receivable, received at once into the operator's account.
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IDtRS, CRS, vReceita, OPFI, DOCUMENTO, DT_VCTO, SPS) "
                                          "FROM fin_receita WHERE NR_RECEITA = ?"),
                           {f.lancamento}),
                     QStringLiteral("10|1|10.00|14|F.DH.CAIXA|2024-06-10|940"));
            QCOMPARE(valor(QStringLiteral("SELECT CTRLE FROM fin_receita WHERE NR_RECEITA = ?"), {f.lancamento}),
                     QStringLiteral("PEDIDO"));
            // The same single instalment as in the shortage, here as an invoice. Reading the table
            // without a WHERE clause also shows that there is one invoice.
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NR_RECEITA, NR_PAR, vFATURA, SPS) FROM "
                                          "fin_receita_fatura")),
                     QStringLiteral("%1|001/001|10.00|940").arg(f.lancamento));
            // No head office on the receivable; the invoice numbered in six digits, no
            // bank slip, no surcharge.
            QCOMPARE(valor(QStringLiteral("SELECT IFNULL(CMZ, '-') FROM fin_receita WHERE NR_RECEITA = ?"),
                           {f.lancamento}),
                     QStringLiteral("-"));
            // The invoice's own number is written with leading zeros, so title 12 would give
            // 000012. The '-' marks stand for columns that have to be NULL.
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(DUPLICATA, '-'), IFNULL(PR_BOL, '-'), "
                                          "IFNULL(vACRE, '-'), IFNULL(NR_DESC, '-'), DT_PPGTO) FROM fin_receita_fatura")),
                     QStringLiteral("%1|N|-|-|2024-06-10").arg(f.titulo, 6, 10, QLatin1Char('0')));
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IDtBX, NR_OPCX, IDtRS, cRS, vTotBAIXA, DT_PAGO, "
                                          "Opfi) FROM fin_conta_opcx_baixa WHERE nBAIXA = ?"),
                           {f.nBAIXA}),
                     QStringLiteral("1|%1|10|1|10.00|2024-06-11|14").arg(nr));
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NR_FATURA, nBAIXA) FROM fin_receita_fatura_baixa")),
                     QStringLiteral("%1|%2").arg(f.titulo).arg(f.nBAIXA));
            // The mirror of the shortage's row: the invoice is filled, while the bill and the
            // withdrawal stay NULL.
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NR_FATURA, IFNULL(NR_DUPLICATA, '-'), "
                                          "IFNULL(NR_SAQUE, '-'), vBAIXA) FROM fin_conta_opcx_baixa_ARQDADOS")),
                     QStringLiteral("%1|-|-|10.00").arg(f.titulo));
            // The surplus enters account 5 as a deposit and takes the balance from 380.00 to
            // 390.00.
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', cCTA, vDEPO, OPFI) FROM fin_conta_move WHERE nBaixa = ?"),
                           {f.nBAIXA}),
                     QStringLiteral("5|10.00|14"));
            // The receipt detail of the register's own type and species; the settlement names it.
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', D.IDtDEPO, D.IDeDEPO, D.vDEPO, B.nDepo = D.nDEPO) FROM "
                                          "FIN_CONTA_MOVE_DEPO D JOIN fin_conta_move M ON M.nDEPO = D.nDEPO "
                                          "JOIN fin_conta_opcx_baixa B ON B.nBAIXA = M.nBaixa WHERE M.nBaixa = ?"),
                           {f.nBAIXA}),
                     QStringLiteral("10|2|10.00|1"));
            // One settlement per title: the collection is the invoice's own.
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_conta_opcx_baixa WHERE IDtBX = 1 AND Opfi = 14 "
                                          "AND PSE = 4152")),
                     QStringLiteral("1"));
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa")), QStringLiteral("0"));
            // Its pre-invoice, taken by the receivable, so cash flow does not count it again.
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NR_RECEITA, CCSP, DT_VCTO, vRECEITA, vDESC, vACRE, cMO, "
                                          "CFMO, IFNULL(vVDA, '-'), IFNULL(vSERV, '-'), ModFrete, CUS, SPS, SIT_REG) "
                                          "FROM FIN_RECEITA_RELFAT")),
                     QStringLiteral("%1|1|2024-06-10|10.00|0.00|0.00|1|1.0000|-|-|9|7|940|E").arg(f.lancamento));
        }
        // The pre-invoice belongs to the receivable, so a close that creates an expense or no
        // title at all must not write one.
        if (diferenca.startsWith(u'-') || diferenca == u"0.00")
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_RECEITA_RELFAT")), QStringLiteral("0"));
        // A drawer's surplus covers no sale: no pre-invoice of it gets a sale link.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_RECEITA_RELFAT_COM")), QStringLiteral("0"));

        // The tickets start again: no other session is open.
        QVERIFY(zerarComandas(nr));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM venda_comanda")), QStringLiteral("0"));
        // The ticket is inserted without a number, so the database assigns it. Had the rows been
        // deleted and the counter left alone, the next number after 1, 2 and 3 would be 4; getting
        // 1 shows that the numbering started again.
        rodar(QStringLiteral("INSERT INTO venda_comanda (SIT_REG) VALUES ('E')"));
        QCOMPARE(valor(QStringLiteral("SELECT MAX(NR_COMANDA) FROM venda_comanda")), QStringLiteral("1"));
    }

    // A shortage's expense and bill carry one quotation of the default currency, in
    // both rate columns, whatever that quotation is.
    void faltaComUmaSoCotacao()
    {
        // With the usual rate of 1.0000 a column filled from a fixed value would look right. A
        // rate of 1.2500 shows whether each column really takes the quotation.
        rodar(QStringLiteral("UPDATE fin_moeda SET INDICE = 1.2500 WHERE cMO = 1"));
        // The clean-up before each test does not touch the currency table, so the rate is put back
        // here. The guard does it on every way out, including a failed check.
        const auto restaurar = qScopeGuard([] { rodar(QStringLiteral("UPDATE fin_moeda SET INDICE = 1.0000 WHERE cMO = 1")); });
        const qint32 nr = abrir(PorEspecie(reais("100,00"), Dinheiro(), Dinheiro(), Dinheiro()));
        // 100 + 380 makes 480 expected, and the count of 467.50 below leaves a shortage of 12.50.
        entrar(nr, Especie::Dinheiro, "380,00");
        PedidoFechamento p;
        p.NR_OPCX = nr;
        p.cCTA = kConta;
        p.nomeConta = QStringLiteral("CAIXA LOJA");
        p.esperado = saldoDe(nr).esperado();
        p.contado = PorEspecie(reais("467,50"), Dinheiro(), Dinheiro(), Dinheiro());
        const Fechamento f = fecharCaixa(p, sessao());
        QVERIFY2(f.gravado, f.aviso ? qPrintable(f.aviso->texto) : "");
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CFMP, CFMO) FROM fin_despesa WHERE NR_DESPESA = ?"),
                       {f.lancamento}),
                 QStringLiteral("1.2500|1.2500"));
        // The bill is also paid by the close, so it has a third rate, the one of the payment,
        // which must be the same quotation.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CFMP, CFMO, CFMPAGO) FROM fin_despesa_duplicata")),
                 QStringLiteral("1.2500|1.2500|1.2500"));
    }

    // A writer of the close that fails comes out under the register's own tag and
    // name for it; nothing of the close stays. The columns a difference's title
    // carries besides the engine's are its writer's too.
    void falhaDoEscritorNoFechamento_data()
    {
        // The session in the test expects 480.00 in cash. A count of 492,50 is a surplus of 12.50
        // and runs the receivable's writers; 467,50 is a shortage of 12.50 and runs the expense's.
        // The count therefore has to match the branch that writes the table named beside it.
        QTest::addColumn<QString>("contado");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("evento");
        QTest::newRow("receita") << "492,50" << "FIN_RECEITA" << "F-0045-00043" << "GRAVAR_FIN_RECEITA"
                                 << "INSERT";
        QTest::newRow("fatura") << "492,50" << "FIN_RECEITA_FATURA" << "F-0045-00044" << "GRAVAR_FIN_RECEITA_FATURA"
                                << "INSERT";
        QTest::newRow("pre-fatura") << "492,50" << "FIN_RECEITA_RELFAT" << "F-0045-00068"
                                    << "GRAVAR_FIN_RECEITA_RELFAT" << "INSERT";
        QTest::newRow("recebimento") << "492,50" << "FIN_CONTA_MOVE_DEPO" << "F-0045-00070"
                                     << "GRAVAR_FIN_CONTA_MOVE_DEPOSITO" << "INSERT";
        QTest::newRow("baixa") << "492,50" << "fin_conta_opcx_baixa" << "F-0045-00055"
                               << "GRAVAR_fin_conta_opcx_baixa" << "INSERT";
        QTest::newRow("titulo da baixa") << "492,50" << "fin_conta_opcx_baixa_ARQDADOS" << "F-0045-00062"
                                         << "GRAVAR_fin_conta_opcx_baixa_ARQDADOS" << "INSERT";
        QTest::newRow("despesa") << "467,50" << "FIN_DESPESA" << "F-0045-00045" << "GRAVAR_FIN_DESPESA"
                                 << "INSERT";
        QTest::newRow("duplicata") << "467,50" << "FIN_DESPESA_DUPLICATA" << "F-0045-00046"
                                   << "GRAVAR_FIN_DESPESA_DUPLICATA" << "INSERT";
        QTest::newRow("pagamento") << "467,50" << "FIN_CONTA_MOVE_SAQUE" << "F-0045-00072"
                                   << "GRAVAR_FIN_CONTA_MOVE_SAQUE" << "INSERT";
        // These rows fail the UPDATE and let the INSERT pass, which reaches the step that fills
        // the title's further columns. The tag and the name are the same as for the insert into
        // that table.
        QTest::newRow("receita: colunas") << "492,50" << "FIN_RECEITA" << "F-0045-00043" << "GRAVAR_FIN_RECEITA"
                                          << "UPDATE";
        QTest::newRow("fatura: colunas") << "492,50" << "FIN_RECEITA_FATURA" << "F-0045-00044"
                                         << "GRAVAR_FIN_RECEITA_FATURA" << "UPDATE";
        QTest::newRow("despesa: colunas") << "467,50" << "FIN_DESPESA" << "F-0045-00045" << "GRAVAR_FIN_DESPESA"
                                          << "UPDATE";
        QTest::newRow("duplicata: colunas") << "467,50" << "FIN_DESPESA_DUPLICATA" << "F-0045-00046"
                                            << "GRAVAR_FIN_DESPESA_DUPLICATA" << "UPDATE";
    }
    void falhaDoEscritorNoFechamento()
    {
        QFETCH(QString, contado);
        QFETCH(QString, tabela);
        QFETCH(QString, tag);
        QFETCH(QString, nome);
        QFETCH(QString, evento);
        // The session is opened and given its movement before the failure is armed, so these
        // writes succeed and the close alone is hit.
        const qint32 nr = abrir(PorEspecie(reais("100,00"), Dinheiro(), Dinheiro(), Dinheiro()));
        entrar(nr, Especie::Dinheiro, "380,00");
        PedidoFechamento p;
        p.NR_OPCX = nr;
        p.cCTA = kConta;
        p.nomeConta = QStringLiteral("CAIXA LOJA");
        p.esperado = saldoDe(nr).esperado();
        p.contado = PorEspecie(*Dinheiro::doBrasil(contado), Dinheiro(), Dinheiro(), Dinheiro());
        // Stays empty when the close succeeds or fails with an error that carries no tag. In both
        // cases the check after the block fails.
        std::optional<db::FalhaDoPasso> falha;
        {
            // Held in an inner block, so the object that provokes the failure is gone before the
            // checks query the database.
            const teste::FalhaNaTabela gatilho(QStringLiteral("arventis"), tabela, evento);
            try {
                fecharCaixa(p, sessao());
            } catch (const db::FalhaDoPasso &f) {
                // Copied out of the handler, because the caught object does not outlive it and the
                // checks come later.
                falha = f;
            } catch (const db::ErroBanco &) {
            }
        }
        QVERIFY(falha);
        QCOMPARE(falha->etiqueta, tag);
        QCOMPARE(falha->nome, nome);
        // The session is still open, so the whole close was undone together and can be tried
        // again.
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM fin_conta_opcx WHERE NR_OPCX = ?"), {nr}), QStringLiteral("778"));
        // One sum serves the surplus and the shortage rows alike: zero means that neither kind of
        // title was left behind.
        QCOMPARE(valor(QStringLiteral("SELECT (SELECT COUNT(*) FROM fin_receita) + (SELECT COUNT(*) FROM fin_despesa)")),
                 QStringLiteral("0"));
    }

    // A failure in a writer of the session's own records, at the opening or at the
    // close, comes out under that writer's tag and name; nothing of the step stays.
    void falhaDoEscritorDaSessao_data()
    {
        // abertura chooses the step to run. The opening inserts the session and its amounts and
        // updates the register, while the close updates all three. A table keeps the same tag and
        // name in both steps.
        QTest::addColumn<bool>("abertura");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("nome");
        QTest::newRow("abertura: operação") << true << "fin_conta_opcx" << "INSERT" << "F-0045-00064"
                                            << "GRAVAR_FIN_CONTA_OPCX";
        QTest::newRow("abertura: valores") << true << "FIN_CONTA_OPCX_CAIXA" << "INSERT" << "F-0045-00059"
                                           << "GRAVAR_FIN_CONTA_OPCX_CAIXA";
        QTest::newRow("abertura: caixa") << true << "FIN_CONTA_CTACXA_ARQUIVO" << "UPDATE" << "F-0045-00016"
                                         << "GRAVAR_FIN_CONTA_CTACXA_ARQUIVO";
        QTest::newRow("fechamento: operação") << false << "fin_conta_opcx" << "UPDATE" << "F-0045-00064"
                                              << "GRAVAR_FIN_CONTA_OPCX";
        QTest::newRow("fechamento: valores") << false << "FIN_CONTA_OPCX_CAIXA" << "UPDATE" << "F-0045-00059"
                                             << "GRAVAR_FIN_CONTA_OPCX_CAIXA";
        QTest::newRow("fechamento: caixa") << false << "FIN_CONTA_CTACXA_ARQUIVO" << "UPDATE" << "F-0045-00016"
                                           << "GRAVAR_FIN_CONTA_CTACXA_ARQUIVO";
    }
    void falhaDoEscritorDaSessao()
    {
        QFETCH(bool, abertura);
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        QFETCH(QString, tag);
        QFETCH(QString, nome);
        // For the rows of the close the session must exist before the failure is armed: opening
        // updates the register too and would run into the failure meant for the close.
        const qint32 nr = abertura ? 0 : abrir(PorEspecie(reais("100,00"), Dinheiro(), Dinheiro(), Dinheiro()));
        // Sums up the sessions, their states, how many are not ended and the registers' states in
        // one text. GROUP_CONCAT over no rows is NULL and CONCAT_WS leaves it out, so before an
        // opening it reads 0|0|781,781,783 and with register 1 open 1|778|1|780,781,783.
        auto estado = [] {
            return valor(QStringLiteral("SELECT CONCAT_WS('|', (SELECT COUNT(*) FROM fin_conta_opcx), "
                                        "(SELECT GROUP_CONCAT(SPS ORDER BY NR_OPCX) FROM fin_conta_opcx), "
                                        "(SELECT COUNT(*) FROM FIN_CONTA_OPCX_CAIXA WHERE DT_FIM IS NULL), "
                                        "(SELECT GROUP_CONCAT(SPS ORDER BY IDcaixa) FROM FIN_CONTA_CTACXA_ARQUIVO))"));
        };
        // Taken after the preparation, so that comparing it at the end shows the effect of the
        // failed step alone.
        const QString antes = estado();
        std::optional<db::FalhaDoPasso> falha;
        {
            const teste::FalhaNaTabela gatilho(QStringLiteral("arventis"), tabela, evento);
            try {
                if (abertura) {
                    abrir();
                } else {
                    PedidoFechamento p;
                    p.NR_OPCX = nr;
                    p.cCTA = kConta;
                    p.nomeConta = QStringLiteral("CAIXA LOJA");
                    p.esperado = saldoDe(nr).esperado();
                    // Counted equals expected, so the close has no difference to settle. No title
                    // is written, and the failure can come from the session's own records.
                    p.contado = p.esperado;
                    fecharCaixa(p, sessao());
                }
            } catch (const db::FalhaDoPasso &f) {
                falha = f;
            } catch (const db::ErroBanco &) {
            }
        }
        QVERIFY(falha);
        QCOMPARE(falha->etiqueta, tag);
        QCOMPARE(falha->nome, nome);
        // Equal texts mean that the writes made before the failing one were undone as well, such
        // as a session row inserted before its amounts failed.
        QCOMPARE(estado(), antes);
    }

    // One session is tried four ways: a close with an outdated count, a close with a fresh one, a
    // second close, and an entry after it.
    void fechamentoRecusado()
    {
        const qint32 nr = abrir();
        entrar(nr, Especie::Dinheiro, "50,00");
        PedidoFechamento p;
        p.NR_OPCX = nr;
        p.cCTA = kConta;
        // The count is made while the drawer holds 50.00.
        p.esperado = saldoDe(nr).esperado();
        p.contado = p.esperado;

        // Money came in after the count: the close is refused and writes nothing.
        entrar(nr, Especie::Dinheiro, "1,00");
        // The request still says 50.00 while the session now has 51.00. It is refused although
        // counted equals expected inside the request, so the check uses the stored movements.
        Fechamento f = fecharCaixa(p, sessao());
        QVERIFY(!f.gravado);
        QCOMPARE(f.aviso->texto, QStringLiteral("O MOVIMENTO DO CAIXA FOI ALTERADO DEPOIS DA CONTAGEM, CONFIRA OS "
                                                "VALORES E SALVE NOVAMENTE !"));
        // Still open, so the operator can count again.
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM fin_conta_opcx WHERE NR_OPCX = ?"), {nr}), QStringLiteral("778"));

        // Reading the balance again gives 51.00, which is all that is needed for the same request
        // to pass.
        p.esperado = saldoDe(nr).esperado();
        p.contado = p.esperado;
        QVERIFY(fecharCaixa(p, sessao()).gravado);
        // Closed already (another workstation): refused, nothing more written.
        f = fecharCaixa(p, sessao());
        // The request matches the movements, so the refusal comes from the session's state and not
        // from the amounts.
        QVERIFY(!f.gravado);
        QCOMPARE(f.aviso->texto, QStringLiteral("O CAIXA NR.OPCXA %1 NÃO ESTA MAIS ABERTO !").arg(nr));
        // And nothing enters a closed session.
        PedidoEntrada e;
        e.NR_OPCX = nr;
        e.cCTA = kConta;
        e.contaInterna = QStringLiteral("CAIXA LOJA");
        e.valor = reais("5,00");
        QVERIFY(lancarEntrada(e, sessao()).aviso);
        // The two movements are the entries of 50.00 and 1.00. The close without a difference
        // added none, and the refused entry of 5.00 added none either.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_conta_move")), QStringLiteral("2"));
    }

    void comandasDeOutroCaixaFicam()
    {
        rodar(QStringLiteral("INSERT INTO venda_comanda (NR_COMANDA, SIT_REG) VALUES (1, 'E'), (2, 'E')"));
        const qint32 maria = abrir();
        // João's account 6 on register 2. Account and register both differ from Maria's, so the
        // two sessions can be open together.
        const qint32 joao = abrir({}, 2, 6);
        QVERIFY(maria > 0 && joao > 0);
        // João's session is open: Maria's opening or closing wipes nobody's tickets.
        QVERIFY(!zerarComandas(maria));
        // Both tickets are still there, so a refused reset deletes nothing. In fechamento, where
        // no other session is open, the same call empties the table.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM venda_comanda")), QStringLiteral("2"));
    }

    // Another workstation opening a register while a session ends: the reset waits
    // for that opening and then sees it, so its tickets stay.
    void comandasDeCaixaAbrindoAoMesmoTempoFicam()
    {
        // Two tickets that would be lost if the reset did not notice the opening still in
        // progress.
        rodar(QStringLiteral("INSERT INTO venda_comanda (NR_COMANDA, SIT_REG) VALUES (1, 'E'), (2, 'E')"));
        const qint32 maria = abrir();
        QVERIFY(maria > 0);
        // João's opening, not committed yet: the register taken and the session row written.
        db::Conexao joao = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // From here on João's writes are held in an open transaction on a connection of its own:
        // other connections cannot see them as committed, and the rows he changed stay locked.
        joao.iniciarTransacao();
        // The affected row count of 1 shows that register 2 was free and is now taken. With 0 rows
        // nothing would be locked and the test would prove nothing.
        QCOMPARE(joao.executar(QStringLiteral("UPDATE FIN_CONTA_CTACXA_ARQUIVO SET SPS = 780 WHERE IDcaixa = 2 "
                                              "AND SPS = 781 AND SIT_REG = 'E'")),
                 qint64(1));
        // The row that must count as another open session once it is committed: state 778 on
        // account 6.
        joao.executar(QStringLiteral("INSERT INTO fin_conta_opcx (IDtOPCX, cCTA, SPS, SIT_REG) VALUES (1, 6, 778, 'E')"));
        // Commits from a second thread because the main one is about to block in zerarComandas.
        // The 400 ms let that call begin first; a reset that did not wait would find no other
        // session and clear the tickets.
        std::thread confirma([&joao] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            joao.confirmar();
        });
        const bool zerou = zerarComandas(maria);
        // Joined before any check: a failed check returns from the test, and destroying a thread
        // that is still joinable ends the program.
        confirma.join();
        QVERIFY(!zerou);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM venda_comanda")), QStringLiteral("2"));
    }

    void sangriaDoCaixaAntigo()
    {
        // Opened with no amounts, so whatever the session shows later comes from the pick-ups.
        const qint32 nr = abrir();
        // Six rows of the older box: 11 and 12 are cheques still there (one with a NULL state), 13
        // is already picked up, 14 is cash, 15 belongs to another account and 16 to another
        // session. The balance row agrees with what is left for this drawer: 200 in cash plus 50 +
        // 70 in cheques, 320 in all.
        rodar(QStringLiteral(
                  "INSERT INTO FIN_CTACXA (NR_CTACXA, NR_OPCX, CONTA_INTERNA, DT_MOVE, RAZAO_SOCIAL, vDEPO, "
                  "OPERACAO_FINANCEIRA, NR_CHQ, SIT_CXA, SIT_REG) VALUES "
                  "(11, %1, 'CAIXA LOJA', '2024-06-10', 'CLIENTE A', 50.00, 'CHEQUE', '000201', 'E', 'E'), "
                  "(12, %1, 'CAIXA LOJA', '2024-06-09', 'CLIENTE B', 70.00, 'CHEQUE', '000202', NULL, 'E'), "
                  "(13, %1, 'CAIXA LOJA', '2024-06-10', 'CLIENTE C', 30.00, 'CHEQUE', '000203', 'S', 'E'), "
                  "(14, %1, 'CAIXA LOJA', '2024-06-10', NULL, 200.00, 'DINHEIRO', NULL, 'E', 'E'), "
                  "(15, %1, 'OUTRA CONTA', '2024-06-10', NULL, 99.00, 'CHEQUE', NULL, 'E', 'E'), "
                  "(16, %2, 'CAIXA LOJA', '2024-06-08', NULL, 45.00, 'CHEQUE', '000100', 'E', 'E');"
                  "INSERT INTO FIN_CTACXA_SALDO (NR_OPCXA, CONTA_INTERNA, SALDO_ATUAL, DINHEIRO, CHEQUE, SIT_CXA) VALUES "
                  "(1, 'CAIXA LOJA', 320.00, 200.00, 120.00, 'A');")
                  .arg(nr)
                  .arg(nr + 1000));

        // The picked-up row, the other account's and the other session's stay out.
        std::vector<LinhaCaixaAntigo> cheques = caixaAntigo(nr, QStringLiteral("CAIXA LOJA"), Especie::Cheque);
        // Rows 11 and 12 remain. Row 12 shows that a NULL state counts as still in the drawer.
        QCOMPARE(cheques.size(), size_t(2));
        QCOMPARE(cheques.front().NR_CTACXA, 12); // by date
        // With no kind given the rows of all kinds come back. The cheques give 50 + 70 = 120 and
        // the cash 200, without the 30 of row 13, the 99 of row 15 and the 45 of row 16.
        QCOMPARE(disponivelCaixaAntigo(caixaAntigo(nr, QStringLiteral("CAIXA LOJA"), std::nullopt)),
                 PorEspecie(reais("200,00"), reais("120,00"), Dinheiro(), Dinheiro()));

        // Cheques are picked up by line and no amount is set, so the 120.00 comes from the chosen
        // rows. The lines are given in the order the list shows them, 12 before 11.
        PedidoSangria p;
        p.NR_OPCX = nr;
        p.cCTA = kConta;
        p.contaInterna = QStringLiteral("CAIXA LOJA");
        p.especie = Especie::Cheque;
        p.linhas = {12, 11};

        // Only to a live vault: refused, nothing written.
        const QString antes = valor(QStringLiteral("SELECT CONCAT_WS('|', (SELECT COUNT(*) FROM FIN_SANGRIA), "
                                                   "(SELECT COUNT(*) FROM fin_conta_move), (SELECT GROUP_CONCAT("
                                                   "COALESCE(SIT_CXA, '-')) FROM FIN_CTACXA))"));
        p.cofre = QStringLiteral("COFRE FECHADO");
        const db::ComAviso<qint32> semCofre = confirmarSangria(p, sessao());
        QVERIFY(semCofre.aviso);
        QCOMPARE(semCofre.aviso->texto, QStringLiteral("Informe a Conta Destino !"));
        // The same query again: no pick-up, no movement of the account and no state of the older
        // rows has changed.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', (SELECT COUNT(*) FROM FIN_SANGRIA), "
                                      "(SELECT COUNT(*) FROM fin_conta_move), (SELECT GROUP_CONCAT("
                                      "COALESCE(SIT_CXA, '-')) FROM FIN_CTACXA))")),
                 antes);

        p.cofre = QStringLiteral("COFRE LOJA");
        const db::ComAviso<qint32> r = confirmarSangria(p, sessao());
        QVERIFY2(!r.aviso, r.aviso ? qPrintable(r.aviso->texto) : "");
        // The date is kept as text with the day first. The employee's name is an empty string and
        // not NULL, which is why its place still shows between the two bars.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', DT_EM, NOME_FUNCIONARIO, NOME_COFRE) FROM FIN_SANGRIA "
                                      "WHERE NR_SANGRIA = ?"),
                       {r.valor}),
                 QStringLiteral("10/06/2024||COFRE LOJA"));
        // The vault holds the cheques, each as an item, and its balance shows them.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(':', NR_CHQ, vCOFRE, RAZAO_SOCIAL, SIT_REG) "
                                      "ORDER BY NR_CHQ) FROM COFRE WHERE NOME_COFRE = 'COFRE LOJA' AND "
                                      "OPERACAO_FINANCEIRA = 'CHEQUE'")),
                 QStringLiteral("000201:50.00:CLIENTE A:E,000202:70.00:CLIENTE B:E"));
        // 50 + 70 entered as cheques, and the vault's cash stays at zero.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', SALDO_ATUAL, SALDO_DINHEIRO, SALDO_CHEQUE) FROM "
                                      "FIN_CTACXACTRAL_SALDO WHERE NOME_COFRE = 'COFRE LOJA'")),
                 QStringLiteral("120.00|0.00|120.00"));
        // The central cash's pick-up list of the vault shows the lines.
        QCOMPARE(linhasSangria(QStringLiteral("COFRE LOJA"), QStringLiteral("CAIXA LOJA"), QStringLiteral("EXTRATO"),
                               QDate(2024, 6, 10), FiltroDataCofre{})
                     .linhas(),
                 2);
        // The pick-up's own lines keep each cheque apart, with operation 6, the one the classifier
        // reads as cheque.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(':', NR_CHQ, vSANGRIA, OPFI) ORDER BY NR_CHQ) "
                                      "FROM RELSANGRIA WHERE NR_SANGRIA = ?"),
                       {r.valor}),
                 QStringLiteral("000201:50.00:6,000202:70.00:6"));
        // Both rows now carry the state of a picked-up one, the same as row 13, and so drop out of
        // the drawer's list.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(SIT_CXA ORDER BY NR_CTACXA) FROM FIN_CTACXA WHERE NR_CTACXA "
                                      "IN (11, 12)")),
                 QStringLiteral("S,S"));
        // 320 - 120 leaves 200, and the cheques fall from 120 to zero.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', SALDO_ATUAL, CHEQUE) FROM FIN_CTACXA_SALDO")),
                 QStringLiteral("200.00|0.00"));
        // The drawer's session records the cheques leaving.
        QCOMPARE(saldoDe(nr).saidas, PorEspecie(Dinheiro(), reais("120,00"), Dinheiro(), Dinheiro()));
        // The pick-up read back by its number gives one line for each cheque.
        QCOMPARE(linhasDaSangria(r.valor).size(), size_t(2));

        // The same cheques again (another workstation was first): refused, nothing written.
        const db::ComAviso<qint32> deNovo = confirmarSangria(p, sessao());
        QVERIFY(deNovo.aviso);
        // The refusal names item 11 although the request lists 12 first.
        QCOMPARE(deNovo.aviso->texto, QStringLiteral("O ITEM 11 NÃO ESTA MAIS NO CAIXA, CONSULTE NOVAMENTE !"));
        // Still the first pick-up alone. The second request was refused as a whole, without
        // leaving a header behind.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_SANGRIA")), QStringLiteral("1"));

        // A row of another session is not this drawer's to take.
        p.linhas = {16};
        // Row 16 is still in state 'E' for the same account name, so it is the session number that
        // keeps it out.
        QCOMPARE(confirmarSangria(p, sessao()).aviso->texto,
                 QStringLiteral("O ITEM 16 NÃO ESTA MAIS NO CAIXA, CONSULTE NOVAMENTE !"));

        // Cash leaves by its amount; the older box keeps it as an exit.
        retirarDinheiro(nr, "150,00");
        // Row 14's 200 stays in the box and the pick-up counts against it: 200 - 150 = 50.
        QCOMPARE(disponivelCaixaAntigo(caixaAntigo(nr, QStringLiteral("CAIXA LOJA"), Especie::Dinheiro))[Especie::Dinheiro],
                 reais("50,00"));
        // The stored balance agrees with the one added up from the rows: 200 - 150 = 50, all of it
        // cash now that the cheques are gone.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', SALDO_ATUAL, DINHEIRO) FROM FIN_CTACXA_SALDO")),
                 QStringLiteral("50.00|50.00"));
        // The cheques and the cash took 120 + 150 = 270 from the account. The older box's rows
        // were inserted directly and are not movements of the account, so nothing stands against
        // it and the balance is negative.
        QCOMPARE(saldoConta(), QStringLiteral("-270.00"));
        // What left the operator's account entered the vault.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', SALDO_ATUAL, SALDO_DINHEIRO, SALDO_CHEQUE) FROM "
                                      "FIN_CTACXACTRAL_SALDO WHERE NOME_COFRE = 'COFRE LOJA'")),
                 QStringLiteral("270.00|150.00|120.00"));
        // The cash is an item of its own in the vault, beside the two cheques.
        QCOMPARE(valor(QStringLiteral("SELECT vCOFRE FROM COFRE WHERE NOME_COFRE = 'COFRE LOJA' AND "
                                      "OPERACAO_FINANCEIRA = 'DINHEIRO'")),
                 QStringLiteral("150.00"));
    }
};

// The generated .moc is included after this because the class with Q_OBJECT is declared in this
// .cpp and not in a header.
ARV_TEST_MAIN(tst_CaixaInternoDados)
#include "tst_caixa_interno_dados.moc"
