// The stock movement of an incoming document: the work rows a stock book gives, the
// stock types the report cannot follow, two workstations rebuilding at once, a
// rebuild killed in the middle, and its listing on the recording writer.
#include "teste_main.h"

#include "fixture_movimento_estoque.h"

#include "core/db/conexao.h"
#include "core/print/escritor_gravador.h"
#include "core/ui/grade.h"
#include "reports/general/movimento_estoque_dados.h"
#include "reports/general/relatorios_gerais_impressao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QThread>

#include <memory>

using namespace arv;
using namespace arv::relatorios::gerais;
using namespace Qt::Literals::StringLiterals;
using Op = impressao::EscritorGravador::Operacao;
namespace m = arv::teste::movimento;

namespace {

constexpr qint32 kSessao = 7001;
constexpr qint32 kOutraSessao = 7002;

QString um(const QString &sql, const db::Parametros &p = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    return c.valor(sql, p).value_or(QString());
}

void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// A session's work rows: "ITEM|CODPROD|RMR|nVDA|QTDE|POSICAO|SPS".
QStringList linhasDe(qint32 nLOG)
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    QStringList r;
    for (const db::Linha &l : c.consultar(u"SELECT * FROM RELATORIO_AQVDAMOVE WHERE nLOG = ? ORDER BY ITEM"_s, {nLOG}))
        r << QStringList{l.texto(u"ITEM"), l.texto(u"CODPROD"), l.texto(u"RMR"), l.texto(u"nVDA"), l.texto(u"QTDE"),
                         l.texto(u"POSICAO"), l.texto(u"SPS")}
                 .join(u'|');
    return r;
}

std::vector<QStringList> grade(qint32 nLOG)
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    return listarMovimentoEstoque(c, nLOG);
}

// The book rows of the test document's product, in the order given: "SPS" or "SPS/nVDA",
// "-" for a null status.
void encherLivro(const QStringList &linhas)
{
    executar(u"DELETE FROM FISCAL_LFRELESTQVDA WHERE RMR = 8695"_s);
    for (const QString &l : linhas) {
        const QStringList p = l.split(u'/');
        const QString sps = p[0] == u"-" ? u"NULL"_s : p[0];
        const QString venda = p.size() > 1 ? p[1] : u"NULL"_s;
        executar(u"INSERT INTO FISCAL_LFRELESTQVDA (nCPRA, CODPROD, RMR, nVDA, SPS) VALUES (86951, 8660, 8695, %1, %2)"_s
                     .arg(venda, sps));
    }
}

QString trabalhador()
{
    return QCoreApplication::applicationDirPath() + u"/trabalhador_movimento"_s;
}

} // namespace

