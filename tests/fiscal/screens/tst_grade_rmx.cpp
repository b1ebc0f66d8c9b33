/*
 * Loads the items of a protocol into a grid and checks the headings, row order, cell texts, empty
 * result and reload. The rows are written to the database once, before the first test, and the
 * tests only read them. Each test builds its own window and grid, calls the layout or the load on
 * it and reads the grid back. The scripted messages are shared by the tests, so they are cleared
 * before each one. The cell checks address rows by position and so depend on the item order that
 * ordemDosItens checks.
 */
#include "fiscal/screens/item_grids/grade_rmx.h"

#include "core/db/conexao.h"
#include "core/ui/grade.h"

#include "tela_teste.h"
#include "teste_main.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using ui::Grade;
using C = ColunaRmx;

namespace {

void executar(const QString &sql, const db::Parametros &valores = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    c.executar(sql, valores);
}

// Returns a reference to shared state, not a copy: what one test leaves here the next would see.
teste::MensagensRoteirizadas &mensagens()
{
    return teste::Servicos::atual().mensagens;
}

// The SQL in montarProtocolo repeats these three keys as literals, so a change here must be made
// there too.
constexpr int kProtocolo = 72100; // four items: 3, 1, 2 and 2, linked to two NF-e
constexpr int kOutro = 72101;     // one item
// Its rows are deleted and none are inserted, so it stays without items even if an earlier run
// left some.
constexpr int kVazio = 72199;

// The protocol's items, written out of item order:
//  3/1 the unit of service order 72301 (serial, control, client serial, CCSP),
//      second order 72399, NF-e 123 of 5 March 2020 worth 1.234,50, status 9721;
//  1/- an order that does not exist, no sub-item, NF-e date or value, a status
//      with no text;
//  2/2 and 2/1 the unit of order 72302.
void montarProtocolo()
{
    // IGNORE skips the insert when it would repeat a unique key, so a status 9721 already in the
    // table keeps its own text.
    executar(u"INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (9721, 'ITEM EXPEDIDO', 'E')"_s);
    // Status 99998 and, below, order 99999 must not exist: item 1 points at both to show what a
    // failed lookup leaves in the cells.
    executar(u"DELETE FROM ztr_status WHERE SPS = 99998"_s);
    executar(u"REPLACE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO) VALUES (7202, 'P-7202', 'IMPRESSORA')"_s);
    executar(u"DELETE FROM OS WHERE NR_OS = 99999"_s);
    // Order 72301 carries product 7299 while its item carries 7202, so a CODPROD cell reading 7202
    // can only come from the item.
    executar(u"REPLACE INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP) VALUES "
             "(72301, 7299, 'CI-1', 'SP-1', 'SC-1', 17), (72302, 7202, 'CI-2', 'SP-2', 'SC-2', 18), "
             "(72399, 7202, 'CI-UTIL', 'SP-U', 'SC-U', 19)"_s);
    // The insert that follows is a plain one, so rows left by an earlier run have to go first or
    // the item counts would grow.
    executar(u"DELETE FROM DEREC_RMX_RELDADOS WHERE RMX IN (72100, 72101, 72199)"_s);
    executar(u"INSERT INTO DEREC_RMX_RELDADOS (RMX, ITEM, SUBITEM, CODPROD, PN_CLIENTE, QTDE, NR_NFE, DT_NFE, vNFE, "
             "IDpRNF, OS_ADECLI, OS_UTIL, SIT_ITEM, SPS) VALUES "
             "(72100, 3, 1, 7202, 'PN-X', 1, 123, '2020-03-05', 1234.5, 5, 72301, 72399, 'OK', 9721), "
             "(72100, 1, NULL, 7202, 'PN-Y', 1, 124, NULL, NULL, 6, 99999, NULL, 'DEV', 99998), "
             "(72100, 2, 2, 7202, 'PN-Z', 1, 125, '2020-12-31', 0, 7, 72302, NULL, 'OK', 9721), "
             "(72100, 2, 1, 7202, 'PN-W', 1, 125, '2020-12-31', 1000000, 8, 72302, NULL, 'OK', 9721), "
             "(72101, 1, 1, 7202, 'PN-O', 1, 126, '2021-01-02', 10, 9, NULL, NULL, 'OK', NULL)"_s);
    // Two fiscal documents on the protocol: neither repeats an item.
    executar(u"REPLACE INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (72100, 72901, 'E'), "
             "(72100, 72902, 'E')"_s);
    // If the load multiplied items by document, protocol 72100 would give 8 rows instead of the 4
    // that ordemDosItens expects.
    executar(u"REPLACE INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, SIT_REG) VALUES (72901, 1, 1, 'E'), "
             "(72902, 1, 2, 'E')"_s);
}

// The window is the grid's parent and deletes it. It must be declared before the grid, whose
// initialiser takes its address.
struct GradeTeste {
    QWidget janela;
    Grade *grade = new Grade(&janela);
};

// Heading, width and alignment number of the 19 columns, in column order, in the form cabecalhos()
// builds: SubItem is 1000 wide with alignment 4. The last part is the numeric value of
// Grade::Alinhamento, so renumbering that enum changes these texts.
const QStringList kCabecalhos = {
    u"ITEM|600"_s,           u"SubItem|1000|4"_s,    u"CODIGO|900|1"_s,    u"NOME DO PRODUTO|3500|1"_s,
    u"PN CLIENTE|1400|1"_s,  u"CODPROD|900|4"_s,     u"IDpRNF|1000|1"_s,   u"OSADECLI|1200|1"_s,
    u"SERIE|1500|1"_s,       u"CTRLI|800|4"_s,       u"SERIAL CLIENTE|2500|4"_s, u"OSUTIL|1000|1"_s,
    u"CTRLI UTIL|1100|1"_s,  u"SIT ITEM|1500|1"_s,   u"NFE|1200|1"_s,      u"DT.NFE|1200|1"_s,
    u"VL.NFE|1500|1"_s,      u"CCSP|900|1"_s,        u"SPS|10000|1"_s,
};

// Column 0 keeps the alignment it had: shown without it.
QStringList cabecalhos(const Grade &g)
{
    QStringList r;
    for (int c = 0; c < g.colunas(); ++c) {
        QString t = g.texto(0, c) + u'|' + QString::number(g.larguraColuna(c));
        if (c > 0)
            t += u'|' + QString::number(static_cast<int>(g.alinhamentoColuna(c)));
        r << t;
    }
    return r;
}

} // namespace

