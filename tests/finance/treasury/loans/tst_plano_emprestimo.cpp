// The loan plan without a window: each plan's instalment value to the cent, the
// schedule's total, the refusals, and the due dates with the short-month rule.
#include "finance/treasury/loans/plano_emprestimo.h"

#include <QTest>

using namespace arv;
using namespace arv::tesouraria::emprestimo;
using namespace Qt::StringLiterals;

namespace {

texto::Dinheiro real(const QString &t)
{
    return *texto::Dinheiro::doBrasil(t);
}

} // namespace

class tst_PlanoEmprestimo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parcela_data()
    {
        QTest::addColumn<QString>("plano");
        QTest::addColumn<QString>("juros");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("tarifa");
        QTest::addColumn<QString>("taxa");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<int>("parcelas");
        QTest::addColumn<QString>("parcela");
        QTest::addColumn<QString>("total");
        QTest::newRow("sem juros") << u"SEM JUROS"_s << u""_s << u"800,00"_s << u"0"_s << u"0"_s << u""_s << 4
                                   << u"200,00"_s << u"800,00"_s;
        QTest::newRow("price") << u"COM JUROS PARCELAS IGUAIS"_s << u""_s << u"800,00"_s << u"0"_s << u"2"_s << u""_s
                               << 12 << u"75,65"_s << u"907,80"_s;
        QTest::newRow("price em uma") << u"COM JUROS PARCELAS IGUAIS"_s << u""_s << u"800,00"_s << u"40,00"_s << u"2"_s
                                      << u""_s << 1 << u"856,80"_s << u"856,80"_s;
        QTest::newRow("price taxa zero") << u"COM JUROS PARCELAS IGUAIS"_s << u""_s << u"1.000,00"_s << u"0"_s
                                         << u"0"_s << u""_s << 3 << u"333,33"_s << u"1.000,00"_s;
        QTest::newRow("com entrada simples") << u"COM ENTRADA PARCELAS FIXAS C/JUROS"_s << u"SIMPLES"_s << u"800,00"_s
                                             << u"40,00"_s << u"2"_s << u"140,00"_s << 10 << u"84,00"_s
                                             << u"980,00"_s;
        QTest::newRow("com entrada composto") << u"COM ENTRADA PARCELAS FIXAS C/JUROS"_s << u"COMPOSTO"_s
                                              << u"800,00"_s << u"40,00"_s << u"2"_s << u"140,00"_s << 10
                                              << u"85,33"_s << u"993,30"_s;
        QTest::newRow("sem entrada simples") << u"SEM ENTRADA PARCELAS FIXAS C/JUROS"_s << u"SIMPLES"_s
                                             << u"800,00"_s << u"40,00"_s << u"2"_s << u"500,00"_s << 10
                                             << u"100,80"_s << u"1.008,00"_s;
        QTest::newRow("com entrada sem juros") << u"COM ENTRADA PARCELAS FIXAS S/JUROS"_s << u""_s << u"800,00"_s
                                               << u"40,00"_s << u"0"_s << u"140,00"_s << 5 << u"140,00"_s
                                               << u"840,00"_s;
        QTest::newRow("sem entrada sem juros") << u"SEM ENTRADA PARCELAS FIXAS S/JUROS"_s << u""_s << u"800,00"_s
                                               << u"40,00"_s << u"0"_s << u""_s << 6 << u"140,00"_s << u"840,00"_s;
        QTest::newRow("taxa zero simples") << u"COM ENTRADA PARCELAS FIXAS C/JUROS"_s << u"SIMPLES"_s << u"800,00"_s
                                           << u"40,00"_s << u"0"_s << u"140,00"_s << 10 << u"70,00"_s
                                           << u"840,00"_s;
        QTest::newRow("taxa zero composto") << u"SEM ENTRADA PARCELAS FIXAS C/JUROS"_s << u"COMPOSTO"_s
                                            << u"800,00"_s << u"40,00"_s << u"0"_s << u""_s << 10 << u"84,00"_s
                                            << u"840,00"_s;
        // Three rows of 333,33 add up, as computed, to 1.000,00.
        QTest::newRow("um terco") << u"SEM JUROS"_s << u""_s << u"1.000,00"_s << u"0"_s << u"0"_s << u""_s << 3
                                  << u"333,33"_s << u"1.000,00"_s;
        QTest::newRow("dois tercos") << u"SEM JUROS"_s << u""_s << u"2.000,00"_s << u"0"_s << u"0"_s << u""_s << 3
                                     << u"666,67"_s << u"2.000,00"_s;
        QTest::newRow("trinta anos") << u"COM JUROS PARCELAS IGUAIS"_s << u""_s << u"100.000,00"_s << u"0"_s
                                     << u"1"_s << u""_s << 360 << u"1.028,61"_s << u"370.299,60"_s;
    }

    void parcela()
    {
        QFETCH(QString, plano);
        QFETCH(QString, juros);
        QFETCH(QString, valor);
        QFETCH(QString, tarifa);
        QFETCH(QString, taxa);
        QFETCH(QString, entrada);
        QFETCH(int, parcelas);
        QFETCH(QString, parcela);
        QFETCH(QString, total);
        Pedido p;
        p.plano = *planoDoTexto(plano);
        p.juros = tipoJurosDoTexto(juros);
        p.valor = real(valor);
        p.tarifa = real(tarifa);
        p.taxa = *texto::Taxa::doBrasil(taxa);
        p.entrada = entrada.isEmpty() ? texto::Dinheiro() : real(entrada);
        p.parcelas = parcelas;
        const auto r = calcular(p);
        QVERIFY(r);
        QVERIFY(std::holds_alternative<Calculo>(*r));
        const Calculo &c = std::get<Calculo>(*r);
        QCOMPARE(c.parcela.emCentavos().formatar(), parcela);
        const Cronograma g = montarCronograma(p.plano, c, parcelas, u"10/03/2025"_s, u"05/03/2025"_s);
        QCOMPARE(g.total().formatar(), total);
        // Every instalment row carries the same value; none is adjusted.
        const int primeira = temEntrada(p.plano) ? 1 : 0;
        QCOMPARE(static_cast<int>(g.linhas.size()), parcelas + primeira);
        for (size_t i = primeira; i < g.linhas.size(); ++i)
            QCOMPARE(g.linhas[i].valor.formatar(), parcela);
        if (primeira) {
            QCOMPARE(g.linhas[0].parcela, u"ENTRADA"_s);
            QCOMPARE(g.linhas[0].vencimento, u"05/03/2025"_s);
            QCOMPARE(g.linhas[0].valor, p.entrada);
        }
    }

    void totalEmQuatroCasas()
    {
        Pedido p;
        p.plano = Plano::SemJuros;
        p.valor = real(u"1.000,00"_s);
        p.parcelas = 3;
        const Calculo c = std::get<Calculo>(*calcular(p));
        const Cronograma g = montarCronograma(p.plano, c, 3, u"10/03/2025"_s, QString());
        QCOMPARE(g.totalDezMilesimos, 9'999'999); // 999,9999 held, 1.000,00 shown
    }

    void recusas_data()
    {
        QTest::addColumn<QString>("plano");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("taxa");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<int>("parcelas");
        QTest::addColumn<int>("recusa");
        QTest::newRow("entrada igual a soma") << u"COM ENTRADA PARCELAS FIXAS S/JUROS"_s << u"800,00"_s << u"0"_s
                                              << u"800,00"_s << 4 << int(Recusa::Entrada);
        QTest::newRow("entrada acima da soma") << u"COM ENTRADA PARCELAS FIXAS C/JUROS"_s << u"800,00"_s << u"2"_s
                                               << u"900,00"_s << 4 << int(Recusa::Entrada);
        QTest::newRow("nada a financiar") << u"SEM JUROS"_s << u"0"_s << u"0"_s << u""_s << 4 << int(Recusa::Valor);
        QTest::newRow("parcela sem valor") << u"SEM JUROS"_s << u"0,01"_s << u"0"_s << u""_s << 3
                                           << int(Recusa::Valor);
        QTest::newRow("taxa grande demais") << u"COM JUROS PARCELAS IGUAIS"_s << u"800,00"_s << u"900"_s << u""_s
                                            << 360 << int(Recusa::Taxa);
        QTest::newRow("composto grande demais") << u"SEM ENTRADA PARCELAS FIXAS C/JUROS"_s << u"9.999.999.999,00"_s
                                                << u"50"_s << u""_s << 120 << int(Recusa::Taxa);
    }

    void recusas()
    {
        QFETCH(QString, plano);
        QFETCH(QString, valor);
        QFETCH(QString, taxa);
        QFETCH(QString, entrada);
        QFETCH(int, parcelas);
        QFETCH(int, recusa);
        Pedido p;
        p.plano = *planoDoTexto(plano);
        p.juros = TipoJuros::Composto;
        p.valor = real(valor);
        p.taxa = *texto::Taxa::doBrasil(taxa);
        p.entrada = entrada.isEmpty() ? texto::Dinheiro() : real(entrada);
        p.parcelas = parcelas;
        const auto r = calcular(p);
        QVERIFY(r);
        QVERIFY(std::holds_alternative<Recusa>(*r));
        QCOMPARE(int(std::get<Recusa>(*r)), recusa);
    }

    // A plan charging by interest kind computes nothing without one.
    void semTipoDeJuros()
    {
        Pedido p;
        p.plano = Plano::ComEntradaComJuros;
        p.valor = real(u"800,00"_s);
        p.entrada = real(u"100,00"_s);
        p.parcelas = 4;
        QVERIFY(!calcular(p));
    }

    void parcelas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("n");
        QTest::newRow("um") << u"1"_s << 1;
        QTest::newRow("360") << u"360"_s << 360;
        QTest::newRow("zero") << u"0"_s << 0;
        QTest::newRow("letras") << u"AB"_s << 0;
        QTest::newRow("361") << u"361"_s << 0;
        QTest::newRow("decimal") << u"2,5"_s << 0;
        QTest::newRow("vazio") << u""_s << 0;
    }

    void parcelas()
    {
        QFETCH(QString, texto);
        QFETCH(int, n);
        QCOMPARE(lerParcelas(texto).value_or(0), n);
    }

    void vencimentos_data()
    {
        QTest::addColumn<QString>("plano");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QStringList>("datas");
        const QString fixa = u"SEM ENTRADA PARCELAS FIXAS S/JUROS"_s;
        QTest::newRow("um mes depois") << fixa << u"10/03/2025"_s << QStringList{u"10/04/2025"_s};
        QTest::newRow("31 de janeiro") << fixa << u"31/01/2025"_s
                                       << QStringList{u"28/02/2025"_s, u"28/03/2025"_s, u"28/04/2025"_s};
        QTest::newRow("30 de janeiro") << fixa << u"30/01/2025"_s
                                       << QStringList{u"28/02/2025"_s, u"28/03/2025"_s, u"28/04/2025"_s};
        QTest::newRow("29 de fevereiro")
            << fixa << u"29/02/2024"_s
            << QStringList{u"29/03/2024"_s, u"29/04/2024"_s, u"29/05/2024"_s, u"29/06/2024"_s, u"29/07/2024"_s,
                           u"29/08/2024"_s, u"29/09/2024"_s, u"29/10/2024"_s, u"29/11/2024"_s, u"29/12/2024"_s,
                           u"29/01/2025"_s, u"28/02/2025"_s, u"28/03/2025"_s};
        QTest::newRow("31 de marco") << fixa << u"31/03/2025"_s
                                     << QStringList{u"30/04/2025"_s, u"30/05/2025"_s, u"30/06/2025"_s,
                                                    u"30/07/2025"_s};
        QTest::newRow("bissexto") << fixa << u"29/01/2024"_s << QStringList{u"28/02/2024"_s, u"28/03/2024"_s};
        QTest::newRow("virada do ano") << fixa << u"15/11/2025"_s
                                       << QStringList{u"15/12/2025"_s, u"15/01/2026"_s, u"15/02/2026"_s};
        QTest::newRow("31 de dezembro") << fixa << u"31/12/2025"_s
                                        << QStringList{u"30/01/2026"_s, u"28/02/2026"_s, u"28/03/2026"_s};
        QTest::newRow("sem juros no inicio") << u"SEM JUROS"_s << u"31/01/2025"_s
                                             << QStringList{u"31/01/2025"_s, u"28/02/2025"_s, u"28/03/2025"_s};
        QTest::newRow("price no inicio") << u"COM JUROS PARCELAS IGUAIS"_s << u"05/03/2025"_s
                                         << QStringList{u"05/03/2025"_s, u"05/04/2025"_s, u"05/05/2025"_s};
        QTest::newRow("com entrada") << u"COM ENTRADA PARCELAS FIXAS C/JUROS"_s << u"05/03/2025"_s
                                     << QStringList{u"05/04/2025"_s, u"05/05/2025"_s};
    }

    void vencimentos()
    {
        QFETCH(QString, plano);
        QFETCH(QString, inicio);
        QFETCH(QStringList, datas);
        Vencimentos v(*planoDoTexto(plano), inicio);
        QStringList lidas;
        for (qsizetype i = 0; i < datas.size(); ++i)
            lidas << v.proximo();
        QCOMPARE(lidas, datas);
    }

    // The proposals of a count choice: 4 % of the sum with interest, the sum over n without.
    void entradaProposta_data()
    {
        QTest::addColumn<QString>("plano");
        QTest::addColumn<QString>("financiado");
        QTest::addColumn<QString>("proposta");
        QTest::newRow("s/juros calculado") << u"COM ENTRADA PARCELAS FIXAS S/JUROS"_s << u"800,00"_s << u"168,00"_s;
        QTest::newRow("s/juros antes") << u"COM ENTRADA PARCELAS FIXAS S/JUROS"_s << u"0"_s << u"8,00"_s;
        QTest::newRow("c/juros calculado") << u"COM ENTRADA PARCELAS FIXAS C/JUROS"_s << u"800,00"_s << u"33,60"_s;
        QTest::newRow("c/juros antes") << u"COM ENTRADA PARCELAS FIXAS C/JUROS"_s << u"0"_s << u"1,60"_s;
    }

    void entradaProposta()
    {
        QFETCH(QString, plano);
        QFETCH(QString, financiado);
        QFETCH(QString, proposta);
        const auto e = arv::tesouraria::emprestimo::entradaProposta(*planoDoTexto(plano), real(financiado),
                                                                    real(u"40,00"_s), 5);
        QVERIFY(e);
        QCOMPARE(e->formatar(), proposta);
    }
};

// Without QTEST_APPLESS_MAIN, which compiles the build folder's path in: the test
// reads no files of its own.
int main(int argc, char **argv)
{
    tst_PlanoEmprestimo testes;
    return QTest::qExec(&testes, argc, argv);
}
#include "tst_plano_emprestimo.moc"
