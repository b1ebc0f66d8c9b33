// The instalment table (amount, count, rate, term -> values and due dates), the status
// rule of a conclusion and the amounts display of a composite payment.
#include "teste_main.h"

#include "finance/ledger/lancamento.h"
#include "finance/ledger/pagamento_composto.h"
#include "finance/ledger/parcelas.h"
#include "finance/ledger/valores.h"

using namespace arv;
using namespace arv::lancamentos;
using texto::Dinheiro;
using texto::Taxa;

// Feeds literal inputs to the ledger's calculation functions and compares what comes back with
// literal text, dates and codes. Each slot ending in _data fills a table, and Qt Test calls the
// slot of the same base name once per row, so a new case is normally just a new row. The
// instalment cases build their term with prazo() and pass the result straight to calcularParcelas;
// no state is carried from one slot to another. Natureza is declared as a metatype here, at global
// scope, because status_data uses it as a column type.
Q_DECLARE_METATYPE(arv::lancamentos::Natureza)

namespace {

// Builds a term whose number of instalments is the length of the list, so prazo({30, 60}) has days
// for two instalments and none for a third. The list must fit in p.dias; the longest one used here
// has six entries.
PrazoParcelas prazo(std::initializer_list<int> dias)
{
    PrazoParcelas p;
    p.pOPFI = 1;
    p.nome = QStringLiteral("PRAZO TESTE");
    p.tpar = static_cast<int>(dias.size());
    size_t k = 0;
    for (int d : dias)
        p.dias[k++] = d;
    return p;
}

} // namespace