class tst_GradeRmx : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { montarProtocolo(); }
    // Runs before each test, so that the check for no messages in ordemDosItens does not see one
    // raised by protocoloVazio.
    void init() { mensagens().limpar(); }

    void montagem()
    {
        GradeTeste t;
        // Starts from a state the layout has to undo: 40 columns, three rows of text and a hidden
        // grid. Only the alignment of column 0 must survive.
        t.grade->definirColunas(40);
        t.grade->definirAlinhamentoColuna(0, Grade::Alinhamento::DireitaBase);
        t.grade->adicionarLinhas(std::vector<QStringList>(3, QStringList{u"x"_s}));
        t.grade->setVisible(false);
        MONTAR_GRID_RMX(*t.grade);
        QCOMPARE(cabecalhos(*t.grade), kCabecalhos);
        QCOMPARE(t.grade->alinhamentoColuna(0), Grade::Alinhamento::DireitaBase);
        QCOMPARE(t.grade->linhas(), 1);
        // The window is never shown here, so isVisible() would be false whatever the layout did;
        // isHidden() tells only whether the grid itself was hidden.
        QVERIFY(!t.grade->isHidden());
    }

    // Filled, the grid rests on the last item and the last column, shown or
    // shown afterwards, without scrolling sideways away from the first columns.
    void ordemDosItens_data()
    {
        QTest::addColumn<bool>("mostrada");
        QTest::newRow("shown") << true;
        QTest::newRow("shown afterwards") << false;
    }

    void ordemDosItens()
    {
        QFETCH(bool, mostrada);
        GradeTeste t;
        t.grade->resize(600, 200);
        if (mostrada) {
            t.janela.show();
            QVERIFY(QTest::qWaitForWindowExposed(&t.janela));
        }
        QCOMPARE(CARREGAR_GRID_RMX(*t.grade, kProtocolo), 4);
        if (!mostrada) {
            t.janela.show();
            QVERIFY(QTest::qWaitForWindowExposed(&t.janela));
        }
        // Lets events still queued by the showing and the load run before the position is read.
        QCoreApplication::processEvents();
        // Row 0 holds the headings, so item 4 of 4 is row 4; columns count from 0, so the last of
        // 19 is 18.
        QCOMPARE(t.grade->linhaAtual(), 4);
        QCOMPARE(t.grade->colunaAtual(), 18);
        QCOMPARE(t.grade->horizontalScrollBar()->value(), 0);
        arv::teste::retratar(t.janela, u"grade_rmx_%1"_s.arg(mostrada));
        QCOMPARE(t.grade->linhas(), 5);
        QStringList ordem;
        for (int linha = 1; linha < t.grade->linhas(); ++linha)
            ordem << t.grade->texto(linha, C::ITEM) + u'/' + t.grade->texto(linha, C::SubItem);
        // The rows were inserted as 3/1, 1/-, 2/2, 2/1, so neither the order of items nor that of
        // sub-items can come from insertion. The null sub-item leaves nothing after the slash.
        QCOMPARE(ordem, (QStringList{u"1/"_s, u"2/1"_s, u"2/2"_s, u"3/1"_s}));
        QVERIFY(mensagens().vistas().empty());
    }

    // Rows follow the sorted order: 1 is item 1 without a sub-item, 2 is item 2/1, 3 is item 2/2
    // and 4 is item 3/1.
    void celulas_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("texto");
        QTest::newRow("product code") << 4 << int(C::CODIGO) << "P-7202";
        QTest::newRow("product name") << 4 << int(C::NOME_DO_PRODUTO) << "IMPRESSORA";
        QTest::newRow("part number") << 4 << int(C::PN_CLIENTE) << "PN-X";
        QTest::newRow("the item's product key, not the order's") << 4 << int(C::CODPROD) << "7202";
        QTest::newRow("invoice item") << 4 << int(C::IDpRNF) << "5";
        QTest::newRow("client's order") << 4 << int(C::OSADECLI) << "72301";
        QTest::newRow("piece serial") << 4 << int(C::SERIE) << "SP-1";
        QTest::newRow("internal control") << 4 << int(C::CTRLI) << "CI-1";
        QTest::newRow("client serial") << 4 << int(C::SERIAL_CLIENTE) << "SC-1";
        QTest::newRow("second order") << 4 << int(C::OSUTIL) << "72399";
        QTest::newRow("second order's control") << 4 << int(C::CTRLI_UTIL) << "CI-UTIL";
        QTest::newRow("situation") << 4 << int(C::SIT_ITEM) << "OK";
        QTest::newRow("NF-e") << 4 << int(C::NFE) << "123";
        QTest::newRow("NF-e date") << 4 << int(C::DT_NFE) << "05/03/2020";
        QTest::newRow("NF-e value") << 4 << int(C::VL_NFE) << "1.234,50";
        QTest::newRow("statistics code") << 4 << int(C::CCSP) << "17";
        QTest::newRow("status text") << 4 << int(C::SPS) << "ITEM EXPEDIDO";
        QTest::newRow("no sub-item") << 1 << int(C::SubItem) << "";
        QTest::newRow("no date") << 1 << int(C::DT_NFE) << "";
        QTest::newRow("no value") << 1 << int(C::VL_NFE) << "";
        // The four cells looked up through order 99999 are empty, but the item keeps its row and
        // still shows the order number it stores.
        QTest::newRow("missing order: serial") << 1 << int(C::SERIE) << "";
        QTest::newRow("missing order: control") << 1 << int(C::CTRLI) << "";
        QTest::newRow("missing order: client serial") << 1 << int(C::SERIAL_CLIENTE) << "";
        QTest::newRow("missing order: CCSP") << 1 << int(C::CCSP) << "";
        QTest::newRow("missing order: row still filled") << 1 << int(C::OSADECLI) << "99999";
        QTest::newRow("no second order") << 1 << int(C::CTRLI_UTIL) << "";
        QTest::newRow("status without text") << 1 << int(C::SPS) << "";
        // Zero is a value and shows as 0,00; only a null leaves the cell empty, as in row 1.
        QTest::newRow("zero value") << 3 << int(C::VL_NFE) << "0,00";
        QTest::newRow("a million") << 2 << int(C::VL_NFE) << "1.000.000,00";
        QTest::newRow("year end") << 2 << int(C::DT_NFE) << "31/12/2020";
    }

    void celulas()
    {
        QFETCH(int, linha);
        QFETCH(int, coluna);
        QFETCH(QString, texto);
        GradeTeste t;
        CARREGAR_GRID_RMX(*t.grade, kProtocolo);
        QCOMPARE(t.grade->texto(linha, coluna), texto);
    }

    void protocoloVazio()
    {
        GradeTeste t;
        QCOMPARE(CARREGAR_GRID_RMX(*t.grade, kVazio), 0);
        QCOMPARE(mensagens().textos(), QStringList{u"NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"_s});
        QCOMPARE(mensagens().vistas().front().botoes, ui::Mensagens::Botoes::Ok);
        // The headings are laid out even when nothing is found, so the caller still gets a
        // complete grid of 19 columns and no items.
        QCOMPARE(t.grade->linhas(), 1);
        QCOMPARE(t.grade->colunas(), 19);
        QCOMPARE(t.grade->texto(0, C::SPS), u"SPS"_s);
    }

    // Another protocol's rows and a wider layout before the call leave nothing behind.
    void substituiAnterior()
    {
        GradeTeste t;
        t.grade->definirColunas(60);
        CARREGAR_GRID_RMX(*t.grade, kProtocolo);
        // The same grid is loaded a second time: the four rows of the first protocol must go,
        // leaving the headings and one item.
        QCOMPARE(CARREGAR_GRID_RMX(*t.grade, kOutro), 1);
        QCOMPARE(t.grade->colunas(), 19);
        QCOMPARE(t.grade->linhas(), 2);
        QCOMPARE(t.grade->texto(1, C::PN_CLIENTE), u"PN-O"_s);
        QCOMPARE(t.grade->texto(1, C::DT_NFE), u"02/01/2021"_s);
    }
};

// A class with Q_OBJECT declared in a .cpp file needs its .moc included after the class, as done
// below.
ARV_TEST_MAIN(tst_GradeRmx)
#include "tst_grade_rmx.moc"
