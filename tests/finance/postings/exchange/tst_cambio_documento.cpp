#include "core/print/escritor_gravador.h"
#include "finance/postings/exchange/cambio_documento.h"

#include "teste_main.h"

#include <algorithm>
#include <map>

using namespace arv;
using namespace arv::lancamentos::cambio;
using impressao::EscritorGravador;
using namespace Qt::Literals::StringLiterals;

class tst_CambioDocumento : public QObject {
    Q_OBJECT

    static DocumentoCambio documento(int titulos)
    {
        DocumentoCambio d;
        d.empresa = u"EMPRESA DEMO"_s;
        d.nCambio = u"55"_s;
        d.contratada = u"FOMENTO D'OESTE LTDA"_s;
        d.NR_RECEITA = u"77"_s;
        d.NR_DESPESA = u"88"_s;
        for (int i = 1; i <= titulos; ++i)
            d.titulos.push_back({u"DUPLICATA"_s, u"TIT%1"_s.arg(i), u"01/10/2020"_s, u"1.000,00"_s, u"1.000,00"_s,
                                 u"970,00"_s, u"10,00"_s, u"0,00"_s, u"3,80"_s, u"40,00"_s, u"960,00"_s, u"SACADO"_s});
        d.creditos.push_back({u"71"_s, u"001/001"_s, QString(), u"3.700,00"_s, u"01/09/2020"_s});
        d.debitos.push_back({u"90"_s, u"001/001"_s, u"FOMENTO"_s, u"01/10/2020"_s, u"1.000,00"_s});
        d.vFace = u"4.000,00"_s;
        d.vLiquido = u"3.700,00"_s;
        return d;
    }

    // Paper tall enough for every counted page: only the count breaks the pages.
    static EscritorGravador::Medidas papelAlto()
    {
        EscritorGravador::Medidas m;
        m.alturaPaisagem = 6000;
        return m;
    }

    // Page of each recorded text that starts with the given prefix, in order.
    static std::vector<int> paginasDe(const EscritorGravador &g, const QString &prefixo)
    {
        std::vector<int> r;
        for (const auto &o : g.textos())
            if (o.texto.startsWith(prefixo))
                r.push_back(o.pagina);
        return r;
    }

private Q_SLOTS:
    // 200 titles: rows 1 to 66 on the first page, 79 on the next, the rest on
    // the third, whose footer closes the document.
    void quebraDePaginas()
    {
        EscritorGravador g(papelAlto());
        DOCIMPR_CAMBIO(g, documento(200));
        const std::vector<int> paginas = paginasDe(g, u"TIT"_s);
        QCOMPARE(paginas.size(), size_t(200));
        QCOMPARE(paginas[0], 1);
        QCOMPARE(paginas[65], 1);
        QCOMPARE(paginas[66], 2);
        QCOMPARE(paginas[144], 2);
        QCOMPARE(paginas[145], 3);
        QCOMPARE(paginas[199], 3);
        // Footers 1 to 3, the heading again on each continuation page.
        QStringList rodapes;
        for (const auto &o : g.textos())
            if (o.texto.startsWith(u"Pág .:"_s))
                rodapes << QString::number(o.pagina) + u':' + g.textoDaLinha(o.pagina, o.y).section(u"Pág .:"_s, 1).trimmed();
        QCOMPARE(rodapes, (QStringList{u"1:1"_s, u"2:2"_s, u"3:3"_s}));
        QCOMPARE(paginasDe(g, u"Especie"_s), (std::vector<int>{1, 2, 3}));
        QCOMPARE(g.operacoes().back().tipo, EscritorGravador::Operacao::Tipo::FimDocumento);
    }

    // Each list counts again from 12, wherever it starts on the page: a credits
    // list after 60 titles still holds 66 rows before its footer, and its own
    // heading, not the titles', opens the next page.
    void contagemPorLista_data()
    {
        QTest::addColumn<bool>("debitos");
        QTest::newRow("credits") << false;
        QTest::newRow("debits") << true;
    }
    void contagemPorLista()
    {
        QFETCH(bool, debitos);
        DocumentoCambio d = documento(60);
        auto &lista = debitos ? d.debitos : d.creditos;
        lista.clear();
        for (int i = 1; i <= 70; ++i)
            lista.push_back({u"LN%1"_s.arg(i), u"001/001"_s});
        EscritorGravador g(papelAlto());
        DOCIMPR_CAMBIO(g, d);
        const std::vector<int> paginas = paginasDe(g, u"LN"_s);
        QCOMPARE(paginas.size(), size_t(70));
        QCOMPARE(paginas[65], 1);
        QCOMPARE(paginas[66], 2);
        QCOMPARE(paginas[69], 2);
        QCOMPARE(paginasDe(g, debitos ? u"Duplicata"_s : u"Nr.Fatura"_s), (std::vector<int>{1, 2}));
        QCOMPARE(paginasDe(g, u"Especie"_s), (std::vector<int>{1}));
        // The titles list and the company header are not repeated.
        QCOMPARE(paginasDe(g, u"CONTRATANTE"_s), (std::vector<int>{1}));
        QStringList rodapes;
        for (const auto &o : g.textos())
            if (o.texto.startsWith(u"Pág .:"_s))
                rodapes << g.textoDaLinha(o.pagina, o.y).section(u"Pág .:"_s, 1).trimmed();
        QCOMPARE(rodapes, (QStringList{u"1"_s, u"2"_s}));
    }

