/*
 * Prints the manual's sheets, listings and labels into a recording writer, then compares the
 * recorded operations with pages built by hand. Each test calls one print function with a small
 * set of data, turns the recording back into lines with paginaImpressa and checks texts, columns,
 * font sizes and page breaks. The helpers at the top build the expected lines in the form the
 * pages are read in: one string per printed line, with blanks for the columns. No test shares a
 * writer with another.
 */
#include "core/print/escritor_gravador.h"
#include "services/manual/folhas_manual.h"

#include "folhas_teste.h"
#include "teste_main.h"

#include <map>

using namespace arv;
using namespace arv::servicos::manual;
using impressao::EscritorGravador;
using Op = EscritorGravador::Operacao;
using teste::paginaImpressa;
using teste::regraRetrato;
using namespace Qt::StringLiterals;

namespace {

CaminhoArvore caminhoExemplo()
{
    return {u"9520"_s, u"ORDENS DE SERVIÇO"_s,        u"9520"_s, u"AUDITORIA DE ORDENS DE SERVIÇO"_s,
            u"9520"_s, u"AUDITAR ORDEM DE SERVIÇO"_s, u"9520"_s, u"AUDITAR OS"_s,
            u"9520"_s, u"REL01-OS AUDITADAS"_s};
}

// Print columns count from 1 while a string counts from 0, so column 15 becomes 14 blanks. Columns
// 0 and 1 both mean the left edge and add nothing.
QString na(int coluna, const QString &texto)
{
    return QString(coluna > 0 ? coluna - 1 : 0, u' ') + texto;
}

// A printed line of texts at their print columns.
QString linhaCom(std::initializer_list<std::pair<int, QString>> textos)
{
    // The texts must come in rising columns: leftJustified pads the line but does not cut it, so a
    // text whose column is already passed is joined straight to the one before. With 9520 at 0 and
    // a name at 6, the line is padded to 5 characters and the name starts at index 5.
    QString l;
    for (const auto &[coluna, texto] : textos) {
        const int i = coluna > 0 ? coluna - 1 : 0;
        l = l.leftJustified(i) + texto;
    }
    return l;
}

// The heading of every cover sheet: lines 0 to 5.
QStringList cabecalho(const QString &titulo)
{
    return {QString(), na(15, u"ARVENTIS 18"_s), QString(), regraRetrato(), na(25, titulo), regraRetrato()};
}

int contar(const EscritorGravador &e, Op::Tipo tipo)
{
    int n = 0;
    for (const Op &op : e.operacoes())
        n += op.tipo == tipo;
    return n;
}

// Paper tall enough for a counted page and its footer: only the count breaks the pages.
EscritorGravador::Medidas papelAlto()
{
    EscritorGravador::Medidas m;
    m.alturaRetrato = 4000;
    return m;
}

// Each text names its own place, the field counted from 0 and the row from 1: the second field of
// row 3 is C1-3. A row that is lost, repeated or put in the wrong column can be told from its
// text. Zero rows give an empty table.
std::vector<Campos> linhasNumeradas(int quantas, int campos)
{
    std::vector<Campos> r;
    for (int i = 1; i <= quantas; ++i) {
        Campos c;
        for (int k = 0; k < campos; ++k)
            c.push_back(QStringLiteral("C%1-%2").arg(k).arg(i));
        r.push_back(c);
    }
    return r;
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and reads its values with QFETCH. With Q_OBJECT in a
// source file, the .moc file has to be included at the end.
class tst_FolhasManual : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The step's sheet prints only the path, every section at its place.
    void capaDoPasso()
    {
        EscritorGravador e;
        RELATORIO_PSE(e, caminhoExemplo());
        QStringList esperado = cabecalho(u" DPSE-PROCESSOS DO SISTEMA ARVENTIS"_s);
        // The gaps are four empty lines after the subject, four after the topic and five after the
        // procedure. With the six heading lines that puts AST at index 8, TOP at 16, PRC at 24,
        // PSE at 33 and the closing rule at 35.
        esperado << QString() << regraRetrato() << u"AST  9520"_s << u"ORDENS DE SERVIÇO"_s << regraRetrato()
                 << QString() << QString() << QString() << QString() << regraRetrato() << u"TOP  9520"_s
                 << u"AUDITORIA DE ORDENS DE SERVIÇO"_s << regraRetrato() << QString() << QString() << QString()
                 << QString() << regraRetrato() << u"PRC  9520"_s << u"AUDITAR ORDEM DE SERVIÇO"_s << regraRetrato()
                 << QString() << QString() << QString() << QString() << QString() << regraRetrato() << u"PSE  9520"_s
                 << u"AUDITAR OS"_s << regraRetrato();
        QCOMPARE(paginaImpressa(e, 1), esperado);
        QVERIFY(e.papelA4());
        QCOMPARE(e.operacoes().back().tipo, Op::Tipo::FimDocumento);
        QCOMPARE(contar(e, Op::Tipo::NovaPagina), 0);
        QCOMPARE(teste::tamanhoDe(e, u"ARVENTIS 18"_s), 26.0);
        QCOMPARE(teste::tamanhoDe(e, u" DPSE-PROCESSOS DO SISTEMA ARVENTIS"_s), 14.0);
        QCOMPARE(teste::tamanhoDe(e, u"ORDENS DE SERVIÇO"_s), 18.0);
        QCOMPARE(teste::tamanhoDe(e, u"AUDITAR OS"_s), 16.0);
        for (const Op &op : e.textos())
            QVERIFY(op.negrito || op.texto.isEmpty());
    }

    // The subject's sheet lists its topics, each under a rule of its own.
    void capaDoAssunto()
    {
        EscritorGravador e;
        RELATORIO_AST(e, caminhoExemplo(), {{u"9520"_s, u"AUDITORIA DE ORDENS DE SERVIÇO"_s}, {u"9521"_s, std::nullopt}});
        QStringList esperado = cabecalho(u" AST-ASSUNTOS DO SISTEMA ARVENTIS"_s);
        esperado << QString() << regraRetrato() << u"AST  9520"_s << u"ORDENS DE SERVIÇO"_s << regraRetrato() << QString()
                 << regraRetrato() << u"TOPICOS"_s << linhaCom({{0, u"9520"_s}, {6, u"AUDITORIA DE ORDENS DE SERVIÇO"_s}})
                 << regraRetrato()
                 // A topic without a name leaves its column empty; the closing rule is drawn over its rule.
                 << u"9521"_s << regraRetrato();
        QCOMPARE(paginaImpressa(e, 1), esperado);
        QCOMPARE(teste::tamanhoDe(e, u"TOPICOS"_s), 14.0);
        QCOMPARE(teste::tamanhoDe(e, u"AUDITORIA DE ORDENS DE SERVIÇO"_s), 14.0);
    }

    // The topic's sheet: procedures at columns 0 and 8, in the size in force (16).
    void capaDoTopico()
    {
        EscritorGravador e;
        RELATORIO_TOP(e, caminhoExemplo(), {{u"9520"_s, u"AUDITAR ORDEM DE SERVIÇO"_s}});
        const QStringList p = paginaImpressa(e, 1);
        QCOMPARE(p.mid(0, 6), cabecalho(u" DTO-TOPICOS DO SISTEMA ARVENTIS"_s));
        QCOMPARE(p.at(8), u"AST  9520"_s);
        // Subject section, then three line ends; topic section, then five.
        QCOMPARE(p.mid(10, 4), (QStringList{regraRetrato(), QString(), QString(), regraRetrato()}));
        QCOMPARE(p.at(14), u"TOP  9520"_s);
        QCOMPARE(p.at(16), regraRetrato());
        // Line ends and empty lines differ by one, because the first line end only finishes the
        // rule's own line. Five of them after index 16 leave 17 to 20 empty and put the next rule
        // at 21.
        QCOMPARE(p.mid(17, 4), QStringList(4, QString()));
        QCOMPARE(p.at(21), regraRetrato());
        QCOMPARE(p.at(22), linhaCom({{0, u"9520"_s}, {8, u"AUDITAR ORDEM DE SERVIÇO"_s}}));
        QCOMPARE(p.at(23), regraRetrato());
        QCOMPARE(p.size(), 24);
        QCOMPARE(teste::tamanhoDe(e, u"AUDITAR ORDEM DE SERVIÇO"_s), 16.0);
    }

    // The procedure's sheet: a name or step text longer than 50 characters in 14 points.
    void tamanhoDosTextosLongos_data()
    {
        QTest::addColumn<int>("comprimento");
        QTest::addColumn<double>("tamanho");
        QTest::newRow("50") << 50 << 16.0;
        QTest::newRow("51") << 51 << 14.0;
    }
    void tamanhoDosTextosLongos()
    {
        QFETCH(int, comprimento);
        QFETCH(double, tamanho);
        CaminhoArvore c = caminhoExemplo();
        c.procedimento = QString(comprimento, u'P');
        const QString passo(comprimento, u'S');
        EscritorGravador e;
        // The middle step has no text and the last a short one, so the size must go back to 16
        // after a long step. With 51 characters the sizes run 16 for 7001, 14 for its text, 14 for
        // the code 7003 and 16 for CURTO: the size is chosen after the code is printed, just
        // before the text.
        RELATORIO_PRC(e, c, {{u"7001"_s, passo}, {u"7002"_s, std::nullopt}, {u"7003"_s, u"CURTO"_s}});
        QCOMPARE(teste::tamanhoDe(e, c.procedimento), tamanho);
        QCOMPARE(teste::tamanhoDe(e, passo), tamanho);
        QCOMPARE(teste::tamanhoDe(e, u"CURTO"_s), 16.0);
        // A step without its text is not listed; the next code keeps the size the row before left.
        QCOMPARE(teste::tamanhoDe(e, u"7001"_s), 16.0);
        QCOMPARE(teste::tamanhoDe(e, u"7003"_s), tamanho);
        QCOMPARE(teste::tamanhoDe(e, u"7002"_s), 0.0);
        const QStringList p = paginaImpressa(e, 1);
        QVERIFY(p.contains(linhaCom({{0, u"7001"_s}, {8, passo}})));
        QVERIFY(p.contains(linhaCom({{0, u"7003"_s}, {8, u"CURTO"_s}})));
    }

    // The reports' sheet skips a link without a report code.
    void capaDosRelatorios()
    {
        EscritorGravador e;
        // Three links, each a case: code and name, name without code, code without name. Only the
        // missing code drops the link; a missing name leaves the code alone on its line.
        RELATORIO_RELATORIOS(e, caminhoExemplo(),
                             {{u"9520"_s, u"REL01-OS AUDITADAS"_s}, {std::nullopt, u"SEM CODIGO"_s}, {u"9521"_s, std::nullopt}});
        const QStringList p = paginaImpressa(e, 1);
        QCOMPARE(p.mid(0, 6), cabecalho(u" RELATORIOS ARVENTIS"_s));
        QVERIFY(p.contains(linhaCom({{0, u"9520"_s}, {8, u"REL01-OS AUDITADAS"_s}})));
        QVERIFY(p.contains(u"9521"_s));
        QVERIFY(!p.join(u'\n').contains(u"SEM CODIGO"_s));
        QCOMPARE(p.at(p.size() - 1), regraRetrato());
    }

    // The prints' sheet: the report line, then each print with its grouping when it has one.
    void capaDosPrints()
    {
        EscritorGravador e;
        RELATORIO_RPS(e, caminhoExemplo(),
                      {{u"DRS-01"_s, u"RPS-9520-01"_s, u"OS AUDITADAS POR TECNICO"_s, u"TECNICO"_s},
                       {std::nullopt, u"RPS-9520-02"_s, u"OS AUDITADAS"_s, std::nullopt},
                       {u"DRS-3"_s, std::nullopt, std::nullopt, std::nullopt}});
        const QStringList p = paginaImpressa(e, 1);
        QCOMPARE(p.mid(0, 5), cabecalho(u" RPS-RELATORIOS ARVENTIS"_s).mid(0, 5));
        const int linha = static_cast<int>(p.indexOf(u"RELATORIO - 9520 - REL01-OS AUDITADAS"_s));
        QVERIFY(linha > 0);
        QCOMPARE(p.at(linha - 1), regraRetrato());
        QCOMPARE(p.at(linha + 1), regraRetrato());
        // Number, name and grouping are joined into one text at column 8, with a dash and two
        // blanks between them. A print without a grouping loses that last dash as well, and a
        // missing first field only leaves the left column empty.
        QCOMPARE(p.at(linha + 2), linhaCom({{0, u"DRS-01"_s}, {8, u"RPS-9520-01-  OS AUDITADAS POR TECNICO-  TECNICO"_s}}));
        QCOMPARE(p.at(linha + 3), linhaCom({{8, u"RPS-9520-02-  OS AUDITADAS"_s}}));
        // The dash after the number is printed even when number, name and grouping are all NULL:
        // DRS-3 fills five places, two blanks follow and the dash stands in column 8.
        QCOMPARE(p.at(linha + 4), u"DRS-3  -"_s);
        QCOMPARE(p.at(linha + 5), regraRetrato());
        QCOMPARE(teste::tamanhoDe(e, u"RPS-9520-02-  OS AUDITADAS"_s), 10.0);
    }

    // A list longer than a page goes on under the sheet's heading on a new page.
    void capaLongaContinua()
    {
        EscritorGravador e;
        // 120 rows cannot fit on a page of at most 100 lines but do fit on two, so a single break
        // is expected.
        std::vector<Campos> procedimentos;
        for (int i = 1; i <= 120; ++i)
            procedimentos.push_back({QString::number(i), u"PROCEDIMENTO %1"_s.arg(i)});
        RELATORIO_TOP(e, caminhoExemplo(), procedimentos);
        QCOMPARE(contar(e, Op::Tipo::NovaPagina), 1);
        const QStringList p1 = paginaImpressa(e, 1);
        const QStringList p2 = paginaImpressa(e, 2);
        QVERIFY(p1.size() <= 100);
        QCOMPARE(p2.mid(0, 6), cabecalho(u" DTO-TOPICOS DO SISTEMA ARVENTIS"_s));
        // Every procedure once, in order, across both pages.
        QStringList listados;
        for (const QString &l : p1 + p2)
            if (l.contains(u"PROCEDIMENTO "_s))
                listados << l;
        QCOMPARE(listados.size(), 120);
        QCOMPARE(listados.first(), linhaCom({{0, u"1"_s}, {8, u"PROCEDIMENTO 1"_s}}));
        QCOMPARE(listados.last(), linhaCom({{0, u"120"_s}, {8, u"PROCEDIMENTO 120"_s}}));
        QCOMPARE(teste::tamanhoDe(e, u"PROCEDIMENTO 120"_s), 16.0);
        QCOMPARE(p2.last(), regraRetrato());
    }

    // The course listing: 92 rows on the first page, 93 on each later one, the
    // footer once at the end with the number of pages.
    void listagemDeCursos_data()
    {
        QTest::addColumn<int>("cursos");
        QTest::addColumn<int>("paginas");
        QTest::newRow("empty") << 0 << 1;
        // The limits are 92 and 92 + 93 = 185. Each is tried with a full last page and with one
        // row more, which must open another page.
        QTest::newRow("92") << 92 << 1;
        QTest::newRow("93") << 93 << 2;
        QTest::newRow("185") << 185 << 2;
        QTest::newRow("186") << 186 << 3;
    }
    void listagemDeCursos()
    {
        QFETCH(int, cursos);
        QFETCH(int, paginas);
        EscritorGravador e;
        RELATORIO_AFSD(e, linhasNumeradas(cursos, 3));
        QCOMPARE(contar(e, Op::Tipo::NovaPagina), paginas - 1);
        const QString titulos = linhaCom({{0, u"TITULO"_s}, {15, u"DETALHE"_s}, {110, u"CMS"_s}});
        QStringList p = paginaImpressa(e, 1);
        QCOMPARE(p.mid(0, 4), (QStringList{QString(), regraRetrato(), titulos, regraRetrato()}));
        int impressos = 0;
        for (int pag = 1; pag <= paginas; ++pag) {
            p = paginaImpressa(e, pag);
            if (pag > 1)
                QCOMPARE(p.at(0), titulos);
            // The first page has an empty line, a rule, the headings and a rule above its rows, so
            // they start at index 4; later pages repeat only the headings and start at 1. With 186
            // courses the pages take 92, 93 and min(186 - 185, 93) = 1 row.
            const int primeira = pag == 1 ? 4 : 1;
            const int naPagina = std::min(cursos - impressos, pag == 1 ? 92 : 93);
            for (int i = 0; i < naPagina; ++i) {
                const int n = impressos + i + 1;
                QCOMPARE(p.at(primeira + i),
                         linhaCom({{0, u"C0-%1"_s.arg(n)}, {15, u"C1-%1"_s.arg(n)}, {110, u"C2-%1"_s.arg(n)}}));
            }
            impressos += naPagina;
            const QString rodape = linhaCom({{0, u"DPS-002-AFSDI-GERAL"_s},
                                             {30, u"Versão.:1.01-14/08/2020"_s},
                                             {130, u"Pág .: %1"_s.arg(paginas)}});
            const bool ultima = pag == paginas;
            QCOMPARE(p.contains(rodape), ultima);
            if (ultima) {
                // An empty table: the footer's rule is drawn over the headings' closing one.
                const int regra = naPagina == 0 ? 3 : primeira + naPagina;
                QCOMPARE(p.at(regra), regraRetrato());
                // One line lies between the rule and the footer, and the footer ends the page. On
                // the third page of 186 courses the rule is at 1 + 1 = 2, the footer at 4, and the
                // page has 5 lines.
                QCOMPARE(p.at(regra + 2), rodape);
                QCOMPARE(p.size(), regra + 3);
            }
        }
        QCOMPARE(impressos, cursos);
        QCOMPARE(teste::tamanhoDe(e, u"TITULO"_s), 7.0);
        QCOMPARE(e.operacoes().back().tipo, Op::Tipo::FimDocumento);
    }

    // The subject listing: 95 rows, then 96 a page; a NULL field leaves its column empty.
    void listagemDeAssuntos_data()
    {
        QTest::addColumn<int>("assuntos");
        QTest::addColumn<int>("paginas");
        QTest::newRow("95") << 95 << 1;
        QTest::newRow("96") << 96 << 2;
        QTest::newRow("191") << 191 << 2;
        QTest::newRow("192") << 192 << 3;
    }
    void listagemDeAssuntos()
    {
        QFETCH(int, assuntos);
        QFETCH(int, paginas);
        EscritorGravador e(papelAlto());
        std::vector<Campos> linhas = linhasNumeradas(assuntos, 5);
        // The first row is changed in place, so the data must keep at least one subject. The
        // fields emptied are one at the left edge and one between filled columns.
        linhas[0][0] = std::nullopt;
        linhas[0][3] = std::nullopt;
        RELATORIO_TABAST(e, linhas);
        QCOMPARE(contar(e, Op::Tipo::NovaPagina), paginas - 1);
        const QStringList p1 = paginaImpressa(e, 1);
        QCOMPARE(p1.at(2), linhaCom({{0, u"AST"_s}, {10, u"LAST"_s}, {20, u"ASSUNTO"_s}, {120, u"FAIXA"_s},
                                     {135, u"PASTA"_s}}));
        // A NULL field leaves its column empty, the row keeps its line.
        QCOMPARE(p1.at(4), linhaCom({{10, u"C1-1"_s}, {20, u"C2-1"_s}, {135, u"C4-1"_s}}));
        QCOMPARE(p1.at(5), linhaCom({{0, u"C0-2"_s}, {10, u"C1-2"_s}, {20, u"C2-2"_s}, {120, u"C3-2"_s},
                                     {135, u"C4-2"_s}}));
        // Rows start at index 4, so row 95 is at 4 + 94 = 98, the last row of a full first page.
        QCOMPARE(p1.at(4 + 94).left(5), u"C0-95"_s);
        const QStringList ultima = paginaImpressa(e, paginas);
        QVERIFY(ultima.join(u'\n').contains(u"DPS-001-AST-GERAL"_s));
        QVERIFY(ultima.join(u'\n').contains(u"Versão.:1.05-17/04/2020"_s));
        QVERIFY(ultima.last().endsWith(u"Pág .: %1"_s.arg(paginas)));
        if (paginas > 1)
            QCOMPARE(paginaImpressa(e, 2).at(1).left(5), u"C0-96"_s);
    }

    // A full counted page and the footer under it pass the foot of the paper: what passes
    // it goes on a new sheet, and every row and the footer are printed once.
    void listagemAlemDaFolha_data()
    {
        QTest::addColumn<int>("assuntos");
        QTest::newRow("95") << 95;
        QTest::newRow("191") << 191;
        QTest::newRow("192") << 192;
    }
    void listagemAlemDaFolha()
    {
        QFETCH(int, assuntos);
        const EscritorGravador::Medidas m;
        EscritorGravador e(m);
        RELATORIO_TABAST(e, linhasNumeradas(assuntos, 5));
        std::map<QString, int> vistas;
        int rodapes = 0;
        for (const Op &op : e.textos()) {
            // The line height is added to y because the whole line, not just its start, must lie
            // above the foot of the paper.
            QVERIFY2(op.y + m.linha <= m.alturaRetrato, qPrintable(op.texto));
            if (op.texto.startsWith(u"C0-"_s))
                ++vistas[op.texto];
            rodapes += op.texto == u"DPS-001-AST-GERAL"_s;
        }
        // A lost row makes the map smaller than the number of subjects. A repeated one leaves the
        // size alone and shows only as a count above 1, so both checks are needed.
        QCOMPARE(vistas.size(), size_t(assuntos));
        for (const auto &[texto, n] : vistas)
            QVERIFY2(n == 1, qPrintable(texto));
        QCOMPARE(rodapes, 1);
    }

    void etiquetaPasta()
    {
        EscritorGravador e;
        IMPRIMIR_ETIQUETA_PASTA(e, {u"PASTA 07"_s, u"3/10"_s});
        QCOMPARE(paginaImpressa(e, 1), (QStringList{QString(), na(2, u"PASTA 07"_s), QString(), na(10, u"3/10"_s)}));
        QCOMPARE(teste::tamanhoDe(e, u"PASTA 07"_s), 76.0);
        QCOMPARE(teste::tamanhoDe(e, u"3/10"_s), 24.0);
        QVERIFY(!e.papelA4());
        QCOMPARE(e.operacoes().back().tipo, Op::Tipo::FimDocumento);
    }

    // The ASF name's size by its length; empty boxes print empty lines.
    void etiquetaAsf_data()
    {
        QTest::addColumn<int>("comprimento");
        QTest::addColumn<double>("tamanho");
        QTest::newRow("39") << 39 << 12.0;
        QTest::newRow("40") << 40 << 10.0;
        QTest::newRow("46") << 46 << 10.0;
        QTest::newRow("47") << 47 << 9.0;
    }
    void etiquetaAsf()
    {
        QFETCH(int, comprimento);
        QFETCH(double, tamanho);
        const QString nome(comprimento, u'N');
        EscritorGravador e;
        // The last box is empty and still takes its line, at size 12 whatever size the name got,
        // so the label keeps its six line ends.
        IMPRIMIR_ETIQUETA_ASF(e, {u"ASF-12"_s, nome, QString()});
        QCOMPARE(paginaImpressa(e, 1),
                 (QStringList{QString(), na(2, u"ASF-12"_s), QString(), na(2, nome), QString(), QString()}));
        QCOMPARE(teste::tamanhoDe(e, u"ASF-12"_s), 46.0);
        QCOMPARE(teste::tamanhoDe(e, nome), tamanho);
        QCOMPARE(teste::tamanhoDe(e, QString()), 12.0);
        QCOMPARE(contar(e, Op::Tipo::FimLinha), 6);
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_FolhasManual)
#include "tst_folhas_manual.moc"
