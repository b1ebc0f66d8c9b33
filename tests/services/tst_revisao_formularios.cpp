/*
 * Checks the counting of forms per module and the percentages worked out from the counts. Most
 * tests fill a ContagemRevisao by hand, through contar or the helper formularios, and give it to
 * calcularFiguras; the last one lets contarFormularios fill it from a table. The figures come back
 * as texts with a decimal comma, so the tests fix both the rounding and the way a number is
 * written.
 */
#include "services/manual/revisao_formularios.h"

#include "teste_main.h"

using namespace arv;
using namespace arv::servicos::manual;
using namespace Qt::StringLiterals;

namespace {

// Forms of module k, r of them revised.
void formularios(ContagemRevisao &c, int k, int n, int r)
{
    // The first r forms carry the mark OK and the rest a NULL. The counts are added to what c
    // already holds, so several calls build a catalogue of several modules, and each call changes
    // the total that the shares are taken from.
    for (int i = 0; i < n; ++i)
        c.contar(QString::number(k), i < r ? u"OK"_s : db::Campo(std::nullopt));
}

} // namespace

class tst_RevisaoFormularios : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Which forms count, and which of them are revised.
    void contar_data()
    {
        QTest::addColumn<QString>("cms"); // "NULL" for a NULL
        QTest::addColumn<QString>("rev19");
        QTest::addColumn<int>("modulo");   // 0: counted nowhere
        QTest::addColumn<bool>("revisado");
        // A module counts as the plain text of a number from 1 to 18, so 03 is left out although
        // its value is 3. The mark must be exactly OK: small letters or a trailing blank leave the
        // form counted but not revised.
        QTest::newRow("OK") << u"3"_s << u"OK"_s << 3 << true;
        QTest::newRow("ok") << u"3"_s << u"ok"_s << 3 << false;
        QTest::newRow("empty") << u"3"_s << u""_s << 3 << false;
        QTest::newRow("null mark") << u"3"_s << u"NULL"_s << 3 << false;
        QTest::newRow("OK with a blank") << u"3"_s << u"OK "_s << 3 << false;
        QTest::newRow("module 18") << u"18"_s << u"OK"_s << 18 << true;
        QTest::newRow("module 19") << u"19"_s << u"OK"_s << 0 << false;
        QTest::newRow("module 0") << u"0"_s << u"OK"_s << 0 << false;
        QTest::newRow("module 03") << u"03"_s << u"OK"_s << 0 << false;
        QTest::newRow("null module") << u"NULL"_s << u"OK"_s << 0 << false;
    }
    void contar()
    {
        QFETCH(QString, cms);
        QFETCH(QString, rev19);
        QFETCH(int, modulo);
        QFETCH(bool, revisado);
        ContagemRevisao c;
        auto campo = [](const QString &t) { return t == u"NULL" ? db::Campo() : db::Campo(t); };
        c.contar(campo(cms), campo(rev19));
        // All modules are looked at, not just the expected one, so a form booked under a wrong
        // module is found. With modulo 0 nothing may change, and an OK on such a form must not
        // reach the total of revised ones either.
        for (int k = 1; k <= kModulos; ++k) {
            QCOMPARE(c.formularios[k], k == modulo ? 1 : 0);
            QCOMPARE(c.revisados[k], k == modulo && revisado ? 1 : 0);
        }
        QCOMPARE(c.total(), modulo ? 1 : 0);
        QCOMPARE(c.totalRevisados(), revisado ? 1 : 0);
    }

    // 3 forms of 200, 1 revised: module 18 rounds its shares to whole numbers
    // (half to even), module 5 shows them exactly.
    void casoTrabalhado()
    {
        ContagemRevisao c;
        formularios(c, 18, 3, 1);
        formularios(c, 5, 3, 1);
        formularios(c, 3, 194, 100);
        // In module 18, 3 of 200 is 1,5 % and goes to 2, while 1 of 200 is 0,5 % and goes to 0;
        // module 5 keeps 1,50 and 0,50. The figure modulo is taken within the module: 1 of 3 is
        // 33,33 and 100 of 194 is 51,55.
        const FigurasRevisao f = calcularFiguras(c);
        QCOMPARE(f.totalFormularios, u"200"_s);
        QCOMPARE(f.totalRevisados, u"102"_s);
        QCOMPARE(f.parteRevisadaTotal, u"51,00"_s);
        QCOMPARE(f.modulos[18].formularios, u"3"_s);
        QCOMPARE(f.modulos[18].revisados, u"1"_s);
        QCOMPARE(f.modulos[18].parte, u"2,00"_s);
        QCOMPARE(f.modulos[18].parteRevisada, u"0,00"_s);
        QCOMPARE(f.modulos[18].modulo, u"33,00"_s);
        QCOMPARE(f.modulos[5].parte, u"1,50"_s);
        QCOMPARE(f.modulos[5].parteRevisada, u"0,50"_s);
        QCOMPARE(f.modulos[5].modulo, u"33,33"_s);
        QCOMPARE(f.modulos[3].parte, u"97,00"_s);
        QCOMPARE(f.modulos[3].modulo, u"51,55"_s);
        // A module without forms divides by one: all zero.
        QCOMPARE(f.modulos[7].formularios, u"0"_s);
        QCOMPARE(f.modulos[7].parte, u"0,00"_s);
        QCOMPARE(f.modulos[7].modulo, u"0,00"_s);
    }

    // Module 18's whole numbers: a half goes to the even neighbour, more than a half up.
    void modulo18ArredondaAoPar_data()
    {
        QTest::addColumn<int>("formularios");
        QTest::addColumn<int>("revisados");
        QTest::addColumn<QString>("modulo");
        QTest::newRow("2 of 8: 25") << 8 << 2 << u"25,00"_s;
        QTest::newRow("1 of 8: 12,5 to 12") << 8 << 1 << u"12,00"_s;
        QTest::newRow("3 of 8: 37,5 to 38") << 8 << 3 << u"38,00"_s;
        QTest::newRow("2 of 3: 66,67 to 67") << 3 << 2 << u"67,00"_s;
        QTest::newRow("none") << 0 << 0 << u"0,00"_s;
    }
    void modulo18ArredondaAoPar()
    {
        // This variable hides the helper of the same name, so the call below has to reach the
        // helper with a leading ::.
        QFETCH(int, formularios);
        QFETCH(int, revisados);
        QFETCH(QString, modulo);
        ContagemRevisao c;
        ::formularios(c, 18, formularios, revisados);
        QCOMPARE(calcularFiguras(c).modulos[18].modulo, modulo);
    }

    // Module 1 to 17: to the cent, a half of a cent up.
    void outrosModulosAoCentavo()
    {
        ContagemRevisao c;
        formularios(c, 1, 1, 1);
        formularios(c, 2, 7, 0);
        const FigurasRevisao f = calcularFiguras(c);
        QCOMPARE(f.modulos[1].parte, u"12,50"_s);
        QCOMPARE(f.modulos[2].parte, u"87,50"_s);
        QCOMPARE(f.modulos[1].modulo, u"100,00"_s);
        ContagemRevisao d;
        formularios(d, 4, 1, 0);
        formularios(d, 6, 7999, 0);
        // 1 of 8000: 0,0125 % shows 0,01.
        QCOMPARE(calcularFiguras(d).modulos[4].parte, u"0,01"_s);
    }

    // Nothing counted: every figure zero, no division by zero.
    void semFormularios()
    {
        const FigurasRevisao f = calcularFiguras(ContagemRevisao{});
        QCOMPARE(f.totalFormularios, u"0"_s);
        QCOMPARE(f.parteRevisadaTotal, u"0,00"_s);
        for (int k = 1; k <= kModulos; ++k) {
            QCOMPARE(f.modulos[k].parte, u"0,00"_s);
            QCOMPARE(f.modulos[k].parteRevisada, u"0,00"_s);
            QCOMPARE(f.modulos[k].modulo, u"0,00"_s);
        }
    }

    // The catalogue read in one pass: live rows only.
    void contaOCatalogo()
    {
        auto &b = teste::BancoTeste::atual();
        b.limpar(u"arventis_doc"_s, {u"ARVENTIS18_FORMULARIO"_s});
        // Live rows have SIT_REG E. Module 3 counts rows 1, 2 and 3, but only row 1 has the exact
        // mark; row 4 is module 18. Row 5 is not live, row 6 has a module above 18 and row 7 has
        // none, so 4 are counted and 2 revised.
        b.executarScript(u"arventis_doc"_s,
                         u"INSERT INTO ARVENTIS18_FORMULARIO (CFS, FORMULARIO, CMS, REV19, SIT_REG) VALUES "
                         "(1, 'A', 3, 'OK', 'E'), (2, 'B', 3, 'ok', 'E'), (3, 'C', 3, NULL, 'E'), "
                         "(4, 'D', 18, 'OK', 'E'), (5, 'E', 3, 'OK', 'D'), (6, 'F', 19, 'OK', 'E'), "
                         "(7, 'G', NULL, 'OK', 'E')"_s);
        const ContagemRevisao c = contarFormularios();
        QCOMPARE(c.formularios[3], 3);
        QCOMPARE(c.revisados[3], 1);
        QCOMPARE(c.formularios[18], 1);
        QCOMPARE(c.revisados[18], 1);
        QCOMPARE(c.total(), 4);
        QCOMPARE(c.totalRevisados(), 2);
    }
};

ARV_TEST_MAIN(tst_RevisaoFormularios)
#include "tst_revisao_formularios.moc"
