// The fiscal document sheet of the three NF-e views on the recording writer:
// its blocks by view, the billing and exit-control blocks, the item table.
#include "fiscal/screens/printed_sheets/ficha_fiscal.h"

#include "folhas_teste.h"
#include "teste_main.h"

#include <QTest>

using namespace arv;
using namespace arv::fiscal;
using namespace arv::teste;
using namespace Qt::Literals::StringLiterals;

// Qt needs the enum known as a metatype before a data table can hold it as a column and QFETCH can
// read it back. The macro specialises a template of the global namespace, so it stands outside the
// anonymous one.
Q_DECLARE_METATYPE(arv::fiscal::TelaNfe)

namespace {

// The dashed rule is one character longer than the row of stars, 130 against 129. The expected
// lists compare whole lines, so a rule of the wrong length fails the same way as a wrong text.
const QString kTracos(130, u'-');
const QString kEstrelas(129, u'*');

// Builds a source in memory with a value for the labels the sheet reads. Labels that could be
// mixed up hold different values: 9180 for RMX, 6180 for RMR and 7180 for NR_FAT, OC-1 against
// OCF-1, and 2611 in LBLAAMM against 0905 in mAAMM. A block that reads the wrong label for its
// view therefore prints a visibly different line.
std::unique_ptr<FonteTeste> fonte(TelaNfe tela)
{
    // Held by pointer so that tests can change labels and cells through it before they print, and
    // print again after a further change.
    auto f = std::make_unique<FonteTeste>(tela);
    f->valores = {
        {u"LBLNR_DF"_s, u"000123"_s},
        {u"LBLdhEmi"_s, u"2026-11-20T10:15:00-03:00"_s},
        {u"LBLEMITENTE"_s, u"EMIT"_s},
        {u"LBLDESTINATARIO"_s, u"DEST"_s},
        {u"LBLtpNF"_s, tela == TelaNfe::PropriaEntrada ? u"0"_s : u"1"_s},
        {u"LBLNR_FISCAL"_s, u"8180"_s},
        {u"LBLRMX"_s, u"9180"_s},
        {u"LBLNR_FAT"_s, u"7180"_s},
        {u"LBLRMR"_s, u"6180"_s},
        {u"LBLTIPO_RMERC"_s, u"TRMERC"_s},
        {u"LBLORDEMCOMPRA"_s, u"OC-1"_s},
        {u"LBLOCF"_s, u"OCF-1"_s},
        {u"LBLTIPO_PRENOTA"_s, u"VENDA"_s},
        {u"LBLFC_DT_HR_EM_RMX"_s, u"U RMX"_s},
        {u"LBLFC_DT_HR_EM_RMR"_s, u"U RMR"_s},
        {u"LBLVNRXML"_s, u"55"_s},
        {u"LBLFC_DT_HR_XML"_s, u"U XML"_s},
        {u"LBLnAEF"_s, u"44"_s},
        {u"LBLAAMM"_s, u"2611"_s},
        {u"mAAMM"_s, u"0905"_s},
        {u"mCFOP"_s, u"1102"_s},
        {u"LBLTIPO_OFE"_s, u"TOFE"_s},
        {u"LBLOPERACAO_ESPECIFICA"_s, u"OFE"_s},
        {u"LBLLDF"_s, u"LDF"_s},
        {u"LBLTIPO_TLDF"_s, u"TTLF"_s},
        {u"LBLMODELO_FISCAL"_s, u"NFE 55"_s},
        {u"LBLSITUACAODOCFISCAL"_s, u"REGULAR"_s},
        {u"LBLDT_LDF"_s, u"20/11/2026"_s},
        {u"LBLDT_VDF"_s, u"21/11/2026"_s},
        {u"LBLTIPO_NF"_s, u"TIPO NF"_s},
        {u"LBLIDENTIFICA_EMITENTE"_s, u"0- Emissão própria"_s},
        {u"LBLIDENTIFICAO_EMISSOR"_s, u"1- Terceiros"_s},
        {u"LBLNATUREZA_OPERACAO"_s, u"VENDA DE MERCADORIA"_s},
        {u"LBLnFat"_s, u"8180"_s},
        {u"LBLNR_RECEITA"_s, u"3180"_s},
        {u"LBLNR_CTRLS"_s, u"2180"_s},
        {u"LBLNR_ERM"_s, u"1180"_s},
        {u"LBLSTATUS_ARVENTIS"_s, u"LIBERADA"_s},
    };
    // Fifteen columns and two rows, with each cell naming its own place: P2.13 is row 2, column
    // 13. The text of a printed line thus tells which source columns it was taken from.
    encher(f->pagamento, 15, 2, [](int r, int c) { return u"P%1.%2"_s.arg(r).arg(c); });
    // The item grid has 19 columns in the own exit view and 25 in the other two. The width matters
    // because itens_data expects the last printed cell of those two views from source column 24,
    // which a 19-column grid would not have.
    encher(f->pedido, tela == TelaNfe::PropriaSaida ? 19 : 25, 1, [](int, int c) { return u"I%1"_s.arg(c); });
    return f;
}

// Prints onto a new recorder at each call, so two prints of the same source can be compared
// without lines of the first staying in the second.
EscritorGravador imprimir(const FonteTeste &f)
{
    EscritorGravador e;
    DOCIMPR_FFD(e, f);
    return e;
}

// The printed lines from the title to the item heading.
QStringList cabecalho(const EscritorGravador &e)
{
    // Entry 0 is the company line at the top of the page and is skipped. With the item heading at
    // index fim, mid(1, fim) takes entries 1 to fim, so the heading itself is the last line
    // returned. When there is no item heading the whole list comes back, company line included,
    // and a comparison then shows everything that was printed.
    const QStringList t = textosImpressos(e);
    const int fim = static_cast<int>(t.indexOf(u"  PRODUTOS"_s));
    return fim < 0 ? t : t.mid(1, fim);
}

} // namespace