    // On paper the counted page does not fit, and the credits after 60 titles start
    // low: the lines past the foot go on a new sheet, each row once, and the counted
    // breaks still come after the 66th row of a list.
    void linhasAlemDaFolha()
    {
        DocumentoCambio d = documento(200);
        d.creditos.clear();
        for (int i = 1; i <= 70; ++i)
            d.creditos.push_back({u"LN%1"_s.arg(i), u"001/001"_s});
        const EscritorGravador::Medidas m;
        EscritorGravador g(m);
        DOCIMPR_CAMBIO(g, d);
        std::map<QString, int> vistas;
        std::map<QString, int> paginaDe;
        for (const auto &o : g.textos()) {
            QVERIFY2(o.y + m.linha <= m.alturaPaisagem, qPrintable(o.texto));
            if (o.texto.startsWith(u"TIT"_s) || o.texto.startsWith(u"LN"_s)) {
                ++vistas[o.texto];
                paginaDe[o.texto] = o.pagina;
            }
        }
        QCOMPARE(vistas.size(), size_t(270));
        for (const auto &[texto, n] : vistas)
            QVERIFY2(n == 1, qPrintable(texto));
        // The footers in order, each on a sheet after the one before.
        std::vector<std::pair<int, int>> rodapes; // printed number, sheet
        for (const auto &o : g.textos())
            if (o.texto.startsWith(u"Pág .:"_s))
                rodapes.push_back({g.textoDaLinha(o.pagina, o.y).section(u"Pág .:"_s, 1).trimmed().toInt(), o.pagina});
        QCOMPARE(rodapes.size(), size_t(4));
        for (size_t i = 0; i < rodapes.size(); ++i) {
            QCOMPARE(rodapes[i].first, int(i) + 1);
            if (i > 0)
                QVERIFY(rodapes[i].second > rodapes[i - 1].second);
        }
        QVERIFY(paginaDe[u"TIT66"_s] <= rodapes[0].second);
        QCOMPARE(paginaDe[u"TIT67"_s], rodapes[0].second + 1);
        QCOMPARE(paginaDe[u"TIT146"_s], rodapes[1].second + 1);
        QCOMPARE(paginaDe[u"LN67"_s], rodapes[2].second + 1);
    }

    // The title number as the bordero list shows it, "-P" mark included, under
    // "Titulo" and on the title's own line.
    void numeroDoTitulo_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::newRow("face igual a fatura") << u"000001234"_s;
        QTest::newRow("face diferente") << u"000001234-P"_s;
    }
    void numeroDoTitulo()
    {
        QFETCH(QString, numero);
        DocumentoCambio d = documento(1);
        d.titulos.front()[1] = numero;
        EscritorGravador g;
        DOCIMPR_CAMBIO(g, d);
        QStringList colunas;
        for (const auto &o : g.textos())
            if (o.texto == u"Titulo"_s || o.texto == numero)
                colunas << o.texto + u':' + QString::number(g.coluna(o.x));
        QCOMPARE(colunas, (QStringList{u"Titulo:15"_s, numero + u":15"_s}));
        const auto t = g.textos();
        const auto linha = std::find_if(t.begin(), t.end(), [&](const auto &o) { return o.texto == numero; });
        QVERIFY(linha != t.end());
        const QString impressa = g.textoDaLinha(linha->pagina, linha->y);
        QVERIFY2(impressa.startsWith(u"DUPLICATA"_s + numero + u"01/10/2020"_s), qPrintable(impressa));
    }

    void conteudo()
    {
        EscritorGravador g;
        DOCIMPR_CAMBIO(g, documento(1));
        QStringList textos;
        for (const auto &o : g.textos())
            textos << o.texto;
        for (const QString &t : {u"Cambio ->>> 55"_s, u"CONTRATANTE >>.:EMPRESA DEMO"_s,
                                 u"CONTRATADA >>.:FOMENTO D'OESTE LTDA"_s, u"DETALHES DO CREDITO(S)- RECEITA >>.:77"_s,
                                 u"DETALHES DO DEBITO(S)- DESPESA >>.:88"_s,
                                 u"Valor de Face---------------------- >> 4.000,00"_s,
                                 u"LIQUIDO LIBERADO ------------------ >> 3.700,00"_s})
            QVERIFY2(textos.contains(t), qPrintable(t));
        QCOMPARE(g.operacoes().front().tipo, EscritorGravador::Operacao::Tipo::Orientacao);
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_CambioDocumento)
#include "tst_cambio_documento.moc"
