#include "core/ui/grade.h"
#include "core/ui/grade_pagamento.h"

#include "teste_main.h"

using namespace arv;
using namespace Qt::Literals::StringLiterals;
using ui::Grade;

class tst_GradePagamento : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s,
            u"REPLACE INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI) VALUES (9101, 'A VISTA');"
            "REPLACE INTO FINZTR_OPFI_FORMA (fOPFI, FORMA_OPFI, tOPFI, indPag) VALUES (9101, 'DINHEIRO', 9101, '0');"
            "REPLACE INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA, tPag) VALUES (9101, 'DINHEIRO', '01'),"
            " (9102, 'CARTAO', '03');"
            "INSERT INTO fin_receita (NR_RECEITA, SIT_REG) VALUES (71, 'E'), (72, 'E');"
            "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, fOPFI, OPFI, vPAG, vTroco, SIT_REG) VALUES"
            " (713, 71, 9101, 9102, 30.00, NULL, 'E'),"
            " (711, 71, 9101, 9101, 1234.50, 5.50, 'E'),"
            " (712, 71, 9101, 8888, 100.00, 0.00, 'E'),"
            " (714, 71, 9101, 9101, 99.00, NULL, 'X'),"
            " (721, 72, 9101, 9101, 1.00, NULL, 'X')"_s);
    }

    void pagamento_data()
    {
        QTest::addColumn<int>("receita");
        QTest::addColumn<QList<QStringList>>("linhas");
        QTest::newRow("receita 0") << 0 << QList<QStringList>{};
        QTest::newRow("sem parcelas vivas") << 72 << QList<QStringList>{};
        QTest::newRow("tres parcelas em ordem")
            << 71
            << QList<QStringList>{{u"01"_s, u"1.234,50"_s, u"0"_s, u"5,50"_s},
                                  // an operation missing from the catalogue leaves its means empty
                                  {QString(), u"100,00"_s, u"0"_s, u"0,00"_s},
                                  {u"03"_s, u"30,00"_s, u"0"_s, QString()}};
    }

    void pagamento()
    {
        QFETCH(int, receita);
        QFETCH(QList<QStringList>, linhas);
        Grade g;
        g.definirColunas(9);
        g.adicionarLinhas(std::vector<QStringList>(3, QStringList(9, u"velho"_s)));
        QCOMPARE(ui::MONTAR_GRID_PAGAMENTO(g, receita), int(linhas.size()));
        QCOMPARE(g.colunas(), 4);
        QCOMPARE(g.textosLinha(0), (QStringList{u"MEIO DE PAGAMENTO"_s, u"VALOR DO PAGAMENTO"_s,
                                                u"FORMA DO PAGAMENTO"_s, u"VALOR DO TROCO"_s}));
        const QList<int> larguras = {2500, 2000, 2500, 2000};
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(g.larguraColuna(c), larguras[c]);
            QCOMPARE(g.alinhamentoColuna(c), Grade::Alinhamento::CentroCentro);
        }
        QCOMPARE(g.linhas(), int(linhas.size()) + 1);
        for (int l = 0; l < linhas.size(); ++l)
            QCOMPARE(g.textosLinha(l + 1), linhas[l]);
    }

    void envio_data()
    {
        QTest::addColumn<int>("protocolo");
        QTest::addColumn<QString>("coluna3");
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
