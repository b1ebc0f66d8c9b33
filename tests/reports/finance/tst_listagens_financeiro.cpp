// The finance query's listings on the recording writer: which listing each mode,
// grouping and state prints, where the pages break, the footers' codes and page
// numbers, and what the lines under the titles carry.
#include "core/print/escritor_gravador.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "reports/finance/listagens_financeiro.h"

#include "teste_main.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace arv;
using namespace arv::relatorios::financeiro;
using namespace Qt::Literals::StringLiterals;
using Gravador = impressao::EscritorGravador;
using Tipo = Gravador::Operacao::Tipo;
using C = ui::ColunaParcela;

Q_DECLARE_METATYPE(arv::relatorios::financeiro::ListagemFinanceira)

namespace {

// An instalment grid of `n` rows: row r's invoice "F<r>", its party "PARTE <r>".
void encher(ui::Grade &g, int n, bool pendencia, bool detalhada = false)
{
    if (pendencia) {
        g.definirColunas(5);
        g.definirLinhas(1);
    } else {
        ui::MONTAR_GRID_LANCAMENTOS(g, u"CREDITO"_s, detalhada ? u"DETALHADA"_s : u"NORMAL"_s, u"PADRAO"_s);
    }
    std::vector<QStringList> linhas;
    for (int r = 1; r <= n; ++r) {
        QStringList c(g.colunas());
        if (pendencia) {
            c[0] = u"03"_s;
            c[1] = u"2020"_s;
            c[2] = u"PARTE %1"_s.arg(r);
            c[3] = u"1,00"_s;
        } else {
            c[C::FATURA] = u"F%1"_s.arg(r);
            c[C::PARCELA] = u"001/001"_s;
            c[C::RAZAO_SOCIAL] = u"PARTE %1"_s.arg(r);
            c[C::VALOR_PADRAO] = u"1,00"_s;
            c[C::DOCUMENTO] = u"DOCUMENTO LONGO"_s;
            if (detalhada)
                c[C::IR_CLIENTE_IP_FORNECEDOR] = u"IR-%1"_s.arg(r);
        }
        linhas.push_back(c);
    }
    g.adicionarLinhas(linhas);
}

TelaListagem tela()
{
    TelaListagem t;
    t.empresa = u"EMPRESA DEMO"_s;
    t.acao = u"CONSULTAR FATURA"_s;
    t.ordenar = u"Data de Vencto"_s;
    t.opcao = u"TUDO"_s;
    t.contagem = u"Foram selecionados >> 3 Items"_s;
    t.total = u"3,00"_s;
    t.razaoSocial = u"CLIENTE ALFA"_s;
    t.agrupamento = u"GERAL"_s;
    return t;
}

// The page each text was printed on, by its text.
QHash<QString, int> paginasDosTextos(const Gravador &g)
{
    QHash<QString, int> r;
    for (const Gravador::Operacao &o : g.textos())
        if (!r.contains(o.texto))
            r.insert(o.texto, o.pagina);
    return r;
}

// The footers: each code at column 0 followed by its page number, in order.
QStringList rodapes(const Gravador &g, const QStringList &codigos)
{
    QStringList r;
    const std::vector<Gravador::Operacao> t = g.textos();
    for (size_t i = 0; i < t.size(); ++i)
        if (codigos.contains(t[i].texto))
            for (size_t j = i + 1; j < t.size(); ++j)
                if (t[j].texto == u"Pág .:") {
                    r << t[i].texto + u':' + t[j + 1].texto.trimmed();
                    break;
                }
    return r;
}

QString linhaCom(const Gravador &g, const QString &trecho)
{
    for (const Gravador::Operacao &o : g.textos())
        if (o.texto.contains(trecho))
            return g.textoDaLinha(o.pagina, o.y);
    return QString();
}

} // namespace

