// The card statement's payment: a table of saves asserting every row a payment writes
// and the card balance (a cash bill, an instalment bill across a year, the split to the
// cent, interest with a fee, a payment day beyond the month's end, a payment that
// extends an existing card bill); live rows only in the lists and the saves, a bill
// deleted by another workstation before or during the save; the refusals that write
// nothing; a failure in the last instalment that leaves nothing, and a failure in
// each writer told under that writer's name; and eight
// workstations, each its own process, paying bills of one card into the same month at once.
#include "teste_main.h"

#include "fixture_conta_cartao.h"

#include "core/db/erro_banco.h"
#include "core/db/falha_passo.h"
#include "core/db/gravacao.h"
#include "core/text/datas.h"
#include "finance/treasury/card_statement/conta_cartao_dados.h"

#include <QProcess>

#include <memory>
#include <vector>

using namespace arv;
using namespace arv::tesouraria::contacartao;
using namespace arv::teste::contacartao;
using namespace Qt::StringLiterals;
using texto::Dinheiro;
using texto::Taxa;

namespace {

PagamentoCartao pagamento(const QString &cartao, int nr, const QString &data, int parcelas = 0,
                          const QString &taxa = QString(), const QString &tac = QString())
{
    PagamentoCartao p;
    p.cartao = cartao;
    p.NR_DUPLICATA = nr;
    p.pagamento = *texto::lerDataBrasil(data);
    p.emissao = QDate(2021, 4, 12);
    p.documento = u"OP"_s + QString::number(nr);
    p.parcelas = parcelas;
    p.taxa = *lerTaxa(taxa);
    p.tac = *lerTac(tac);
    p.moedaPadrao = u"REAL"_s;
    return p;
}

QString nadaEscrito()
{
    return lista(u"SELECT COUNT(*) FROM FIN_CTACCREDITO"_s) + duplicatasCartao() + despesas() + faturas()
           + linhasFatura();
}

} // namespace

