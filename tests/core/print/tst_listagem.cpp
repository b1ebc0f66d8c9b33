// The paged listing frame on the recording writer: rows against the page budget,
// the footers with their codes and page numbers, the sections' headings at the
// breaks, the closing block that wants room, the title block and the filter lines.
#include "core/db/relogio.h"
#include "core/print/escritor_gravador.h"
#include "core/print/escritor_impressora.h"
#include "core/print/listagem.h"

#include "teste_main.h"

#include <optional>

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace arv;
using namespace arv::impressao;
using Op = EscritorGravador::Operacao;

Q_DECLARE_METATYPE(arv::impressao::Orcamento)

namespace {

const QString kEmpresa = QStringLiteral("EMPRESA DEMONSTRAÇÃO LTDA");

double xDaColuna(int coluna)
{
    return (coluna - 1) * 10.0;
}

bool ehLinhaDeDados(const QString &texto)
{
    static const QRegularExpression linha(QStringLiteral("^R\\d+$"));
    return linha.match(texto).hasMatch();
}

// Row i prints "R<i>" at column 0, unless every `pularCada`-th row is skipped.
int imprimirListagem(EscritorGravador &e, const DefinicaoListagem &d, int linhas, int pularCada,
                     const std::function<void()> &blocoFinal = {})
{
    Listagem p(e, d);
    p.abrir();
    p.blocoTitulo(QStringLiteral("RELATORIO DE TESTE"));
    Secao s;
    s.titulos = {{0, QStringLiteral("ITEM")}, {20, QStringLiteral("NOME")}};
    p.secao(s);
    p.detalhe(linhas, [&](int i) {
        if (pularCada > 0 && i % pularCada == 0)
            return;
        imprimirCampos(e, {{0, QStringLiteral("R%1").arg(i)}, {20, QStringLiteral("NOME %1").arg(i)}});
    });
    return p.fechar(blocoFinal);
}

// Data rows printed on each page.
QList<int> linhasPorPagina(const EscritorGravador &e)
{
    QList<int> r;
    for (const Op &op : e.textos()) {
        if (op.pagina > r.size())
            r.resize(op.pagina);
        if (ehLinhaDeDados(op.texto))
            ++r[op.pagina - 1];
    }
    return r;
}

struct Rodape {
    int pagina;  // page it was printed on
    QString linha; // the footer's text line, joined
    double y;
};

QList<Rodape> rodapes(const EscritorGravador &e)
{
    QList<Rodape> r;
    for (const Op &op : e.textos())
        if (op.texto == u"Pág .:")
            r.append({op.pagina, e.textoDaLinha(op.pagina, op.y), op.y});
    return r;
}

int contar(const EscritorGravador &e, const QString &texto, int pagina)
{
    int n = 0;
    for (const Op &op : e.textos())
        if (op.texto == texto && op.pagina == pagina)
            ++n;
    return n;
}

const Op *ultimaLinhaDeDados(const EscritorGravador &e)
{
    const Op *r = nullptr;
    for (const Op &op : e.operacoes())
        if (op.tipo == Op::Tipo::Texto && ehLinhaDeDados(op.texto))
            r = &op;
    return r;
}

DefinicaoListagem larga(Orcamento o)
{
    DefinicaoListagem d;
    d.empresa = kEmpresa;
    d.codigo = QStringLiteral("0005-REAVMES");
    d.orcamento = o;
    return d;
}

// The portrait sheets: narrow frame, a closing code of their own, and a closing block
// that wants ten rows of room.
DefinicaoListagem estreita()
{
    DefinicaoListagem d;
    d.empresa = kEmpresa;
    d.codigo = QStringLiteral("RPROD");
    d.codigoFinal = QStringLiteral("RELPROD");
    d.orientacao = Orientacao::Retrato;
    d.larga = false;
    d.orcamento = Orcamento::porContagem(12, 78);
    d.reservaFinal = 10;
    return d;
}

// The texts a listing prints with where each ends, measured as the PDF writer
// measures them (its fonts, its page), without drawing anything.
class EscritorMedido final : public EscritorPagina {
public:
    struct Texto {
        QString texto;
        double fim;
    };