// Prints a source filled in memory through DOCIMPR_FFD and compares what the recorder kept. The
// block tests look at the lines above the item table by way of cabecalho, while the item tests
// look at positions, pages and footers of the whole print.
class tst_FichaFiscal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One row per view with the full list of lines expected above the item table. Two rules in a
    // row are the closing rule of one block and the opening rule of the next, so a block that is
    // dropped together with its rules changes the list visibly.
    void blocos_data()
    {
        QTest::addColumn<TelaNfe>("tela");
        QTest::addColumn<QStringList>("esperado");
        // Shared up to the issuer caption because the text after it differs by view. The own entry
        // takes LBLIDENTIFICAO_EMISSOR, here 1- Terceiros, and the other two take
        // LBLIDENTIFICA_EMITENTE, here 0- Emissão própria.
        const QString datas = u"DATA LDF >>.:20/11/2026      DATA VDF .:21/11/2026         tpNf .:TIPO NF          IDF_EM .:"_s;
        // The own exit is the one view here with the billing, instalment and exit-control blocks.
        // Its year and month come from LBLAAMM, 2611 printed as 26/11. The instalment cells appear
        // joined because a line's text is its cells put together, and the seventh cell is source
        // column 13, not 7.
        QTest::newRow("propria saida") << TelaNfe::PropriaSaida << QStringList{
            kEstrelas,
            u"   FFD-FICHA FISCAL DOCUMENTO NFe PROPRIO  >>> 000123  -  2026-11-20T10:15:00-03:00"_s,
            kEstrelas,
            u"Emitente >>.:EMIT"_s,
            u"Destinatario >>.:DEST"_s,
            kTracos,
            u"PRENOTA FISCAL                      Nr Fiscal .:8180        RMX .: 9180        NR FAT.: 7180"_s,
            kTracos,
            u"ORDEM DE COMPRA .: OC-1"_s,
            u"PRENOTA >>.:VENDA"_s,
            u"Emito Por  >>.:U RMX"_s,
            kTracos,
            u"  ESCRITA FISCAL - nAEF -> 44                  ANO/MES 26/11"_s,
            kTracos,
            u"IDtOFE >>.:TOFE"_s,
            u"OFE .:OFE"_s,
            u"TLDF.:LDF            IDtLF.:TTLF"_s,
            u"MODELO DOCUMENTO FISCAL >>.:NFE 55"_s,
            u"SITUAÇÃO DO DOCUMENTO FISCAL >>.:REGULAR"_s,
            datas + u"0- Emissão própria"_s,
            u"NATUREZA OPERAÇÃO >>.:VENDA DE MERCADORIA"_s,
            kTracos,
            u"  FATURAMENTO - FISCAL - NR FAT .:7180"_s,
            kTracos,
            kTracos,
            u"  FATURAMENTO - COBRANÇA - nFat .:8180                     Nr Receita .:3180"_s,
            kTracos,
            u"PARCELADUPLICATAVENCTOVL FATURACOBRANÇANR FATURANF.FATURA"_s,
            u"P1.1P1.2P1.3P1.4P1.5P1.6P1.13"_s,
            u"P2.1P2.2P2.3P2.4P2.5P2.6P2.13"_s,
            kTracos,
            u"  CTRLE DE SAIDA - ERM .:1180"_s,
            kTracos,
            kTracos,
            u"  STATUS PSE .:LIBERADA"_s,
            kTracos,
            kTracos,
            u"  PRODUTOS"_s,
        };
        // The own entry shares the title of the exit, but takes the RMR number and its issuer
        // stamp, and the purchase order from LBLOCF. Its year and month come from mAAMM, 0905
        // printed as 9/05, followed by the CFOP, and the sheet goes from the operation straight to
        // the status block.
        QTest::newRow("propria entrada") << TelaNfe::PropriaEntrada << QStringList{
            kEstrelas,
            u"   FFD-FICHA FISCAL DOCUMENTO NFe PROPRIO  >>> 000123  -  2026-11-20T10:15:00-03:00"_s,
            kEstrelas,
            u"Emitente >>.:EMIT"_s,
            u"Destinatario >>.:DEST"_s,
            kTracos,
            u"RMERC-Recebimento de Mercadoria     Nr Fiscal .:8180        RMR .: 6180"_s,
            kTracos,
            u"ORDEM DE COMPRA .: OCF-1"_s,
            u"PRENOTA >>.:VENDA"_s,
            u"Emito Por  >>.:U RMR"_s,
            kTracos,
            u"  ESCRITA FISCAL - nAEF -> 44                  ANO/MES 9/05             CFOP .: 1102"_s,
            kTracos,
            u"IDtOFE >>.:TOFE"_s,
            u"OFE .:OFE"_s,
            u"TLDF.:LDF            IDtLF.:TTLF"_s,
            u"MODELO DOCUMENTO FISCAL >>.:NFE 55"_s,
            u"SITUAÇÃO DO DOCUMENTO FISCAL >>.:REGULAR"_s,
            datas + u"1- Terceiros"_s,
            u"NATUREZA OPERAÇÃO >>.:VENDA DE MERCADORIA"_s,
            kTracos,
            u"  STATUS PSE .:LIBERADA"_s,
            kTracos,
            kTracos,
            u"  PRODUTOS"_s,
        };
        // The received view has a block of its own for the XML entry, with a second issuer stamp
        // below it, and prints TRMERC where the own views print the purchase order. It uses mAAMM
        // like the own entry but leaves the CFOP out.
        QTest::newRow("terceiro") << TelaNfe::Terceiro << QStringList{
            kEstrelas,
            u"   FFD-FICHA FISCAL DOCUMENTO NFe TERCEIRO  >>> 000123  -  2026-11-20T10:15:00-03:00"_s,
            kEstrelas,
            u"Emitente >>.:EMIT"_s,
            u"Destinatario >>.:DEST"_s,
            kTracos,
            u"  RMERC - RMR -> 6180                  PRNFE( NR FISCAL ) .:  8180"_s,
            kTracos,
            u"IDtRMERC >>.:TRMERC"_s,
            u"PRENOTA >>.:VENDA"_s,
            u"Emito Por  >>.:U RMR"_s,
            kTracos,
            u"  ENTRADA FISCAL XML - VNRXML -> 55"_s,
            kTracos,
            u"Emito Por  >>.:U XML"_s,
            kTracos,
            u"  ESCRITA FISCAL - nAEF -> 44                  ANO/MES 9/05"_s,
            kTracos,
            u"IDtOFE >>.:TOFE"_s,
            u"OFE .:OFE"_s,
            u"TLDF.:LDF            IDtLF.:TTLF"_s,
            u"MODELO DOCUMENTO FISCAL >>.:NFE 55"_s,
            u"SITUAÇÃO DO DOCUMENTO FISCAL >>.:REGULAR"_s,
            datas + u"0- Emissão própria"_s,
            u"NATUREZA OPERAÇÃO >>.:VENDA DE MERCADORIA"_s,
            kTracos,
            u"  STATUS PSE .:LIBERADA"_s,
            kTracos,
            kTracos,
            u"  PRODUTOS"_s,
        };
    }
    void blocos()
    {
        QFETCH(TelaNfe, tela);
        QFETCH(QStringList, esperado);
        const auto f = fonte(tela);
        const EscritorGravador e = imprimir(*f);
        // A whole-list comparison checks order and absence as well as content: a block printed in
        // the wrong view fails here even when the expected lines are present.
        QCOMPARE(cabecalho(e), esperado);
        // This is the line that cabecalho leaves out, so it is checked apart. The cells of the
        // page head are joined without blanks between them.
        QVERIFY(textosImpressos(e).at(0).startsWith(u"EMPRESA DEMONSTRAÇÃO LTDAARVENTIS18"_s));
        // Everything from the title on is bold.
        for (const LinhaImpressa &l : linhasImpressas(e))
            if (l.texto == kEstrelas || l.texto == u"  PRODUTOS"_s)
                QVERIFY(l.negrito);
    }

    // The literals' lengths, as the sheet's layout counts them.
    void literais()
    {
        // The two titles differ by one letter in length, PROPRIO having seven and TERCEIRO eight,
        // which gives 47 and 48. The runs of blanks inside these literals are part of the layout,
        // so an editor that squeezes them changes the sheet.
        QCOMPARE(QStringLiteral("   FFD-FICHA FISCAL DOCUMENTO NFe PROPRIO  >>> ").size(), 47);
        QCOMPARE(QStringLiteral("   FFD-FICHA FISCAL DOCUMENTO NFe TERCEIRO  >>> ").size(), 48);
        // Both captions come to 48, so the fiscal number starts after the same count of characters
        // in the two own views: 14 + 22 blanks + 12 for the exit, 31 + 5 blanks + 12 for the
        // entry.
        QCOMPARE(QStringLiteral("PRENOTA FISCAL                      Nr Fiscal .:").size(), 48);
        QCOMPARE(QStringLiteral("RMERC-Recebimento de Mercadoria     Nr Fiscal .:").size(), 48);
        QCOMPARE(QStringLiteral("                  PRNFE( NR FISCAL ) .:  ").size(), 41);
        QCOMPARE(QStringLiteral("  ESCRITA FISCAL - nAEF -> ").size(), 27);
        QCOMPARE(QStringLiteral("                  ANO/MES ").size(), 26);
        QCOMPARE(QStringLiteral("             CFOP .: ").size(), 21);
        QCOMPARE(QStringLiteral("                     Nr Receita .:").size(), 34);
    }

    // The billing block only for a billing number that is present and not 0;
    // the billing-fiscal line all the same.
    void cobranca_data()
    {
        // The rows 0 and 000 show that the test for zero goes by value and not by the one text
        // "0". FAT-A has no numeric value and still counts as a billing number that is present.
        QTest::addColumn<QString>("nFat");
        QTest::addColumn<bool>("impressa");
        QTest::newRow("vazio") << QString() << false;
        QTest::newRow("zero") << u"0"_s << false;
        QTest::newRow("zeros") << u"000"_s << false;
        QTest::newRow("presente") << u"8180"_s << true;
        QTest::newRow("texto") << u"FAT-A"_s << true;
    }
    void cobranca()
    {
        // The same flag is expected for the billing line and for the instalment heading, since
        // both belong to the block that depends on LBLnFat. The billing-fiscal and exit-control
        // lines are then required in each of the rows, with or without the block.
        QFETCH(QString, nFat);
        QFETCH(bool, impressa);
        const auto f = fonte(TelaNfe::PropriaSaida);
        f->valores[u"LBLnFat"_s] = nFat;
        const QStringList t = cabecalho(imprimir(*f));
        QCOMPARE(t.contains(u"  FATURAMENTO - COBRANÇA - nFat .:"_s + nFat
                            + u"                     Nr Receita .:3180"_s),
                 impressa);
        QCOMPARE(t.contains(u"PARCELADUPLICATAVENCTOVL FATURACOBRANÇANR FATURANF.FATURA"_s), impressa);
        QVERIFY(t.contains(u"  FATURAMENTO - FISCAL - NR FAT .:7180"_s));
        QVERIFY(t.contains(u"  CTRLE DE SAIDA - ERM .:1180"_s));
    }

    // An instalment row without its PARCELA is left out; the cells at their columns.
    void parcelas()
    {
        const auto f = fonte(TelaNfe::PropriaSaida);
        // Column 1 is the PARCELA cell. Emptying it in row 1 leaves the other cells filled, so the
        // line looked for below, P1.2 to P1.13 without its first cell, is what a partly printed
        // row would read.
        f->pagamento.definirTexto(1, 1, QString());
        const EscritorGravador e = imprimir(*f);
        const QStringList t = cabecalho(e);
        QVERIFY(!t.contains(u"P1.2P1.3P1.4P1.5P1.6P1.13"_s));
        const std::optional<LinhaImpressa> l = linhaQueComeca(e, u"P2.1"_s);
        QVERIFY(l);
        // The map goes from position to text and is compared whole, so an additional or missing
        // cell fails too. The positions are fixed rather than following the length of the texts:
        // P2.1 is short, yet the next cell stands at 12.
        QCOMPARE(l->colunas, (std::map<int, QString>{{0, u"P2.1"_s}, {12, u"P2.2"_s}, {35, u"P2.3"_s},
                                                     {50, u"P2.4"_s}, {65, u"P2.5"_s}, {100, u"P2.6"_s},
                                                     {115, u"P2.13"_s}}));
        QCOMPARE(l->tamanho, 8.0);
    }

    // Without a shipping control, or with a direction the own views do not know.
    void semControleNemDirecao()
    {
        // The ERM label is still 1180 in this first case. What takes the exit-control line away is
        // the empty LBLNR_CTRLS alone.
        auto f = fonte(TelaNfe::PropriaSaida);
        f->valores[u"LBLNR_CTRLS"_s] = QString();
        QVERIFY(!cabecalho(imprimir(*f)).contains(u"  CTRLE DE SAIDA - ERM .:1180"_s));
        f = fonte(TelaNfe::PropriaSaida);
        // An empty direction is neither the 1 of an exit nor the 0 of an entry, so the blocks tied
        // to a direction have nothing to go by.
        f->valores[u"LBLtpNF"_s] = QString();
        const QStringList t = cabecalho(imprimir(*f));
        // Index 4 is the addressee, after stars, title, stars and issuer. In the known directions
        // a rule, the pre-note line and another rule follow at 5 to 7 and the purchase order
        // stands at 8; here it moves up to 5, which proves that the three lines are gone together.
        QCOMPARE(t.at(4), u"Destinatario >>.:DEST"_s);
        QCOMPARE(t.at(5), u"ORDEM DE COMPRA .: OC-1"_s);
        QVERIFY(!t.contains(u"  CTRLE DE SAIDA - ERM .:1180"_s));
        QVERIFY(!t.contains(u"PARCELADUPLICATAVENCTOVL FATURACOBRANÇANR FATURANF.FATURA"_s));
        // An empty purchase order has no line.
        f->valores[u"LBLORDEMCOMPRA"_s] = QString();
        // The direction is still empty from the step above, so index 5 is again the first line
        // after the addressee. With the purchase order empty, the PRENOTA line takes its place and
        // no blank line is left.
        QCOMPARE(cabecalho(imprimir(*f)).at(5), u"PRENOTA >>.:VENDA"_s);
    }

    // The year goes through a number and loses its leading zero, while the month stays as text:
    // 0905 gives 9/05 and 1005 gives 10/05. Empty input has to give empty text and not a lone
    // slash.
    void anoMes_data()
    {
        QTest::addColumn<QString>("aamm");
        QTest::addColumn<QString>("impresso");
        QTest::newRow("ano 09") << u"0905"_s << u"9/05"_s;
        QTest::newRow("ano 10") << u"1005"_s << u"10/05"_s;
        QTest::newRow("vazio") << QString() << QString();
    }
    void anoMes()
    {
        QFETCH(QString, aamm);
        QFETCH(QString, impresso);
        QCOMPARE(anoMesFicha(aamm), impresso);
    }

    // origem gives, for the eight printed cells in order, the source column of each. The own exit
    // grid is laid out differently from the other two, so its last cell comes from column 1 where
    // theirs comes from column 24. The code printed in the footer depends on own or received, not
    // on the direction.
    void itens_data()
    {
        QTest::addColumn<TelaNfe>("tela");
        QTest::addColumn<QList<int>>("origem");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("propria saida") << TelaNfe::PropriaSaida << QList<int>{0, 2, 3, 5, 9, 10, 11, 1}
                                       << u"DPS-011-FFD-PROPRIO"_s;
        QTest::newRow("propria entrada") << TelaNfe::PropriaEntrada << QList<int>{0, 1, 2, 4, 8, 9, 11, 24}
                                         << u"DPS-011-FFD-PROPRIO"_s;
        QTest::newRow("terceiro") << TelaNfe::Terceiro << QList<int>{0, 1, 2, 4, 8, 9, 11, 24}
                                  << u"DPS-012-FFD-TERCEIRO"_s;
    }
    void itens()
    {
        QFETCH(TelaNfe, tela);
        QFETCH(QList<int>, origem);
        QFETCH(QString, codigo);
        auto f = fonte(tela);
        // A 60-character name keeps 50; 67 rows break the page once.
        const QString nome = QString(60, u'N');
        // The long name goes in the source column of the third printed cell, and the plain row
        // number in that of the first, which is what rows are later found by. Other cells tell
        // their row and source column, so 1.9 can only be row 1, column 9.
        encher(f->pedido, tela == TelaNfe::PropriaSaida ? 19 : 25, 67, [&](int r, int c) {
            if (c == origem[2])
                return nome;
            return c == origem[0] ? QString::number(r) : u"%1.%2"_s.arg(r).arg(c);
        });
        const EscritorGravador e = imprimir(*f);
        // The heading's lines are not counted: the counted break's footer stands on the
        // sheet where the first page's rows end, which is a later one where they ran past
        // the foot of the paper.
        const std::vector<Rodape> r = rodapes(e);
        // The first footer belongs to the break after 66 rows and the second to the end of the
        // print. Each footer carries the sheet's code, the printed page number and the sheet of
        // paper it stands on; the last two may differ, which is why the sheet is read from the
        // first footer instead of being written as 1.
        QCOMPARE(r.size(), size_t(2));
        const int quebra = r[0].pagina;
        QCOMPARE(r, (std::vector<Rodape>{{codigo, 1, quebra}, {codigo, 2, quebra + 1}}));
        QCOMPARE(fins(e), 1);
        const std::vector<LinhaImpressa> ls = linhasImpressas(e);
        // Finds the line whose cell at position 0 is the given row number. It returns an iterator
        // into ls, which is therefore kept in a local for the rest of the test, and gives end()
        // when the row was not printed.
        const auto linha = [&](const QString &item) {
            return std::find_if(ls.begin(), ls.end(), [&](const LinhaImpressa &l) {
                return l.colunas.count(0) && l.colunas.at(0) == item;
            });
        };
        const auto primeira = linha(u"1"_s);
        QVERIFY(primeira != ls.end());
        // Print positions of the eight cells, matched by index with origem. In the own exit view,
        // for example, index 1 pairs position 6 with source column 2, so the expected text there
        // is 1.2; index 2 expects the name cut from 60 to 50 characters.
        const int colunas[] = {0, 6, 15, 90, 100, 112, 127, 142};
        std::map<int, QString> esperadas;
        for (int i = 0; i < 8; ++i)
            esperadas[colunas[i]] = i == 0 ? u"1"_s : i == 2 ? nome.left(50) : u"1.%1"_s.arg(origem[i]);
        QCOMPARE(primeira->colunas, esperadas);
        QCOMPARE(primeira->tamanho, 8.0);
        QCOMPARE(linha(u"66"_s)->pagina, quebra);
        QCOMPARE(linha(u"67"_s)->pagina, quebra + 1);
        // The headings again after the break, under the plain rule.
        const auto p2 = std::find_if(ls.begin(), ls.end(), [&](const LinhaImpressa &l) { return l.pagina == quebra + 1; });
        // The first line of the new page is the rule and the one after it holds the headings,
        // hence the step of one. Checking the first and the last heading covers both ends of the
        // row.
        QCOMPARE((p2 + 1)->colunas.at(0), u"Item"_s);
        QCOMPARE((p2 + 1)->colunas.at(142), u"IDpRnf"_s);
    }

    // The heading above the table and the instalments are not counted: with many items
    // the first page's rows pass the foot of the paper. They go on a new sheet, each row
    // once, and the counted break still comes at the 67th row.
    void itensAlemDaFolha_data()
    {
        // The three views have headings of different heights, so the place where the first page's
        // rows reach the foot of the paper differs between them. The counted breaks must not move
        // with it.
        QTest::addColumn<TelaNfe>("tela");
        QTest::newRow("propria saida") << TelaNfe::PropriaSaida;
        QTest::newRow("propria entrada") << TelaNfe::PropriaEntrada;
        QTest::newRow("terceiro") << TelaNfe::Terceiro;
    }
    void itensAlemDaFolha()
    {
        QFETCH(TelaNfe, tela);
        auto f = fonte(tela);
        encher(f->pedido, tela == TelaNfe::PropriaSaida ? 19 : 25, 150,
               [](int r, int c) { return c == 0 ? QString::number(r) : u"%1.%2"_s.arg(r).arg(c); });
        const EscritorGravador e = imprimir(*f);
        const EscritorGravador::Medidas m;
        std::map<QString, int> vistas;
        std::map<QString, int> paginaDo;
        for (const LinhaImpressa &l : linhasImpressas(e)) {
            // The position is the top of the line, so its height is added before it is held
            // against the height of the portrait sheet.
            QVERIFY2(l.y + m.linha <= m.alturaRetrato, qPrintable(l.texto));
            // A cell at position 0 together with one at 142 marks a line of the item table. The
            // headings match as well, under the key Item, and may come several times, which is why
            // the total below is one more than the rows.
            if (l.colunas.count(0) && l.colunas.count(142)) {
                ++vistas[l.colunas.at(0)];
                paginaDo[l.colunas.at(0)] = l.pagina;
            }
        }
        QCOMPARE(vistas.size(), size_t(150 + 1)); // the rows and the "Item" headings
        for (int i = 1; i <= 150; ++i)
            QCOMPARE(vistas[QString::number(i)], 1);
        // The counted breaks: after the 66th row and 79 rows later.
        const std::vector<Rodape> r = rodapes(e);
        // 150 rows give 66 on the first counted page, 79 on the second, up to row 145, and the
        // remaining 5 on the last: two breaks and the end make three footers.
        QCOMPARE(r.size(), size_t(3));
        // The printed number grows with the counted breaks, so it stays 1 although the first
        // counted page may cover more than one sheet. The checks after it compare sheets of paper
        // instead.
        QCOMPARE(r[0].paginaImpressa, 1);
        QCOMPARE(r[1].paginaImpressa, 2);
        QCOMPARE(paginaDo[u"66"_s], r[0].pagina);
        QCOMPARE(paginaDo[u"67"_s], r[0].pagina + 1);
        QCOMPARE(paginaDo[u"145"_s], r[1].pagina);
        QCOMPARE(paginaDo[u"146"_s], r[1].pagina + 1);
        QCOMPARE(r[2].pagina, r[1].pagina + 1);
    }

    // A row whose test cell is empty prints nothing but is counted.
    void itemSemChave()
    {
        auto f = fonte(TelaNfe::Terceiro);
        // 67 rows is the smallest count that reaches the break. If the emptied row 3 were not
        // counted, 66 rows would be left and the print would have one footer instead of two.
        encher(f->pedido, 25, 67, [](int r, int c) { return c == 0 ? QString::number(r) : u"x"_s; });
        // Column 1 is the tested cell in this view. The row number in column 0 stays filled, so
        // the search for a 3 at position 0 would find the row if it were printed.
        f->pedido.definirTexto(3, 1, QString());
        const EscritorGravador e = imprimir(*f);
        QCOMPARE(rodapes(e).size(), size_t(2));
        for (const LinhaImpressa &l : linhasImpressas(e))
            QVERIFY(!(l.colunas.count(0) && l.colunas.at(0) == u"3"_s));
    }
};

// The data come from the source built in memory, so no database is set up. The class with Q_OBJECT
// is defined in this .cpp, which is why the moc result is included at the end, after the class.
ARV_TEST_MAIN_SEM_BANCO(tst_FichaFiscal)
#include "tst_ficha_fiscal.moc"
