// The printed product list of a fiscal document on the recording writer: its
// page budget, its footers and the cut of its fields.
#include "fiscal/screens/view_grids/relatorio_produtos.h"

#include "core/print/escritor_gravador.h"

#include "teste_main.h"

#include <QTest>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using Op = impressao::EscritorGravador::Operacao;

namespace {

// A page of 60 lines of the recorder's height would break before the list's own
// budget; the list is the one to break its pages.
impressao::EscritorGravador::Medidas medidas()
{
    impressao::EscritorGravador::Medidas m;
    m.alturaRetrato = 1'000'000;
    return m;
}

std::vector<LinhaProdutos> linhas(int quantas)
{
    std::vector<LinhaProdutos> r;
    for (int i = 1; i <= quantas; ++i)
        r.push_back({true, QString::number(i), u"PRODUTO %1"_s.arg(i), u"PN-%1"_s.arg(i), u"C%1"_s.arg(i),
                     u"S%1"_s.arg(i), u"OK"_s});
    return r;
}

const CabecalhoProdutos kCabecalho{u"EMPRESA DEMO"_s, u"CLIENTE DEMO"_s, u"000123"_s, u"02/11/2026"_s, u"8030"_s};

// Each footer as "code@page:number printed".
QStringList rodapes(const impressao::EscritorGravador &e)
{
    QStringList r;
    const std::vector<Op> t = e.textos();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].texto == u"RPROD" || t[i].texto == u"RELPROD" || t[i].texto == u"RMX_ENVIO_SERV") {
            size_t j = i;
            while (j < t.size() && t[j].texto != u"Pág .:")
                ++j;
            r << u"%1@%2:%3"_s.arg(t[i].texto).arg(t[i].pagina).arg(j + 1 < t.size() ? t[j + 1].texto.trimmed() : QString());
        }
    return r;
}

// The item numbers printed, with their page.
QStringList itens(const impressao::EscritorGravador &e)
{
    QStringList r;
    const std::vector<Op> t = e.textos();
    for (size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i + 1].texto.startsWith(u"000") && e.coluna(t[i].x) <= 1 && !t[i].texto.isEmpty()
            && t[i].texto.at(0).isDigit())
            r << u"%1@%2"_s.arg(t[i].texto).arg(t[i].pagina);
    return r;
}

} // namespace

class tst_RelatorioProdutos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void paginas_data()
    {
        QTest::addColumn<int>("quantas");
        QTest::addColumn<QStringList>("esperados");
        QTest::addColumn<QString>("primeiroDaPagina2");
        QTest::newRow("vazia") << 0 << QStringList{u"RELPROD@1:1"_s} << QString();
        QTest::newRow("56: closes under the last line") << 56 << QStringList{u"RELPROD@1:1"_s} << QString();
        QTest::newRow("66: the page filled and closed, the closing alone")
            << 66 << QStringList{u"RMX_ENVIO_SERV@1:1"_s, u"RELPROD@2:2"_s} << QString();
        QTest::newRow("67: the row that overflows opens page 2")
            << 67 << QStringList{u"RPROD@1:1"_s, u"RELPROD@2:2"_s} << u"67@2"_s;
        QTest::newRow("145: page 2 holds 79 rows")
            << 145 << QStringList{u"RPROD@1:1"_s, u"RMX_ENVIO_SERV@2:2"_s, u"RELPROD@3:3"_s} << u"67@2"_s;
    }
    void paginas()
    {
        QFETCH(int, quantas);
        QFETCH(QStringList, esperados);
        QFETCH(QString, primeiroDaPagina2);
        impressao::EscritorGravador e(medidas());
        RELATORIO_RELPROD(e, kCabecalho, linhas(quantas));
        QCOMPARE(rodapes(e), esperados);
        const QStringList numeros = itens(e);
        QCOMPARE(numeros.size(), quantas);
        if (!primeiroDaPagina2.isEmpty()) {
            QCOMPARE(numeros.at(65), u"66@1"_s);
            QCOMPARE(numeros.at(66), primeiroDaPagina2);
        }
        if (quantas == 145)
            QCOMPARE(numeros.at(144), u"145@2"_s);
        QCOMPARE(e.operacoes().back().tipo, Op::Tipo::FimDocumento);
    }

    void cabecalhoECortes()
    {
        impressao::EscritorGravador e(medidas());
        LinhaProdutos l{true, u"77"_s, QString(50, u'N'), QString(30, u'P'), u"CTRL-INTEIRO-123"_s, QString(12, u'S'),
                        QString(12, u'X')};
        LinhaProdutos semSubitem = l;
        semSubitem.impressa = false;
        RELATORIO_RELPROD(e, kCabecalho, {semSubitem, l});
        QStringList t;
        for (const Op &o : e.textos())
            t << o.texto;
        QVERIFY(t.contains(u"                 RELATORIO DE PRODUTOS NOTA FISCAL "_s));
        QVERIFY(t.contains(QString(129, u'*')));
        QVERIFY(t.contains(u"Cliente >>.:CLIENTE DEMO"_s));
        QVERIFY(t.contains(u"Nota Fiscal : 000000123-02/11/2026"_s));
        QVERIFY(t.contains(u"Nr Fiscal .:"_s));
        // The row without a sub-item takes number 1 and prints nothing.
        const qsizetype i = t.indexOf(u"000077"_s);
        QVERIFY(i > 0);
        QCOMPARE(t.at(i - 1), u"2"_s);
        QCOMPARE(t.at(i + 1), QString(40, u'N'));
        QCOMPARE(t.at(i + 2), QString(25, u'P'));
        QCOMPARE(t.at(i + 3), u"CTRL-INTEIRO-123"_s);
        QCOMPARE(t.at(i + 4), QString(10, u'S'));
        QCOMPARE(t.at(i + 5), QString(10, u'X'));
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_RelatorioProdutos)
#include "tst_relatorio_produtos.moc"
