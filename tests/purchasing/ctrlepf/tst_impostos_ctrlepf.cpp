/*
 * Checks the service-tax arithmetic by feeding amounts and rates to calcularImpostosServico and
 * comparing the formatted results with figures worked out by hand. The amounts and rates enter as
 * text through two small parsers, and a data-driven test runs one calculation for each table row.
 * Two further tests cover repeatability and the rounding of rates for display. No state is shared
 * between the tests, so they can run in any order.
 */
#include "purchasing/ctrlepf/impostos_ctrlepf.h"

#include "teste_main.h"

#include <QTest>

using namespace arv;
using namespace arv::compras;
using texto::Dinheiro;
using texto::Taxa;

namespace {

// The parse result is dereferenced unchecked, so the literal must be a valid Brazilian amount such
// as "1.000,00".
Dinheiro r(const char *brasil)
{
    return *Dinheiro::doBrasil(QString::fromUtf8(brasil));
}

// Rates are written the database way, with a decimal point: "0.65" means 0,65 per cent.
Taxa t(const char *banco)
{
    return *Taxa::doBanco(QString::fromUtf8(banco));
}

// The worked example's rates: PIS 0,65, COFINS 3,00, CSLL 1,00, IR 1,50,
// INSS 11,00 and ISS as given.
AliquotasServico aliquotas(const char *iss)
{
    // The values are positional: ISS comes third, between COFINS and CSLL, the same order
    // aliquotasMostradas reads back by name.
    return {t("0.65"), t("3"), t(iss), t("1"), t("1.5"), t("11")};
}

} // namespace

class tst_ImpostosCtrlepf : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void calculo_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("pIss");
        QTest::addColumn<bool>("federal");
        QTest::addColumn<bool>("reterIss");
        // iss, pis retained, cofins retained, csll retained, federal total, iss retained, net, payable
        QTest::addColumn<QStringList>("esperado");
        const auto linha = [](const char *nome, const char *base, const char *iss, bool federal, bool reterIss,
                              QStringList e) {
            QTest::newRow(nome) << QString::fromUtf8(base) << QString::fromUtf8(iss) << federal << reterIss << e;
        };
        linha("1.000,00 nothing withheld", "1.000,00", "5", false, false,
              {"50,00", "0,00", "0,00", "0,00", "0,00", "0,00", "1.000,00", "1.000,00"});
        linha("1.000,00 federal only", "1.000,00", "5", true, false,
              {"50,00", "6,50", "30,00", "10,00", "46,50", "0,00", "953,50", "953,50"});
        // The net loses both retentions, 1.000,00 - 46,50 - 50,00 = 903,50, while the payable
        // loses only the federal one and stays at 953,50.
        linha("1.000,00 federal and ISS", "1.000,00", "5", true, true,
              {"50,00", "6,50", "30,00", "10,00", "46,50", "50,00", "903,50", "953,50"});
        linha("1.000,00 ISS only: the payable keeps the ISS", "1.000,00", "5", false, true,
              {"50,00", "0,00", "0,00", "0,00", "0,00", "50,00", "950,00", "1.000,00"});
        linha("200,00 federal total 9,30 stays with the payable", "200,00", "5", true, false,
              {"10,00", "1,30", "6,00", "2,00", "9,30", "0,00", "190,70", "200,00"});
        // Each tax is rounded before adding: 1,3978 gives 1,40, 6,4515 gives 6,45 and 2,1505 gives
        // 2,15, together 10,00. A total of exactly 10,00 is still not taken off the payable.
        linha("federal total exactly 10,00", "215,05", "5", true, false,
              {"10,75", "1,40", "6,45", "2,15", "10,00", "0,00", "205,05", "215,05"});
        // One cent above the limit, 1,40 + 6,46 + 2,15 = 10,01, and the payable drops to 215,27 -
        // 10,01 = 205,26.
        linha("federal total 10,01", "215,27", "5", true, false,
              {"10,76", "1,40", "6,46", "2,15", "10,01", "0,00", "205,26", "205,26"});
        // Using the unrounded rate would give 27,55 instead of 27,60.
        linha("ISS 2,7551 is used as shown, 2,76", "1.000,00", "2.7551", false, true,
              {"27,60", "0,00", "0,00", "0,00", "0,00", "27,60", "972,40", "1.000,00"});
        linha("nothing selected", "0,00", "5", true, true,
              {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"});
    }

    void calculo()
    {
        QFETCH(QString, base);
        QFETCH(QString, pIss);
        QFETCH(bool, federal);
        QFETCH(bool, reterIss);
        QFETCH(QStringList, esperado);
        const ImpostosServico i =
            calcularImpostosServico(*Dinheiro::doBrasil(base), aliquotas(qPrintable(pIss)), federal, reterIss);
        const QStringList obtido{i.iss.formatar(),        i.pisRetido.formatar(),       i.cofinsRetido.formatar(),
                                 i.csllRetido.formatar(), i.retencaoFederal.formatar(), i.issRetido.formatar(),
                                 i.liquido.formatar(),    i.despesa.formatar()};
        QCOMPARE(obtido, esperado);
        // Computed and shown whatever the choices; never withheld.
        QCOMPARE(i.base, *Dinheiro::doBrasil(base));
        QCOMPARE(i.descontoCondicionado, Dinheiro());
        QCOMPARE(i.descontoIncondicionado, Dinheiro());
        // The figures below belong to this base only; the flags don't matter, so they must hold
        // even in the row that withholds nothing.
        if (base == u"1.000,00") {
            QCOMPARE(i.pis, r("6,50"));
            QCOMPARE(i.cofins, r("30,00"));
            QCOMPARE(i.csll, r("10,00"));
            QCOMPARE(i.irrf, r("15,00"));
            QCOMPARE(i.inss, r("110,00"));
        }
    }

    // Repeating a computation with the same choices gives the same values.
    void semAcumular()
    {
        const ImpostosServico a = calcularImpostosServico(r("1.000,00"), aliquotas("5"), true, true);
        const ImpostosServico b = calcularImpostosServico(r("1.000,00"), aliquotas("5"), true, true);
        QCOMPARE(a.liquido, b.liquido);
        QCOMPARE(a.despesa, b.despesa);
    }

    void aliquotasMostradas()
    {
        // PIS and COFINS keep four decimals; the other four rates are cut to two with halves going
        // up, so 1.005 becomes 1.01 and 11.125 becomes 11.13, while 1.4949 becomes 1.49.
        const AliquotasServico a = aliquotasComoMostradas({t("0.6549"), t("3.1234"), t("2.7551"), t("1.005"),
                                                           t("1.4949"), t("11.125")});
        QCOMPARE(a.pPIS, t("0.6549"));
        QCOMPARE(a.pCofins, t("3.1234"));
        QCOMPARE(a.pISS, t("2.76"));
        QCOMPARE(a.pCSLL, t("1.01"));
        QCOMPARE(a.pIRPJ, t("1.49"));
        QCOMPARE(a.pINSS, t("11.13"));
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_ImpostosCtrlepf)
#include "tst_impostos_ctrlepf.moc"