class tst_MovimentoEstoque : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m::carregar(); }
    void init() { executar(u"DELETE FROM RELATORIO_AQVDAMOVE"_s); }

    // The demo's document: its two purchases read each item twice, and each unit
    // still counts once; the sale rows carry their sale, customer and outgoing NF-e.
    void documentoDoDemo()
    {
        const ReconstrucaoEstoque r = m::reconstruir(kSessao, 4521);
        QVERIFY(r.itens);
        QVERIFY(r.aviso.isEmpty());
        QCOMPARE(r.te, u"1"_s);
        QCOMPARE(r.documento.RMR, u"8661"_s);
        QCOMPARE(r.documento.NR_FISCAL, u"8661"_s);
        QCOMPARE(r.documento.nCPRA, u"8661"_s);
        QCOMPARE(r.documento.DT_DF, u"15/03/2024"_s);
        QVERIFY(!r.documento.OCF);
        QCOMPARE(r.linhas, 7);
        const std::vector<QStringList> g = grade(kSessao);
        QCOMPARE(g.size(), size_t(7));
        QCOMPARE(g[0], (QStringList{u"1"_s, u"86600"_s, u"BV-CAT6-01"_s, u"CABO DE REDE CAT6"_s, u"2"_s, u"ENCERRADO"_s,
                                    u"VDA"_s, u"8690"_s, u"MERCADO BOA VISTA LTDA"_s, u"000010412"_s, u"25/03/2024"_s,
                                    u"PC-2024-118"_s, u"8690"_s, u"8690"_s, u"PROCESSO ENCERRADO"_s}));
        QCOMPARE(g[1].mid(0, 10), (QStringList{u"2"_s, u"86600"_s, u"BV-CAT6-01"_s, u"CABO DE REDE CAT6"_s, u"1"_s,
                                               u"ENCERRADO"_s, u"VDA"_s, u"8691"_s, u"MERCADO BOA VISTA LTDA"_s,
                                               u"000010438"_s}));
        // Units without a sale leave the sale's cells empty.
        QCOMPARE(g[2], (QStringList{u"3"_s, u"86600"_s, QString(), u"CABO DE REDE CAT6"_s, u"5"_s, u"DISPONIVEL"_s,
                                    QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                                    QString(), QString()}));
        QStringList resto;
        for (size_t i = 3; i < g.size(); ++i)
            resto << g[i][0] + u' ' + g[i][1] + u' ' + g[i][4] + u' ' + g[i][5];
        QCOMPARE(resto, (QStringList{u"4 86600 2 ESTQ RMERC"_s, u"5 86610 44 DISPONIVEL"_s, u"6 86610 4 DISPONIVEL"_s,
                                     u"7 86610 2 CTRLQ"_s}));
    }

    // A sale whose goods issue names an outgoing document with no fiscal record row
    // still shows that document's number under "PRENOTA"; customer and NF-e stay empty.
    void prenotaSemRegistroFiscal()
    {
        executar(u"UPDATE fiscal_arqlf SET NR_FISCAL = -8690 WHERE NR_FISCAL = 8690"_s);
        const ReconstrucaoEstoque r = m::reconstruir(kSessao, 4521);
        const std::vector<QStringList> g = grade(kSessao);
        executar(u"UPDATE fiscal_arqlf SET NR_FISCAL = 8690 WHERE NR_FISCAL = -8690"_s);
        QCOMPARE(r.linhas, 7);
        QCOMPARE(g.at(0).mid(6), (QStringList{u"VDA"_s, u"8690"_s, QString(), QString(), QString(), u"PC-2024-118"_s,
                                              u"8690"_s, u"8690"_s, u"PROCESSO ENCERRADO"_s}));
    }

    // Book rows of the test document (its product on two items, its receipt with two
    // supplier orders and two purchases) and the work rows they give.
    void linhasDoLivro_data()
    {
        QTest::addColumn<QStringList>("livro");
        QTest::addColumn<QStringList>("linhas");
        const QString p = u"|8660|8695|"_s;
        QTest::newRow("two sales of status 999") << QStringList{u"999/10"_s, u"999/10"_s, u"999/11"_s}
                                                 << QStringList{u"1"_s + p + u"10|2|ENCERRADO|999"_s,
                                                                u"2"_s + p + u"11|1|ENCERRADO|999"_s};
        QTest::newRow("104 and 105 apart") << QStringList{u"104"_s, u"105"_s, u"104"_s}
                                           << QStringList{u"1"_s + p + u"|2|DISPONIVEL|104"_s,
                                                          u"2"_s + p + u"|1|DISPONIVEL|105"_s};
        QTest::newRow("unknown status has no position")
            << QStringList{u"999/10"_s, u"500"_s, u"104"_s}
            << QStringList{u"1"_s + p + u"10|1|ENCERRADO|999"_s, u"2"_s + p + u"|1||500"_s,
                           u"3"_s + p + u"|1|DISPONIVEL|104"_s};
        QTest::newRow("null status, a group of its own")
            << QStringList{u"-"_s, u"104"_s, u"-"_s}
            << QStringList{u"1"_s + p + u"|2||"_s, u"2"_s + p + u"|1|DISPONIVEL|104"_s};
        QTest::newRow("sale row without a sale number")
            << QStringList{u"999/10"_s, u"999"_s, u"999/10"_s, u"999"_s}
            << QStringList{u"1"_s + p + u"10|2|ENCERRADO|999"_s, u"2"_s + p + u"|2|ENCERRADO|999"_s};
        QTest::newRow("second purchase counted once") << QStringList{u"110"_s, u"110"_s, u"354"_s}
                                                      << QStringList{u"1"_s + p + u"|2|ESTQ RMERC|110"_s,
                                                                     u"2"_s + p + u"|1|CTRLQ|354"_s};
    }

    void linhasDoLivro()
    {
        QFETCH(QStringList, livro);
        QFETCH(QStringList, linhas);
        encherLivro(livro);
        const ReconstrucaoEstoque r = m::reconstruir(kSessao, 4525);
        QVERIFY(r.aviso.isEmpty());
        QCOMPARE(r.documento.OCF, u"OCF-8695-A"_s);
        QCOMPARE(r.documento.nCPRA, u"86951"_s);
        QCOMPARE(linhasDe(kSessao), linhas);
    }

    // The purchase's stock type rules: 0, one that names no book and the consumption
    // note empty the session's rows with their message; a document bought without a
    // purchase follows the type chosen on the screen.
    void tiposDeEstoque_data()
    {
        QTest::addColumn<QString>("te");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<int>("linhas");
        QTest::newRow("0") << u"0"_s << avisoTipoNaoIdentificado() << 0;
        QTest::newRow("consumption") << u"2"_s << avisoConsumo() << 0;
        QTest::newRow("no book") << u"9"_s << avisoTipoNaoIdentificado() << 0;
        QTest::newRow("no purchase") << QString() << QString() << 2;
    }

    void tiposDeEstoque()
    {
        QFETCH(QString, te);
        QFETCH(QString, aviso);
        QFETCH(int, linhas);
        encherLivro({u"104"_s, u"110"_s});
        QCOMPARE(m::reconstruir(kSessao, 4525).linhas, 2);
        executar(te.isEmpty() ? u"DELETE FROM COMPRA WHERE RMR = 8695"_s
                              : u"UPDATE COMPRA SET TE = %1 WHERE RMR = 8695"_s.arg(te));
        const ReconstrucaoEstoque r = m::reconstruir(kSessao, 4525);
        executar(u"DELETE FROM COMPRA WHERE RMR = 8695;"
                 "INSERT INTO COMPRA (nCPRA, RMR, TE, SIT_REG) VALUES (86951, 8695, 1, 'E'), (86952, 8695, 1, 'E')"_s);
        QCOMPARE(r.aviso, aviso);
        QCOMPARE(r.te, te.isEmpty() ? u"1"_s : te);
        QCOMPARE(linhasDe(kSessao).size(), linhas);
    }

    // A receipt bought under two purchases of different stock types: the first item row,
    // in the query's order (its purchase number last), names the type, whatever the other.
    void tipoDaPrimeiraCompra_data()
    {
        QTest::addColumn<QString>("tePrimeira");
        QTest::addColumn<QString>("teSegunda");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<int>("linhas");
        QTest::newRow("venda, depois consumo") << u"1"_s << u"2"_s << QString() << 2;
        QTest::newRow("consumo, depois venda") << u"2"_s << u"1"_s << avisoConsumo() << 0;
        QTest::newRow("zero, depois venda") << u"0"_s << u"1"_s << avisoTipoNaoIdentificado() << 0;
    }

    void tipoDaPrimeiraCompra()
    {
        QFETCH(QString, tePrimeira);
        QFETCH(QString, teSegunda);
        QFETCH(QString, aviso);
        QFETCH(int, linhas);
        encherLivro({u"104"_s, u"110"_s});
        executar(u"UPDATE COMPRA SET TE = %1 WHERE nCPRA = 86951; UPDATE COMPRA SET TE = %2 WHERE nCPRA = 86952"_s
                     .arg(tePrimeira, teSegunda));
        const ReconstrucaoEstoque r = m::reconstruir(kSessao, 4525);
        executar(u"UPDATE COMPRA SET TE = 1 WHERE RMR = 8695"_s);
        QCOMPARE(r.documento.nCPRA, u"86951"_s);
        QCOMPARE(r.te, tePrimeira);
        QCOMPARE(r.aviso, aviso);
        QCOMPARE(linhasDe(kSessao).size(), linhas);
    }

    // A product chosen on the screen narrows the items: only its units are counted,
    // numbered from 1.
    void produtoEscolhido()
    {
        relatorios::gerais::FiltroEntradaFiscal f = m::filtro(4521);
        f.codprod = 8661;
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        const ReconstrucaoEstoque r = GRAVAR_RELATORIO_ESTOQUE(c, kSessao, f, u"1"_s);
        QVERIFY(r.aviso.isEmpty());
        QCOMPARE(r.documento.RMR, u"8661"_s);
        QStringList linhas;
        for (const QStringList &l : grade(kSessao))
            linhas << l[0] + u' ' + l[1] + u' ' + l[4] + u' ' + l[5];
        QCOMPARE(linhas, (QStringList{u"1 86610 44 DISPONIVEL"_s, u"2 86610 4 DISPONIVEL"_s, u"3 86610 2 CTRLQ"_s}));
    }

    // Another session's rows are neither read nor touched, and no item finds none.
    void sessoesSeparadas()
    {
        encherLivro({u"104"_s});
        m::reconstruir(kSessao, 4521);
        m::reconstruir(kOutraSessao, 4525);
        QCOMPARE(grade(kSessao).size(), size_t(7));
        QCOMPARE(grade(kOutraSessao).size(), size_t(1));
        const ReconstrucaoEstoque r = m::reconstruir(kOutraSessao, 9999);
        QVERIFY(!r.itens);
        QVERIFY(grade(kOutraSessao).empty());
        QCOMPARE(grade(kSessao).size(), size_t(7));
    }

    // Two workstations rebuild at once, over and over, each for its own document:
    // every rebuild reads back only its own rows.
    void duasEstacoes()
    {
        encherLivro({u"104"_s, u"999/10"_s, u"999/11"_s});
        const struct {
            qint32 nLOG, nrDF;
            const char *linhas, *rmr;
        } estacoes[] = {{kSessao, 4521, "7", "8661"}, {kOutraSessao, 4525, "3", "8695"}};
        std::vector<std::unique_ptr<QProcess>> p;
        for (const auto &e : estacoes) {
            auto q = std::make_unique<QProcess>();
            q->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            q->start(trabalhador(), {QString::number(e.nLOG), QString::number(e.nrDF), u"40"_s,
                                     QString::fromLatin1(e.linhas), QString::fromLatin1(e.rmr)});
            p.push_back(std::move(q));
        }
        for (auto &q : p) {
            QVERIFY(q->waitForFinished(120000));
            QVERIFY2(q->exitStatus() == QProcess::NormalExit && q->exitCode() == 0, q->readAllStandardOutput());
        }
        QCOMPARE(linhasDe(kSessao).size(), 7);
        QCOMPARE(linhasDe(kOutraSessao).size(), 3);
    }

    // A workstation killed while its rebuild has deleted part of the session's rows:
    // the session keeps its previous rows, whole.
    void reconstrucaoInterrompida()
    {
        m::reconstruir(kSessao, 4521);
        const QStringList antes = linhasDe(kSessao);
        QCOMPARE(antes.size(), 7);
        // The last row is held, so the rebuild's delete stops there with the others gone.
        db::Conexao trava = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        trava.iniciarTransacao();
        trava.consultar(u"SELECT ITEM FROM RELATORIO_AQVDAMOVE WHERE nLOG = ? AND ITEM = 7 FOR UPDATE"_s, {kSessao});
        QProcess q;
        q.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        q.start(trabalhador(), {QString::number(kSessao), u"4525"_s, u"1"_s});
        QVERIFY(q.waitForStarted());
        const QString esperando = u"SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = DATABASE() "
                                  "AND INFO LIKE 'DELETE FROM RELATORIO_AQVDAMOVE%' AND TIME_MS > 300"_s;
        QElapsedTimer relogio;
        relogio.start();
        while (um(esperando) != u"1" && relogio.elapsed() < 60000 && q.state() == QProcess::Running)
            QThread::msleep(20);
        QCOMPARE(um(esperando), u"1"_s);
        q.kill();
        QVERIFY(q.waitForFinished());
        trava.desfazer();
        // The server ends the killed workstation's connection and rolls its work back.
        const QString abertas = u"SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = DATABASE() "
                                "AND ID <> CONNECTION_ID() AND INFO LIKE 'DELETE FROM RELATORIO_AQVDAMOVE%'"_s;
        relogio.restart();
        while (um(abertas) != u"0" && relogio.elapsed() < 60000)
            QThread::msleep(20);
        QCOMPARE(linhasDe(kSessao), antes);
    }

    // The listing of the demo's document: its header lines, the rows without a
    // product counted but not printed, the breaks at 38 and then 54 rows.
    void listagem()
    {
        ui::Grade g;
        g.definirColunas(15);
        std::vector<QStringList> linhas;
        for (int r = 1; r <= 93; ++r) {
            QStringList l;
            for (int c = 0; c < 15; ++c)
                l << QStringLiteral("r%1c%2").arg(r).arg(c);
            l[0] = QString::number(r);
            if (r == 5)
                l[1].clear();
            l[3] = QString(50, u'D');
            linhas.push_back(l);
        }
        g.adicionarLinhas(linhas);
        DadosListagem d;
        d.empresa = u"EMPRESA DEMO"_s;
        d.relatorio = u"MOVIMENTO DE ESTOQUE DA NOTA DE ENTRADA"_s;
        d.acao = u"RELATORIO FISCAL DE ENTRADA"_s;
        d.razaoSocial = u"DISTRIBUIDORA MERIDIANO LTDA"_s;
        d.docFiscal = u"4521"_s;
        d.dataDocumento = u"15/03/2024"_s;
        d.rmr = u"8661"_s;
        d.nrFiscal = u"8661"_s;
        d.nCpra = u"8661"_s;
        d.agrupamento = u"RAZAO+NOTA"_s;
        const ListagemEntrada *l = listagemDe(u"30", u"GERAL");
        QVERIFY(l && l == listagemDe(u"30", d.agrupamento));
        impressao::EscritorGravador e;
        QCOMPARE(imprimirListagem(e, *l, d, g), 3);
        // A4 landscape whatever the printer's own paper.
        QVERIFY(e.papelA4());
        QCOMPARE(e.orientacao(), impressao::Orientacao::Paisagem);
        auto naColuna0 = [&](int pagina) {
            QStringList r;
            for (const Op &o : e.textos())
                if (o.pagina == pagina && o.x == e.posicaoColuna(0))
                    r << o.texto;
            return r;
        };
        const QStringList p1 = naColuna0(1), p2 = naColuna0(2), p3 = naColuna0(3);
        QVERIFY(p1.contains(u"RAZAO SOCIAL .:DISTRIBUIDORA MERIDIANO LTDA"_s));
        QVERIFY(p1.contains(u"NOTA FISCAL .:4521-15/03/2024    RMR.:8661 PRENOTA .:8661  CPRA.: 8661       OCF.: "_s));
        QVERIFY(p1.contains(u"4"_s) && !p1.contains(u"5"_s) && p1.contains(u"38"_s) && !p1.contains(u"39"_s));
        QVERIFY(p2.contains(u"39"_s) && p2.contains(u"92"_s) && !p2.contains(u"93"_s));
        QCOMPARE(p3.mid(p3.indexOf(u"Item"_s) + 2, 1), QStringList{u"93"_s});
        QCOMPARE(p1.count(u"0005-REAVMES"_s) + p2.count(u"0005-REAVMES"_s) + p3.count(u"0005-REAVMES"_s), 3);
        // The description cut to 39 characters at column 42; the headings of the grid's
        // columns 12 to 14 are not printed.
        bool descricao = false;
        for (const Op &o : e.textos()) {
            if (o.texto.startsWith(u'D'))
                descricao = descricao || (o.texto == QString(39, u'D') && e.coluna(o.x) == 42);
            QVERIFY(o.texto != u"PRENOTA"_s && o.texto != u"RMX"_s && o.texto != u"STATUS"_s);
        }
        QVERIFY(descricao);
    }

    // Each printed cell at its column, cut where the listing cuts it; a row without
    // a sale prints empty sale cells and still its position.
    void listagemCortaAsCelulas()
    {
        ui::Grade g;
        g.definirColunas(15);
        QStringList l;
        for (int c = 0; c < 15; ++c)
            l << QString();
        l[0] = u"1"_s;
        l[1] = u"COD1"_s;
        l[2] = u"PN-1"_s;
        l[3] = u"PRODUTO"_s;
        l[4] = u"123456789012"_s;
        l[5] = u"EM ESTOQUE"_s;
        l[8] = QString(40, u'C');
        l[9] = u"000004521"_s;
        l[10] = u"15/03/2024 10:00"_s;
        l[11] = u"PED-1"_s;
        QStringList comVenda = l;
        comVenda[0] = u"2"_s;
        comVenda[6] = u"VDA"_s;
        comVenda[7] = QString(40, u'7');
        g.adicionarLinhas({l, comVenda});
        DadosListagem d;
        d.empresa = u"EMPRESA DEMO"_s;
        const ListagemEntrada *m = listagemDe(u"30", u"GERAL");
        QVERIFY(m);
        impressao::EscritorGravador e;
        QCOMPARE(imprimirListagem(e, *m, d, g), 1);
        QMap<int, QStringList> porColuna;
        for (const Op &o : e.textos())
            porColuna[e.coluna(o.x)] << o.texto;
        QVERIFY(porColuna[92].contains(u"1234567890"_s));
        QVERIFY(porColuna[118].contains(QString(37, u'C')));
        QVERIFY(porColuna[108].contains(QString(32, u'7')));
        QVERIFY(porColuna[100].contains(u"VDA"_s));
        QVERIFY(porColuna[168].contains(u"15/03/2024"_s));
        QVERIFY(porColuna[156].contains(u"000004521"_s));
        QCOMPARE(porColuna[200].count(u"EM ESTOQUE"_s), 2);
        // The line of the row without a sale: nothing printed in the sale columns.
        QCOMPARE(porColuna[100].count(u"VDA"_s), 1);
    }
};

ARV_TEST_MAIN(tst_MovimentoEstoque)
#include "tst_movimento_estoque.moc"
