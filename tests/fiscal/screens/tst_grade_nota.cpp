/*
 * Checks the columns that MONTAR_GRID_NOTA gives an item grid for a layout ("A", "AB", "ABCD" or
 * another text) and a kind such as "RMX-S". Each column is turned into one text of heading, width
 * and alignment, so a whole grid compares as a list of strings. Two kinds are compared with
 * written-out tables, and the others are tied to them by single columns, by the differences
 * between pairs of kinds and by the rule that a shorter layout begins a longer one. The last tests
 * start from grids that already hold columns, rows or alignments, to show what a new layout keeps
 * and what it removes.
 */
#include "fiscal/screens/item_grids/grade_nota.h"

#include "teste_main.h"

#include <QSet>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace arv;
using namespace arv::fiscal;
using ui::Grade;
using A = Grade::Alinhamento;
using namespace Qt::Literals::StringLiterals;

namespace {

// A heading as the user sees it: text, width in twips, and the alignment of the
// column's cells. An untouched column is preset to DireitaBase, which no layout
// uses, so "left as it was" shows as that.
constexpr A kIntocado = A::DireitaBase;

// The form is heading, width and alignment number: "cProd|3500|1". A dash stands for an alignment
// the layout did not write, as in "ITEM|600|-". A column that was never laid out gives "|-1|-".
QString coluna(const Grade &g, int c)
{
    return g.texto(0, c) + u'|' + QString::number(g.larguraColuna(c)) + u'|'
        + (g.alinhamentoColuna(c) == kIntocado ? QStringLiteral("-")
                                                 : QString::number(static_cast<int>(g.alinhamentoColuna(c))));
}

// A column's position in the list is its index in the grid; the tests rely on this when they take
// value(), mid() or a named index from it.
QStringList colunas(const Grade &g)
{
    QStringList r;
    for (int c = 0; c < g.colunas(); ++c)
        r << coluna(g, c);
    return r;
}

// A grid inside a window never shown (so laying it out shows no window), with
// 150 columns preset to the untouched alignment.
struct GradeTeste {
    // Declared before the grid, whose initializer needs its address. The window is also the grid's
    // parent and deletes it, so the plain pointer below is not freed here.
    QWidget janela;
    Grade *grade = new Grade(&janela);