class tst_ContaCartaoDados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { carregarCartoes(); }
    void init() { prepararTabelas(); }

    void vencimento_data()
    {
        QTest::addColumn<int>("dia");
        QTest::addColumn<QString>("pagamento");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("dia 10, primeira") << 10 << u"20/05/2021"_s << 1 << u"10/05/2021"_s;
        QTest::newRow("dezembro para janeiro") << 10 << u"15/11/2021"_s << 3 << u"10/01/2022"_s;
        QTest::newRow("treze parcelas") << 5 << u"01/01/2021"_s << 13 << u"05/01/2022"_s;
        QTest::newRow("31 em fevereiro") << 31 << u"10/01/2023"_s << 2 << u"28/02/2023"_s;
        QTest::newRow("31 em fevereiro bissexto") << 31 << u"10/01/2024"_s << 2 << u"29/02/2024"_s;
        QTest::newRow("31 em abril") << 31 << u"10/03/2021"_s << 2 << u"30/04/2021"_s;
    }
    void vencimento()
    {
        QFETCH(int, dia);
        QFETCH(QString, pagamento);
        QFETCH(int, numero);
        QFETCH(QString, esperado);
        QCOMPARE(texto::FORMATAR_DATA(vencimentoParcela(dia, *texto::lerDataBrasil(pagamento), numero)), esperado);
    }

    void jurosETaxas_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("taxa");
        QTest::addColumn<QString>("tac");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("1,5 é 1,5 %") << u"100,00"_s << u"1,5"_s << u"5,00"_s << u"6,50"_s;
        QTest::newRow("2 %") << u"100,00"_s << u"2"_s << u"5,00"_s << u"7,00"_s;
        QTest::newRow("meio centavo para cima") << u"33,33"_s << u"1,5"_s << QString() << u"0,50"_s;
        QTest::newRow("vazios contam 0") << u"100,00"_s << QString() << QString() << u"0,00"_s;
    }
    void jurosETaxas()
    {
        QFETCH(QString, valor);
        QFETCH(QString, taxa);
        QFETCH(QString, tac);
        QFETCH(QString, esperado);
        QCOMPARE(juros(*Dinheiro::doBrasil(valor), *lerTaxa(taxa), *lerTac(tac)).formatar(), esperado);
    }

    void textoQueNaoENumero()
    {
        QVERIFY(!lerTaxa(u"abc"_s));
        QVERIFY(!lerTac(u"5,0x"_s));
        // A negative charge is refused as well; a zero one stands.
        QVERIFY(!lerTaxa(u"-1,5"_s));
        QVERIFY(!lerTac(u"-5,00"_s));
        QVERIFY(lerTaxa(u"0,00"_s) == Taxa());
        QVERIFY(lerTac(u"0,00"_s) == Dinheiro());
    }

    // One save per row: the card bills, their expenses and links, the invoices with the
    // sum of their lines, the lines, and the card balances after it. A bill created by
    // the save is its invoice's record of the charge: no line is written for it.
    void gravacao_data()
    {
        QTest::addColumn<QString>("cartao");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("parcelas");
        QTest::addColumn<QString>("taxa");
        QTest::addColumn<QString>("tac");
        QTest::addColumn<QString>("duplicatas");
        QTest::addColumn<QString>("despesas");
        QTest::addColumn<QString>("faturas");
        QTest::addColumn<QString>("linhas");
        QTest::addColumn<QString>("saldos");

        QTest::newRow("a vista 100,00, dia 10")
            << u"VISA EMPRESA"_s << u"A VISTA"_s << u"100.00"_s << u"10/05/2021"_s << 0 << QString() << QString()
            << u"VISA EMPRESA|2021-05-10|100.00|100.00|052021|A VISTA|D|C|E"_s
            << u"2021-05-10|100.00|100.00|100.00|100.00|D|A|F"_s
            << u"VISA EMPRESA|052021|100.00|10/05/2021|<null>"_s << QString()
            << u"CARTAO 31|1000.00|01/01/2021;VISA EMPRESA|4900.00|03/05/2021"_s;
        QTest::newRow("parcelado 300,00 em 3 desde 11/2021")
            << u"VISA EMPRESA"_s << u"PARCELADO"_s << u"300.00"_s << u"15/11/2021"_s << 3 << QString() << QString()
            << u"VISA EMPRESA|2021-11-10|100.00|100.00|112021|PARCELADO|D|C|E;"
               "VISA EMPRESA|2021-12-10|100.00|100.00|122021|PARCELADO|D|C|E;"
               "VISA EMPRESA|2022-01-10|100.00|100.00|012022|PARCELADO|D|C|E"_s
            << u"2021-11-10|100.00|100.00|100.00|100.00|D|A|F;2021-12-10|100.00|100.00|100.00|100.00|D|A|F;"
               "2022-01-10|100.00|100.00|100.00|100.00|D|A|F"_s
            << u"VISA EMPRESA|112021|100.00|10/11/2021|<null>;VISA EMPRESA|122021|100.00|10/12/2021|<null>;"
               "VISA EMPRESA|012022|100.00|10/01/2022|<null>"_s
            << QString()
            << u"CARTAO 31|1000.00|01/01/2021;VISA EMPRESA|4700.00|03/05/2021"_s;
        QTest::newRow("100,00 em 3: o resto na última")
            << u"VISA EMPRESA"_s << u"PARCELADO"_s << u"100.00"_s << u"10/05/2021"_s << 3 << QString() << QString()
            << u"VISA EMPRESA|2021-05-10|33.33|33.33|052021|PARCELADO|D|C|E;"
               "VISA EMPRESA|2021-06-10|33.33|33.33|062021|PARCELADO|D|C|E;"
               "VISA EMPRESA|2021-07-10|33.34|33.34|072021|PARCELADO|D|C|E"_s
            << u"2021-05-10|33.33|33.33|33.33|33.33|D|A|F;2021-06-10|33.33|33.33|33.33|33.33|D|A|F;"
               "2021-07-10|33.34|33.34|33.34|33.34|D|A|F"_s
            << u"VISA EMPRESA|052021|33.33|10/05/2021|<null>;VISA EMPRESA|062021|33.33|10/06/2021|<null>;"
               "VISA EMPRESA|072021|33.34|10/07/2021|<null>"_s
            << QString()
            << u"CARTAO 31|1000.00|01/01/2021;VISA EMPRESA|4900.00|03/05/2021"_s;
        // Interest 1,50 and fee 5,00: 106,50 in two; the balance loses the bill's value.
        QTest::newRow("com juros 1,5 e tarifa 5,00")
            << u"VISA EMPRESA"_s << u"PARCELADO"_s << u"100.00"_s << u"10/05/2021"_s << 2 << u"1,5"_s << u"5,00"_s
            << u"VISA EMPRESA|2021-05-10|53.25|53.25|052021|PARCELADO|D|C|E;"
               "VISA EMPRESA|2021-06-10|53.25|53.25|062021|PARCELADO|D|C|E"_s
            << u"2021-05-10|53.25|53.25|53.25|53.25|D|A|F;2021-06-10|53.25|53.25|53.25|53.25|D|A|F"_s
            << u"VISA EMPRESA|052021|53.25|10/05/2021|<null>;VISA EMPRESA|062021|53.25|10/06/2021|<null>"_s
            << QString()
            << u"CARTAO 31|1000.00|01/01/2021;VISA EMPRESA|4900.00|03/05/2021"_s;
        QTest::newRow("dia 31 em fevereiro")
            << u"CARTAO 31"_s << u"PARCELADO"_s << u"200.00"_s << u"31/01/2023"_s << 2 << QString() << QString()
            << u"CARTAO 31|2023-01-31|100.00|100.00|012023|PARCELADO|D|C|E;"
               "CARTAO 31|2023-02-28|100.00|100.00|022023|PARCELADO|D|C|E"_s
            << u"2023-01-31|100.00|100.00|100.00|100.00|D|A|F;2023-02-28|100.00|100.00|100.00|100.00|D|A|F"_s
            << u"CARTAO 31|012023|100.00|31/01/2023|<null>;CARTAO 31|022023|100.00|28/02/2023|<null>"_s
            << QString()
            << u"CARTAO 31|800.00|03/05/2021;VISA EMPRESA|5000.00|01/01/2021"_s;
    }
    void gravacao()
    {
        QFETCH(QString, cartao);
        QFETCH(QString, tipo);
        QFETCH(QString, valor);
        QFETCH(QString, data);
        QFETCH(int, parcelas);
        QFETCH(QString, taxa);
        QFETCH(QString, tac);
        pendente(1, cartao, tipo, valor);
        const ResultadoPagamento r = gravarPagamento(pagamento(cartao, 1, data, parcelas, taxa, tac), sessao());
        QVERIFY2(r.gravado(), qPrintable(r.aviso ? r.aviso->texto : QString()));

        QTEST(duplicatasCartao(), "duplicatas");
        QTEST(despesas(), "despesas");
        QTEST(faturas(), "faturas");
        QTEST(linhasFatura(), "linhas");
        QTEST(saldos(), "saldos");
        // The movement of the paid bill, pointing at its last instalment's invoice.
        QCOMPARE(lista(u"SELECT m.CARTAO_CREDITO, m.DT_MOVE, m.TIPO_CREDITO, m.RAZAO_SOCIAL, m.TIPO_RS, m.ESPECIE_RS, "
                       "m.CRS, m.vSAQUE, m.NR_DUPLICATA, m.DT_VCTO, m.SIT_TITULO, m.SIT_REG, f.MES_ANO FROM "
                       "FIN_CTACCREDITO m JOIN FIN_RECEITA_FATURACARTAO f ON f.NR_FATCC = m.NR_FATCC"_s),
                 cartao + u"|03/05/2021|"_s + tipo + u"|VISA D'ÁVILA|ADMINISTRADORA|CARTAO CREDITO|77|"_s + valor
                     + u"|1|"_s + data + u"|A|E|"_s
                     + faturas().split(u';').last().section(u'|', 1, 1));
        // The paid bill is closed on the payment date and leaves the pending list.
        QCOMPARE(lista(u"SELECT vPAGO, DT_PAGO, SIT_TITULO, SIT_REG FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 1"_s),
                 valor + u"|"_s + texto::FORMATAR_DATA_SQL(data) + u"|F|F"_s);
        QVERIFY(duplicatasPendentes(cartao).empty());
        // The new card bills carry the administrator, the emission date, the document
        // and the standard currency with its factor 1.
        QCOMPARE(lista(u"SELECT DISTINCT RAZAO_SOCIAL, TIPO_RS, ESPECIE_RS, CRS, DT_EM, NR_ORPAG, MOEDA_PADRAO, "
                       "MOEDA_ORIGINAL, CFMO, CFMP, OPERACAO_FINANCEIRA FROM FIN_DESPESA_DUPLICATA WHERE SIT_DUPLI = 'C'"_s),
                 u"VISA D'ÁVILA|ADMINISTRADORA|CARTAO CREDITO|77|2021-04-12|OP1|REAL|REAL|1.0000|1.0000|CARTAO CREDITO"_s);
    }

    // A second payment whose instalment falls on a due date that has a card bill: no new
    // bill, expense or link; the bill, its expense and link and the invoice grow, and the
    // invoice gets a line of what was added; the instalments that create bills get none.
    void pagamentoQueEstendeDuplicata()
    {
        pendente(1, u"VISA EMPRESA"_s, u"A VISTA"_s, u"50.00"_s);
        pendente(2, u"VISA EMPRESA"_s, u"PARCELADO"_s, u"100.00"_s);
        QVERIFY(gravarPagamento(pagamento(u"VISA EMPRESA"_s, 1, u"10/05/2021"_s), sessao()).gravado());
        const ResultadoPagamento r =
            gravarPagamento(pagamento(u"VISA EMPRESA"_s, 2, u"10/05/2021"_s, 3), sessao());
        QVERIFY(r.gravado());
        QCOMPARE(int(r.parcelas.size()), 3);
        QVERIFY(!r.parcelas.at(0).nova);
        QVERIFY(r.parcelas.at(1).nova);

        QCOMPARE(duplicatasCartao(), u"VISA EMPRESA|2021-05-10|83.33|83.33|052021|A VISTA|D|C|E;"
                                     "VISA EMPRESA|2021-06-10|33.33|33.33|062021|PARCELADO|D|C|E;"
                                     "VISA EMPRESA|2021-07-10|33.34|33.34|072021|PARCELADO|D|C|E"_s);
        QCOMPARE(despesas(), u"2021-05-10|83.33|83.33|83.33|83.33|D|A|F;2021-06-10|33.33|33.33|33.33|33.33|D|A|F;"
                             "2021-07-10|33.34|33.34|33.34|33.34|D|A|F"_s);
        QCOMPARE(faturas(), u"VISA EMPRESA|052021|83.33|10/05/2021|33.33;VISA EMPRESA|062021|33.33|10/06/2021|<null>;"
                            "VISA EMPRESA|072021|33.34|10/07/2021|<null>"_s);
        QCOMPARE(linhasFatura(), u"052021|1/3|33.33|10/05/2021"_s);
        QCOMPARE(lista(u"SELECT m.NR_DUPLICATA, f.MES_ANO FROM FIN_CTACCREDITO m JOIN FIN_RECEITA_FATURACARTAO f "
                       "ON f.NR_FATCC = m.NR_FATCC ORDER BY m.NR_CTACCREDITO"_s),
                 u"1|052021;2|072021"_s);
        QCOMPARE(saldos(), u"CARTAO 31|1000.00|01/01/2021;VISA EMPRESA|4850.00|03/05/2021"_s);
    }

    // Refused with the card's message and nothing written.
    void recusas_data()
    {
        QTest::addColumn<QString>("cartao");
        QTest::addColumn<QString>("cartaoPago");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("parcelas");
        QTest::newRow("duplicata já paga") << u"VISA EMPRESA"_s << u"VISA EMPRESA"_s << u"A VISTA"_s << u"F"_s << 0;
        QTest::newRow("cartão sem dia de pagamento") << u"SEM DIA"_s << u"SEM DIA"_s << u"A VISTA"_s << u"C"_s << 0;
        QTest::newRow("cartão sem conta cartão") << u"SEM CONTA"_s << u"SEM CONTA"_s << u"A VISTA"_s << u"C"_s << 0;
        QTest::newRow("tipo que não é a vista nem parcelado")
            << u"VISA EMPRESA"_s << u"VISA EMPRESA"_s << u"BOLETO"_s << u"C"_s << 0;
        QTest::newRow("duplicata de outro cartão") << u"VISA EMPRESA"_s << u"CARTAO 31"_s << u"A VISTA"_s << u"C"_s << 0;
        QTest::newRow("parcelado sem parcelas") << u"VISA EMPRESA"_s << u"VISA EMPRESA"_s << u"PARCELADO"_s << u"C"_s << 0;
    }
    void recusas()
    {
        QFETCH(QString, cartao);
        QFETCH(QString, cartaoPago);
        QFETCH(QString, tipo);
        QFETCH(QString, situacao);
        QFETCH(int, parcelas);
        pendente(1, cartaoPago, tipo, u"100.00"_s);
        rodar(u"UPDATE FIN_DESPESA_DUPLICATA SET SIT_TITULO = '"_s + situacao + u"' WHERE NR_DUPLICATA = 1"_s);
        const QString antes = saldos();
        const ResultadoPagamento r = gravarPagamento(pagamento(cartao, 1, u"10/05/2021"_s, parcelas), sessao());
        QVERIFY(!r.gravado());
        QVERIFY(r.aviso);
        QCOMPARE(r.aviso->texto, u" ERRO AO PROCESSAR CARTAO CREDITO"_s);
        QCOMPARE(nadaEscrito(), u"0"_s);
        QCOMPARE(lista(u"SELECT SIT_TITULO, vPAGO FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 1"_s),
                 situacao + u"|<null>"_s);
        QCOMPARE(saldos(), antes);
    }

    // Only live rows are listed and read at the row click: a deleted pending bill and a
    // deleted movement stay out.
    void listasSoDeRegistrosVivos()
    {
        pendente(1, u"VISA EMPRESA"_s, u"A VISTA"_s, u"100.00"_s);
        pendente(2, u"VISA EMPRESA"_s, u"A VISTA"_s, u"70.00"_s);
        rodar(u"UPDATE FIN_DESPESA_DUPLICATA SET SIT_REG = 'X' WHERE NR_DUPLICATA = 2;"
              "INSERT INTO FIN_CTACCREDITO (CARTAO_CREDITO, DT_MOVE, vSAQUE, CRS, NR_DUPLICATA, SIT_TITULO, SIT_REG) "
              "VALUES ('VISA EMPRESA', '01/05/2021', 40.00, 5, 7, 'A', 'E'), "
              "('VISA EMPRESA', '02/05/2021', 60.00, 5, 8, 'A', 'X')"_s);
        const std::vector<QStringList> pendentes = duplicatasPendentes(u"VISA EMPRESA"_s);
        QCOMPARE(int(pendentes.size()), 1);
        QCOMPARE(pendentes.front().at(7), u"1"_s);
        QCOMPARE(pendentes.front().at(2), u"100,00"_s);
        const std::vector<QStringList> movimentos = movimentosAbertos(u"VISA EMPRESA"_s);
        QCOMPARE(int(movimentos.size()), 1);
        QCOMPARE(movimentos.front().at(2), u"-40,00"_s);
        QCOMPARE(movimentos.front().at(7), u"7"_s);
        QVERIFY(tipoDaDuplicata(1));
        QVERIFY(!tipoDaDuplicata(2));
    }

    // Listed, then deleted by another workstation on its own connection before the save:
    // refused as deleted, nothing written, the deletion kept.
    void excluidaEntreListaEGravacao()
    {
        pendente(1, u"VISA EMPRESA"_s, u"PARCELADO"_s, u"100.00"_s);
        QCOMPARE(int(duplicatasPendentes(u"VISA EMPRESA"_s).size()), 1);
        db::Conexao outra = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        {
            db::Transacao t(outra);
            outra.executar(u"UPDATE FIN_DESPESA_DUPLICATA SET SIT_REG = 'X' WHERE NR_DUPLICATA = 1"_s);
            t.confirmar();
        }
        db::Conexao minha = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        const QString antes = saldos();
        const ResultadoPagamento r = gravarPagamento(minha, pagamento(u"VISA EMPRESA"_s, 1, u"10/05/2021"_s, 2), sessao());
        QVERIFY(!r.gravado());
        QVERIFY(r.aviso);
        QCOMPARE(r.aviso->texto, db::avisoRegistroExcluido().texto);
        QCOMPARE(nadaEscrito(), u"0"_s);
        QCOMPARE(lista(u"SELECT SIT_TITULO, SIT_REG, vPAGO, DT_PAGO FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 1"_s),
                 u"C|X|<null>|<null>"_s);
        QCOMPARE(saldos(), antes);
        QVERIFY(duplicatasPendentes(u"VISA EMPRESA"_s).empty());
    }

    // The deletion still open on another workstation when a workstation, its own
    // process, saves: the save waits for it and then refuses; nothing is written.
    void excluidaDuranteAGravacao()
    {
        pendente(1, u"VISA EMPRESA"_s, u"PARCELADO"_s, u"10.00"_s);
        const QString banco = teste::BancoTeste::atual().nomeBanco(u"arventis"_s);
        db::Conexao outra = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        QProcess estacao;
        {
            db::Transacao t(outra);
            outra.executar(u"UPDATE FIN_DESPESA_DUPLICATA SET SIT_REG = 'X' WHERE NR_DUPLICATA = 1"_s);
            estacao.start(QCoreApplication::applicationDirPath() + u"/estacao_conta_cartao"_s, {u"1"_s});
            QVERIFY(estacao.waitForStarted(10000));
            // The deletion is committed only once the save waits on the bill's lock: its
            // read of the bill under lock cannot end while the deletion holds the row.
            db::Conexao olhar = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            const QString esperando =
                u"SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = ? AND ID <> CONNECTION_ID() "
                "AND COMMAND IN ('Query', 'Execute') AND INFO LIKE '%FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA%FOR UPDATE'"_s;
            while (olhar.valor(esperando, {banco}).value_or(u"0"_s) == u"0" && estacao.state() == QProcess::Running)
                QTest::qWait(20);
            QCOMPARE(estacao.state(), QProcess::Running);
            t.confirmar();
        }
        QVERIFY(estacao.waitForFinished(120000));
        QVERIFY2(estacao.exitStatus() == QProcess::NormalExit && estacao.exitCode() == 0,
                 estacao.readAllStandardError().constData());
        QCOMPARE(estacao.readAllStandardOutput().trimmed(), QByteArray("RECUSADO"));
        QCOMPARE(nadaEscrito(), u"0"_s);
        QCOMPARE(lista(u"SELECT SIT_TITULO, SIT_REG, vPAGO FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 1"_s),
                 u"C|X|<null>"_s);
        QCOMPARE(saldos(), u"CARTAO 31|1000.00|01/01/2021;VISA EMPRESA|5000.00|01/01/2021"_s);
    }

    // A deleted card bill of the due date is not extended: the instalment gets a new
    // card bill with its expense, link and invoice, and the deleted one keeps its 50,00.
    void duplicataCartaoExcluidaNaoEstendida()
    {
        rodar(u"INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, CARTAO_CREDITO, DT_VCTO, vDUPLICATA, vDUPLICATAMO, "
              "TIPO_OPFI, SIT_TITULO, SIT_DUPLI, SIT_REG) VALUES "
              "(50, 'VISA EMPRESA', '2021-05-10', 50.00, 50.00, 'A VISTA', 'D', 'C', 'X')"_s);
        pendente(1, u"VISA EMPRESA"_s, u"A VISTA"_s, u"100.00"_s);
        const ResultadoPagamento r = gravarPagamento(pagamento(u"VISA EMPRESA"_s, 1, u"10/05/2021"_s), sessao());
        QVERIFY2(r.gravado(), qPrintable(r.aviso ? r.aviso->texto : QString()));
        QCOMPARE(int(r.parcelas.size()), 1);
        QVERIFY(r.parcelas.front().nova);
        QVERIFY(r.parcelas.front().NR_DUPLICATA != 50);
        QCOMPARE(lista(u"SELECT NR_DUPLICATA = 50, DT_VCTO, vDUPLICATA, vDUPLICATAMO, SIT_REG FROM FIN_DESPESA_DUPLICATA "
                       "WHERE SIT_DUPLI = 'C' ORDER BY NR_DUPLICATA = 50"_s),
                 u"0|2021-05-10|100.00|100.00|E;1|2021-05-10|50.00|50.00|X"_s);
        QCOMPARE(despesas(), u"2021-05-10|100.00|100.00|100.00|100.00|D|A|F"_s);
        QCOMPARE(faturas(), u"VISA EMPRESA|052021|100.00|10/05/2021|<null>"_s);
        QCOMPARE(linhasFatura(), QString());
        QCOMPARE(saldos(), u"CARTAO 31|1000.00|01/01/2021;VISA EMPRESA|4900.00|03/05/2021"_s);
    }

    // A failure while the last instalment is written rolls the whole payment back.
    void falhaNaUltimaParcela()
    {
        pendente(1, u"VISA EMPRESA"_s, u"PARCELADO"_s, u"300.00"_s);
        // Through a connection of its own: the script runner would split the trigger's body.
        const QString banco = teste::BancoTeste::atual().nomeBanco(u"arventis"_s);
        teste::BancoTeste::atual().admin().executar(
            u"CREATE TRIGGER "_s + banco + u".tst_falha_parcela BEFORE INSERT ON "_s + banco
            + u".FIN_DESPESA_RELDEBITO FOR EACH ROW IF NEW.DT_VCTO = '2021-07-10' THEN "
              "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'; END IF"_s);
        bool falhou = false;
        try {
            gravarPagamento(pagamento(u"VISA EMPRESA"_s, 1, u"10/05/2021"_s, 3), sessao());
        } catch (const db::ErroBanco &) {
            falhou = true;
        }
        teste::BancoTeste::atual().admin().executar(u"DROP TRIGGER "_s + banco + u".tst_falha_parcela"_s);
        QVERIFY(falhou);
        QCOMPARE(nadaEscrito(), u"0"_s);
        QCOMPARE(lista(u"SELECT SIT_TITULO, vPAGO FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 1"_s), u"C|<null>"_s);
        QCOMPARE(saldos(), u"CARTAO 31|1000.00|01/01/2021;VISA EMPRESA|5000.00|01/01/2021"_s);
    }

    // A database failure inside one of the save's writers comes out naming that
    // writer, so that it is recorded under its own tag; nothing stays written. With
    // "estende", a first payment leaves the card bill of the due date to be extended.
    void falhaNoEscritor_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<bool>("estende");
        QTest::addColumn<int>("procedimento");
        QTest::addColumn<QString>("nome");
        QTest::newRow("movimento") << u"FIN_CTACCREDITO"_s << u"INSERT"_s << false << 25 << u"GRAVAR_CTACCREDITO"_s;
        QTest::newRow("vínculo do movimento")
            << u"FIN_CTACCREDITO"_s << u"UPDATE"_s << false << 25 << u"GRAVAR_CTACCREDITO"_s;
        QTest::newRow("duplicata paga")
            << u"FIN_DESPESA_DUPLICATA"_s << u"UPDATE"_s << false << 26 << u"GRAVAR_FIN_DESPESA_DUPLICATA"_s;
        QTest::newRow("duplicata do cartão")
            << u"FIN_DESPESA_DUPLICATA"_s << u"INSERT"_s << false << 26 << u"GRAVAR_FIN_DESPESA_DUPLICATA"_s;
        QTest::newRow("despesa") << u"FIN_DESPESA"_s << u"INSERT"_s << false << 29 << u"GRAVAR_DESPESA"_s;
        QTest::newRow("vínculo da despesa")
            << u"FIN_DESPESA_RELDEBITO"_s << u"INSERT"_s << false << 30 << u"GRAVAR_FIN_DESPESA_RELDEBITO "_s;
        QTest::newRow("fatura") << u"FIN_RECEITA_FATURACARTAO"_s << u"INSERT"_s << false << 32
                                << u"GRAVAR_FATURACARTAO"_s;
        QTest::newRow("fatura somada") << u"FIN_RECEITA_FATURACARTAO"_s << u"UPDATE"_s << true << 32
                                       << u"GRAVAR_FATURACARTAO"_s;
        QTest::newRow("linha da fatura")
            << u"FIN_RELFATURACARTAO"_s << u"INSERT"_s << true << 33 << u"GRAVAR_RELFATURACARTAO"_s;
        QTest::newRow("saldo") << u"FIN_CTACCREITO_SALDO"_s << u"UPDATE"_s << false << 28 << u"GRAVAR_SALDOCARTAO"_s;
    }
    void falhaNoEscritor()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        QFETCH(bool, estende);
        QFETCH(int, procedimento);
        QFETCH(QString, nome);
        pendente(1, u"VISA EMPRESA"_s, u"A VISTA"_s, u"100.00"_s);
        if (estende) {
            pendente(2, u"VISA EMPRESA"_s, u"A VISTA"_s, u"40.00"_s);
            QVERIFY(gravarPagamento(pagamento(u"VISA EMPRESA"_s, 2, u"10/05/2021"_s), sessao()).gravado());
        }
        const QString antes = lista(u"SELECT COUNT(*) FROM FIN_CTACCREDITO"_s) + duplicatasCartao() + despesas()
                              + faturas() + linhasFatura() + saldos();
        const QString banco = teste::BancoTeste::atual().nomeBanco(u"arventis"_s);
        teste::BancoTeste::atual().admin().executar(u"CREATE TRIGGER %1.tst_falha_escritor BEFORE %2 ON %1.%3 FOR EACH "
                                                    "ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s
                                                        .arg(banco, evento, tabela));
        std::optional<db::FalhaDoPasso> falha;
        bool outra = false;
        try {
            gravarPagamento(pagamento(u"VISA EMPRESA"_s, 1, u"10/05/2021"_s), sessao());
        } catch (const db::FalhaDoPasso &f) {
            falha = f;
        } catch (const db::ErroBanco &) {
            outra = true;
        }
        teste::BancoTeste::atual().admin().executar(u"DROP TRIGGER %1.tst_falha_escritor"_s.arg(banco));
        QVERIFY(!outra);
        QVERIFY(falha);
        QCOMPARE(falha->formulario, 513);
        QCOMPARE(falha->procedimento, procedimento);
        QCOMPARE(falha->nome, nome);
        QVERIFY(falha->mensagem().contains(u"falha de teste"_s));
        QCOMPARE(lista(u"SELECT COUNT(*) FROM FIN_CTACCREDITO"_s) + duplicatasCartao() + despesas() + faturas()
                     + linhasFatura() + saldos(),
                 antes);
        QCOMPARE(lista(u"SELECT SIT_TITULO, vPAGO FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 1"_s), u"C|<null>"_s);
    }

    // Eight workstations, each its own process, pay at once bills of one card that all
    // fall into May 2021; each of four bills is paid by two of them. Four payments are
    // stored and four refused; one card bill per due date, one invoice, sums exact.
    void oitoEstacoesAoMesmoTempo()
    {
        for (int nr = 1; nr <= 4; ++nr)
            pendente(nr, u"VISA EMPRESA"_s, nr % 2 ? u"A VISTA"_s : u"PARCELADO"_s, u"10.00"_s);
        const QString programa = QCoreApplication::applicationDirPath() + u"/estacao_conta_cartao"_s;
        std::vector<std::unique_ptr<QProcess>> estacoes;
        for (int i = 0; i < 8; ++i) {
            auto p = std::make_unique<QProcess>();
            p->start(programa, {QString::number(i % 4 + 1)});
            QVERIFY(p->waitForStarted(10000));
            estacoes.push_back(std::move(p));
        }
        int gravados = 0, recusados = 0;
        for (auto &p : estacoes) {
            QVERIFY(p->waitForFinished(120000));
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0,
                     p->readAllStandardError().constData());
            const QByteArray saida = p->readAllStandardOutput();
            if (saida.startsWith("OK"))
                ++gravados;
            else if (saida.startsWith("RECUSADO"))
                ++recusados;
        }
        QCOMPARE(gravados, 4);
        QCOMPARE(recusados, 4);
        // Bills 2 and 4 are single instalments of an instalment purchase: 1/1.
        QCOMPARE(duplicatasCartao(), u"VISA EMPRESA|2021-05-10|40.00|40.00|052021|"_s
                                         + lista(u"SELECT TIPO_OPFI FROM FIN_DESPESA_DUPLICATA WHERE SIT_DUPLI = 'C'"_s)
                                         + u"|D|C|E"_s);
        QCOMPARE(despesas(), u"2021-05-10|40.00|40.00|40.00|40.00|D|A|F"_s);
        QCOMPARE(faturas(), u"VISA EMPRESA|052021|40.00|10/05/2021|30.00"_s);
        QCOMPARE(lista(u"SELECT COUNT(*), COUNT(DISTINCT NR_DUPLICATA) FROM FIN_CTACCREDITO"_s), u"4|4"_s);
        QCOMPARE(lista(u"SELECT COUNT(*) FROM FIN_DESPESA_DUPLICATA WHERE SIT_TITULO = 'F' AND vPAGO = 10"_s), u"4"_s);
        QCOMPARE(saldos(), u"CARTAO 31|1000.00|01/01/2021;VISA EMPRESA|4960.00|03/05/2021"_s);
    }
};

ARV_TEST_MAIN(tst_ContaCartaoDados)
#include "tst_conta_cartao_dados.moc"
