// The cash-flow figures over a company written through the system's own writers:
// every figure for each kind of period to the cent, each title counted once (by its
// status, or by its older situation when an older writer left none), balances from
// the account movements up to the day and the vaults, the list totals and rows
// measured from the session day, and the verdict's bands.
#include "teste_main.h"
#include "fixture_fluxo.h"

#include "finance/treasury/cash_flow/fluxo_caixa_dados.h"

using namespace arv;
using namespace arv::tesouraria::fluxo;
using arv::teste::fluxo::kDia;
using arv::teste::fluxo::rodar;
using texto::Dinheiro;

namespace {

QString f(Dinheiro d)
{
    return d.formatar();
}

texto::EntradasFiltroData entradas(const QString &tipo, const QString &data, const QString &fim)
{
    texto::EntradasFiltroData e;
    e.legenda = QStringLiteral("Data Vencto");
    e.tipo = tipo;
    e.data = data;
    e.inicio = texto::FORMATAR_DATA(kDia);
    e.fim = fim;
    return e;
}

QStringList linhas(const ListaTitulos &l)
{
    QStringList r;
    for (const LinhaTitulo &t : l.linhas)
        r << (t.data ? texto::FORMATAR_DATA(*t.data) : QString()) + u'|'
                 + (t.valor ? t.valor->formatar() : QString()) + u'|' + t.razaoSocial;
    return r;
}

} // namespace