    explicit EscritorMedido(const QString &arquivoPdf) : medida_(arquivoPdf) { aoMudarFonte(); }

    double larguraTexto(const QString &texto) const override { return medida_.larguraTexto(texto); }
    double alturaTexto() const override { return medida_.alturaTexto(); }
    double larguraPagina() const override { return medida_.larguraPagina(); }
    double alturaPagina() const override { return medida_.alturaPagina(); }
    const std::vector<Texto> &textos() const { return textos_; }

protected:
    double larguraColuna() const override { return medida_.posicaoColuna(2); }
    void desenhar(double x, double, const QString &texto) override { textos_.push_back({texto, x + larguraTexto(texto)}); }
    void aoNovaPagina() override {}
    void aoEncerrar() override {}
    void aoMudarFonte() override { medida_.definirFonte(nomeFonte(), tamanhoFonte(), negrito()); }
    void aoMudarOrientacao() override { medida_.definirOrientacao(orientacao()); }

private:
    EscritorImpressora medida_;
    std::vector<Texto> textos_;
};

} // namespace

class tst_Listagem : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); });
    }
    void cleanupTestCase() { db::definirRelogio({}); }

    void orcamentoPorContagem()
    {
        // Counting from 15 to a break past 53: 38 rows on page 1, then 0 to 53.
        QCOMPARE(Orcamento::porContagem(15, 53).primeira, 38);
        QCOMPARE(Orcamento::porContagem(15, 53).demais, 54);
        QCOMPARE(Orcamento::porContagem(12, 78).primeira, 66);
        QCOMPARE(Orcamento::porContagem(12, 78).demais, 79);
    }

    // Every page's rows and footer: the page-break code on all pages but the last, whose
    // footer carries the closing code; pages numbered from 1.
    void paginas_data()
    {
        QTest::addColumn<bool>("eLarga");
        QTest::addColumn<Orcamento>("orcamento");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("pularCada");
        QTest::addColumn<QList<int>>("porPagina");
        QTest::addColumn<QStringList>("codigos");

        const Orcamento geral = Orcamento::porContagem(15, 53);
        const QString g = QStringLiteral("0005-REAVMES");
        QTest::newRow("vazia") << true << geral << 0 << 0 << QList<int>{0} << QStringList{g};
        QTest::newRow("uma") << true << geral << 1 << 0 << QList<int>{1} << QStringList{g};
        QTest::newRow("pagina 1 cheia") << true << geral << 38 << 0 << QList<int>{38} << QStringList{g};
        QTest::newRow("uma a mais") << true << geral << 39 << 0 << QList<int>{38, 1} << QStringList{g, g};
        QTest::newRow("duas cheias") << true << geral << 92 << 0 << QList<int>{38, 54} << QStringList{g, g};
        QTest::newRow("tres paginas") << true << geral << 93 << 0 << QList<int>{38, 54, 1}
                                      << QStringList{g, g, g};
        QTest::newRow("cinco paginas") << true << geral << 38 + 54 * 3 + 7 << 0 << QList<int>{38, 54, 54, 54, 7}
                                       << QStringList{g, g, g, g, g};
        // Skipped rows use up the budget: the 39th breaks the page though 26 were printed.
        QTest::newRow("linhas puladas") << true << geral << 39 << 3 << QList<int>{26, 0} << QStringList{g, g};
        QTest::newRow("53 depois da quebra") << true << Orcamento{38, 53} << 92 << 0 << QList<int>{38, 53, 1}
                                             << QStringList{g, g, g};

        const QString q = QStringLiteral("RPROD");
        const QString f = QStringLiteral("RELPROD");
        QTest::newRow("folha vazia") << false << Orcamento{} << 0 << 0 << QList<int>{0} << QStringList{f};
        // Ten rows of room left: the closing footer follows the rows.
        QTest::newRow("folha, cabe o fecho") << false << Orcamento{} << 56 << 0 << QList<int>{56} << QStringList{f};
        // Nine left: the page is closed as at a break and the closing footer stands alone.
        QTest::newRow("folha, fecho na seguinte") << false << Orcamento{} << 57 << 0 << QList<int>{57, 0}
                                                  << QStringList{q, f};
        QTest::newRow("folha, pagina 1 cheia") << false << Orcamento{} << 66 << 0 << QList<int>{66, 0}
                                               << QStringList{q, f};
        QTest::newRow("folha, uma a mais") << false << Orcamento{} << 67 << 0 << QList<int>{66, 1}
                                           << QStringList{q, f};
        QTest::newRow("folha, pagina 2 com folga") << false << Orcamento{} << 66 + 69 << 0 << QList<int>{66, 69}
                                                   << QStringList{q, f};
        QTest::newRow("folha, pagina 2 sem folga") << false << Orcamento{} << 66 + 70 << 0
                                                   << QList<int>{66, 70, 0} << QStringList{q, q, f};
        QTest::newRow("folha, pagina 2 cheia") << false << Orcamento{} << 66 + 79 << 0 << QList<int>{66, 79, 0}
                                               << QStringList{q, q, f};
    }

    void paginas()
    {
        QFETCH(bool, eLarga);
        QFETCH(Orcamento, orcamento);
        QFETCH(int, linhas);
        QFETCH(int, pularCada);
        QFETCH(QList<int>, porPagina);
        QFETCH(QStringList, codigos);

        EscritorGravador e;
        const DefinicaoListagem d = eLarga ? larga(orcamento) : estreita();
        const int paginas = imprimirListagem(e, d, linhas, pularCada);

        QCOMPARE(paginas, porPagina.size());
        QCOMPARE(linhasPorPagina(e), porPagina);

        const QList<Rodape> r = rodapes(e);
        QCOMPARE(r.size(), paginas);
        for (int i = 0; i < r.size(); ++i) {
            QCOMPARE(r[i].pagina, i + 1);
            QCOMPARE(r[i].linha, codigos[i] + QStringLiteral("Versão.:1.01Pág .: %1 ").arg(i + 1));
        }
        const double colunaPagina = eLarga ? xDaColuna(195) : xDaColuna(130);
        for (const Op &op : e.textos())
            if (op.texto == u"Pág .:")
                QCOMPARE(op.x, colunaPagina);

        // Page header and title block on page 1 only; the headings on every page that
        // has rows, and on page 1 whatever it holds.
        QCOMPARE(contar(e, QStringLiteral("ARVENTIS18"), 1), 1);
        QCOMPARE(contar(e, QString(129, u'*'), 1), 2);
        for (int pagina = 2; pagina <= paginas; ++pagina) {
            QCOMPARE(contar(e, QStringLiteral("ARVENTIS18"), pagina), 0);
            QCOMPARE(contar(e, QString(129, u'*'), pagina), 0);
        }
        for (int pagina = 1; pagina <= paginas; ++pagina) {
            const bool soFecho = pagina > 1 && porPagina[pagina - 1] == 0 && pularCada == 0;
            QCOMPARE(contar(e, QStringLiteral("ITEM"), pagina), soFecho ? 0 : 1);
        }

        // One document, ended once, at the end.
        int fins = 0;
        for (const Op &op : e.operacoes())
            fins += op.tipo == Op::Tipo::FimDocumento;
        QCOMPARE(fins, 1);
        QCOMPARE(e.operacoes().back().tipo, Op::Tipo::FimDocumento);
        for (const Op &op : e.operacoes())
            if (op.tipo == Op::Tipo::Texto)
                QCOMPARE(op.orientacao, eLarga ? Orientacao::Paisagem : Orientacao::Retrato);
    }

    // A closing block without room pushes the page's footer down to its foot: one line
    // end for the last row, then one more than the rows of room left.
    void fechoSemEspaco_data()
    {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("linhasAteORodape");
        QTest::newRow("nove de folga") << 57 << 11;
        QTest::newRow("nenhuma de folga") << 66 << 2;
        QTest::newRow("folga na pagina 2") << 66 + 70 << 11;
    }

    void fechoSemEspaco()
    {
        QFETCH(int, linhas);
        QFETCH(int, linhasAteORodape);
        EscritorGravador e;
        bool fechoImpresso = false;
        const int paginas = imprimirListagem(e, estreita(), linhas, 0, [&] {
            fechoImpresso = true;
            e.imprimirNaColuna(0, QStringLiteral("TOTAL"), Linha::Terminada);
        });
        QVERIFY(fechoImpresso);
        const Op *ultima = ultimaLinhaDeDados(e);
        QVERIFY(ultima);
        const QList<Rodape> r = rodapes(e);
        QCOMPARE(r.size(), paginas);
        // The rule of the page's footer is two lines above its text line.
        const Rodape &daPagina = r[r.size() - 2];
        QCOMPARE(daPagina.pagina, ultima->pagina);
        QCOMPARE(daPagina.y - 2 * 20.0 - ultima->y, linhasAteORodape * 20.0);
        // The closing block and its footer alone on the last page.
        QCOMPARE(contar(e, QStringLiteral("TOTAL"), paginas), 1);
        QVERIFY(r.last().linha.startsWith(u"RELPROD"));
    }

    // The closing block comes between the last row and the closing footer.
    void fechoDepoisDasLinhas()
    {
        EscritorGravador e;
        imprimirListagem(e, larga({}), 5, 0,
                         [&] { e.imprimirNaColuna(0, QStringLiteral("TOTAL .: 1.234,56"), Linha::Terminada); });
        const auto textos = e.textos();
        qsizetype total = -1;
        qsizetype ultimaLinha = -1;
        qsizetype rodape = -1;
        for (qsizetype i = 0; i < qsizetype(textos.size()); ++i) {
            if (textos[i].texto == u"TOTAL .: 1.234,56")
                total = i;
            if (textos[i].texto == u"R5")
                ultimaLinha = i;
            if (textos[i].texto == u"0005-REAVMES")
                rodape = i;
        }
        QVERIFY(ultimaLinha < total);
        QVERIFY(total < rodape);
        QVERIFY(textos[total].y > textos[ultimaLinha].y);
    }

    // A break repeats the heading of the section being printed, with the section's rule
    // for the later pages; a second section goes on counting where the first ended.
    void secoesNaQuebra()
    {
        EscritorGravador e;
        DefinicaoListagem d = larga(Orcamento{38, 53});
        Listagem p(e, d);
        p.abrir();
        p.blocoTitulo(QStringLiteral("DETALHE"));
        Secao itens;
        itens.titulos = {{0, QStringLiteral("ITEM")}};
        itens.regra = QStringLiteral("--");
        itens.regraNaQuebra = QStringLiteral("-.-");
        p.secao(itens);
        p.detalhe(40, [&](int i) { e.imprimirNaColuna(0, QStringLiteral("R%1").arg(i)); });
        Secao unidades;
        unidades.titulos = {{0, QStringLiteral("UNIDADE")}};
        unidades.linhaEmBranco = true;
        p.secao(unidades);
        p.detalhe(60, [&](int i) { e.imprimirNaColuna(0, QStringLiteral("U%1").arg(i)); });
        QCOMPARE(p.fechar(), 3);

        // Page 1: 38 items; page 2: 2 items and 51 units; page 3: the last 9 units.
        QCOMPARE(linhasPorPagina(e), (QList<int>{38, 2, 0}));
        QCOMPARE(contar(e, QStringLiteral("U51"), 2), 1);
        QCOMPARE(contar(e, QStringLiteral("U52"), 3), 1);
        QCOMPARE(contar(e, QStringLiteral("ITEM"), 1), 1);
        QCOMPARE(contar(e, QStringLiteral("ITEM"), 2), 1);
        QCOMPARE(contar(e, QStringLiteral("UNIDADE"), 2), 1);
        QCOMPARE(contar(e, QStringLiteral("ITEM"), 3), 0);
        QCOMPARE(contar(e, QStringLiteral("UNIDADE"), 3), 1);

        // The first text of each page after a break is its section's rule.
        QString primeiraRegra[4];
        for (const Op &op : e.textos())
            if (primeiraRegra[op.pagina].isEmpty())
                primeiraRegra[op.pagina] = op.texto;
        QCOMPARE(primeiraRegra[2], QStringLiteral("-.-"));
        QCOMPARE(primeiraRegra[3], QStringLiteral("-.-"));
        QCOMPARE(contar(e, QStringLiteral("--"), 1) > 0, true);
        QCOMPARE(contar(e, QStringLiteral("--"), 2), 0);

        // The units' headings stand two lines above their rule (the blank line).
        // textos() hands back a copy: the heading is kept by value, not by a pointer into it.
        std::optional<Op> cabecalho;
        for (const Op &op : e.textos())
            if (op.texto == u"UNIDADE" && op.pagina == 3)
                cabecalho = op;
        QVERIFY(cabecalho);
        bool regraAbaixo = false;
        for (const Op &op : e.textos())
            if (op.pagina == 3 && op.texto == u"-.-" && op.y == cabecalho->y + 40)
                regraAbaixo = true;
        QVERIFY(regraAbaixo);
    }

    void blocoTitulo()
    {
        EscritorGravador e;
        Listagem p(e, larga({}));
        p.abrir();
        p.blocoTitulo(QStringLiteral("RELATORIO OCC"));
        const auto textos = e.textos();
        const Op *titulo = nullptr;
        for (const Op &op : textos)
            if (op.texto == u"RELATORIO OCC")
                titulo = &op;
        QVERIFY(titulo);
        QCOMPARE(titulo->x, xDaColuna(15));
        QCOMPARE(titulo->tamanho, 18.0);
        QVERIFY(titulo->negrito);
        QCOMPARE(e.textoDaLinha(1, titulo->y - 20), QString(129, u'*'));
        QCOMPARE(e.textoDaLinha(1, titulo->y + 20), QString(129, u'*'));
        // The header on the first line, the title block under it; then size 14, bold kept.
        QCOMPARE(e.textoDaLinha(1, 0), kEmpresa + QStringLiteral("ARVENTIS1805/03/2024  14:07:09"));
        QCOMPARE(e.tamanhoFonte(), 14.0);
        QVERIFY(e.negrito());
        QCOMPARE(e.x(), 0.0);
    }

    void filtroData_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("periodo") << QStringLiteral("PERIODO")
                                 << QStringLiteral("Filtro.: DATA EMISSÃO Periodo-Inicio 01/03/2024 Fin 31/03/2024");
        QTest::newRow("dia") << QStringLiteral("DIA/MES/ANO")
                             << QStringLiteral("Filtro.: DATA EMISSÃO DIA/MES/ANO 03/2024");
        QTest::newRow("mes") << QStringLiteral("MES/ANO") << QStringLiteral("Filtro.: DATA EMISSÃO MES/ANO 03/2024");
        QTest::newRow("ano") << QStringLiteral("ANO") << QString();
        QTest::newRow("mes atual") << QStringLiteral("MES ATUAL") << QString();
        QTest::newRow("nenhum") << QString() << QString();
    }

    void filtroData()
    {
        QFETCH(QString, tipo);
        QTEST(textoFiltroData(tipo, QStringLiteral("DATA EMISSÃO"), QStringLiteral("03/2024"),
                              QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024")),
              "texto");
    }

    void linhaRelatorio_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<double>("yContagem"); // line of the count, from the report line's
        QTest::newRow("cabe") << QStringLiteral("RELATORIO OCC") << 0.0;
        // A report line past column 175 pushes the count to the next line.
        QTest::newRow("longa") << QString(180, u'A') << 20.0;
    }

    void linhaRelatorio()
    {
        QFETCH(QString, acao);
        QFETCH(double, yContagem);
        EscritorGravador e;
        Listagem p(e, larga({}));
        p.linhaRelatorio(acao, QStringLiteral("OCC PENDENTES"), QStringLiteral("GERAL"), QStringLiteral("EMISSÃO"),
                         QStringLiteral("Foram selecionados >> 2 Items"));
        const auto textos = e.textos();
        QCOMPARE(textos.size(), size_t(2));
        QCOMPARE(textos[0].texto, acao + QStringLiteral("    Relatorio .: OCC PENDENTES-GERAL - Ordenadas Por .: EMISSÃO"));
        QCOMPARE(textos[0].x, 0.0);
        QCOMPARE(textos[1].texto, QStringLiteral("Foram selecionados >> 2 Items"));
        QCOMPARE(textos[1].x, xDaColuna(175));
        QCOMPARE(textos[1].y - textos[0].y, yContagem);
        QCOMPARE(e.x(), 0.0);
    }

    // The rule of asterisks keeps to the printable width: whole on the recording
    // writer's wide page, shortened on a narrower one and on the PDF's A4 at size 18.
    void regraDoTitulo_data()
    {
        QTest::addColumn<QString>("escritor");
        QTest::addColumn<bool>("paisagem");
        QTest::addColumn<int>("asteriscos"); // -1: as many as the font lets fit
        QTest::newRow("recording, landscape") << QStringLiteral("gravador") << true << 129;
        QTest::newRow("recording, portrait") << QStringLiteral("gravador") << false << 129;
        QTest::newRow("recording, narrow page") << QStringLiteral("estreito") << true << 100;
        QTest::newRow("pdf, landscape") << QStringLiteral("pdf") << true << -1;
        QTest::newRow("pdf, portrait") << QStringLiteral("pdf") << false << -1;
    }

    void regraDoTitulo()
    {
        QFETCH(QString, escritor);
        QFETCH(bool, paisagem);
        QFETCH(int, asteriscos);
        const DefinicaoListagem d = paisagem ? larga({}) : estreita();
        const auto imprimir = [&](EscritorPagina &e) {
            Listagem p(e, d);
            p.abrir();
            p.blocoTitulo(QStringLiteral("RELATORIO DE TESTE"));
        };
        std::vector<EscritorMedido::Texto> textos;
        double largura = 0, asterisco = 0;
        QTemporaryDir dir;
        if (escritor == u"pdf") {
            EscritorMedido e(dir.filePath(QStringLiteral("titulo.pdf")));
            imprimir(e);
            textos = e.textos();
            largura = e.larguraPagina();
            e.definirFonte(QStringLiteral("Arial"), 18, true);
            asterisco = e.larguraTexto(QStringLiteral("*"));
        } else {
            EscritorGravador::Medidas m;
            if (escritor == u"estreito")
                m.larguraPaisagem = 1000;
            EscritorGravador e(m);
            imprimir(e);
            for (const Op &op : e.textos())
                textos.push_back({op.texto, op.x + e.larguraTexto(op.texto)});
            largura = e.larguraPagina();
            asterisco = 10;
        }
        QStringList regras;
        for (const EscritorMedido::Texto &t : textos) {
            if (!t.texto.startsWith(u'*') && t.texto != u"RELATORIO DE TESTE")
                continue; // the page header is not the title block's
            if (t.texto.startsWith(u'*'))
                regras << t.texto;
            QVERIFY2(t.fim <= largura, qPrintable(t.texto));
        }
        QCOMPARE(regras.size(), 2);
        QCOMPARE(regras[0], regras[1]);
        QCOMPARE(regras[0], QString(regras[0].size(), u'*'));
        if (asteriscos > 0)
            QCOMPARE(regras[0].size(), asteriscos);
        // Shortened only as far as the page needs: one more would not fit.
        QVERIFY(regras[0].size() == 129 || (regras[0].size() + 1) * asterisco > largura);
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_Listagem)
#include "tst_listagem.moc"
