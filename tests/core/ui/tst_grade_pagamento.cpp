/*
 * Builds the payment sending grid for a protocol number and reads back its size, captions, widths
 * and alignments. The grid is given other contents first, so the checks also show what the call
 * replaces and what it leaves alone.
 */
#include "core/ui/grade.h"
#include "core/ui/grade_pagamento.h"

#include "teste_main.h"

using namespace arv;
using namespace Qt::Literals::StringLiterals;
using ui::Grade;

class tst_GradePagamento : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void envio_data()
    {
        QTest::addColumn<int>("protocolo");
        QTest::addColumn<QString>("coluna3");
        // Of these three protocols 12 alone changes the caption of column 3; 11 and 0 share the
        // other one.
        QTest::newRow("12") << 12 << u"IDPROD"_s;
        QTest::newRow("11") << 11 << u"OS"_s;
        QTest::newRow("0") << 0 << u"OS"_s;
    }

    void envio()
    {
        QFETCH(int, protocolo);
        QFETCH(QString, coluna3);
        Grade g;
        g.definirColunas(2);
        g.definirAlinhamentoColuna(0, Grade::Alinhamento::DireitaCentro);
        // Neither the two columns nor this row may survive the call: 14 columns and one row of
        // captions remain.
        g.adicionarLinha({u"velho"_s});
        ui::MONTAR_GRID_ENVIO(g, protocolo);
        QCOMPARE(g.colunas(), 14);
        QCOMPARE(g.linhas(), 1);
        QCOMPARE(g.texto(0, 0), u"Envio"_s);
        QCOMPARE(g.texto(0, 3), coluna3);
        QCOMPARE(g.texto(0, 13), u"STATUS ARVENTIS"_s);
        QCOMPARE(g.larguraColuna(13), 10000);
        QCOMPARE(g.larguraColuna(4), 800);
        QCOMPARE(g.alinhamentoColuna(1), Grade::Alinhamento::CentroCentro);
        QCOMPARE(g.alinhamentoColuna(2), Grade::Alinhamento::EsquerdaCentro);
        // column 0 keeps the grid's own alignment
        QCOMPARE(g.alinhamentoColuna(0), Grade::Alinhamento::DireitaCentro);
    }
};

ARV_TEST_MAIN(tst_GradePagamento)
#include "tst_grade_pagamento.moc"
