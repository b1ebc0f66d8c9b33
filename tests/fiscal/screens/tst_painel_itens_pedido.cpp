#include "fiscal/screens/view_grids/grade_coleta.h"
#include "fiscal/screens/view_grids/painel_itens_pedido.h"

#include "core/db/conexao.h"
#include "core/db/sessao.h"
#include "core/ui/grade.h"

#include "servicos_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using teste::Servicos;
using C = ColunaPedido;

namespace {

void executar(const QString &sql, const db::Parametros &valores = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    c.executar(sql, valores);
}

constexpr int kDocumento = 77101; // items written 3, 2, 1; item 1 under two part numbers
constexpr int kOutro = 77102;     // one item
constexpr int kVazio = 77109;     // no items

void montarArquivo()
{
    // The type's code and the table's own Titem differ, so a cell shows which one it read.
    executar(u"REPLACE INTO fiscalztr_sped_tipoitem (IdTITEN, TITEN, Titem, TIPO_ITEM) "
             "VALUES (771, '04', 'PA-04', 'PRODUTO ACABADO')"_s);
    executar(u"REPLACE INTO fiscalztr_cst_icms (IDcstICMS, CST_ICMS, NOME_CSTICMS, TICMS) "
             "VALUES (771, '00', 'TRIBUTADA INTEGRALMENTE', 'ICMS')"_s);
    executar(u"REPLACE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, CEST, GENERO, EXTIPI, orig, IdTITEN) VALUES "
             "(7711, 'P-7711', 'PLACA COM DUAS PNS', '1111111', '84', '001', '2', 771), "
             "(7712, 'P-7712', 'PARAFUSO', NULL, NULL, NULL, '0', NULL)"_s);
    executar(u"DELETE FROM SIS_PRODUTO_PNCLIENTE WHERE CODPROD IN (7711, 7712)"_s);
    executar(u"INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD, SIT_REG) VALUES ('PN-A', 7711, 'E'), "
             "('PN-B', 7711, 'E'), ('PN-VELHA', 7711, 'X')"_s);
    executar(u"DELETE FROM fiscal_arqlf_relnota WHERE NR_FISCAL IN (77101, 77102, 77109)"_s);
    executar(u"INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, IDpRNF, ITEM, CODPROD, NCM, uCOM, qCom, uTRIB, qTrib, "
             "vUnCom, vUnTrib, vProd, vFRETE, vSeguro, vDESC, vOUTROS, infAdProd, IDcstICMS) VALUES "
             "(77101, 77113, 3, NULL, NULL, 'UN', NULL, 'UN', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
             "NULL), "
             "(77101, 77112, 2, 7712, '73181500', 'UN', 3.5, 'KG', 0.35, 2.5, 25, 8.75, 0.5, NULL, NULL, NULL, NULL, "
             "9999), "
             "(77101, 77111, 1, 7711, '85340000', 'PC', 2, 'PC', 2, 1234.5, 1234.5, 2469, 10, 1, 2, 3, 'MONTADA', 771), "
             "(77102, 77121, 1, 7712, NULL, 'UN', 1, 'UN', 1, 1, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL)"_s);
}

// A view's guard as a test sees it: the procedures the panel runs, in order.
struct Guarda {
    QStringList chamados;
    PainelItensPedido::Guarda funcao()
    {
        return [this](QStringView p, const std::function<void()> &corpo) {
            chamados << p.toString();
            corpo();
        };
    }
};

AberturaAnexo aberturaDaVista()
{
    return AberturaAnexo{u"DETALHE NFe PROPRIO-ENTRADA"_s, std::nullopt, kDocumento, 57, 879, std::nullopt};
}

} // namespace

class tst_PainelItensPedido : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

