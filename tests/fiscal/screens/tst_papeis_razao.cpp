// The role table of a fiscal document's parties.
#include "fiscal/screens/view_grids/papeis_razao.h"

#include "teste_main.h"

#include <QTest>

using namespace arv::fiscal;

// The expected role travels through a QTest data column, which stores its values by meta-type.
Q_DECLARE_METATYPE(PapelParte)

class tst_PapeisRazao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest pairs this slot with papel() by the _data suffix and runs papel() once per row.
    void papel_data()
    {
        QTest::addColumn<QString>("idfEm");
        QTest::addColumn<QString>("tpNF");
        QTest::addColumn<PapelParte>("papel");
        QTest::newRow("another party's, any direction") << u"1"_qs << u""_qs << PapelParte::Emitente;
        QTest::newRow("another party's exit") << u"1"_qs << u"1"_qs << PapelParte::Emitente;
        // With flag "0" the direction decides: "1" gives Destinatario, "0" gives Emitente, and
        // anything else, even empty, gives Nenhum.
        QTest::newRow("own exit") << u"0"_qs << u"1"_qs << PapelParte::Destinatario;
        QTest::newRow("own entry") << u"0"_qs << u"0"_qs << PapelParte::Emitente;
        QTest::newRow("own, no direction") << u"0"_qs << u""_qs << PapelParte::Nenhum;
        QTest::newRow("own, other direction") << u"0"_qs << u"2"_qs << PapelParte::Nenhum;
        QTest::newRow("no flag") << u""_qs << u"1"_qs << PapelParte::Nenhum;
        QTest::newRow("a flag with blanks is no flag") << u" 1"_qs << u"1"_qs << PapelParte::Nenhum;
    }
    void papel()
    {
        // Each variable must carry its column's exact name and type, since QFETCH looks the value
        // up by that name.
        QFETCH(QString, idfEm);
        QFETCH(QString, tpNF);
        QFETCH(PapelParte, papel);
        QCOMPARE(papelDaParte(idfEm, tpNF), papel);
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_PapeisRazao)
#include "tst_papeis_razao.moc"