    // 150 is more than the 139 columns of the widest layout, so a layout that sets the count has
    // to cut columns away, and one that leaves it alone still shows 150.
    GradeTeste()
    {
        grade->definirColunas(150);
        for (int c = 0; c < 150; ++c)
            grade->definirAlinhamentoColuna(c, kIntocado);
    }
};

// Builds a new grid on each call, so no alignment or column of an earlier layout can reach the
// result.
QStringList montada(const QString &layout, const QString &tipo)
{
    GradeTeste t;
    MONTAR_GRID_NOTA(*t.grade, layout, tipo);
    return colunas(*t.grade);
}

// The eleven listed kinds, then the empty kind and one that no layout knows, which both take the
// default columns. Tests that loop over the list prove their rule for the default too.
const QStringList kTipos = {u"RMX-S"_s,  u"SEL"_s,        u"RME-X"_s,      u"RME"_s,     u"ITEM"_s,
                            u"RELRMX"_s, u"RMX"_s,        u"RMX-S-ITEM"_s, u"RME-S-ITEM"_s, u"RELNOTA"_s,
                            u"ERM"_s,    QString(),        u"OUTRO"_s};

// "ABCD" with "RELNOTA", every column as the layout gives it.
const QStringList kRelnota = {
    u"ITEM|600|-"_s, u"ID|1000|4"_s, u"cProd|3500|1"_s, u"NOME DO PRODUTO|3500|1"_s, u"PN CLIENTE|1400|1"_s,
    u"QTDE|900|4"_s, u"UN|900|4"_s, u"QTDE_TRIB|1400|4"_s, u"uTRIB|900|4"_s, u"NCM|1800|4"_s,
    u"VL.UNITARIO|1800|4"_s, u"VL.TOTAL|1800|4"_s, u"VL.FRETE|1800|4"_s, u"VL.SEGURO|1800|4"_s,
    u"VL.DESC|1800|4"_s, u"VL.OUTROS|1800|4"_s, u"VL.IPI|1800|4"_s, u"VL.IST|1800|4"_s, u"VL.NF|1800|4"_s,
    u"VL.UNITRIB|1800|4"_s, u"INFO ADICIONAL|6000|4"_s, u"CODPROD|1000|4"_s, u"EXTIPI|800|4"_s,
    u"CEST|1000|4"_s, u"GENERO|1000|4"_s, u"Titem|700|4"_s, u"Origem|700|4"_s, u"indTot|700|4"_s,
    u"XPED|1200|4"_s, u"nItenPed|900|4"_s, u"cEan|1200|4"_s, u"indEscala|900|4"_s, u"CNPJFab|1200|4"_s,
    u"cBenef|1200|4"_s, u"Rastro|800|4"_s, u"CFOP|800|4"_s, u"NVE|1200|4"_s,
    u"OP_ICMS|800|4"_s, u"CST_ICMS|1000|4"_s, u"IDcstICMS|1200|4"_s, u"modBC_ICMS|1200|4"_s,
    u"pRedBC_ICMS|1200|4"_s, u"vBC_ICMS|1800|4"_s, u"pICMS|800|4"_s, u"vICMS|1800|4"_s, u"vBC_FCP|1800|4"_s,
    u"pFCP|800|4"_s, u"vFCP|1800|4"_s, u"OP_IST|800|4"_s, u"pMVAST|800|4"_s, u"modBC_IST|1800|4"_s,
    u"pRedBC_IST|1800|4"_s, u"vBC_IST|1800|4"_s, u"pIST|800|4"_s, u"vIST|1800|4"_s, u"UF_ST|800|4"_s,
    u"vBC_FCPST|1800|4"_s, u"pFCPST|800|4"_s, u"vFCPST|1800|4"_s, u"vBC_ISTRet|1800|4"_s,
    u"vISTRet|1800|4"_s, u"vBC_FCPSTRet|1800|4"_s, u"pFCPSTRet|1800|4"_s, u"vFCPSTRet|1800|4"_s,
    u"pRedBCICMSEfet|1800|4"_s, u"vBCICMSEfet|1800|4"_s, u"pICMSEfet|1800|4"_s, u"vICMSEfet|1800|4"_s,
    u"motDesonICMS|1800|4"_s, u"vDesonICMS|1800|4"_s, u"vICMSDif|1800|4"_s, u"pICMSDif|800|4"_s,
    u"vICMSOp|1800|4"_s, u"pBCOp|800|4"_s, u"vBC_UFDest|1800|4"_s, u"pICMSUFDest|1800|4"_s,
    u"vICMSUFDest|1800|4"_s, u"vBC_FCPUFDest|1800|4"_s, u"pFCPUFDest|1800|4"_s, u"vFCPUFDest|1800|4"_s,
    u"pICMSinter|1000|4"_s, u"pICMSinterPart|1200|4"_s, u"vICMSUFRem |1800|4"_s, u"pCredSN |800|4"_s,
    u"vCredicmsSN|1800|4"_s, u"pST|800|4"_s, u"OP_IPI |800|4"_s, u"CST_IPI |800|4"_s, u"IDcstIPI|800|4"_s,
    u"vBC_IPI|1800|4"_s, u"pBC_IPI|800|4"_s, u"vIPI|1800|4"_s, u"clEnq|1800|4"_s, u"CNPJprod |1800|4"_s,
    u"cSELO|800|4"_s, u"qSELO|800|4"_s, u"cEnq|1800|4"_s, u"vUnid |1800|4"_s, u"qUnid |800|4"_s,
    u"vIPIdev|1800|4"_s, u"pIPIdev|1800|4"_s, u"CALC_IPI |1800|4"_s, u"Tipo_IPI |1800|4"_s,
    u"OP_PIS|800|4"_s, u"CST_PIS|800|4"_s, u"IDcstPIS|800|4"_s, u"vBC_PIS|1800|4"_s, u"pPIS|1800|4"_s,
    u"vPIS|1800|4"_s, u"qBCProd_PIS|1800|4"_s, u"vAliqProd_Pis|1800|4"_s, u"CALC_PIS|1800|4"_s,
    u"vBC_PisST|1800|4"_s, u"pPisST|1800|4"_s, u"vPisST|1800|4"_s, u"qBCProd_PisST|1800|4"_s,
    u"vAliqProd_PisST|1800|4"_s, u"OP_Cofins|900|4"_s, u"CST_Cofins|900|4"_s, u"IDcstCofins|900|4"_s,
    u"vBC_Cofins|1800|4"_s, u"pCofins|1800|4"_s, u"vCofins|1800|4"_s, u"qBCProd_Cofins|1900|4"_s,
    u"vAliqProd_Cofins|1900|4"_s, u"CALC_Cofins|1800|4"_s, u"vBC_CofinsST|1900|4"_s, u"pCofinsST|1800|4"_s,
    u"vCofinsST|1800|4"_s, u"qBCProd_CofinsST|1900|4"_s, u"vAliqProd_CofinsST|1900|4"_s,
    u"vAbtTrib|1800|4"_s, u"vTrib|1800|4"_s, u"OP_CTRL|2500|4"_s, u"vBC_IImport|2000|4"_s,
    u"vDespAdu|1800|4"_s, u"vIimport|1800|4"_s, u"vIOF|1800|4"_s, u"STATUS ARVENTIS|10000|4"_s,
};

// Columns 6 to 36 of "RMX-S": the control and the shipping columns.
const QStringList kRmxS = {
    u"CTRL|800|1"_s, u"NR CTRL|1200|1"_s, u"SERIE|1500|1"_s, u"CTRLI|800|4"_s, u"SERIAL CLIENTE|2500|4"_s,
    u"QTD VOL|1000|1"_s, u"SETOR|1000|1"_s, u"SIT ITEM|1500|1"_s, u"CODPROD|1200|1"_s,
    u"TIPO RAZAO|1500|1"_s, u"RAZAO SOCIAL|5000|1"_s, u"CCSP|900|1"_s, u"RMR|900|1"_s, u"NCM|1000|1"_s,
    u"Orig|600|1"_s, u"IDpRNF|1000|1"_s, u"ETIQUETA|1000|1"_s, u"DATA NFE|1500|1"_s, u"VALOR NFE|1500|1"_s,
    u"ORDEM COMPRA|2000|1"_s, u"NR_OCC|1500|1"_s, u"LSTR|1000|1"_s, u"STATUS DEVOLUÇÃO|2500|1"_s,
    u"Stdev|900|1"_s, u"RSTR|900|1"_s, u"PN DIVERGE|2500|1"_s, u"VEN|1500|1"_s, u"NR LACRE|1500|1"_s,
    u"DOCUMENTO|4000|1"_s, u"ETQ PROD|1200|1"_s, u"STATUS|10000|1"_s,
};

// Gives the indexes of the columns that differ, in ascending order. A column present in only one
// of the lists counts as different, so grids of unequal width can't pass as equal: lengths 19 and
// 37 would report at least 19 to 36.
QList<int> diferencas(const QStringList &a, const QStringList &b)
{
    QList<int> r;
    for (int c = 0; c < std::max(a.size(), b.size()); ++c)
        if (c >= a.size() || c >= b.size() || a[c] != b[c])
            r << c;
    return r;
}

} // namespace