class tst_Parcelas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A date goes to its column as "yyyy-MM-dd", written by hand; no date, NULL.
    void dataComoAColunaGuarda_data()
    {
        QTest::addColumn<QDate>("dia");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("a due date") << QDate(2024, 2, 9) << QStringLiteral("2024-02-09");
        QTest::newRow("end of year") << QDate(2031, 12, 31) << QStringLiteral("2031-12-31");
        // Year 999 has to be padded to four digits, otherwise the text would lose the fixed width
        // of the column's format.
        QTest::newRow("three-digit year") << QDate(999, 1, 1) << QStringLiteral("0999-01-01");
        QTest::newRow("no date") << QDate() << QString();
    }
    void dataComoAColunaGuarda()
    {
        QFETCH(QDate, dia);
        QFETCH(QString, esperado);
        const db::Valor v = valores::data(dia);
        // An empty expected text doubles as the mark of a NULL, so the row without a date checks
        // both the null flag and the empty text.
        QCOMPARE(v.ehNulo(), esperado.isEmpty());
        QCOMPARE(v.texto(), esperado);
    }

    void tabela_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("taxa");
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QStringList>("datas");

        // Base date 10/01/2024, term 30/60/90 days; one instalment falls due on 20/01/2024.
        QTest::newRow("mil em tres") << "1.000,00" << "1,0000" << 3 << QStringList{"333,33", "333,33", "333,34"}
                                     << QStringList{"2024-02-09", "2024-03-10", "2024-04-09"};
        // 200,00 / 3 is 66,666..., rounded to 66,67; two of those make 133,34, and the last
        // instalment takes what is left, 66,66, one cent less than the others.
        QTest::newRow("arredonda para cima") << "200,00" << "1,0000" << 3 << QStringList{"66,67", "66,67", "66,66"}
                                             << QStringList{"2024-02-09", "2024-03-10", "2024-04-09"};
        // A single instalment takes the due date handed in, 20/01/2024, and not the term's first
        // day, which would give 09/02/2024.
        QTest::newRow("uma parcela") << "1.500,00" << "1,0000" << 1 << QStringList{"1.500,00"}
                                     << QStringList{"2024-01-20"};
        QTest::newRow("moeda estrangeira") << "100,00" << "5,2500" << 1 << QStringList{"525,00"}
                                           << QStringList{"2024-01-20"};
        // The conversion comes first: 100,00 x 5,3333 = 533,33. Half of that is 266,665, rounded
        // to 266,67, and the last instalment closes the sum with 266,66.
        QTest::newRow("cotacao com resto") << "100,00" << "5,3333" << 2 << QStringList{"266,67", "266,66"}
                                           << QStringList{"2024-02-09", "2024-03-10"};
        // 0,04 / 6 is about 0,0067. Rounded to 0,01 it would use up 0,05 in five instalments, more
        // than the total, so the first five are expected at zero and the last carries the whole
        // amount.
        QTest::newRow("centavos poucos") << "0,04" << "1,0000" << 6
                                         << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00", "0,04"}
                                         << QStringList{"2024-02-09", "2024-03-10", "2024-04-09", "2024-05-09",
                                                        "2024-06-08", "2024-07-08"};
    }

    void tabela()
    {
        QFETCH(QString, valor);
        QFETCH(QString, taxa);
        QFETCH(int, n);
        QFETCH(QStringList, valores);
        QFETCH(QStringList, datas);

        const Dinheiro total = converter(*Dinheiro::doBrasil(valor), Taxa::doBrasil(taxa));
        // The first date is the due date of a single instalment, the second the base the term's
        // days are counted from: 10/01/2024 plus 30 days is 09/02/2024.
        const TabelaParcelas t = calcularParcelas(total, n, prazo({30, 60, 90, 120, 150, 180}), QDate(2024, 1, 20),
                                                  QDate(2024, 1, 10));
        QVERIFY(t.ok());
        QStringList v, d, r;
        Dinheiro soma;
        for (const Parcela &p : t.parcelas) {
            v << p.valor.formatar();
            d << p.vencimento.toString(Qt::ISODate);
            r << p.rotulo;
            soma += p.valor;
        }
        QCOMPARE(v, valores);
        QCOMPARE(d, datas);
        // The instalments must add up to the converted total to the cent, whatever the rounding
        // did to each of them.
        QCOMPARE(soma, total);
        QCOMPARE(r.first(), rotuloParcela(1, n));
        QCOMPARE(r.last(), rotuloParcela(n, n));
    }

    // An amount handed over as "1500" is fifteen hundred, not fifteen.
    void valorEntregueSemDecimais()
    {
        QCOMPARE(Dinheiro::doBrasil(u"1500"), std::optional(Dinheiro::deReais(1500)));
        QCOMPARE(Dinheiro::doBrasil(u"1.500,00"), std::optional(Dinheiro::deReais(1500)));
    }

    void recusas_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("comPrazo");
        QTest::addColumn<bool>("comVencimento");
        QTest::addColumn<QString>("mensagem");

        // The term built in recusas() has days for two instalments, so asking for three stops at
        // the third, and the message names both the term and that instalment.
        QTest::newRow("prazo sem a terceira parcela")
            << 3 << true << true
            << "O PRAZO DE PAGAMENTO PRAZO TESTE NÃO TEM OS DIAS DA PARCELA 3 ,VERIFIQUE O PRAZO INFORMADO !";
        QTest::newRow("prazo nao localizado") << 2 << false << true
                                              << "PRAZO DE PAGAMENTO NÃO LOCALIZADO ,VERIFIQUE O PRAZO INFORMADO !";
        QTest::newRow("uma parcela sem vencimento") << 1 << true << false << "INFORME A DATA DE VENCIMENTO DO TITULO !";
        // Seven instalments also lack days in the two-day term, yet the expected message is the
        // one about the range: the count is judged before the days are looked up.
        QTest::newRow("sete parcelas") << 7 << true << true
                                       << "O NÚMERO DE PARCELAS DEVE SER DE 1 A 6 ,VERIFIQUE O PRAZO INFORMADO !";
        QTest::newRow("nenhuma parcela") << 0 << true << true
                                         << "O NÚMERO DE PARCELAS DEVE SER DE 1 A 6 ,VERIFIQUE O PRAZO INFORMADO !";
    }

    void recusas()
    {
        QFETCH(int, n);
        QFETCH(bool, comPrazo);
        QFETCH(bool, comVencimento);
        QFETCH(QString, mensagem);

        const std::optional<PrazoParcelas> p = comPrazo ? std::optional(prazo({30, 60})) : std::nullopt;
        const TabelaParcelas t = calcularParcelas(Dinheiro::deReais(100), n, p,
                                                  comVencimento ? QDate(2024, 1, 20) : QDate(), QDate(2024, 1, 10));
        QVERIFY(!t.ok());
        QVERIFY(t.parcelas.empty());
        QCOMPARE(t.recusa->texto, mensagem);
    }

    void status_data()
    {
        QTest::addColumn<Natureza>("natureza");
        QTest::addColumn<bool>("agora");
        QTest::addColumn<QDate>("pago");
        QTest::addColumn<int>("sps");
        const QDate vcto(2024, 3, 15);
        // While the title is open the payment date plays no part in the code; once it is
        // concluded, paying on the due date and paying on another day give different codes for
        // each nature.
        QTest::newRow("despesa aberta") << Natureza::Despesa << false << vcto << 730;
        QTest::newRow("despesa no vencimento") << Natureza::Despesa << true << vcto << 943;
        QTest::newRow("despesa fora") << Natureza::Despesa << true << QDate(2024, 3, 14) << 944;
        QTest::newRow("receita aberta") << Natureza::Receita << false << vcto << 790;
        QTest::newRow("receita no vencimento") << Natureza::Receita << true << vcto << 940;
        QTest::newRow("receita fora") << Natureza::Receita << true << QDate(2024, 3, 14) << 941;
    }

    void status()
    {
        QFETCH(Natureza, natureza);
        QFETCH(bool, agora);
        QFETCH(QDate, pago);
        QFETCH(int, sps);
        QCOMPARE(statusDaConclusao(natureza, agora, pago, QDate(2024, 3, 15)), sps);
    }

    // Amount to pay 300,00: typed amounts against what is still open.
    void valorDado_data()
    {
        QTest::addColumn<QString>("jaDado");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("emAndamento");
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("aberto");
        QTest::addColumn<QString>("mensagem");

        QTest::newRow("simples") << "0,00" << "300,00" << false << "PAGAMENTO SIMPLES" << "0,00" << "";
        QTest::newRow("primeira linha") << "0,00" << "100,00" << false << "PAGAMENTO COMPOSTO" << "200,00" << "";
        // 300,00 less the 100,00 already given leaves 200,00 open, so 250,00 is refused: no model
        // is chosen and the open amount stays as it was before the typing.
        QTest::newRow("acima do aberto") << "100,00" << "250,00" << true << "" << "200,00"
                                         << "O Valor Dado 250 E Maior Que o Valor Em Aberto 200";
        QTest::newRow("fecha o composto") << "100,00" << "200,00" << true << "PAGAMENTO COMPOSTO" << "0,00" << "";
        // 300,00 - 149,50 = 150,50, which the message writes as 150,5: amounts in the text drop
        // their trailing zeros, unlike formatar(), which keeps both decimals.
        QTest::newRow("meio centavo no texto") << "149,50" << "151,00" << true << "" << "150,50"
                                               << "O Valor Dado 151 E Maior Que o Valor Em Aberto 150,5";
    }

    void valorDado()
    {
        QFETCH(QString, jaDado);
        QFETCH(QString, digitado);
        QFETCH(bool, emAndamento);
        QFETCH(QString, modelo);
        QFETCH(QString, aberto);
        QFETCH(QString, mensagem);

        const AvaliacaoValor a = avaliarValorDado(Dinheiro::deReais(300), *Dinheiro::doBrasil(jaDado),
                                                  *Dinheiro::doBrasil(digitado), emAndamento);
        QCOMPARE(a.aceito, mensagem.isEmpty());
        QCOMPARE(a.modelo, modelo);
        QCOMPARE(a.aberto.formatar(), aberto);
        QCOMPARE(a.aviso ? a.aviso->texto : QString(), mensagem);
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_Parcelas)
#include "tst_parcelas.moc"
