// The product list of the NF-e views on the recording writer: its title block,
// its columns by view and goods-grid layout, and the listing rule's pages.
#include "fiscal/screens/printed_sheets/relatorio_produtos.h"

#include "core/print/moldura.h"
#include "folhas_teste.h"
#include "teste_main.h"

#include <QTest>

#include <tuple>

using namespace arv;
using namespace arv::fiscal;
using namespace arv::teste;
using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(arv::fiscal::TelaNfe)

namespace {

using Colunas = std::map<int, QString>;

const QString kNome = u"PRODUTO DE NOME MUITO LONGO QUE PASSA DOS QUARENTA CARACTERES"_s; // 62
const QString kPn = u"PN-CLIENTE-COM-MAIS-DE-25-CARACTERES"_s;
const QString kLongo = u"ABCDEFGHIJKLMNO"_s; // 15

QString cortado(const QString &prefixo, int n)
{
    return QString(prefixo + kLongo).left(n);
}

// The view and the goods grid as each layout fills it, with `linhas` rows.
std::unique_ptr<FonteTeste> fonte(TelaNfe tela, const QString &layout, int linhas)
{
    auto f = std::make_unique<FonteTeste>(tela);
    f->valores = {{u"LBLEMITENTE"_s, u"CLIENTE DEMONSTRAÇÃO"_s}, {u"LBLNR_DF"_s, u"4567"_s},
                  {u"LBLdhEmi"_s, u"2026-11-20"_s},            {u"LBLDT_DF"_s, u"20/11/2026"_s},
                  {u"LBLNR_FISCAL"_s, u"8180"_s},              {u"LBLRMX"_s, u"9180"_s},
                  {u"LBLIDtRMX"_s, layout}};
    int colunas = 8;
    if (tela == TelaNfe::Terceiro)
        colunas = 14;
    else if (tela == TelaNfe::PropriaSaida && layout != u"5")
        colunas = 19;
    else if ((tela == TelaNfe::CceDetalhe || tela == TelaNfe::Cte) && layout != u"5")
        colunas = 17;
    encher(f->reldados, colunas, linhas, [&](int r, int c) -> QString {
        if (c == 1)
            return QString::number(r);
        if (c == 0)
            return QString::number(r);
        return u"C%1-"_s.arg(c) + kLongo;
    });
    // The cells the sheet cuts or formats, where each layout keeps them.
    for (int r = 1; r <= linhas; ++r) {
        if (tela == TelaNfe::Terceiro) {
            f->reldados.definirTexto(r, 3, u"123"_s);
            f->reldados.definirTexto(r, 10, kNome);
            f->reldados.definirTexto(r, 8, kPn);
        } else {
            f->reldados.definirTexto(r, 3, kNome);
            f->reldados.definirTexto(r, 4, kPn);
            // On the consultation's commerce list column 5 is the sale, which the sheet leaves out.
            const bool coluna5 =
                tela == TelaNfe::PropriaEntrada || tela == TelaNfe::CceDetalhe || tela == TelaNfe::Cte;
            f->reldados.definirTexto(r, coluna5 ? 5 : 7, u"123"_s);
        }
    }
    return f;
}

// A sheet tall enough for the rows of every counted page, each of which runs on over
// three lines: only the count breaks its pages.
EscritorGravador::Medidas papelAlto()
{
    EscritorGravador::Medidas m;
    m.alturaRetrato = 6000;
    return m;
}

EscritorGravador imprimir(const FonteTeste &f, EscritorGravador::Medidas m = papelAlto())
{
    EscritorGravador e(m);
    RELATORIO_RELPROD(e, configProdutos(f), documentoProdutos(f), f.gradeFolha(u"GRIDRELDADOS"));
    return e;
}

// The printed columns of a table row, its empty items left out. A value that
// passes the next one's column sends it to the next line: the row goes on there.
Colunas colunasDaLinha(const EscritorGravador &e, const QString &numero)
{
    const std::vector<LinhaImpressa> ls = linhasImpressas(e);
    for (size_t i = 0; i < ls.size(); ++i) {
        const auto it = ls[i].colunas.find(0);
        if (it == ls[i].colunas.end() || it->second != numero)
            continue;
        Colunas r;
        for (size_t j = i; j < ls.size() && (j == i || !ls[j].colunas.count(0)); ++j)
            for (const auto &[c, t] : ls[j].colunas)
                if (!t.isEmpty())
                    r[c] = t;
        return r;
    }
    return {};
}

} // namespace