// Keeps no state between tests: each one builds the grids it needs, which makes their order
// irrelevant.
class tst_GradeNota : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The list comparison covers the number of columns as well as the text, width and alignment of
    // each.
    void relnotaCompleta() { QCOMPARE(montada(u"ABCD"_s, u"RELNOTA"_s), kRelnota); }

    // Layout "AB" ends at column 36, so from column 6 on there must be exactly 31 entries. The
    // first six columns are left to other tests.
    void controleEEnvio() { QCOMPARE(montada(u"AB"_s, u"RMX-S"_s).mid(6), kRmxS); }

    // "A" has 19 columns, "AB" 37 and "ABCD" 139, whatever the kind. Another layout text does not
    // set the count, so the 150 columns of the test grid remain; lower case and an empty text
    // count as another.
    void contagem_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("colunas");
        QTest::newRow("ABCD RELNOTA") << "ABCD" << "RELNOTA" << 139;
        QTest::newRow("AB RMX") << "AB" << "RMX" << 37;
        QTest::newRow("A RMX") << "A" << "RMX" << 19;
        QTest::newRow("A RMX-S") << "A" << "RMX-S" << 19;
        QTest::newRow("ABCD default") << "ABCD" << "" << 139;
        QTest::newRow("AB RME") << "AB" << "RME" << 37;
        QTest::newRow("other layout keeps the count") << "X" << "RELNOTA" << 150;
        QTest::newRow("lower-case layout is another") << "abcd" << "RELNOTA" << 150;
        QTest::newRow("empty layout is another") << "" << "RMX" << 150;
    }

    void contagem()
    {
        QFETCH(QString, layout);
        QFETCH(QString, tipo);
        QFETCH(int, colunas);
        GradeTeste t;
        // Three rows are put in first, so that the single row left afterwards shows that the data
        // was removed and the heading row kept.
        t.grade->adicionarLinhas(std::vector<QStringList>(3, QStringList{u"x"_s}));
        MONTAR_GRID_NOTA(*t.grade, layout, tipo);
        QCOMPARE(t.grade->colunas(), colunas);
        QCOMPARE(t.grade->linhas(), 1);
        QCOMPARE(t.grade->linhaAtual(), 0);
    }

    // Single columns at the places where the kinds part from one another, so a wrong branch for a
    // kind shows at the exact column.
    void pontos_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("esperada");
        QTest::newRow("AB RMX code") << "AB" << "RMX" << 2 << "CODIGO|900|1";
        QTest::newRow("AB RMX cEanTrib") << "AB" << "RMX" << 21 << "cEanTrib|1000|4";
        QTest::newRow("AB RMX last") << "AB" << "RMX" << 36 << "NVE|1200|4";
        QTest::newRow("RME control 11") << "AB" << "RME" << 11 << "QTD VOL|1000|1";
        QTest::newRow("RME control 14") << "AB" << "RME" << 14 << "NFE|1500|1";
        QTest::newRow("RME control 18") << "AB" << "RME" << 18 << "SPS|10000|1";
        QTest::newRow("RME product detail") << "AB" << "RME" << 19 << "VL.UNITRIB|1800|4";
        QTest::newRow("RME head 1") << "AB" << "RME" << 1 << "CODPROD|1000|4";
        // The dash says that this kind writes heading and width for column 0 but leaves its
        // alignment as it was.
        QTest::newRow("RME-X head 0") << "AB" << "RME-X" << 0 << "SEL|600|-";
        QTest::newRow("RME-X 11") << "AB" << "RME-X" << 11 << "RMR|1000|1";
        QTest::newRow("RME-X 14") << "AB" << "RME-X" << 14 << "CODPROD|1200|1";
        QTest::newRow("RME-X 18") << "AB" << "RME-X" << 18 << "SPS|10000|1";
        QTest::newRow("RME-X 21") << "AB" << "RME-X" << 21 << "cEanTrib|1000|4";
        QTest::newRow("RME-S-ITEM 1") << "AB" << "RME-S-ITEM" << 1 << "NFE|1000|4";
        QTest::newRow("RME-S-ITEM 11") << "AB" << "RME-S-ITEM" << 11 << "RMR|1000|1";
        QTest::newRow("RME-S-ITEM 18") << "AB" << "RME-S-ITEM" << 18 << "SPS|10000|1";
        // Column 34 is where this kind has PRINT, while "RMX-S" has DOCUMENTO in the same place.
        QTest::newRow("RELRMX 34") << "AB" << "RELRMX" << 34 << "PRINT|800|1";
        QTest::newRow("RELRMX 18") << "AB" << "RELRMX" << 18 << "RMR|900|1";
        QTest::newRow("RMX-S-ITEM 34") << "AB" << "RMX-S-ITEM" << 34 << "PRINT|800|1";
        QTest::newRow("SEL head") << "A" << "SEL" << 0 << "SEL|600|-";
        QTest::newRow("SEL id") << "A" << "SEL" << 1 << "ID|1000|4";
        QTest::newRow("SEL values") << "A" << "SEL" << 6 << "UN|900|4";
        QTest::newRow("ERM head") << "AB" << "ERM" << 0 << "NR ERM|1000|-";
        QTest::newRow("ERM 1") << "AB" << "ERM" << 1 << "CODPROD|1000|4";
        QTest::newRow("ERM 21") << "AB" << "ERM" << 21 << "cEanTrib|1000|4";
        // An empty kind is valid and gives the default columns; unlike most listed kinds, the
        // default also sets the alignment of column 0.
        QTest::newRow("empty kind head") << "AB" << "" << 0 << "NR CTRLS|1000|4";
        QTest::newRow("empty kind 1") << "AB" << "" << 1 << "CODPROD|1000|4";
        QTest::newRow("empty kind 2") << "AB" << "" << 2 << "CODIGO|900|1";
        QTest::newRow("empty kind values") << "AB" << "" << 6 << "UN|900|4";
        QTest::newRow("empty kind 21") << "AB" << "" << 21 << "cEanTrib|1000|4";
        QTest::newRow("unlisted kind") << "AB" << "NOTA" << 0 << "NR CTRLS|1000|4";
        // Kinds are matched with their exact case: "RELNOTA" would give ITEM in column 0, but
        // "relnota" falls to the default.
        QTest::newRow("lower-case kind") << "AB" << "relnota" << 0 << "NR CTRLS|1000|4";
        QTest::newRow("lower-case kind 21") << "AB" << "relnota" << 21 << "cEanTrib|1000|4";
        // The kind is not trimmed. Column 19 would be "NCM|1000|1" for "RMX-S", but with the blank
        // it is the default's VL.UNITRIB.
        QTest::newRow("kind with a trailing blank") << "AB" << "RMX-S " << 19 << "VL.UNITRIB|1800|4";
        QTest::newRow("other layout head") << "X" << "RELNOTA" << 2 << "cProd|3500|1";
        QTest::newRow("other layout common") << "X" << "RELNOTA" << 5 << "QTDE|900|4";
        // Only columns 0 to 5 are written for an unknown layout; column 6 has no heading, no width
        // of its own and the preset alignment.
        QTest::newRow("other layout writes nothing after 5") << "X" << "RELNOTA" << 6 << "|-1|-";
    }

    void pontos()
    {
        QFETCH(QString, layout);
        QFETCH(QString, tipo);
        QFETCH(int, coluna);
        QFETCH(QString, esperada);
        // value() gives an empty text for an index beyond the list, so a grid that is too narrow
        // fails the comparison instead of stopping the program.
        QCOMPARE(montada(layout, tipo).value(coluna), esperada);
    }

    // Describes kinds by how they differ from one another. An empty list means that the two give
    // the same grid in heading, width and alignment.
    void pares_data()
    {
        QTest::addColumn<QString>("primeiro");
        QTest::addColumn<QString>("segundo");
        QTest::addColumn<QList<int>>("diferentes");
        QTest::newRow("ITEM and RMX are one grid") << "ITEM" << "RMX" << QList<int>{};
        // Column 2 is CODIGO against cProd, and column 21 is cEanTrib against CODPROD; the other
        // 137 columns are the same.
        QTest::newRow("RMX against RELNOTA") << "RMX" << "RELNOTA" << QList<int>{2, 21};
        // Read with the next row: "RMX-S-ITEM" differs from "RELRMX" in column 1 alone, so it
        // shares column 0 and the PRINT of column 34 with it.
        QTest::newRow("RMX-S against RELRMX") << "RMX-S" << "RELRMX" << QList<int>{0, 1, 34};
        QTest::newRow("RMX-S-ITEM against RELRMX") << "RMX-S-ITEM" << "RELRMX" << QList<int>{1};
        QTest::newRow("ERM against the default") << "ERM" << "" << QList<int>{0};
        QTest::newRow("unlisted is the default") << "XYZ" << "" << QList<int>{};
        QTest::newRow("lower case is the default") << "rmx" << "" << QList<int>{};
        QTest::newRow("trailing blank is the default") << "RELNOTA " << "" << QList<int>{};
        QTest::newRow("SEL against ITEM") << "SEL" << "ITEM" << QList<int>{0};
    }

    void pares()
    {
        QFETCH(QString, primeiro);
        QFETCH(QString, segundo);
        QFETCH(QList<int>, diferentes);
        // Uses the widest layout, so a difference in the tax columns after 36 would also be
        // reported. A failure shows the column indexes, which tell where to look.
        QCOMPARE(diferencas(montada(u"ABCD"_s, primeiro), montada(u"ABCD"_s, segundo)), diferentes);
    }

    // Each layout is the beginning of the next, for every kind.
    void prefixos()
    {
        // The cuts at 19 and 37 are the widths of "A" and "AB". With an unknown layout only the
        // first six columns are compared, because the rest are not written.
        for (const QString &tipo : kTipos) {
            const QStringList completo = montada(u"ABCD"_s, tipo);
            QCOMPARE(completo.size(), 139);
            QCOMPARE(montada(u"A"_s, tipo), completo.mid(0, 19));
            QCOMPARE(montada(u"AB"_s, tipo), completo.mid(0, 37));
            QCOMPARE(montada(u"X"_s, tipo).mid(0, 6), completo.mid(0, 6));
        }
    }

    // No heading twice in one grid; the nine with a trailing blank keep it, and no other has one.
    void cabecalhos()
    {
        // In ascending order, as the loop below collects them. The positions are the same for all
        // kinds because they lie beyond column 36, where the kinds no longer differ.
        const QList<int> comBranco = {82, 83, 86, 87, 93, 97, 98, 101, 102};
        for (const QString &tipo : kTipos) {
            GradeTeste t;
            MONTAR_GRID_NOTA(*t.grade, u"ABCD"_s, tipo);
            QSet<QString> vistos;
            QList<int> terminadosEmBranco;
            for (int c = 0; c < t.grade->colunas(); ++c) {
                const QString h = t.grade->texto(0, c);
                // The comparison is exact, so a heading with a trailing blank would not count as a
                // repeat of the same word without it. On failure the message names the kind and
                // the heading.
                QVERIFY2(!vistos.contains(h), qPrintable(tipo + u": " + h));
                vistos.insert(h);
                if (h.endsWith(u' '))
                    terminadosEmBranco << c;
            }
            QCOMPARE(terminadosEmBranco, comBranco);
        }
    }

    // The data the layout is made of: every column at its own index, named indexes included.
    void indicesNomeados()
    {
        for (const QString &tipo : kTipos) {
            // Reads the layout's data without a grid. A column number that is skipped, repeated or
            // out of order would differ from its position in the vector.
            const std::vector<ColunaLayoutNota> cols = colunasGradeNota(u"ABCD"_s, tipo);
            for (size_t i = 0; i < cols.size(); ++i)
                QCOMPARE(cols[i].coluna, static_cast<int>(i));
        }
        const QStringList relnota = montada(u"ABCD"_s, u"RELNOTA"_s);
        // The bar closes the heading, so the match is on the whole name: "cEan|" can't be
        // satisfied by "cEanTrib|", nor "CODPROD|" by a longer one.
        QVERIFY(relnota[ColunaNota::cProd].startsWith(u"cProd|"));
        QVERIFY(relnota[ColunaNota::VL_TOTAL].startsWith(u"VL.TOTAL|"));
        QVERIFY(relnota[ColunaNota::CODPROD].startsWith(u"CODPROD|"));
        QVERIFY(relnota[ColunaNota::cEan].startsWith(u"cEan|"));
        QVERIFY(relnota[ColunaNota::pBC_IPI].startsWith(u"pBC_IPI|"));
        QVERIFY(relnota[ColunaNota::vICMSUFRem].startsWith(u"vICMSUFRem |"));
        QVERIFY(relnota[ColunaNota::STATUS_ARVENTIS].startsWith(u"STATUS ARVENTIS|"));
        QCOMPARE(relnota.size(), int(ColunaNota::TOTAL_ABCD));
        // The control and shipping indexes belong to columns that "RELNOTA" does not have, so they
        // are checked on a kind that does.
        const QStringList rmxS = montada(u"AB"_s, u"RMX-S"_s);
        QVERIFY(rmxS[ColunaNotaControle::RAZAO_SOCIAL].startsWith(u"RAZAO SOCIAL|"));
        QVERIFY(rmxS[ColunaNotaEnvio::DOCUMENTO].startsWith(u"DOCUMENTO|"));
        QVERIFY(rmxS[ColunaNotaEnvio::STATUS_DEVOLUCAO].startsWith(u"STATUS DEVOLUÇÃO|"));
    }

    // Column 0 of the kinds that give it no alignment keeps the one it had.
    void alinhamentoDaPrimeira()
    {
        // Uses one grid for all three calls on purpose: the alignment of column 0 depends on what
        // was laid out before.
        GradeTeste t;
        MONTAR_GRID_NOTA(*t.grade, u"ABCD"_s, u"RELNOTA"_s);
        QCOMPARE(t.grade->alinhamentoColuna(0), kIntocado);
        // "NR" is not a listed kind, so it takes the default, which centres column 0.
        MONTAR_GRID_NOTA(*t.grade, u"ABCD"_s, u"NR"_s);
        QCOMPARE(t.grade->alinhamentoColuna(0), A::CentroCentro);
        // The same kind as in the first call now leaves a centred column, because it does not
        // write this alignment and finds the one set by "NR".
        MONTAR_GRID_NOTA(*t.grade, u"A"_s, u"RELNOTA"_s);
        QCOMPARE(t.grade->alinhamentoColuna(0), A::CentroCentro);

        QWidget janela;
        // Created after its parent window and so destroyed before it; in the opposite order the
        // window would try to delete a grid that lives on the stack.
        Grade nova(&janela);
        MONTAR_GRID_NOTA(nova, u"AB"_s, u"RMX"_s);
        // A new grid's column has the grid's general alignment.
        QCOMPARE(nova.alinhamentoColuna(0), Grade::Alinhamento::Geral);
    }

    // Another layout lays out 0 to 5 on at least six columns and leaves the rest blank.
    void outroLayout_data()
    {
        // The count afterwards is the larger of the old one and six: 10 stays 10, while 3 and 0
        // become 6.
        QTest::addColumn<int>("antes");
        QTest::addColumn<int>("depois");
        QTest::newRow("wider grid keeps its count") << 10 << 10;
        QTest::newRow("narrow grid widened to six") << 3 << 6;
        QTest::newRow("empty grid") << 0 << 6;
    }

    void outroLayout()
    {
        QFETCH(int, antes);
        QFETCH(int, depois);
        QWidget janela;
        Grade g(&janela);
        g.definirColunas(antes);
        // Old headings are written first, so that blank ones after the call show that they were
        // cleared. With 10 columns this concerns 6 to 9; in the other two rows no column is left
        // after 5 and the last loop checks nothing.
        for (int c = 0; c < antes; ++c)
            g.definirTexto(0, c, u"OLD"_s);
        g.adicionarLinhas(std::vector<QStringList>(2, QStringList{u"x"_s, u"y"_s}));
        MONTAR_GRID_NOTA(g, u"Z"_s, u"RMX"_s);
        QCOMPARE(g.colunas(), depois);
        QCOMPARE(g.linhas(), 1);
        QCOMPARE(g.texto(0, 0), u"ITEM"_s);
        QCOMPARE(g.texto(0, 5), u"QTDE"_s);
        for (int c = 6; c < g.colunas(); ++c)
            QCOMPARE(g.texto(0, c), QString());
    }

    // A hidden grid with rows and more columns shows afterwards the heading row of
    // the new layout alone; a second call gives the same grid.
    void refeita()
    {
        GradeTeste t;
        t.grade->adicionarLinhas(std::vector<QStringList>(5, QStringList(150, u"v"_s)));
        // The layout has to show a grid that was hidden, not only fill it.
        t.grade->setVisible(false);
        MONTAR_GRID_NOTA(*t.grade, u"AB"_s, u"RMX"_s);
        // isVisible() would be false here in any case, since the parent window is never shown;
        // isHidden() tells whether the grid itself is still marked as hidden.
        QVERIFY(!t.grade->isHidden());
        QCOMPARE(t.grade->linhas(), 1);
        QCOMPARE(t.grade->colunas(), 37);
        // Kept from the first call: the second one starts from 37 columns instead of 150 and must
        // still end with the same list.
        const QStringList primeira = colunas(*t.grade);
        MONTAR_GRID_NOTA(*t.grade, u"AB"_s, u"RMX"_s);
        QCOMPARE(colunas(*t.grade), primeira);
        QCOMPARE(t.grade->linhas(), 1);
    }
};

// The layouts are plain data in the program, so this main is the one that runs without a database.
ARV_TEST_MAIN_SEM_BANCO(tst_GradeNota)
#include "tst_grade_nota.moc"