private Q_SLOTS:
    void initTestCase() { montarArquivo(); }
    void cleanup() { Servicos::atual().limpar(); }

    void layout()
    {
        GradePedido g;
        g.AJUSTAR_GRIDPEDIDO();
        QCOMPARE(g.colunas(), 25);
        QCOMPARE(g.linhas(), 1);
        QCOMPARE(g.texto(0, C::ITEM), u"ITEM"_s);
        QCOMPARE(g.texto(0, C::PN_CLIENTE), u"PN CLIENTE"_s);
        QCOMPARE(g.texto(0, C::VL_UNITARIO), u"VL.UNITARIO"_s);
        QCOMPARE(g.texto(0, C::IDpRNF), u"IDpRNF"_s);
        QCOMPARE(g.larguraColuna(C::NOME_DO_PRODUTO), 3500);
        QCOMPARE(g.larguraColuna(C::INFO_ADICIONAL), 6000);
        QCOMPARE(g.alinhamentoColuna(C::CODIGO), ui::Grade::Alinhamento::EsquerdaCentro);
        QCOMPARE(g.alinhamentoColuna(C::QTDE), ui::Grade::Alinhamento::CentroCentro);
    }

    // The area beyond the last row and column is light pink; the cells keep the
    // grid's own colours.
    void areaVazia_data()
    {
        QTest::addColumn<int>("documento");
        QTest::addColumn<bool>("largo");     // the panel wider than the grid's columns
        QTest::addColumn<QString>("onde");   // "celula": the first cell; "abaixo", "direita": the viewport's edge
        QTest::addColumn<bool>("rosa");
        QTest::newRow("no rows: under the headings") << kVazio << false << u"celula"_s << true;
        QTest::newRow("a row: inside its cell") << kOutro << false << u"celula"_s << false;
        QTest::newRow("a row: below it") << kOutro << false << u"abaixo"_s << true;
        QTest::newRow("wide columns: no room beyond") << kOutro << false << u"direita"_s << false;
        QTest::newRow("wide panel: beyond the last column") << kOutro << true << u"direita"_s << true;
    }
    void areaVazia()
    {
        QFETCH(int, documento);
        QFETCH(bool, largo);
        QFETCH(QString, onde);
        QFETCH(bool, rosa);
        Guarda guarda;
        PainelItensPedido p(sessao_, guarda.funcao(), aberturaDaVista);
        GradePedido &g = *p.GRIDPEDIDO;
        p.CARREGAR_GRIDPEDIDO(documento);
        p.resize(largo ? 3200 : 600, 400);
        p.show();
        const QImage imagem = g.viewport()->grab().toImage();
        const QPoint ponto = onde == u"celula" ? QPoint(5, 5)
                           : onde == u"abaixo" ? QPoint(5, imagem.height() - 3)
                                               : QPoint(imagem.width() - 3, 5);
        QCOMPARE(imagem.pixelColor(ponto) == QColor::fromRgba(GradePedido::COR_AREA_VAZIA), rosa);
    }

    // Rows in item order, an item once per live part number; the labels count the
    // item once and add its quantity once.
    void itensETotais()
    {
        Guarda guarda;
        PainelItensPedido p(sessao_, guarda.funcao(), aberturaDaVista);
        p.LBLITEM->setText(u"velho"_s);
        p.CARREGAR_GRIDPEDIDO(kDocumento);
        QCOMPARE(guarda.chamados, (QStringList{u"CARREGAR_GRIDPEDIDO"_s, u"AJUSTAR_GRIDPEDIDO"_s}));
        const ui::Grade &g = *p.GRIDPEDIDO;
        QCOMPARE(g.linhas(), 5);
        QCOMPARE(g.texto(1, C::ITEM), u"1"_s);
        QCOMPARE(g.texto(1, C::PN_CLIENTE), u"PN-A"_s);
        QCOMPARE(g.texto(2, C::ITEM), u"1"_s);
        QCOMPARE(g.texto(2, C::PN_CLIENTE), u"PN-B"_s);
        QCOMPARE(g.texto(3, C::ITEM), u"2"_s);
        QCOMPARE(g.texto(4, C::ITEM), u"3"_s);
        QCOMPARE(p.LBLITEM->text(), u"3"_s);
        QCOMPARE(p.LBLQTDEITEM->text(), u"5,5"_s);

        QCOMPARE(g.textosLinha(1),
                 (QStringList{u"1"_s, u"P-7711"_s, u"PLACA COM DUAS PNS"_s, u"PN-A"_s, u"2"_s, u"PC"_s, u"2"_s,
                              u"PC"_s, u"85340000"_s, u"1.234,5000"_s, u"1.234,5000"_s, u"2.469,00"_s, u"MONTADA"_s,
                              u"7711"_s, u"10,00"_s, u"1,00"_s, u"2,00"_s, u"3,00"_s, u"001"_s, u"1111111"_s,
                              u"84"_s, u"04"_s, u"2"_s, u"00"_s, u"77111"_s}));
        // Quantities as the number they hold; no situation in the table: empty.
        QCOMPARE(g.texto(3, C::QTDE), u"3,5"_s);
        QCOMPARE(g.texto(3, C::QTDE_TRIB), u"0,35"_s);
        QCOMPARE(g.texto(3, C::VL_UNITARIO), u"2,5000"_s);
        QCOMPARE(g.texto(3, C::VL_FRETE), u"0,50"_s);
        QCOMPARE(g.texto(3, C::VL_SEGURO), QString());
        QCOMPARE(g.texto(3, C::CST), QString());
        // No product: its cells and the null values stay empty, and the item counts.
        QCOMPARE(g.texto(4, C::CODIGO), QString());
        QCOMPARE(g.texto(4, C::QTDE), QString());
        QCOMPARE(g.texto(4, C::VL_UNITARIO), QString());
        QCOMPARE(g.texto(4, C::IDpRNF), u"77113"_s);

        // A second document replaces every row.
        p.CARREGAR_GRIDPEDIDO(kOutro);
        QCOMPARE(g.linhas(), 2);
        QCOMPARE(g.texto(1, C::IDpRNF), u"77121"_s);
        QCOMPARE(p.LBLITEM->text(), u"1"_s);
        QCOMPARE(p.LBLQTDEITEM->text(), u"1"_s);
    }

    // "Titem" shows the item type's code; the own entry view asks for the table's
    // own Titem instead.
    void tipoDoItem_data()
    {
        QTest::addColumn<bool>("proprio");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("type code") << false << u"04"_s;
        QTest::newRow("own entry view's Titem") << true << u"PA-04"_s;
    }
    void tipoDoItem()
    {
        QFETCH(bool, proprio);
        QFETCH(QString, esperado);
        Guarda guarda;
        PainelItensPedido p(sessao_, guarda.funcao(), aberturaDaVista, nullptr,
                            proprio ? TipoItemSped::Titem : TipoItemSped::TITEN);
        p.CARREGAR_GRIDPEDIDO(kDocumento);
        QCOMPARE(p.GRIDPEDIDO->texto(1, C::Titem), esperado);
        // A product without an item type leaves the cell empty either way.
        QCOMPARE(p.GRIDPEDIDO->texto(3, C::Titem), QString());
        GradePedido solta(nullptr, proprio ? TipoItemSped::Titem : TipoItemSped::TITEN);
        solta.carregar(kDocumento);
        QCOMPARE(solta.texto(1, C::Titem), esperado);
    }

    void semItensOuSemDocumento()
    {
        Guarda guarda;
        PainelItensPedido p(sessao_, guarda.funcao(), aberturaDaVista);
        p.CARREGAR_GRIDPEDIDO(kOutro);
        // No items: the headings alone, the labels as they were.
        p.CARREGAR_GRIDPEDIDO(kVazio);
        QCOMPARE(p.GRIDPEDIDO->linhas(), 1);
        QCOMPARE(p.GRIDPEDIDO->colunas(), 25);
        QCOMPARE(p.LBLITEM->text(), u"1"_s);
        // No document: nothing runs, nothing changes.
        guarda.chamados.clear();
        p.CARREGAR_GRIDPEDIDO(std::nullopt);
        QVERIFY(guarda.chamados.isEmpty());
        QCOMPARE(p.GRIDPEDIDO->linhas(), 1);
    }

    // The captions of the item area: the two counters over the grid and the one
    // band of the selected item, each with the hint of the item count where the
    // view asks for it.
    void legendas_data()
    {
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<bool>("noSelecionado"); // in FRAPRODUTOSEL, else on the totals line
        QTest::newRow("item count") << u"TOTAL DE ITEMS"_s << false;
        QTest::newRow("quantity total") << u"QTDE ITEMS"_s << false;
        QTest::newRow("selected item band") << u"ITEM SELECIONADO"_s << true;
    }
    void legendas()
    {
        QFETCH(QString, legenda);
        QFETCH(bool, noSelecionado);
        Guarda guarda;
        PainelItensPedido p(sessao_, guarda.funcao(), aberturaDaVista);
        QList<QLabel *> achadas;
        for (QLabel *l : p.findChildren<QLabel *>())
            if (l->text() == legenda)
                achadas << l;
        QCOMPARE(achadas.size(), 1);
        const QString dica = u"INFORMA O TOTAL DE ITEMS EXISTENTES NA COTAÇÃO"_s;
        // The captions carry the hint only where the view asks for it.
        QVERIFY(achadas.front()->toolTip().isEmpty());
        p.mostrarDicaTotais();
        QCOMPARE(achadas.front()->toolTip(), dica);
        QCOMPARE(p.FRAPRODUTOSEL->isAncestorOf(achadas.front()), noSelecionado);
        // The panel's one band stands for the headings of its three labels.
        QStringList captions;
        for (QLabel *l : p.FRAPRODUTOSEL->findChildren<QLabel *>())
            if (l->objectName().isEmpty())
                captions << l->text();
        QCOMPARE(captions, QStringList{u"ITEM SELECIONADO"_s});
        QCOMPARE(p.FRAPRODUTOSEL->title(), u"DETALHE DO ITEM SELECIONADO"_s);
    }

    // The frame of the item picked takes the place of the totals line, and gives
    // it back when the pick is dropped.
    void selecaoSobreOsTotais()
    {
        Guarda guarda;
        PainelItensPedido p(sessao_, guarda.funcao(), aberturaDaVista);
        p.resize(900, 500);
        p.show();
        p.CARREGAR_GRIDPEDIDO(kDocumento);
        QVERIFY(p.LBLITEM->isVisible());
        QVERIFY(p.LBLQTDEITEM->isVisible());
        teste::clicarLinha(p.GRIDPEDIDO, 1);
        QVERIFY(p.FRAPRODUTOSEL->isVisible());
        QVERIFY(!p.LBLITEM->isVisible());
        QVERIFY(!p.LBLQTDEITEM->isVisible());
        QVERIFY(p.FRAPRODUTOSEL->geometry().bottom() < p.GRIDPEDIDO->geometry().top());
        teste::retratar(p, u"painel_item_selecionado"_s);
        QTest::mouseClick(p.FRAPRODUTOSEL->BTANULARSEL, Qt::LeftButton);
        QVERIFY(p.LBLITEM->isVisible());
        QCOMPARE(p.LBLITEM->text(), u"3"_s);
        // A view that hides the frame with its panels gives the totals back too.
        teste::clicarLinha(p.GRIDPEDIDO, 2);
        QVERIFY(!p.LBLITEM->isVisible());
        p.FRAPRODUTOSEL->hide();
        QVERIFY(p.LBLITEM->isVisible());
    }

    // A click on an item fills the frame of the item picked; dropping it keeps the key.
    void selecao()
    {
        Guarda guarda;
        PainelItensPedido p(sessao_, guarda.funcao(), aberturaDaVista);
        p.resize(900, 500);
        p.show();
        p.CARREGAR_GRIDPEDIDO(kDocumento);
        QVERIFY(p.FRAPRODUTOSEL->isHidden());
        teste::clicarLinha(p.GRIDPEDIDO, 3);
        QVERIFY(guarda.chamados.contains(u"GRIDPEDIDO_Click"_s));
        QCOMPARE(p.LBLIDpRNF, u"77112"_s);
        QCOMPARE(p.FRAPRODUTOSEL->LBLITEMSEL->text(), u"2"_s);
        QCOMPARE(p.FRAPRODUTOSEL->LBLCODIGOSEL->text(), u"P-7712"_s);
        QCOMPARE(p.FRAPRODUTOSEL->LBLNOMEPRODUTOSEL->text(), u"PARAFUSO"_s);
        QVERIFY(p.FRAPRODUTOSEL->isVisible());
        // Both commands of the frame are pictures without caption.
        for (QPushButton *b : {p.FRAPRODUTOSEL->BTANULARSEL, p.FRAPRODUTOSEL->BTDETALHAR}) {
            QCOMPARE(b->text(), QString());
            QVERIFY(!b->icon().isNull());
        }
        QCOMPARE(p.FRAPRODUTOSEL->BTANULARSEL->toolTip(), u"TECLE ANULAR PARA ANULAR A OPERAÇÃO EM ANDAMENTO"_s);

        QTest::mouseClick(p.FRAPRODUTOSEL->BTANULARSEL, Qt::LeftButton);
        QVERIFY(p.FRAPRODUTOSEL->isHidden());
        QVERIFY(p.FRAPRODUTOSEL->LBLITEMSEL->text().isEmpty());
        QVERIFY(p.FRAPRODUTOSEL->LBLCODIGOSEL->text().isEmpty());
        QVERIFY(p.FRAPRODUTOSEL->LBLNOMEPRODUTOSEL->text().isEmpty());
        QCOMPARE(p.LBLIDpRNF, u"77112"_s);
    }

    // The detail button opens the item annex on the item picked, and on nothing
    // while no item is picked.
    void detalhar()
    {
        Guarda guarda;
        PainelItensPedido p(sessao_, guarda.funcao(), aberturaDaVista);
        p.CARREGAR_GRIDPEDIDO(kDocumento);
        p.FRAPRODUTOSEL->BTDETALHAR->click();
        QVERIFY(Servicos::atual().navegador.abertas().isEmpty());
        p.show();
        teste::clicarLinha(p.GRIDPEDIDO, 1);
        p.FRAPRODUTOSEL->BTDETALHAR->click();
        QCOMPARE(Servicos::atual().navegador.abertas().size(), 1);
        QDialog *anexo = Servicos::atual().navegador.ultima();
        QVERIFY(anexo);
        QCOMPARE(QString::fromLatin1(anexo->metaObject()->className()).section(u"::"_s, -1),
                 u"FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS"_s);
        delete anexo;
    }

    // A grid without items: a click selects nothing.
    void cliqueSemItens()
    {
        Guarda guarda;
        PainelItensPedido p(sessao_, guarda.funcao(), aberturaDaVista);
        p.show();
        p.CARREGAR_GRIDPEDIDO(kVazio);
        QTest::mouseClick(p.GRIDPEDIDO->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(p.LBLIDpRNF.isEmpty());
        QVERIFY(p.FRAPRODUTOSEL->isHidden());
    }

    void coleta()
    {
        ui::Grade g;
        g.definirColunas(3);
        g.adicionarLinhas({{u"a"_s, u"b"_s, u"c"_s}});
        AJUSTAR_GRIDFISCAL_ERM(g);
        QCOMPARE(g.colunas(), 16);
        QCOMPARE(g.linhas(), 1);
        QCOMPARE(g.texto(0, 0), u"COLETA"_s);
        QCOMPARE(g.texto(0, 3), u"PROTOCOLO COLETA "_s);
        QCOMPARE(g.texto(0, 15), u"STATUS COLETA"_s);
        QCOMPARE(g.larguraColuna(5), 3000);
        QCOMPARE(g.alinhamentoColuna(14), ui::Grade::Alinhamento::EsquerdaCentro);
    }
};

ARV_TEST_MAIN(tst_PainelItensPedido)
#include "tst_painel_itens_pedido.moc"