class tst_RelatorioProdutos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tituloETitulos_data()
    {
        QTest::addColumn<TelaNfe>("tela");
        QTest::addColumn<QStringList>("documento");
        QTest::addColumn<QStringList>("titulos");
        const QStringList proprias{u"Item"_s, u"OS"_s, u"Nome do Produto"_s, u"PN CLIENTE"_s, u"CTRLI"_s,
                                   u"NR SERIE"_s, u"Sit Item"_s};
        QTest::newRow("propria saida")
            << TelaNfe::PropriaSaida
            << QStringList{u"Nota Fiscal : 000004567-2026-11-20"_s, u"Nr Fiscal .: 8180"_s, u"RMX .: 9180"_s}
            << proprias;
        QTest::newRow("propria entrada") << TelaNfe::PropriaEntrada
                                         << QStringList{u"Nota Fiscal : 000004567-2026-11-20"_s, u"Nr Fiscal .:8180"_s}
                                         << proprias;
        QTest::newRow("terceiro") << TelaNfe::Terceiro
                                  << QStringList{u"Nota Fiscal : 000004567-20/11/2026"_s, u"Nr Fiscal .:8180"_s}
                                  << QStringList{u"Item"_s, u"OS"_s, u"Nome do Produto"_s, u"PN CLIENTE"_s,
                                                 u"CTRLI"_s, u"NR SERIE"_s, u"Serial Cliente"_s, u"Sit Item"_s};
        QTest::newRow("consulta") << TelaNfe::CceDetalhe
                                  << QStringList{u"Nota Fiscal : 000004567-20/11/2026"_s, u"Nr Fiscal .:8180"_s}
                                  << proprias;
        QTest::newRow("cte") << TelaNfe::Cte
                             << QStringList{u"Nota Fiscal : 000004567-20/11/2026"_s, u"Nr Fiscal .:8180"_s}
                             << proprias;
    }
    void tituloETitulos()
    {
        QFETCH(TelaNfe, tela);
        QFETCH(QStringList, documento);
        QFETCH(QStringList, titulos);
        const auto f = fonte(tela, u"1"_s, 1);
        const EscritorGravador e = imprimir(*f);
        const QStringList t = textosImpressos(e);
        QVERIFY(t.at(0).startsWith(u"EMPRESA DEMONSTRAÇÃO LTDAARVENTIS18"_s));
        QCOMPARE(t.at(1), QString(129, u'*'));
        QCOMPARE(t.at(2), u"                 RELATORIO DE PRODUTOS NOTA FISCAL "_s);
        QCOMPARE(t.at(3), QString(129, u'*'));
        QCOMPARE(t.at(4), u"Cliente >>.:CLIENTE DEMONSTRAÇÃO"_s);
        QCOMPARE(t.mid(5, documento.size()), documento);
        // The headings between the dotted rule and the plain one.
        const int h = 5 + static_cast<int>(documento.size());
        QVERIFY(t.at(h).startsWith(u"-.--.-"_s));
        QStringList vistos;
        const auto linhas = linhasImpressas(e); // kept: the loop reads into it
        for (const auto &[c, texto] : linhas.at(static_cast<size_t>(h + 1)).colunas)
            vistos << texto;
        QCOMPARE(vistos, titulos);
        QVERIFY(t.at(h + 2).startsWith(u"---"_s));
        // Portrait, bold from the title on.
        QCOMPARE(e.operacoes().front().orientacao, impressao::Orientacao::Retrato);
        QVERIFY(linhasImpressas(e).at(static_cast<size_t>(h + 1)).negrito);
    }

    void colunas_data()
    {
        QTest::addColumn<TelaNfe>("tela");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<Colunas>("esperadas");
        const QString nome40 = kNome.left(40);
        const QString pn25 = kPn.left(25);
        // The shipping protocol's grid: OS, serial, control and situation of the unit.
        QTest::newRow("saida protocolo")
            << TelaNfe::PropriaSaida << u"1"_s
            << Colunas{{0, u" 1 "_s},  {6, u"000123"_s}, {15, nome40},
                       {73, pn25},      {93, cortado(u"C9-"_s, 99)}, {103, cortado(u"C8-"_s, 10)},
                       {130, cortado(u"C13-"_s, 10)}};
        QTest::newRow("saida protocolo 2")
            << TelaNfe::PropriaSaida << u"2"_s
            << Colunas{{0, u" 1 "_s},  {6, u"000123"_s}, {15, nome40},
                       {73, pn25},      {93, cortado(u"C9-"_s, 99)}, {103, cortado(u"C8-"_s, 10)},
                       {130, cortado(u"C13-"_s, 10)}};
        // The commerce list: its piece serial and internal control; no situation.
        QTest::newRow("saida comercio") << TelaNfe::PropriaSaida << u"5"_s
                                        << Colunas{{0, u" 1 "_s}, {6, u"000123"_s}, {15, nome40}, {73, pn25},
                                                   {93, u"123"_s}, {103, cortado(u"C6-"_s, 10)}};
        QTest::newRow("entrada") << TelaNfe::PropriaEntrada << u""_s
                                 << Colunas{{0, u" 1 "_s}, {6, u"000123"_s}, {15, nome40}, {73, pn25},
                                            {93, cortado(u"C6-"_s, 99)}, {103, cortado(u"C7-"_s, 10)}};
        QTest::newRow("terceiro") << TelaNfe::Terceiro << u""_s
                                  << Colunas{{0, u" 1 "_s},
                                             {6, u"000123"_s},
                                             {15, nome40},
                                             {73, pn25},
                                             {93, cortado(u"C4-"_s, 99)},
                                             {103, cortado(u"C5-"_s, 10)},
                                             {120, cortado(u"C6-"_s, 10)},
                                             {136, cortado(u"C7-"_s, 10)}};
        // The consultation by number: the service list's order, control, serial and situation;
        // the commerce list's control and serial, no order nor situation.
        QTest::newRow("consulta protocolo")
            << TelaNfe::CceDetalhe << u"1"_s
            << Colunas{{0, u" 1 "_s},  {6, u"000123"_s}, {15, nome40},
                       {73, pn25},      {93, cortado(u"C6-"_s, 99)}, {103, cortado(u"C7-"_s, 10)},
                       {130, cortado(u"C16-"_s, 10)}};
        QTest::newRow("consulta comercio") << TelaNfe::CceDetalhe << u"5"_s
                                           << Colunas{{0, u" 1 "_s}, {15, nome40}, {73, pn25},
                                                      {93, cortado(u"C7-"_s, 99)}, {103, cortado(u"C6-"_s, 10)}};
        // The CT-e views read both lists at the service list's places; the commerce
        // list's sale, serial and control stand there, and no situation.
        QTest::newRow("cte protocolo")
            << TelaNfe::Cte << u"2"_s
            << Colunas{{0, u" 1 "_s},  {6, u"000123"_s}, {15, nome40},
                       {73, pn25},      {93, cortado(u"C6-"_s, 99)}, {103, cortado(u"C7-"_s, 10)},
                       {130, cortado(u"C16-"_s, 10)}};
        QTest::newRow("cte comercio") << TelaNfe::Cte << u"5"_s
                                      << Colunas{{0, u" 1 "_s}, {6, u"000123"_s}, {15, nome40}, {73, pn25},
                                                 {93, cortado(u"C6-"_s, 99)}, {103, cortado(u"C7-"_s, 10)}};
    }
    void colunas()
    {
        QFETCH(TelaNfe, tela);
        QFETCH(QString, layout);
        QFETCH(Colunas, esperadas);
        const auto f = fonte(tela, layout, 1);
        QCOMPARE(colunasDaLinha(imprimir(*f), u" 1 "_s), esperadas);
    }

    // A service order that is no number prints as it stands; an empty one prints nothing.
    void ordemDeServico_data()
    {
        QTest::addColumn<QString>("celula");
        QTest::addColumn<QString>("impresso");
        QTest::newRow("numero") << u"7"_s << u"000007"_s;
        QTest::newRow("seis digitos") << u"000000"_s << u"000000"_s;
        QTest::newRow("longo") << u"1234567"_s << u"1234567"_s;
        QTest::newRow("texto") << u"OS-9"_s << u"OS-9"_s;
        QTest::newRow("vazio") << QString() << QString();
    }
    void ordemDeServico()
    {
        QFETCH(QString, celula);
        QFETCH(QString, impresso);
        const auto f = fonte(TelaNfe::Terceiro, QString(), 1);
        f->reldados.definirTexto(1, 3, celula);
        const Colunas c = colunasDaLinha(imprimir(*f), u" 1 "_s);
        QCOMPARE(c.count(6) ? c.at(6) : QString(), impresso);
    }

    // The listing rule: 66 rows on page 1, the 67th opens page 2; a count that
    // ends above 68 fills its page and closes it before the closing footer.
    void paginas_data()
    {
        QTest::addColumn<TelaNfe>("tela");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<std::vector<Rodape>>("esperados");
        QTest::addColumn<int>("paginaDaUltima");
        QTest::addColumn<int>("linhasAteORodape");
        // The footer of a filled last page: the consultation by number has its own.
        const std::tuple<const char *, TelaNfe, QString> telas[] = {
            {"saida", TelaNfe::PropriaSaida, u"RPROD"_s},
            {"entrada", TelaNfe::PropriaEntrada, u"RPROD"_s},
            {"terceiro", TelaNfe::Terceiro, u"RPROD"_s},
            {"consulta", TelaNfe::CceDetalhe, u"RMX_ENVIO_SERV"_s},
            {"cte", TelaNfe::Cte, u"RMX_ENVIO_SERV"_s}};
        for (const auto &[nome, tela, cheia] : telas) {
            QTest::addRow("%s 0", nome) << tela << 0 << std::vector<Rodape>{{u"RELPROD"_s, 1, 1}} << 0 << 1;
            QTest::addRow("%s 56", nome) << tela << 56 << std::vector<Rodape>{{u"RELPROD"_s, 1, 1}} << 1 << 1;
            QTest::addRow("%s 57", nome) << tela << 57
                                         << std::vector<Rodape>{{cheia, 1, 1}, {u"RELPROD"_s, 2, 2}} << 1 << 11;
            QTest::addRow("%s 66", nome) << tela << 66
                                         << std::vector<Rodape>{{cheia, 1, 1}, {u"RELPROD"_s, 2, 2}} << 1 << 2;
            QTest::addRow("%s 67", nome) << tela << 67
                                         << std::vector<Rodape>{{u"RPROD"_s, 1, 1}, {u"RELPROD"_s, 2, 2}} << 2 << 1;
            QTest::addRow("%s 135", nome) << tela << 135
                                          << std::vector<Rodape>{{u"RPROD"_s, 1, 1}, {u"RELPROD"_s, 2, 2}} << 2 << 1;
            QTest::addRow("%s 136", nome) << tela << 136
                                          << std::vector<Rodape>{{u"RPROD"_s, 1, 1}, {cheia, 2, 2},
                                                                 {u"RELPROD"_s, 3, 3}}
                                          << 2 << 11;
            QTest::addRow("%s 146", nome) << tela << 146
                                          << std::vector<Rodape>{{u"RPROD"_s, 1, 1}, {u"RPROD"_s, 2, 2},
                                                                 {u"RELPROD"_s, 3, 3}}
                                          << 3 << 1;
        }
    }
    void paginas()
    {
        QFETCH(TelaNfe, tela);
        QFETCH(int, linhas);
        QFETCH(std::vector<Rodape>, esperados);
        QFETCH(int, paginaDaUltima);
        QFETCH(int, linhasAteORodape);
        const auto f = fonte(tela, u"1"_s, linhas);
        const EscritorGravador e = imprimir(*f);
        const std::vector<Rodape> r = rodapes(e);
        QCOMPARE(r, esperados);
        QCOMPARE(fins(e), 1);
        // The closing footer in size 12, the page-break ones in the table's 8.
        QCOMPARE(r.back().tamanho, 12.0);
        for (size_t i = 0; i + 1 < r.size(); ++i)
            QCOMPARE(r[i].tamanho, 8.0);
        if (linhas == 0)
            return;
        const QString ultima = impressao::numeroImpresso(linhas);
        const std::vector<LinhaImpressa> ls = linhasImpressas(e);
        size_t i = 0;
        while (i < ls.size() && !(ls[i].colunas.count(0) && ls[i].colunas.at(0) == ultima))
            ++i;
        QVERIFY(i < ls.size());
        QCOMPARE(ls[i].pagina, paginaDaUltima);
        // The row runs on past its narrow columns.
        while (i + 1 < ls.size() && !ls[i + 1].colunas.count(0))
            ++i;
        // The next footer's rule stands right under the last row, or after the padding.
        QVERIFY(ls[i + 1].texto.startsWith(u"---"_s));
        QCOMPARE(ls[i + 1].y - ls[i].y, 20.0 * linhasAteORodape);
        // Continuation pages repeat the headings under the plain rule, without the page header.
        for (const LinhaImpressa &l : ls)
            if (l.pagina > 1)
                QVERIFY(!l.texto.contains(u"ARVENTIS18"_s));
        if (paginaDaUltima > 1) {
            const auto p2 = std::find_if(ls.begin(), ls.end(), [](const LinhaImpressa &l) { return l.pagina == 2; });
            QVERIFY(p2->texto.startsWith(u"---"_s));
            QVERIFY(!p2->texto.startsWith(u"-.-"_s));
            QCOMPARE((p2 + 1)->colunas.at(0), u"Item"_s);
        }
    }

    // Rows that run on over more lines fill the paper before the count breaks the page:
    // the rest go on a new sheet, each row once, and the counted breaks stay where they were.
    void linhasAlemDaFolha_data()
    {
        QTest::addColumn<TelaNfe>("tela");
        QTest::newRow("saida") << TelaNfe::PropriaSaida;
        QTest::newRow("entrada") << TelaNfe::PropriaEntrada;
        QTest::newRow("terceiro") << TelaNfe::Terceiro;
        QTest::newRow("consulta") << TelaNfe::CceDetalhe;
        QTest::newRow("cte") << TelaNfe::Cte;
    }
    void linhasAlemDaFolha()
    {
        QFETCH(TelaNfe, tela);
        const auto f = fonte(tela, u"1"_s, 146);
        const EscritorGravador::Medidas m;
        const EscritorGravador e = imprimir(*f, m);
        std::map<QString, int> vistas;
        std::map<QString, int> paginaDa;
        for (const LinhaImpressa &l : linhasImpressas(e)) {
            QVERIFY2(l.y + m.linha <= m.alturaRetrato, qPrintable(l.texto));
            if (l.colunas.count(0)) {
                ++vistas[l.colunas.at(0)];
                paginaDa[l.colunas.at(0)] = l.pagina;
            }
        }
        for (int i = 1; i <= 146; ++i)
            QCOMPARE(vistas[impressao::numeroImpresso(i)], 1);
        const std::vector<Rodape> r = rodapes(e);
        QCOMPARE(r.size(), size_t(3));
        QCOMPARE(r[0].codigo, u"RPROD"_s);
        QCOMPARE(r[1].codigo, u"RPROD"_s);
        QCOMPARE(r[2].codigo, u"RELPROD"_s);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(r[i].paginaImpressa, i + 1);
        QCOMPARE(paginaDa[impressao::numeroImpresso(66)], r[0].pagina);
        QCOMPARE(paginaDa[impressao::numeroImpresso(67)], r[0].pagina + 1);
        QCOMPARE(paginaDa[impressao::numeroImpresso(145)], r[1].pagina);
        QCOMPARE(paginaDa[impressao::numeroImpresso(146)], r[1].pagina + 1);
        QCOMPARE(r[2].pagina, r[1].pagina + 1);
    }

    // A row with an empty key is not printed but counts: the numbers skip it. The
    // consultation's commerce list has no key: each of its units prints.
    void linhaSemChave_data()
    {
        QTest::addColumn<TelaNfe>("tela");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("impressa");
        QTest::newRow("terceiro") << TelaNfe::Terceiro << QString() << false;
        QTest::newRow("consulta protocolo") << TelaNfe::CceDetalhe << u"1"_s << false;
        QTest::newRow("consulta comercio") << TelaNfe::CceDetalhe << u"5"_s << true;
        QTest::newRow("cte protocolo") << TelaNfe::Cte << u"1"_s << false;
        QTest::newRow("cte comercio") << TelaNfe::Cte << u"5"_s << false;
    }
    void linhaSemChave()
    {
        QFETCH(TelaNfe, tela);
        QFETCH(QString, layout);
        QFETCH(bool, impressa);
        const auto f = fonte(tela, layout, 3);
        f->reldados.definirTexto(2, 1, QString());
        const EscritorGravador e = imprimir(*f);
        QVERIFY(!colunasDaLinha(e, u" 1 "_s).empty());
        QCOMPARE(!colunasDaLinha(e, u" 2 "_s).empty(), impressa);
        QVERIFY(!colunasDaLinha(e, u" 3 "_s).empty());
    }

    // The same table with the other views' codes: the padded page's footer has its own.
    void codigosDaTabela()
    {
        const auto f = fonte(TelaNfe::Terceiro, QString(), 66);
        ConfigProdutos c = configProdutos(*f);
        c.codigoPreenchimento = u"RMX_ENVIO_SERV"_s;
        EscritorGravador e(papelAlto());
        RELATORIO_RELPROD(e, c, documentoProdutos(*f), &f->reldados);
        QCOMPARE(rodapes(e), (std::vector<Rodape>{{u"RMX_ENVIO_SERV"_s, 1, 1}, {u"RELPROD"_s, 2, 2}}));
        EscritorGravador quebra(papelAlto());
        const auto g = fonte(TelaNfe::Terceiro, QString(), 67);
        RELATORIO_RELPROD(quebra, c, documentoProdutos(*g), &g->reldados);
        QCOMPARE(rodapes(quebra), (std::vector<Rodape>{{u"RPROD"_s, 1, 1}, {u"RELPROD"_s, 2, 2}}));
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_RelatorioProdutos)
#include "tst_relatorio_produtos.moc"