class tst_ListagensFinanceiro : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The page budget of each listing: the rows page 1 takes, 54 (59) after; the
    // footers' codes at the breaks and at the end, numbered 1, 2, 3.
    void paginas_data()
    {
        QTest::addColumn<ListagemFinanceira>("listagem");
        QTest::addColumn<QString>("agrupamento");
        QTest::addColumn<int>("segunda");  // first row of page 2
        QTest::addColumn<int>("terceira"); // first row of page 3
        QTest::addColumn<QString>("quebra");
        QTest::addColumn<QString>("final");
        QTest::newRow("duplicatas geral") << ListagemFinanceira::DuplicataGeral << u"GERAL"_s << 44 << 103
                                          << u"CSTADUPLI"_s << u"PDCIAFISCALRS"_s;
        QTest::newRow("duplicatas nota") << ListagemFinanceira::DuplicataGeral << u"NOTA"_s << 44 << 103
                                         << u"CSTADUPLI"_s << u"PDCIAFISCALRS"_s;
        QTest::newRow("duplicatas razão+nota") << ListagemFinanceira::DuplicataGeral << u"RAZAO+NOTA"_s << 39 << 93
                                               << u"CSTADUPLI"_s << u"RFIN"_s;
        QTest::newRow("duplicatas razão") << ListagemFinanceira::DuplicataRazao << u"RAZAO"_s << 39 << 93
                                          << u"CSTADUPLI"_s << u"PDCIAFISCALRS"_s;
        QTest::newRow("faturas geral") << ListagemFinanceira::FaturaGeral << u"GERAL"_s << 39 << 93 << u"CSTADUPLI"_s
                                       << u"PDCIAFISCALRS"_s;
        QTest::newRow("faturas razão") << ListagemFinanceira::FaturaRazao << u"RAZAO"_s << 36 << 90
                                       << u"RFINFATPRZ"_s << u"RFINFATPRZ"_s;
        QTest::newRow("faturas razão valor") << ListagemFinanceira::FaturaRazaoValor << u"RAZAO"_s << 39 << 93
                                             << u"CSTADUPLI"_s << u"PDCIAFISCALRS"_s;
        QTest::newRow("controle de saída") << ListagemFinanceira::FaturaControle << u"GERAL"_s << 39 << 93
                                           << u"CTRLSFAT"_s << u"CTRLSFAT"_s;
        QTest::newRow("por ordem de compra") << ListagemFinanceira::FaturaOrdem << u"GERAL+RAZAO+OCC"_s << 39 << 93
                                             << u"CTRLSFAT"_s << u"CTRLSFAT"_s;
        QTest::newRow("por valor") << ListagemFinanceira::FaturaValor << u"GERAL"_s << 39 << 93 << u"CSTADUPLI"_s
                                   << u"PDCIAFISCALRS"_s;
        QTest::newRow("pendência") << ListagemFinanceira::Pendencia << u"GERAL"_s << 39 << 93
                                   << u"0058-RDPDREPARORS"_s << u"0058-RELFINFAT"_s;
    }
    void paginas()
    {
        QFETCH(ListagemFinanceira, listagem);
        QFETCH(QString, agrupamento);
        QFETCH(int, segunda);
        QFETCH(int, terceira);
        QFETCH(QString, quebra);
        QFETCH(QString, final);
        const bool pendencia = listagem == ListagemFinanceira::Pendencia;
        ui::Grade g;
        encher(g, terceira + 2, pendencia);
        TelaListagem t = tela();
        t.agrupamento = agrupamento;
        Gravador e;
        QCOMPARE(imprimirListagem(e, listagem, t, g), 3);
        const QHash<QString, int> p = paginasDosTextos(e);
        auto paginaDaLinha = [&](int r) { return p.value(pendencia ? u"PARTE %1"_s.arg(r) : u"F%1"_s.arg(r), -1); };
        QCOMPARE(paginaDaLinha(1), 1);
        QCOMPARE(paginaDaLinha(segunda - 1), 1);
        QCOMPARE(paginaDaLinha(segunda), 2);
        QCOMPARE(paginaDaLinha(terceira - 1), 2);
        QCOMPARE(paginaDaLinha(terceira), 3);
        QCOMPARE(rodapes(e, {quebra, final}),
                 (QStringList{quebra + u":1"_s, quebra + u":2"_s, final + u":3"_s}));
    }

    // The lines under the titles and the cells that differ by state.
    void linhas()
    {
        ui::Grade g;
        encher(g, 3, false, true);
        g.definirTexto(2, C::PARCELA, QString());
        TelaListagem t = tela();
        t.tipoData = u"PERIODO"_s;
        t.colunaData = u"Data Vencto"_s;
        t.inicio = u"01/01/2024"_s;
        t.fim = u"31/01/2024"_s;
        t.opcao = u"VENCIDAS"_s;

        Gravador r;
        t.detalhada = true;
        imprimirListagem(r, ListagemFinanceira::FaturaRazao, t, g);
        QCOMPARE(linhaCom(r, u"Ordenadas Por.: "_s),
                 u"Ordenadas Por.: Data de Vencto  OPÇÃO DE CONSULTA.: VENCIDASFiltro.: Data Vencto Periodo-Inicio "
                 "01/01/2024 Fin 31/01/2024Foram selecionados >> 3 Items"_s);
        QCOMPARE(linhaCom(r, u"RAZAO SOCIAL .:"_s), u"RAZAO SOCIAL .:CLIENTE ALFA   Total R$ >> 3,00"_s);
        // The skipped row keeps its number: rows 1 and 3 print, with the client's reference.
        QVERIFY(!linhaCom(r, u"IR-3"_s).isEmpty());
        QVERIFY(linhaCom(r, u"IR-2"_s).isEmpty());
        QVERIFY(linhaCom(r, u"IR-3"_s).startsWith(u" 3 "_s));
        Gravador normal;
        t.detalhada = false;
        imprimirListagem(normal, ListagemFinanceira::FaturaRazao, t, g);
        QVERIFY(linhaCom(normal, u"IR-1"_s).isEmpty());

        // The general listing cuts the document to 9 characters; its filter stands on a line of its own.
        Gravador geral;
        imprimirListagem(geral, ListagemFinanceira::FaturaGeral, t, g);
        QVERIFY(linhaCom(geral, u"F1"_s).endsWith(u"DOCUMENTO"_s));
        QCOMPARE(linhaCom(geral, u"Filtro.: "_s),
                 u"Filtro.: Data Vencto Periodo-Inicio 01/01/2024 Fin 31/01/2024Foram selecionados >> 3 Items"_s);

        // The payables' party listing: a due window other than "TUDO" is its filter.
        Gravador razao;
        imprimirListagem(razao, ListagemFinanceira::DuplicataRazao, t, g);
        QVERIFY(!linhaCom(razao, u"Filtro.: VENCIDAS"_s).isEmpty());
        QCOMPARE(linhaCom(razao, u"Total Debito"_s), u"RAZAO SOCIAL .:CLIENTE ALFA   Total Debito R$ >> 3,00"_s);

        // The value listing's value line; the order listing without its grouping prints no rows.
        t.valor = u"1,00"_s;
        t.ordemCompra = u"OC-9"_s;
        Gravador valor;
        imprimirListagem(valor, ListagemFinanceira::FaturaValor, t, g);
        QCOMPARE(linhaCom(valor, u"VALOR .:"_s), u"VALOR .:1,00   Total R$ >> 3,00"_s);
        Gravador ordem;
        QCOMPARE(imprimirListagem(ordem, ListagemFinanceira::FaturaOrdem, t, g), 1);
        QCOMPARE(linhaCom(ordem, u"Ordem de Compra"_s), u"Ordem de Compra.: OC-9"_s);
        QVERIFY(linhaCom(ordem, u"F1"_s).isEmpty());
    }

    // The invoice listings' cells of a row without notes and with a long party name:
    // the name cut to 50 where it prints, the notes' joint alone, the document to 9.
    void celulasDasFaturas_data()
    {
        QTest::addColumn<ListagemFinanceira>("listagem");
        QTest::addColumn<QStringList>("celulas");
        const QString nome50 = u"CLIENTE DE NOME MUITO LONGO PARA A COLUNA DA RAZAO"_s;
        QTest::newRow("geral") << ListagemFinanceira::FaturaGeral
                               << QStringList{u" 1 "_s, u"F1"_s, u"001/001"_s, nome50, u"1,00"_s, u" - "_s,
                                              u"DOCUMENTO"_s};
        QTest::newRow("razão") << ListagemFinanceira::FaturaRazao
                               << QStringList{u" 1 "_s, u"F1"_s, u"001/001"_s, u"1,00"_s, u"-"_s};
        QTest::newRow("razão valor") << ListagemFinanceira::FaturaRazaoValor
                                     << QStringList{u" 1 "_s, u"F1"_s, u"001/001"_s, nome50, u"1,00"_s, u" - "_s,
                                                    u"DOCUMENTO"_s};
    }
    void celulasDasFaturas()
    {
        QFETCH(ListagemFinanceira, listagem);
        QFETCH(QStringList, celulas);
        ui::Grade g;
        encher(g, 1, false);
        g.definirTexto(1, C::RAZAO_SOCIAL, u"CLIENTE DE NOME MUITO LONGO PARA A COLUNA DA RAZAO SOCIAL."_s);
        TelaListagem t = tela();
        Gravador e;
        QCOMPARE(imprimirListagem(e, listagem, t, g), 1);
        QString linha;
        for (const Gravador::Operacao &o : e.textos())
            if (o.texto == u"F1"_s)
                linha = e.textoDaLinha(o.pagina, o.y);
        QVERIFY(!linha.isEmpty());
        QCOMPARE(linha, celulas.join(QString()));
        // The name cut is at 50 characters: the text before it and its first 50.
        QVERIFY(!linha.contains(u"SOCIAL."_s));
    }

    // An empty grid prints the frame alone: its count line, its headings and the
    // closing footer numbered 1.
    void faturasSemLinhas_data()
    {
        QTest::addColumn<ListagemFinanceira>("listagem");
        QTest::addColumn<QString>("final");
        QTest::newRow("geral") << ListagemFinanceira::FaturaGeral << u"PDCIAFISCALRS"_s;
        QTest::newRow("razão") << ListagemFinanceira::FaturaRazao << u"RFINFATPRZ"_s;
        QTest::newRow("razão valor") << ListagemFinanceira::FaturaRazaoValor << u"PDCIAFISCALRS"_s;
    }
    void faturasSemLinhas()
    {
        QFETCH(ListagemFinanceira, listagem);
        QFETCH(QString, final);
        ui::Grade g;
        encher(g, 0, false);
        TelaListagem t = tela();
        Gravador e;
        QCOMPARE(imprimirListagem(e, listagem, t, g), 1);
        QCOMPARE(rodapes(e, {final}), QStringList{final + u":1"_s});
        QVERIFY(!linhaCom(e, u"Foram selecionados >> 3 Items"_s).isEmpty());
        QVERIFY(!linhaCom(e, u"Parcela"_s).isEmpty());
        // The party listing prints its due window whatever it is, "TUDO" too.
        QCOMPARE(linhaCom(e, u"OPÇÃO DE CONSULTA.: TUDO"_s).isEmpty(), listagem != ListagemFinanceira::FaturaRazao);
    }

    // The payables' general listing: the paid columns only with "Pagas".
    void colunasPagas()
    {
        ui::Grade g;
        encher(g, 1, false);
        TelaListagem t = tela();
        Gravador sem;
        imprimirListagem(sem, ListagemFinanceira::DuplicataGeral, t, g);
        QVERIFY(linhaCom(sem, u"V.PAGO"_s).isEmpty());
        t.pagas = true;
        Gravador com;
        imprimirListagem(com, ListagemFinanceira::DuplicataGeral, t, g);
        QVERIFY(linhaCom(com, u"Duplicata"_s).contains(u"V.PAGODT.PAGOnBaixaOCF"_s));
    }

    // The month listing: each month's line with its subtotal, its groups under it; a
    // page breaks between months only.
    void pendenciaPorMes()
    {
        std::vector<MesPendencia> meses;
        for (int m = 1; m <= 40; ++m) {
            MesPendencia p{u"%1"_s.arg(m % 12 + 1, 2, 10, QChar(u'0')), u"%1"_s.arg(2000 + m), texto::Dinheiro::deCentavos(30075), {}};
            p.linhas.push_back({p.mes, p.ano, u"PARTE %1"_s.arg(m), texto::Dinheiro::deCentavos(30075), u"VENDAS"_s});
            meses.push_back(p);
        }
        TelaListagem t = tela();
        t.opcao.clear();
        t.acao = u"PENDENCIA DE FATURAMENTO"_s;
        t.notaFatura = u"55"_s;
        t.dataNotaFatura = u"06/03/2020"_s;
        // Paper long enough for the forty months: only the counted break turns a page.
        Gravador::Medidas alta;
        alta.alturaPaisagem = 100000;
        Gravador e(alta);
        QCOMPARE(imprimirPendenciaMes(e, t, meses), 2);
        QCOMPARE(linhaCom(e, u"MES .:"_s), u"MES .:02    ANO .: 2001         SUBTOTAL.:300,75"_s);
        QCOMPARE(linhaCom(e, u"NOTA FISCAL"_s), u"NOTA FISCAL .:55-06/03/2020"_s);
        QVERIFY(linhaCom(e, u"TOTAL .:>3,00"_s).startsWith(u"PENDENCIA DE FATURAMENTO    Relatorio .: -GERAL"_s));
        const QHash<QString, int> p = paginasDosTextos(e);
        // The title between the star rules is the due window's, none here: the step
        // stands on the order line only.
        QVERIFY(!p.contains(u"PENDENCIA DE FATURAMENTO"_s));
        QCOMPARE(p.value(u"PARTE 38"_s), 1);
        QCOMPARE(p.value(u"PARTE 39"_s), 2);
        QCOMPARE(rodapes(e, {u"0058-RDPDREPARORS"_s, u"0058-RELFINFAT"_s}),
                 (QStringList{u"0058-RDPDREPARORS:1"_s, u"0058-RELFINFAT:2"_s}));
    }

    // The month line that falls on the counted break stands at the foot of the old page
    // and again at the top of the new one, under the rule alone.
    void mesNaQuebra()
    {
        std::vector<MesPendencia> meses;
        for (int m = 1; m <= 39; ++m)
            meses.push_back({u"%1"_s.arg(m % 12 + 1, 2, 10, QChar(u'0')), u"%1"_s.arg(2100 + m),
                             texto::Dinheiro::deCentavos(100 * m), {}});
        Gravador::Medidas alta;
        alta.alturaPaisagem = 100000;
        Gravador e(alta);
        QCOMPARE(imprimirPendenciaMes(e, tela(), meses), 2);
        const QString linha39 = u"MES .:04    ANO .: 2139         SUBTOTAL.:39,00"_s;
        std::vector<int> paginas;
        for (const Gravador::Operacao &o : e.textos())
            if (o.texto == linha39)
                paginas.push_back(o.pagina);
        QCOMPARE(paginas, (std::vector<int>{1, 2}));
        // The new page's first two lines.
        QStringList segunda;
        for (const Gravador::Operacao &o : e.textos())
            if (o.pagina == 2 && segunda.size() < 2) {
                const QString l = e.textoDaLinha(2, o.y);
                if (segunda.isEmpty() || segunda.last() != l)
                    segunda << l;
            }
        QCOMPARE(segunda.size(), 2);
        QVERIFY(segunda[0].startsWith(u"-.--.-"_s));
        QCOMPARE(segunda[1], linha39);
        QCOMPARE(rodapes(e, {u"0058-RDPDREPARORS"_s, u"0058-RELFINFAT"_s}),
                 (QStringList{u"0058-RDPDREPARORS:1"_s, u"0058-RELFINFAT:2"_s}));
    }

    // A month whose rows run past the foot of the paper goes on at the top of the next
    // sheet, nothing reprinted there, as the printer did by itself; the count, which
    // leaves the rows out, turns no page and the closing footer keeps page 1.
    void linhasDoMesAlemDaFolha()
    {
        MesPendencia mes{u"05"_s, u"2024"_s, texto::Dinheiro::deCentavos(12000), {}};
        for (int r = 1; r <= 120; ++r)
            mes.linhas.push_back({u"05"_s, u"2024"_s, u"PARTE %1"_s.arg(r), texto::Dinheiro::deCentavos(100),
                                  u"VENDAS"_s});
        Gravador e;
        QCOMPARE(imprimirPendenciaMes(e, tela(), {mes}), 1);
        const Gravador::Medidas m;
        QSet<QString> partes;
        int ultimaPagina = 0;
        for (const Gravador::Operacao &o : e.textos()) {
            QVERIFY2(o.y + m.linha <= m.alturaPaisagem, qPrintable(o.texto));
            if (o.texto.startsWith(u"PARTE "_s))
                partes.insert(o.texto);
            ultimaPagina = std::max(ultimaPagina, o.pagina);
        }
        QCOMPARE(partes.size(), 120);
        QVERIFY(ultimaPagina >= 2);
        int titulos = 0;
        for (const Gravador::Operacao &o : e.textos())
            titulos += o.texto == u"NOME CCSP" ? 1 : 0;
        QCOMPARE(titulos, 1);
        QCOMPARE(rodapes(e, {u"0058-RDPDREPARORS"_s, u"0058-RELFINFAT"_s}), QStringList{u"0058-RELFINFAT:1"_s});
    }

    // A month with no rows prints its month line and no headings; the headings of the
    // next month stand under that month's line only.
    void pendenciaMesSemLinhas()
    {
        std::vector<MesPendencia> meses;
        meses.push_back({u"03"_s, u"2024"_s, texto::Dinheiro::deCentavos(123450), {}});
        MesPendencia abril{u"04"_s, u"2024"_s, std::nullopt, {}};
        abril.linhas.push_back({u"04"_s, u"2024"_s, u"PARTE A"_s, std::nullopt, QString()});
        meses.push_back(abril);
        Gravador e;
        QCOMPARE(imprimirPendenciaMes(e, tela(), meses), 1);
        QCOMPARE(linhaCom(e, u"MES .:03"_s), u"MES .:03    ANO .: 2024         SUBTOTAL.:1.234,50"_s);
        QCOMPARE(linhaCom(e, u"MES .:04"_s), u"MES .:04    ANO .: 2024         SUBTOTAL.:0,00"_s);
        int titulos = 0, ordem = 0, mesQuatro = 0, i = 0;
        for (const Gravador::Operacao &o : e.textos()) {
            ++i;
            if (o.texto == u"NOME CCSP") {
                ++titulos;
                ordem = i;
            }
            if (o.texto.startsWith(u"MES .:04"))
                mesQuatro = i;
        }
        QCOMPARE(titulos, 1);
        QVERIFY(ordem > mesQuatro);
        // The row's null value prints nothing in its column.
        QCOMPARE(linhaCom(e, u"PARTE A"_s), u"042024PARTE A"_s);
    }

    // The print button's choice by mode, step, grouping and state.
    void escolha_data()
    {
        QTest::addColumn<int>("prc");
        QTest::addColumn<int>("pse");
        QTest::addColumn<QString>("agrupamento");
        QTest::addColumn<bool>("pendentes");
        QTest::addColumn<bool>("erm");
        QTest::addColumn<bool>("valor");
        QTest::addColumn<bool>("analitico");
        QTest::addColumn<int>("listagem"); // -1: none
        using L = ListagemFinanceira;
        auto n = [](L l) { return static_cast<int>(l); };
        QTest::newRow("90901 geral") << 90901 << 6401 << u"GERAL"_s << false << false << false << true << n(L::DuplicataGeral);
        QTest::newRow("90901 nota") << 90901 << 6401 << u"NOTA"_s << false << false << false << true << n(L::DuplicataGeral);
        QTest::newRow("90901 razão+nota") << 90901 << 6401 << u"RAZAO+NOTA"_s << false << false << false << true << n(L::DuplicataGeral);
        QTest::newRow("90901 razão a pagar") << 90901 << 6401 << u"RAZAO"_s << true << false << false << true << n(L::DuplicataRazao);
        QTest::newRow("90901 razão pagas") << 90901 << 6401 << u"RAZAO"_s << false << false << false << true << -1;
        QTest::newRow("90901 6400") << 90901 << 6400 << u"GERAL"_s << true << false << false << true << -1;
        QTest::newRow("90902 geral") << 90902 << 6411 << u"GERAL"_s << true << false << false << true << n(L::FaturaGeral);
        QTest::newRow("90902 geral erm") << 90902 << 6411 << u"GERAL"_s << true << true << false << true << n(L::FaturaControle);
        QTest::newRow("90902 geral pagas") << 90902 << 6411 << u"GERAL"_s << false << true << false << true << -1;
        QTest::newRow("90902 razão") << 90902 << 6411 << u"RAZAO"_s << true << false << false << true << n(L::FaturaRazao);
        QTest::newRow("90902 razão valor") << 90902 << 6411 << u"RAZAO"_s << true << false << true << true << n(L::FaturaRazaoValor);
        QTest::newRow("90902 razão pagas") << 90902 << 6411 << u"RAZAO"_s << false << false << false << true << -1;
        QTest::newRow("90902 nota") << 90902 << 6411 << u"NOTA"_s << false << true << false << true << n(L::FaturaGeral);
        QTest::newRow("90902 razão+nota") << 90902 << 6411 << u"RAZAO+NOTA"_s << false << false << true << true << n(L::FaturaGeral);
        QTest::newRow("91002 analítico") << 91002 << 7650 << u"GERAL"_s << true << false << false << true << n(L::Pendencia);
        QTest::newRow("91002 sintético") << 91002 << 7650 << u"RAZAO"_s << true << false << false << false << n(L::PendenciaMes);
        QTest::newRow("91002 seleção") << 91002 << 7651 << u"GERAL"_s << true << false << false << true << -1;
        QTest::newRow("91001") << 91001 << 2804 << u"GERAL"_s << true << false << false << true << -1;
    }
    void escolha()
    {
        QFETCH(int, prc);
        QFETCH(int, pse);
        QFETCH(QString, agrupamento);
        QFETCH(bool, pendentes);
        QFETCH(bool, erm);
        QFETCH(bool, valor);
        QFETCH(bool, analitico);
        QFETCH(int, listagem);
        const std::optional<ListagemFinanceira> l =
            listagemDaImpressao({prc, pse, agrupamento, pendentes, erm, valor, analitico});
        QCOMPARE(l ? static_cast<int>(*l) : -1, listagem);
    }

    void agrupamento()
    {
        QCOMPARE(agrupamentoDe(false, false), u"GERAL"_s);
        QCOMPARE(agrupamentoDe(false, true), u"NOTA"_s);
        QCOMPARE(agrupamentoDe(true, false), u"RAZAO"_s);
        QCOMPARE(agrupamentoDe(true, true), u"RAZAO+NOTA"_s);
        QCOMPARE(identidade(ListagemFinanceira::FaturaGeral).nome, u"RELATORIO_CSTA_FATURA_RAZAO_PDTE"_s);
        QCOMPARE(identidade(ListagemFinanceira::FaturaGeral).etiqueta, u"F-0248-00900"_s);
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_ListagensFinanceiro)
#include "tst_listagens_financeiro.moc"