class tst_FluxoCaixaDados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        teste::fluxo::montarEmpresa();
    }

    // Every figure of the position, for each kind of period.
    void figuras_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("fim");
        // credit: open, cheque, "ACERTO", collections desk; debit: open, "ACERTO", collections
        // desk, issued cheques; flow and verdict with the collections desk on both sides.
        QTest::addColumn<QStringList>("creditos");
        QTest::addColumn<QStringList>("debitos");
        QTest::addColumn<QString>("fluxo");
        QTest::addColumn<QString>("situacao");
        auto linha = [](const char *nome, const char *acao, const char *tipo, const char *data, const char *fim,
                        QStringList c, QStringList d, const char *fl, const char *sit) {
            QTest::newRow(nome) << QString::fromUtf8(acao) << QString::fromUtf8(tipo) << QString::fromUtf8(data)
                                << QString::fromUtf8(fim) << c << d << QString::fromUtf8(fl) << QString::fromUtf8(sit);
        };
        const QStringList tudoC{"1.195,00", "270,00", "400,00", "170,00"};
        const QStringList tudoD{"1.102,50", "350,00", "130,00", "120,00"};
        linha("everything (FLUXO GERAL)", "FLUXO GERAL", "", "", "", tudoC, tudoD, "2.132,50", "REGULAR");
        linha("FLUXO GERAL ignores the day", "FLUXO GERAL", "DIA/MES/ANO", "01/01/2020", "", tudoC, tudoD, "2.132,50",
              "REGULAR");
        linha("no kind chosen", "FLUXO POR PERIODO", "", "", "", tudoC, tudoD, "2.132,50", "REGULAR");
        linha("day", "FLUXO DIARIO", "DIA/MES/ANO", "10/06/2024", "", {"200,00", "200,00", "0,00", "0,00"},
              {"0,00", "0,00", "0,00", "0,00"}, "2.200,00", "REGULAR");
        linha("month", "FLUXO POR PERIODO", "MES/ANO", "06/2024", "", {"1.070,00", "270,00", "400,00", "0,00"},
              {"802,50", "350,00", "60,00", "120,00"}, "2.207,50", "REGULAR");
        linha("year", "FLUXO POR PERIODO", "ANO", "2024", "", tudoC, tudoD, "2.132,50", "REGULAR");
        linha("another year", "FLUXO POR PERIODO", "ANO", "2025", "", {"0,00", "0,00", "0,00", "0,00"},
              {"0,00", "0,00", "0,00", "0,00"}, "2.000,00", "REGULAR");
        // Both ends of a period count.
        linha("period", "FLUXO POR PERIODO", "PERIODO", "", "17/06/2024", {"500,00", "200,00", "0,00", "0,00"},
              {"302,50", "0,00", "0,00", "120,00"}, "2.197,50", "REGULAR");
        linha("period of one day less", "FLUXO POR PERIODO", "PERIODO", "", "16/06/2024",
              {"200,00", "200,00", "0,00", "0,00"}, {"302,50", "0,00", "0,00", "120,00"}, "1.897,50", "REGULAR");
    }
    void figuras()
    {
        QFETCH(QString, acao);
        QFETCH(QString, tipo);
        QFETCH(QString, data);
        QFETCH(QString, fim);
        QFETCH(QStringList, creditos);
        QFETCH(QStringList, debitos);
        QFETCH(QString, fluxo);
        QFETCH(QString, situacao);
        const std::optional<PeriodoFluxo> p = periodoDoFluxo(acao, entradas(tipo, data, fim));
        QVERIFY(p);
        const Posicao pos = lerPosicao(*p, kDia);
        QCOMPARE((QStringList{f(pos.creditos.fatura), f(pos.creditos.cheque), f(pos.creditos.acerto),
                              f(pos.creditos.dcc)}),
                 creditos);
        QCOMPARE((QStringList{f(pos.debitos.duplicata), f(pos.debitos.acerto), f(pos.debitos.dcc),
                              f(pos.debitos.cheque)}),
                 debitos);
        // The balances take no part in the period.
        QCOMPARE(f(pos.saldoBanco), QStringLiteral("1.725,00"));
        QCOMPARE(f(pos.saldoCaixa), QStringLiteral("275,00"));
        QCOMPARE(f(pos.fluxo(true, true)), fluxo);
        QCOMPARE(situacaoDoFluxo(pos.fluxo(true, true)), situacao);
    }

    // Without the collections desk a total takes the open titles alone; a cheque or
    // settlement title is never added twice.
    void totaisSemCobranca()
    {
        const Posicao pos = lerPosicao(PeriodoFluxo::todo(), kDia);
        QCOMPARE(f(totalCredito(pos.creditos, true)), QStringLiteral("1.365,00"));
        QCOMPARE(f(totalCredito(pos.creditos, false)), QStringLiteral("1.195,00"));
        QCOMPARE(f(totalDebito(pos.debitos, true)), QStringLiteral("1.232,50"));
        QCOMPARE(f(totalDebito(pos.debitos, false)), QStringLiteral("1.102,50"));
        QCOMPARE(f(pos.fluxo(false, false)), QStringLiteral("2.092,50"));
        QCOMPARE(f(pos.fluxo(true, false)), QStringLiteral("2.262,50"));
    }

    // Each account's balance is its movements up to the day; vaults by their balance.
    void saldos()
    {
        const Posicao pos = lerPosicao(PeriodoFluxo::todo(), kDia);
        QStringList contas;
        for (const SaldoConta &s : pos.contas)
            contas << s.nome + u'|' + s.tipo + u'|' + (s.caixa ? u'C' : u'B') + u'|' + s.saldo.formatar() + u'|'
                          + (s.limite ? s.limite->formatar() : QString());
        QCOMPARE(contas, (QStringList{"BANCO TESTE|CONTA CORRENTE|B|-275,00|5.000,00", "POUPANCA|CONTA POUPANCA|B|2.000,00|",
                                      "CAIXA TESTE|CAIXA INTERNO|C|75,00|", "COFRE A|COFRE|C|200,00|"}));
        // On an earlier day the later movements do not count yet.
        const Posicao antes = lerPosicao(PeriodoFluxo::todo(), QDate(2024, 6, 6));
        QCOMPARE(f(antes.saldoBanco), QStringLiteral("1.700,00"));
        QCOMPARE(f(antes.saldoCaixa), QStringLiteral("200,00"));
        // After the day booked ahead, it counts.
        QCOMPARE(f(lerPosicao(PeriodoFluxo::todo(), QDate(2024, 6, 20)).saldoBanco), QStringLiteral("2.725,00"));
    }

    // Every list total, measured from the session day.
    void totaisDasListas()
    {
        const Posicao pos = lerPosicao(PeriodoFluxo::entre(kDia, kDia), kDia);
        auto r = [&](ListaReceita l) { return f(pos.totaisReceita[static_cast<size_t>(l)]); };
        auto d = [&](ListaDespesa l) { return f(pos.totaisDespesa[static_cast<size_t>(l)]); };
        QCOMPARE((QStringList{r(ListaReceita::Faturadas), r(ListaReceita::AFaturar), r(ListaReceita::Vencidas),
                              r(ListaReceita::Vencendo), r(ListaReceita::Cobranca), r(ListaReceita::Em7Dias),
                              r(ListaReceita::AVencer), r(ListaReceita::MesAtual)}),
                 (QStringList{"1.195,00", "55,00", "100,00", "200,00", "170,00", "500,00", "1.095,00", "1.070,00"}));
        QCOMPARE((QStringList{d(ListaDespesa::Pendentes), d(ListaDespesa::APagar), d(ListaDespesa::Vencidas),
                              d(ListaDespesa::Vencendo), d(ListaDespesa::Cobranca), d(ListaDespesa::Em7Dias),
                              d(ListaDespesa::AVencer), d(ListaDespesa::MesAtual)}),
                 (QStringList{"1.102,50", "1.192,50", "150,00", "0,00", "60,00", "302,50", "952,50", "802,50"}));
    }

    // The rows behind a list: date, value, the party's name from its register (else the
    // name kept on an older row), earliest date first; the total is the rows' sum.
    void listas_data()
    {
        QTest::addColumn<bool>("receita");
        QTest::addColumn<int>("lista");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QString>("total");
        QTest::newRow("open invoices") << true << int(ListaReceita::Faturadas)
                                       << QStringList{"05/06/2024|100,00|CLIENTE D'ÁVILA", "10/06/2024|200,00|CLIENTE D'ÁVILA",
                                                      "17/06/2024|300,00|CLIENTE D'ÁVILA", "18/06/2024|400,00|CLIENTE D'ÁVILA",
                                                      "20/06/2024|70,00|CLIENTE ANTIGO", "30/07/2024|125,00|CLIENTE D'ÁVILA"}
                                       << "1.195,00";
        QTest::newRow("within 7 days, both ends") << true << int(ListaReceita::Em7Dias)
                                                  << QStringList{"10/06/2024|200,00|CLIENTE D'ÁVILA",
                                                                 "17/06/2024|300,00|CLIENTE D'ÁVILA"}
                                                  << "500,00";
        QTest::newRow("with the collections desk, any due date")
            << true << int(ListaReceita::Cobranca)
            << QStringList{"01/04/2024|90,00|CLIENTE D'ÁVILA", "01/05/2024|80,00|CLIENTE PROTESTADO"} << "170,00";
        // A live pre-invoice no revenue took yet, at its revenue value.
        QTest::newRow("not yet invoiced") << true << int(ListaReceita::AFaturar)
                                          << QStringList{"02/06/2024|55,00|CLIENTE PREVIO"} << "55,00";
        QTest::newRow("due today: none") << false << int(ListaDespesa::Vencendo) << QStringList{} << "0,00";
        QTest::newRow("bills with the desk, overdue only")
            << false << int(ListaDespesa::Cobranca) << QStringList{"01/06/2024|60,00|FORNECEDOR TESTE"} << "60,00";
        QTest::newRow("pending bills") << false << int(ListaDespesa::Pendentes)
                                       << QStringList{"03/06/2024|150,00|FORNECEDOR TESTE", "12/06/2024|40,00|FORNECEDOR ANTIGO",
                                                      "14/06/2024|262,50|FORNECEDOR TESTE", "30/06/2024|350,00|FORNECEDOR TESTE",
                                                      "19/07/2024|300,00|FORNECEDOR TESTE"}
                                       << "1.102,50";
        // One row per posting with what is still open of it.
        QTest::newRow("expenses to pay") << false << int(ListaDespesa::APagar)
                                         << QStringList{"01/06/2024|60,00|FORNECEDOR TESTE", "03/06/2024|150,00|FORNECEDOR TESTE",
                                                        "10/06/2024|262,50|FORNECEDOR TESTE", "19/06/2024|300,00|FORNECEDOR TESTE",
                                                        "30/06/2024|350,00|FORNECEDOR TESTE", "01/07/2024|70,00|FORNECEDOR TESTE"}
                                         << "1.192,50";
    }
    void listas()
    {
        QFETCH(bool, receita);
        QFETCH(int, lista);
        QFETCH(QStringList, esperado);
        QFETCH(QString, total);
        const ListaTitulos l = receita ? listarReceitas(static_cast<ListaReceita>(lista), kDia)
                                       : listarDespesas(static_cast<ListaDespesa>(lista), kDia);
        QCOMPARE(linhas(l), esperado);
        QCOMPARE(f(l.total), total);
    }

    // FATURA and DCC consult every invoice in their state, whatever its due date.
    void consulta()
    {
        const ListaTitulos abertas = consultarFaturas(false);
        QCOMPARE(linhas(abertas),
                 (QStringList{"05/06/2024|100,00|CLIENTE D'ÁVILA", "10/06/2024|200,00|CLIENTE D'ÁVILA",
                              "17/06/2024|300,00|CLIENTE D'ÁVILA", "18/06/2024|400,00|CLIENTE D'ÁVILA",
                              "20/06/2024|70,00|CLIENTE ANTIGO", "30/07/2024|125,00|CLIENTE D'ÁVILA"}));
        QCOMPARE(f(abertas.total), QStringLiteral("1.195,00"));
        const ListaTitulos cobranca = consultarFaturas(true);
        QCOMPARE(linhas(cobranca),
                 (QStringList{"01/04/2024|90,00|CLIENTE D'ÁVILA", "01/05/2024|80,00|CLIENTE PROTESTADO"}));
        QCOMPARE(f(cobranca.total), QStringLiteral("170,00"));
    }

    // A limit belongs to the band below it.
    void situacao_data()
    {
        QTest::addColumn<QString>("fluxo");
        QTest::addColumn<QString>("situacao");
        const char *const bandas[][2] = {{"-0,01", "SITUAÇÃO PERIGOSA"},      {"0,00", "SITUAÇÃO PERIGOSA"},
                                         {"0,01", "REGULAR"},                 {"5.000,00", "REGULAR"},
                                         {"5.000,01", "SITUAÇÃO ESTAVEL"},    {"10.000,00", "SITUAÇÃO ESTAVEL"},
                                         {"10.000,01", "SITUAÇÃO BOA"},       {"50.000,00", "SITUAÇÃO BOA"},
                                         {"50.000,01", "SITUAÇÃO EXCELENTE"}, {"150.000,00", "SITUAÇÃO EXCELENTE"},
                                         {"150.000,01", "SITUAÇÃO SUPER EXCELENTE"}};
        for (const auto &b : bandas)
            QTest::newRow(b[0]) << QString::fromUtf8(b[0]) << QString::fromUtf8(b[1]);
    }
    void situacao()
    {
        QFETCH(QString, fluxo);
        QFETCH(QString, situacao);
        QCOMPARE(situacaoDoFluxo(*Dinheiro::doBrasil(fluxo)), situacao);
    }

    // The titles of a deleted posting never count; a payable posting without a status
    // owes its value while its older state is "E", one with a status but no live bill
    // while it is open, one with live bills what is open of them. An older title due
    // on the zero date is overdue.
    void lancamentosApagadosESemStatus()
    {
        const Posicao antes = lerPosicao(PeriodoFluxo::todo(), kDia);
        rodar(QStringLiteral(
            "INSERT INTO FIN_RECEITA (NR_RECEITA, SPS, SIT_REG) VALUES (9101, 790, 'X');"
            "INSERT INTO FIN_RECEITA_FATURA (NR_RECEITA, DT_VCTO, vFATURA, OPFI, SPS, SIT_REG) VALUES "
            "(9101, '2024-06-10', 500.00, 3, 790, 'E'), (9101, '2024-06-11', 600.00, 3, 798, 'E'), "
            "(NULL, '0000-00-00', 9.00, NULL, NULL, 'E');"
            "UPDATE FIN_RECEITA_FATURA SET SIT_TITULO = 'A' WHERE DT_VCTO = '0000-00-00';"
            "INSERT INTO FIN_DESPESA (NR_DESPESA, vDESPESA, SPS, SIT_DUPLI, SIT_REG) VALUES "
            "(9201, 33.00, NULL, 'E', 'E'), (9202, 44.00, 730, NULL, 'E'), (9203, 55.00, 730, NULL, 'E'), "
            "(9204, 66.00, NULL, 'F', 'E'), (9205, 77.00, 730, NULL, 'E'), (9206, 88.00, 730, NULL, 'X');"
            "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DESPESA, DT_VCTO, vDUPLICATA, SPS, SIT_TITULO, SIT_REG) VALUES "
            "(9203, '2024-06-12', 55.00, 933, NULL, 'E'), (9205, '2024-06-12', 20.00, 730, NULL, 'E'), "
            "(9205, '2024-06-13', 30.00, NULL, 'A', 'E'), (9205, '2024-06-14', 27.00, 933, NULL, 'E'), "
            "(9206, '2024-06-12', 88.00, 730, NULL, 'E')"));
        const Posicao depois = lerPosicao(PeriodoFluxo::todo(), kDia);
        rodar(QStringLiteral("DELETE FROM FIN_RECEITA_FATURA WHERE NR_RECEITA = 9101 OR DT_VCTO = '0000-00-00'; "
                             "DELETE FROM FIN_RECEITA WHERE "
                             "NR_RECEITA = 9101; DELETE FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA > 9200; "
                             "DELETE FROM FIN_DESPESA WHERE NR_DESPESA > 9200"));

        QCOMPARE(f(depois.creditos.fatura - antes.creditos.fatura), QStringLiteral("9,00"));
        QCOMPARE(f(depois.creditos.dcc), f(antes.creditos.dcc));
        for (size_t i = 0; i < depois.totaisReceita.size(); ++i) {
            const bool vencida = i == size_t(ListaReceita::Faturadas) || i == size_t(ListaReceita::Vencidas);
            QCOMPARE(f(depois.totaisReceita[i] - antes.totaisReceita[i]),
                     vencida ? QStringLiteral("9,00") : QStringLiteral("0,00"));
        }
        // 33,00 without a status, 44,00 without a bill, 50,00 open of the last one's bills.
        const size_t aPagar = static_cast<size_t>(ListaDespesa::APagar);
        QCOMPARE(f(depois.totaisDespesa[aPagar] - antes.totaisDespesa[aPagar]), QStringLiteral("127,00"));
        // Its open bills count as titles; the deleted posting's do not.
        QCOMPARE(f(depois.debitos.duplicata - antes.debitos.duplicata), QStringLiteral("50,00"));
    }

    // A period the inputs cannot make is refused, not taken as every due date.
    void periodoRecusado()
    {
        QVERIFY(!periodoDoFluxo(QStringLiteral("FLUXO POR PERIODO"), entradas(QStringLiteral("MES/ANO"), "13/2024", "")));
        QVERIFY(!periodoDoFluxo(QStringLiteral("FLUXO POR PERIODO"),
                                entradas(QStringLiteral("PERIODO"), "", QStringLiteral("09/06/2024"))));
    }
};

ARV_TEST_MAIN(tst_FluxoCaixaDados)
#include "tst_fluxo_caixa_dados.moc"
