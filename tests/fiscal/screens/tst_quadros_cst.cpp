/*
 * Checks which frames and labels cst::visiveis shows for a tax, a code and three extra inputs: the
 * FCP flag, the CST name and the reason flag. The data slot feeds its cases through linha, which
 * turns blank-separated name lists into sorted text. The test slot puts the real result through
 * the same juntar, so the order of names never decides a comparison. Each name shown must also
 * belong to the full list of its tax.
 */
#include "fiscal/screens/annexes/quadros_cst.h"

#include "teste_main.h"

#include <QTest>

using namespace arv::fiscal;
using cst::Tributo;

Q_DECLARE_METATYPE(arv::fiscal::cst::Tributo)

namespace {

const QString kPartilha = cst::NOME_PARTILHA.toString();

// Taken by value, so sorting leaves the caller's list alone. Duplicates stay: a name returned
// twice gives "A A" and fails against "A".
QString juntar(QStringList l)
{
    l.sort();
    return l.join(u' ');
}

} // namespace

class tst_QuadrosCst : public QObject {
    Q_OBJECT

    static void linha(const char *nome, Tributo t, const char *codigo, const char *quadros, const char *pares,
                      bool fcp = false, const QString &nomeCst = QString(), bool motivo = false)
    {
        // Dropping empty parts keeps a doubled blank from adding an empty name, which would sort
        // first and leave a leading blank in the expected text.
        QStringList q = QString::fromUtf8(quadros).split(u' ', Qt::SkipEmptyParts);
        QStringList p = QString::fromUtf8(pares).split(u' ', Qt::SkipEmptyParts);
        // The values must follow the addColumn order in visiveis_data, where the three inputs
        // precede the two lists, unlike this function's own parameters.
        QTest::newRow(nome) << t << QString::fromUtf8(codigo) << fcp << nomeCst << motivo << juntar(q) << juntar(p);
    }

private Q_SLOTS:
    void visiveis_data()
    {
        QTest::addColumn<Tributo>("tributo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("fcp");
        QTest::addColumn<QString>("nomeCst");
        QTest::addColumn<bool>("motivo");
        QTest::addColumn<QString>("quadros");
        QTest::addColumn<QString>("pares");

        const char *base = "LBLMODALIDADE_BC LBLpICMS LBLvBC_ICMS LBLvICMS";
        const char *st = "LBLmodBC_IST LBLpIST LBLpRedBC_IST LBLPMVASTST";
        // The declared return type yields a real QByteArray. At each call constData() points into
        // a temporary that lives until the statement ends, long enough because linha copies the
        // text at once.
        const auto com = [](const QByteArray &a, const QByteArray &b) -> QByteArray { return a + ' ' + b; };

        // ICMS.
        linha("ICMS 00", Tributo::ICMS, "00", "FRAICMS", base);
        // The FCP flag adds a frame of its own but no label: the expected pairs are still just
        // base.
        linha("ICMS 00 with FCP", Tributo::ICMS, "00", "FRAICMS FRAICMS_FCP", base, true);
        linha("ICMS 00 ignores a reason", Tributo::ICMS, "00", "FRAICMS", base, false, QString(), true);
        linha("ICMS 10", Tributo::ICMS, "10", "FRAICMS FRAICMSST",
              com(com(base, "LBLpRedBC_ICMS"), com(st, "LBLUF_ST")).constData());
        linha("ICMS 10 sharing", Tributo::ICMS, "10", "FRAICMS FRAICMSST",
              com(com(base, "LBLpRedBC_ICMS LBLPMVAST"), com(st, "LBLUF_ST")).constData(), false, kPartilha);
        // The CST name is matched with case: in lower case LBLPMVAST drops out and the row equals
        // plain "10".
        linha("ICMS 10 sharing text of another case", Tributo::ICMS, "10", "FRAICMS FRAICMSST",
              com(com(base, "LBLpRedBC_ICMS"), com(st, "LBLUF_ST")).constData(), false, kPartilha.toLower());
        linha("ICMS 20 with reason", Tributo::ICMS, "20", "FRAICMS",
              com(base, "LBLpRedBC_ICMS LBLMOTIVO_DesonICMS").constData(), false, QString(), true);
        linha("ICMS 30 without reason", Tributo::ICMS, "30", "FRAICMSST", st);
        // The reason brings in FRAICMS with LBLMOTIVO_DesonICMS as its one label; without it, "30"
        // shows the ST frame alone.
        linha("ICMS 30 with reason", Tributo::ICMS, "30", "FRAICMS FRAICMSST",
              com("LBLMOTIVO_DesonICMS", st).constData(), false, QString(), true);
        linha("ICMS 40 without reason", Tributo::ICMS, "40", "", "");
        linha("ICMS 50 with reason", Tributo::ICMS, "50", "FRAICMS", "LBLMOTIVO_DesonICMS", false, QString(), true);
        // Unlike "50", code "41" stays empty even with both flags on.
        linha("ICMS 41 with reason", Tributo::ICMS, "41", "", "", true, QString(), true);
        linha("ICMS 51", Tributo::ICMS, "51", "FRAICMS FRAICMS_FCP",
              com(base, "LBLpRedBC_ICMS LBLMOTIVO_DesonICMS LBLpDiferimento").constData(), true, QString(), true);
        linha("ICMS 70", Tributo::ICMS, "70", "FRAICMS FRAICMSST", com(com(base, "LBLpRedBC_ICMS"), st).constData());
        linha("ICMS 90", Tributo::ICMS, "90", "FRAICMS FRAICMSST",
              com(com(base, "LBLpRedBC_ICMS"), com(st, "LBLUF_ST")).constData());
        linha("ICMS simples 101", Tributo::ICMS, "101", "", "", true, QString(), true);
        // The FCP flag cannot open a frame by itself; the code has to allow it.
        linha("ICMS empty", Tributo::ICMS, "", "", "", true);
        linha("ICMS not a number", Tributo::ICMS, "AB", "", "");
        // Codes are matched as text, so "0", " 10" and "010" show nothing although they would read
        // as the numbers 0 and 10.
        linha("ICMS 0 is not 00", Tributo::ICMS, "0", "", "");
        linha("ICMS blank before 10", Tributo::ICMS, " 10", "", "");
        linha("ICMS 010", Tributo::ICMS, "010", "", "");
        // IPI: only "00" shows its frame, with none of its fields.
        linha("IPI 00", Tributo::IPI, "00", "FRAIPI", "");
        linha("IPI 50", Tributo::IPI, "50", "", "");
        linha("IPI 0", Tributo::IPI, "0", "", "");
        linha("IPI empty", Tributo::IPI, "", "", "");
        // PIS.
        linha("PIS 01", Tributo::PIS, "01", "FRAPIS", "LBLvBC_PIS LBLpPIS LBLvPIS");
        linha("PIS 02", Tributo::PIS, "02", "FRAPIS", "LBLvBC_PIS LBLpPIS LBLvPIS");
        // Of the PIS codes tried, "03" alone adds the calculation type to the three usual labels.
        linha("PIS 03", Tributo::PIS, "03", "FRAPIS", "LBLCALC_PIS LBLvBC_PIS LBLpPIS LBLvPIS");
        linha("PIS 04", Tributo::PIS, "04", "", "");
        linha("PIS 99", Tributo::PIS, "99", "", "");
        linha("PIS 1 is not 01", Tributo::PIS, "1", "", "");
        linha("PIS empty", Tributo::PIS, "", "", "");
        linha("PIS not a number", Tributo::PIS, "XX", "", "");
        // COFINS: the calculation type for every code outside "01" to "09".
        linha("COFINS 01", Tributo::COFINS, "01", "FRACOFINS", "LBLvBC_COFINS LBLpCOFINS LBLvCOFINS");
        linha("COFINS 02", Tributo::COFINS, "02", "FRACOFINS", "LBLvBC_COFINS LBLpCOFINS LBLvCOFINS");
        linha("COFINS 03", Tributo::COFINS, "03", "", "");
        linha("COFINS 09", Tributo::COFINS, "09", "", "");
        linha("COFINS 99", Tributo::COFINS, "99", "FRACOFINS", "LBLCALC_Cofins");
        // As text "1" is not "01", so it falls into the calculation-type case, whereas the same
        // code under PIS shows nothing.
        linha("COFINS 1 is not 01", Tributo::COFINS, "1", "FRACOFINS", "LBLCALC_Cofins");
        linha("COFINS empty", Tributo::COFINS, "", "FRACOFINS", "LBLCALC_Cofins");
        linha("COFINS not a number", Tributo::COFINS, "XX", "FRACOFINS", "LBLCALC_Cofins");
    }

    void visiveis()
    {
        QFETCH(Tributo, tributo);
        QFETCH(QString, codigo);
        QFETCH(bool, fcp);
        QFETCH(QString, nomeCst);
        QFETCH(bool, motivo);
        QFETCH(QString, quadros);
        QFETCH(QString, pares);
        // The braces fill the third argument by position: FCP, CST name, reason.
        const cst::Visiveis v = cst::visiveis(tributo, codigo, {fcp, nomeCst, motivo});
        QCOMPARE(juntar(v.quadros), quadros);
        QCOMPARE(juntar(v.pares), pares);
        // Whatever a code shows is among what the tab hides before it applies.
        for (const QString &q : v.quadros)
            QVERIFY2(cst::quadrosDoTributo(tributo).contains(q), qPrintable(q));
        // A label missing from this list would not be hidden when the code changes and could
        // linger from the previous one.
        for (const QString &p : v.pares)
            QVERIFY2(cst::paresDoTributo(tributo).contains(p), qPrintable(p));
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_QuadrosCst)
#include "tst_quadros_cst.moc"
