/*
 * Drives the product finder screen, and the query behind it, against the demo catalogue. A typical
 * test opens the screen with abrir, picks a kind of search with tipo, enters a value and reads the
 * result grid; a click on a row loads the detail tab, and Confirmar passes the product to the
 * caller, played by ChamadorTeste. All screens share one session and one database, so a test that
 * changes rows or renames a table puts them back. Tests delete the screen themselves, because
 * abrir turns off deletion on close.
 */
#include "parties/sis_frmacesso_cstproduto.h"

#include "core/db/conexao.h"
#include "core/ui/grade.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

using namespace arv;
using arv::teste::clicarLinha;
using arv::teste::escolher;
using namespace arv::partes;

namespace {

// Plays the screen that asked for a product. The title and the commerce flag are the answers the
// finder reads, so a test sets them before abrir. receberProduto counts the calls, so a test can
// tell no product from one and notice a second delivery. The finder holds a reference to it, so it
// is declared before the screen and outlives it.
class ChamadorTeste final : public ReceptorProduto {
public:
    QString titulo;
    bool comercio = true;
    int recebidos = 0;
    ProdutoEscolhido produto;
    bool pesquisar = false;

    QString tituloProduto() const override { return titulo; }
    bool comercioSelecionado() const override { return comercio; }
    void receberProduto(const ProdutoEscolhido &p, bool mostrarPesquisar) override
    {
        ++recebidos;
        produto = p;
        pesquisar = mostrarPesquisar;
    }
};

// Distinct codes in the order they first appear.
QStringList codigosLista(const std::vector<QStringList> &linhas)
{
    // A product fills one row per client part number, so code 1 can appear twice in a row list.
    // Dropping repeats while keeping the first appearance leaves a list that still shows the sort
    // order.
    QStringList c;
    for (const QStringList &l : linhas)
        if (!c.contains(l.value(0)))
            c << l.value(0);
    return c;
}

QStringList codigosGrade(const ui::Grade *g)
{
    QStringList c;
    for (int l = 1; l < g->linhas(); ++l)
        if (!c.contains(g->texto(l, 0)))
            c << g->texto(l, 0);
    return c;
}

QStringList lista(const char *texto)
{
    // Skipping empty parts makes lista("") an empty list. Without it the result would be a list
    // holding one empty string, which never equals a search that found nothing.
    return QString::fromLatin1(texto).split(u',', Qt::SkipEmptyParts);
}

const QString kTitulo = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");

} // namespace

// Each data row opens a new screen on the same session. The class is declared in this .cpp, so its
// .moc has to be included after it for the program to link.
class tst_SisFrmAcessoCstProduto : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Opens the screen the way a caller does and fetches it from the navigator, which remembers
    // the last one opened; the cast gives null if that is another kind of screen. Deletion on
    // close is turned off because tests read labels and visibility after Confirmar or Sair has
    // closed it.
    SIS_FRMACESSO_CSTPRODUTO *abrir(ChamadorTeste &c)
    {
        abrirSisFrmAcessoCstProduto(sessao_, c, nullptr);
        auto *t = qobject_cast<SIS_FRMACESSO_CSTPRODUTO *>(teste::Servicos::atual().navegador.ultima());
        if (t)
            t->setAttribute(Qt::WA_DeleteOnClose, false);
        return t;
    }

    // Chooses a search kind as a user would. Setting the index from code does not emit the combo's
    // activated signal, so the handler is called by hand. findText gives -1 for a name not in the
    // list, and the comparison then fails with the missing name in its output.
    static void tipo(SIS_FRMACESSO_CSTPRODUTO *t, const QString &nome)
    {
        t->CMBCSTESTOQUE->setCurrentIndex(t->CMBCSTESTOQUE->findText(nome));
        QCOMPARE(t->CMBCSTESTOQUE->currentText(), nome);
        t->CMBCSTESTOQUE_Click();
    }

private Q_SLOTS:
    // Loaded once for the whole class. The product codes expected below, 1 to 4 for commerce and 5
    // and 6 for services, come from this file.
    void initTestCase()
    {
        teste::BancoTeste::atual().carregarArquivo(QStringLiteral("arventis"),
                                                   QStringLiteral("db/demo/arventis/produtos.sql"));
    }
    // Clears messages, the navigator's screens and the shutdown flag left by the row before, since
    // the tests compare complete message lists.
    void init() { teste::Servicos::atual().limpar(); }

    // The product grid's statement, run against the demo catalogue.
    void consulta_data()
    {
        QTest::addColumn<int>("tipo");      // 0 none, 1 commerce, 2 service
        QTest::addColumn<QString>("te");
        QTest::addColumn<bool>("atual");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("procura");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("pesquisa");
        QTest::addColumn<int>("posicao"); // texto::Casamento
        QTest::addColumn<QString>("producao");
        QTest::addColumn<QString>("cpe");
        QTest::addColumn<QString>("codprod");
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QStringList>("esperado");
        const int qq = int(texto::Casamento::QualquerParte), com = int(texto::Casamento::Comeco),
                  fim = int(texto::Casamento::Fim);
        // Starts a data row under a short name, so each case fits on one line. Plain char literals
        // stream into the QString columns because QTestData converts them.
        auto l = [](const char *nome) -> QTestData & { return QTest::newRow(nome); };
        const QString D = QStringLiteral("DIRETO GRID"), C = QStringLiteral("CODIGO");
        l("commerce, sale stock") << 1 << "1" << false << D << "" << "" << "" << qq << "" << "" << "" << C << lista("1,2,3,4");
        // Product 2 leaves the list here, so it is the one without sale stock in hand. Later tests
        // use it to see whether the stock option took effect.
        l("sale stock in hand") << 1 << "1" << true << D << "" << "" << "" << qq << "" << "" << "" << C << lista("1,3,4");
        l("consumption stock in hand") << 1 << "2" << true << D << "" << "" << "" << qq << "" << "" << "" << C << lista("3");
        l("repair stock flag") << 1 << "3" << false << D << "" << "" << "" << qq << "" << "" << "" << C << lista("1");
        l("all stocks in hand") << 1 << "TP" << true << D << "" << "" << "" << qq << "" << "" << "" << C << lista("1,3,4");
        // The stock in hand option is on, yet both services are listed: it does not narrow a
        // service search.
        l("services") << 2 << "1" << true << D << "" << "" << "" << qq << "" << "" << "" << C << lista("5,6");
        // With no kind chosen, commerce products and services come back together.
        l("no kind") << 0 << "1" << false << D << "" << "" << "" << qq << "" << "" << "" << C << lista("1,2,3,4,5,6");
        l("name anywhere") << 1 << "1" << false << D << "" << "" << "IMPRESSORA" << qq << "" << "" << "" << C << lista("1,2");
        l("name anywhere, services") << 2 << "1" << false << D << "" << "" << "IMPRESSORA" << qq << "" << "" << "" << C << lista("5,6");
        l("name begins") << 1 << "1" << false << D << "" << "" << "TONER" << com << "" << "" << "" << C << lista("4");
        // Product 1 is IMPRESSORA LASER AL-900. The text is in its name but not at the beginning,
        // so nothing may match.
        l("name begins, no match") << 1 << "1" << false << D << "" << "" << "AL-900" << com << "" << "" << "" << C << lista("");
        // CARTUCHO PRETO AJ ends in AJ. Product 2 ends in AJ-200 and must stay out.
        l("name ends") << 1 << "1" << false << D << "" << "" << "AJ" << fim << "" << "" << "" << C << lista("3");
        // As a wildcard, % or _ would list all four products. No name contains either character,
        // so the right answer is an empty list.
        l("percent is a character") << 1 << "1" << false << D << "" << "" << "%" << qq << "" << "" << "" << C << lista("");
        l("underscore is a character") << 1 << "1" << false << D << "" << "" << "_" << qq << "" << "" << "" << C << lista("");
        l("quote") << 1 << "1" << false << D << "" << "" << "D'OESTE' OR '1'='1" << qq << "" << "" << "" << C << lista("");
        l("group") << 1 << "1" << false << "GRUPO" << "2" << "" << "" << qq << "" << "" << "" << C << lista("3,4");
        // Code 2 narrows commerce to 3 and 4 in the row above, but for services the group is left
        // out of the search and both come back. The double grid kinds further down behave
        // differently: DG-MARCA does narrow services, to product 6.
        l("group, services unfiltered") << 2 << "1" << false << "GRUPO" << "2" << "" << "" << qq << "" << "" << "" << C << lista("5,6");
        l("category") << 1 << "1" << false << "CATEGORIA" << "1" << "" << "" << qq << "" << "" << "" << C << lista("1,2");
        l("maker") << 1 << "1" << false << "FABRICANTE" << "2" << "" << "" << qq << "" << "" << "" << C << lista("3,4");
        l("brand") << 1 << "1" << false << "MARCA" << "1" << "" << "" << qq << "" << "" << "" << C << lista("2");
        l("model") << 1 << "1" << false << "MODELO" << "2" << "" << "" << qq << "" << "" << "" << C << lista("1");
        l("title") << 1 << "1" << false << "TITULO" << "1" << "" << "" << qq << "" << "" << "" << C << lista("1,4");
        // A sales table is accepted as a kind but adds no condition, so the list equals the plain
        // commerce list.
        l("sales table adds nothing") << 1 << "1" << false << "TABELA" << "1" << "" << "" << qq << "" << "" << "" << C << lista("1,2,3,4");
        l("double grid brand, services") << 2 << "1" << false << "DG-MARCA" << "1" << "" << "" << qq << "" << "" << "" << C << lista("6");
        l("double grid title, services") << 2 << "1" << false << "DG-TITULO" << "1" << "" << "" << qq << "" << "" << "" << C << lista("5,6");
        l("double grid group") << 1 << "1" << false << "DG-GRUPO" << "1" << "" << "" << qq << "" << "" << "" << C << lista("1,2");
        l("code") << 1 << "1" << false << "CODIGO" << "" << "20010" << "" << qq << "" << "" << "" << C << lista("3");
        l("part number") << 1 << "1" << false << "PARTNUMBER" << "" << "TNR-AL900" << "" << qq << "" << "" << "" << C << lista("4");
        l("internal key") << 1 << "1" << false << "CODPROD" << "" << "2" << "" << qq << "" << "" << "" << C << lista("2");
        // The internal key is numeric. Text that is not a number gives an empty list instead of an
        // error or an unfiltered search.
        l("internal key not a number") << 1 << "1" << false << "CODPROD" << "" << "X" << "" << qq << "" << "" << "" << C << lista("");
        l("production") << 1 << "1" << false << D << "" << "" << "" << qq << "FORA DE LINHA" << "2" << "" << C << lista("2");
        l("production all") << 1 << "1" << false << D << "" << "" << "" << qq << "TODOS" << "2" << "" << C << lista("1,2,3,4");
        l("chosen product") << 1 << "1" << false << D << "" << "" << "" << qq << "" << "" << "1" << C << lista("1");
        // The names sort as CARTUCHO, IMPRESSORA JATO, IMPRESSORA LASER, TONER, which gives 3, 2,
        // 1, 4. The screen starts with this order, so the same sequence returns in the screen
        // tests.
        l("by description") << 1 << "1" << false << D << "" << "" << "" << qq << "" << "" << "" << "DESCRIÇÃO" << lista("3,2,1,4");
        l("by price") << 1 << "1" << false << D << "" << "" << "" << qq << "" << "" << "" << "PREÇO" << lista("3,4,2,1");
    }
    // Copies each column into the filter and checks two things: how the statement is built, and
    // which products it returns from the demo catalogue.
    void consulta()
    {
        QFETCH(int, tipo);
        QFETCH(QString, te);
        QFETCH(bool, atual);
        QFETCH(QString, consulta);
        QFETCH(QString, procura);
        QFETCH(QString, codigo);
        QFETCH(QString, pesquisa);
        QFETCH(int, posicao);
        QFETCH(QString, producao);
        QFETCH(QString, cpe);
        QFETCH(QString, codprod);
        QFETCH(QString, ordem);
        QFETCH(QStringList, esperado);
        FiltroProduto f;
        f.tipo = static_cast<TipoProduto>(tipo);
        f.TE = te;
        f.somenteAtual = atual;
        f.tipoConsulta = consulta;
        f.codProcura = procura;
        f.codigoEstoque = codigo;
        f.pesquisa = pesquisa;
        f.posicao = static_cast<texto::Casamento>(posicao);
        f.producao = producao;
        f.CPE = cpe;
        f.codprod = codprod;
        f.ordem = ordem;
        const db::Consulta c = consultaProdutos(f);
        // Typed text has to reach the database as a bound value and never as part of the
        // statement. Texts of up to three characters, such as % or AJ, are skipped because the
        // statement could contain them by itself.
        for (const QString &digitado : {pesquisa, codigo})
            if (digitado.size() > 3)
                QVERIFY(!c.sql().contains(digitado));
        QCOMPARE(codigosLista(listarProdutos(f)), esperado);
    }

    // Every caller title the finder knows, and titles it must not take for one.
    void chamadores_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("comercio");
        QTest::addColumn<bool>("conhecido");
        QTest::addColumn<bool>("travado");
        QTest::addColumn<bool>("pesquisar");
        // The known titles fall into three groups. The RELATORIO FIN ones lock the commerce or
        // service choice and ask for the search button, OCC and FATURAMENTO do neither, and the
        // CADASTRO ones lock the choice without asking for the button.
        QTest::newRow("RELATORIO FIN OCC") << "RELATORIO FIN OCC" << true << true << true << true;
        QTest::newRow("RELATORIO FIN OCF, service") << "RELATORIO FIN OCF" << false << true << true << true;
        QTest::newRow("RELATORIO FIN GERAL, service") << "RELATORIO FIN GERAL" << false << true << true << true;
        QTest::newRow("RELATORIO FIN GERAL") << "RELATORIO FIN GERAL" << true << true << true << true;
        QTest::newRow("OCC-ORDEM DE COMPRA") << "OCC-ORDEM DE COMPRA" << true << true << false << false;
        QTest::newRow("OCC-ORDEM DE COMPRA, service") << "OCC-ORDEM DE COMPRA" << false << true << false << false;
        QTest::newRow("RELATORIO FATURAMENTO, service") << "RELATORIO FATURAMENTO" << false << true << false << false;
        QTest::newRow("CADASTRO TABVALCTRATO, service") << "CADASTRO TABVALCTRATO" << false << true << true << false;
        QTest::newRow("CADASTRO VALCHAMADO") << "CADASTRO VALCHAMADO" << true << true << true << false;
        QTest::newRow("CADASTRO VALTABSERV, service") << "CADASTRO VALTABSERV" << false << true << true << false;
        // Titles are compared exactly. A change of case or one trailing blank makes the caller
        // unknown, and its service flag is then ignored.
        QTest::newRow("lower case") << "relatorio fin geral" << false << false << false << false;
        QTest::newRow("trailing blank") << "RELATORIO FIN GERAL " << false << false << false << false;
        QTest::newRow("empty") << "" << false << false << false << false;
    }
    // Opens the finder for one caller, checks what the title sets up, then goes through search,
    // pick and confirm to see what comes back.
    void chamadores()
    {
        QFETCH(QString, titulo);
        QFETCH(bool, comercio);
        QFETCH(bool, conhecido);
        QFETCH(bool, travado);
        QFETCH(bool, pesquisar);
        ChamadorTeste ch;
        ch.titulo = titulo;
        ch.comercio = comercio;
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        QVERIFY(t);
        // The caller's choice counts only when its title is known; an unknown caller gets the
        // commerce start even though these rows pass false.
        const bool servico = conhecido && !comercio;
        QCOMPARE(t->LBLOPERACAO, conhecido ? titulo : QString());
        QCOMPARE(t->LBLTE, QStringLiteral("1"));
        QCOMPARE(t->OPTTIPO_SERVICO->isChecked(), servico);
        QCOMPARE(t->FRACOMSERV->isEnabled(), !travado);
        QCOMPARE(t->LBLESTOQUE->text(), servico ? QStringLiteral("PRODUTOS DE SERVIÇO") : QStringLiteral("ESTOQUE DE VENDA"));
        // Three cases: the neutral title for an unknown caller, PRODUTO for a known one in service
        // mode, and ESTOQUE for a known one in commerce mode.
        QCOMPARE(t->FRAPRODUTO->title(), !conhecido ? QStringLiteral("DADOS DO ITEM SELECIONADO")
                                              : servico ? QStringLiteral("PRODUTO") : QStringLiteral("ESTOQUE"));
        // Start state.
        QCOMPARE(t->CMBCSTESTOQUE->currentText(), QStringLiteral("DIRETO GRID"));
        QCOMPARE(t->CMBORDEM->currentText(), QStringLiteral("DESCRIÇÃO"));
        QCOMPARE(t->CmbProducao->currentText(), QString());
        QVERIFY(t->OPTGERAL->isChecked() && t->OPTQQPARTE->isChecked());
        // isVisibleTo asks whether the button would show if the screen were shown, so the answer
        // does not depend on the window itself.
        QVERIFY(!t->BtConfirmar->isVisibleTo(t) && !t->BTPESQUISAR->isVisibleTo(t));
        QCOMPARE(t->TABGERAL->currentIndex(), 0);

        // IMPRESSORA is found among commerce products (1 and 2) and services (5 and 6) alike, so
        // the same steps suit every row.
        t->TXTPESQUISA->setText(QStringLiteral("IMPRESSORA"));
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->GRIDESTOQUE->linhasDados() > 0);
        // Taken from the grid before the click, to compare later with the key the caller receives.
        const QString codprod = t->GRIDESTOQUE->texto(1, 0);
        clicarLinha(t->GRIDESTOQUE, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->TABGERAL->currentIndex(), 1);
        QVERIFY(t->BtConfirmar->isVisibleTo(t));
        t->BtConfirmar->click();
        QVERIFY(!t->isVisible());
        // An unknown caller gets nothing, but the screen still closes and no message appears.
        QCOMPARE(ch.recebidos, conhecido ? 1 : 0);
        if (conhecido) {
            QCOMPARE(ch.produto.CODPROD, codprod);
            QCOMPARE(ch.produto.PRODUTO, t->LBLPRODUTO->text());
            QCOMPARE(ch.produto.CODIGO, t->LBLCODIGO->text());
            QCOMPARE(ch.pesquisar, pesquisar);
        }
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
        delete t;
    }

    // Follows one product from its code to the detail tab, its part numbers and the object handed
    // to the caller.
    void detalheEPartnumbers()
    {
        ChamadorTeste ch;
        ch.titulo = QStringLiteral("RELATORIO FIN OCC");
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        tipo(t, QStringLiteral("CODIGO"));
        QCOMPARE(t->FRACODIGOPECA->title(), QStringLiteral("INFORME O CODIGO E TECLE ENTER "));
        t->TXTCODIGOESTOQUE->setText(QStringLiteral("10010"));
        QTest::keyClick(t->TXTCODIGOESTOQUE, Qt::Key_Return);
        QCOMPARE(t->GRIDESTOQUE->linhasDados(), 2); // one row per client part number
        clicarLinha(t->GRIDESTOQUE, 1);
        QCOMPARE(t->LBLCODPROD->text(), QStringLiteral("1"));
        QCOMPARE(t->LBLPRODUTO->text(), QStringLiteral("IMPRESSORA LASER AL-900"));
        QCOMPARE(t->LBLPRODUTO->font().pointSize(), 18);
        QCOMPARE(t->LBLNCM->text(), QStringLiteral("84433231"));
        QCOMPARE(t->LBLuCom->text(), QStringLiteral("UN"));
        QCOMPARE(t->LBLFABRICANTE->text(), QStringLiteral("ACME IMPRESSAO LTDA"));
        QCOMPARE(t->LBLMARCA->text(), QStringLiteral("ACMELASER"));
        QCOMPARE(t->LBLQTD_ATUAL->text(), QStringLiteral("5"));
        QCOMPARE(t->LBLSTATUS_SITPECA->text(), QStringLiteral("LIBERADO"));
        QCOMPARE(t->GRIDPNCLIENTE->linhasDados(), 2);
        QCOMPARE(t->GRIDPNCLIENTE->texto(0, 3), QStringLiteral("NOME PN CLIENTE"));
        // Filled row by row, the list ends on its last row.
        QCOMPARE(t->GRIDPNCLIENTE->linhaAtual(), 2);
        // The order of the two owners is not part of this test, so the names are sorted before the
        // comparison.
        QStringList donos{t->GRIDPNCLIENTE->texto(1, 1), t->GRIDPNCLIENTE->texto(2, 1)};
        donos.sort();
        QCOMPARE(donos, (QStringList{QStringLiteral("DISTRIBUIDORA CENTRAL"), QStringLiteral("REDE ESCOLAR NORTE")}));
        t->BtConfirmar->click();
        QCOMPARE(ch.recebidos, 1);
        QCOMPARE(ch.produto.CODIGO, QStringLiteral("10010"));
        // The clicked row belongs to one of the two client part numbers. Which one comes first is
        // left open, so the test asks only that some part number was passed on.
        QVERIFY(!ch.produto.PNCLIENTE.isEmpty());
        delete t;
    }

    void tiposCatalogo_data()
    {
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("GRUPO") << "GRUPO" << "INFORME O GRUPO" << "SUPRIMENTOS" << lista("3,4");
        // HARDWARE lists 2 before 1 because the screen sorts by description: IMPRESSORA JATO comes
        // before IMPRESSORA LASER.
        QTest::newRow("CATEGORIA") << "CATEGORIA" << "INFORME A CATEGORIA" << "HARDWARE" << lista("2,1");
        QTest::newRow("FABRICANTE") << "FABRICANTE" << "INFORME O FABRICANTE" << "TINTAS DO SUL SA" << lista("3,4");
        QTest::newRow("MARCA") << "MARCA" << "INFORME A MARCA" << "ACMEJET" << lista("2");
        QTest::newRow("MODELO") << "MODELO" << "INFORME O MODELO" << "AL-900" << lista("1");
        QTest::newRow("TITULO") << "TITULO" << "INFORME O TITULO" << "LINHA LASER" << lista("1,4");
        // A table or a promotion does not narrow the search, so both rows expect the four commerce
        // products in description order.
        QTest::newRow("TABELA") << "TABELA" << "INFORME A TABELA" << "TABELA VAREJO" << lista("3,2,1,4");
        QTest::newRow("PROMOÇÃO") << "PROMOÇÃO" << "INFORME A PROMOÇÃO" << "OFERTA DE INVERNO" << lista("3,2,1,4");
    }
    // These kinds share one frame and one list. The frame title tells the user what to choose, and
    // choosing a name runs the search without a further key.
    void tiposCatalogo()
    {
        QFETCH(QString, consulta);
        QFETCH(QString, legenda);
        QFETCH(QString, nome);
        QFETCH(QStringList, esperado);
        ChamadorTeste ch;
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        tipo(t, consulta);
        QVERIFY(t->FRAPROCURA->isVisibleTo(t) && !t->FRAGRID->isVisibleTo(t));
        QCOMPARE(t->FRAPROCURA->title(), legenda);
        escolher(t->CMBPROCURAR, nome);
        QCOMPARE(codigosGrade(t->GRIDESTOQUE), esperado);
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
        delete t;
    }

    // A catalogue name that a deleted entry also bears lists the live entry's products.
    void catalogoHomonimoExcluido()
    {
        auto &b = teste::BancoTeste::atual();
        // Group 1 takes the name of group 2 and is marked deleted. If the name led to group 1, the
        // grid would list 1 and 2 instead of 3 and 4.
        b.executarScript(QStringLiteral("arventis"),
                         QStringLiteral("UPDATE SIS_PRODUTO_ESTOQUE_CAD_GRUPO SET NOME_GRUPO = 'SUPRIMENTOS', "
                                        "SIT_REG = 'X' WHERE CGRP = 1;"));
        ChamadorTeste ch;
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        tipo(t, QStringLiteral("GRUPO"));
        escolher(t->CMBPROCURAR, QStringLiteral("SUPRIMENTOS"));
        // The result is kept and the group restored before the comparison, because a failing
        // QCOMPARE leaves the function at once and would skip the restore.
        const QStringList lidos = codigosGrade(t->GRIDESTOQUE);
        delete t;
        b.executarScript(QStringLiteral("arventis"),
                         QStringLiteral("UPDATE SIS_PRODUTO_ESTOQUE_CAD_GRUPO SET NOME_GRUPO = 'IMPRESSORAS', "
                                        "SIT_REG = 'E' WHERE CGRP = 1;"));
        QCOMPARE(lidos, lista("3,4"));
    }

    // A production situation that a deleted one also names takes the live one's code.
    void producaoHomonimaExcluida()
    {
        auto &b = teste::BancoTeste::atual();
        // Two situations now carry the name FORA DE LINHA: code 1, deleted, and code 2, live. The
        // label must hold 2.
        b.executarScript(QStringLiteral("arventis"),
                         QStringLiteral("UPDATE SIS_PRODUTO_ESTOQUEZTR_PRODUCAO SET NOME_PRODUCAO = 'FORA DE LINHA', "
                                        "SIT_REG = 'X' WHERE CPE = 1;"));
        ChamadorTeste ch;
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        escolher(t->CmbProducao, QStringLiteral("FORA DE LINHA"));
        // Copied first, since the screen is deleted and the row restored before the comparison.
        const QString cpe = t->LBLCPE;
        delete t;
        b.executarScript(QStringLiteral("arventis"),
                         QStringLiteral("UPDATE SIS_PRODUTO_ESTOQUEZTR_PRODUCAO SET NOME_PRODUCAO = 'EM LINHA', "
                                        "SIT_REG = 'E' WHERE CPE = 1;"));
        QCOMPARE(cpe, QStringLiteral("2"));
    }

    void codigos_data()
    {
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("code") << "CODIGO" << "20010" << lista("3") << "";
        QTest::newRow("unknown code") << "CODIGO" << "77777" << lista("") << "NÃO FOI SELECIONADO NENHUM REGISTRO !";
        // 999999 gets no special treatment: it ends with the same message as any other unknown
        // code.
        QTest::newRow("999999") << "CODIGO" << "999999" << lista("") << "NÃO FOI SELECIONADO NENHUM REGISTRO !";
        QTest::newRow("part number") << "PARTNUMBER" << "CTP-AJ" << lista("3") << "";
        QTest::newRow("internal key") << "CODPROD" << "4" << lista("4") << "";
        // The internal key search reports an empty result with a text of its own, including the
        // blank at the end.
        QTest::newRow("internal key, none") << "CODPROD" << "99" << lista("") << "NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA ";
    }
    void codigos()
    {
        QFETCH(QString, consulta);
        QFETCH(QString, texto);
        QFETCH(QStringList, esperado);
        QFETCH(QString, mensagem);
        ChamadorTeste ch;
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        tipo(t, consulta);
        // Typed in lower case on purpose: the box turns it to upper case, so part numbers such as
        // CTP-AJ are found however they are typed.
        QTest::keyClicks(t->TXTCODIGOESTOQUE, texto.toLower());
        QCOMPARE(t->TXTCODIGOESTOQUE->text(), texto);
        QTest::keyClick(t->TXTCODIGOESTOQUE, Qt::Key_Return);
        QCOMPARE(codigosGrade(t->GRIDESTOQUE), esperado);
        // The product headings take seven columns, also when nothing was found.
        QCOMPARE(t->GRIDESTOQUE->colunas(), 7);
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        // An unknown code is an ordinary result; it must not take the path that ends the
        // application.
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
        delete t;
    }

    void partnumbers_data()
    {
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("dono");
        QTest::addColumn<QString>("pn");
        QTest::addColumn<QString>("codprod");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("client") << "PN CLIENTE" << "REDE ESCOLAR NORTE" << "REN-LASER-01" << "1" << "";
        // DC-CART-PT exists but belongs to DISTRIBUIDORA CENTRAL. The search is limited to the
        // chosen owner, so it finds nothing under REDE ESCOLAR NORTE.
        QTest::newRow("other owner's") << "PN CLIENTE" << "REDE ESCOLAR NORTE" << "DC-CART-PT" << ""
                                       << "NÃO FOI SELECIONADO NENHUM REGISTRO !";
        // The part number of a service is not found while the screen is in commerce mode.
        QTest::newRow("service part number, commerce") << "PN CLIENTE" << "DISTRIBUIDORA CENTRAL" << "DC-MANUT" << ""
                                                       << "NÃO FOI SELECIONADO NENHUM REGISTRO !";
        QTest::newRow("supplier") << "PN FORNECEDOR" << "ACME IMPRESSAO LTDA" << "ACME-AJ200" << "2" << "";
        // An empty part number and a missing owner are refused with different messages, PARTNUMBER
        // in one and PARTN in the other.
        QTest::newRow("empty part number") << "PN CLIENTE" << "DISTRIBUIDORA CENTRAL" << "" << ""
                                           << "POR FAVOR INFORME O PARTNUMBER QUE DESEJA CONSULTAR";
        QTest::newRow("no owner") << "PN CLIENTE" << "" << "DC-CART-PT" << ""
                                  << "POR FAVOR INFORME O PARTN QUE DESEJA CONSULTAR";
    }
    // A part number that is found puts its product in LBLCODPROD and lists that product alone.
    // Otherwise the label stays empty and one message explains why.
    void partnumbers()
    {
        QFETCH(QString, consulta);
        QFETCH(QString, dono);
        QFETCH(QString, pn);
        QFETCH(QString, codprod);
        QFETCH(QString, mensagem);
        ChamadorTeste ch;
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        tipo(t, consulta);
        QVERIFY(t->FRAPNCLIENTE->isVisibleTo(t));
        // With no owner in the row the list is left as it opened, which is the case the last data
        // row needs.
        if (!dono.isEmpty())
            escolher(t->CMBPARTN, dono);
        t->TXTPNCLIENTE->setText(pn);
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QCOMPARE(t->LBLCODPROD->text(), codprod);
        if (!codprod.isEmpty())
            QCOMPARE(codigosGrade(t->GRIDESTOQUE), QStringList{codprod});
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        delete t;
    }

    // The part-number list is the product's on screen: a product without part
    // numbers after one with them shows the headings alone, and a part number
    // whose owner row is missing stands with an empty owner.
    void partnumbersDoProdutoMostrado()
    {
        const auto executar = [](const QString &sql) {
            teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
        };
        // Set up before the row is inserted, so it is removed however the test ends; deleting a
        // row that is not there does no harm.
        const auto repor = qScopeGuard(
            [&executar] { executar(QStringLiteral("DELETE FROM SIS_PRODUTO_PNCLIENTE WHERE cPNCLIENTE = 9106")); });
        ChamadorTeste ch;
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        // Returns to the search tab when a product is already shown, finds the code and opens its
        // detail. The closing comparison makes sure that the part-number list read afterwards
        // belongs to this product.
        const auto mostrar = [t](const QString &codigo) {
            if (t->BTPESQUISAR->isVisible())
                t->BTPESQUISAR->click();
            tipo(t, QStringLiteral("CODIGO"));
            t->TXTCODIGOESTOQUE->setText(codigo);
            QTest::keyClick(t->TXTCODIGOESTOQUE, Qt::Key_Return);
            QVERIFY(t->GRIDESTOQUE->linhasDados() >= 1);
            clicarLinha(t->GRIDESTOQUE, 1);
            QCOMPARE(t->LBLCODIGO->text(), codigo);
        };
        // The helper asks isVisible, which is true only for a widget really on screen, so the
        // window has to be shown first.
        t->show();
        mostrar(QStringLiteral("10010"));
        QCOMPARE(t->GRIDPNCLIENTE->linhasDados(), 2);
        mostrar(QStringLiteral("10020"));
        // The two rows of 10010 must be gone. A product without part numbers is a normal case, so
        // there is no message either.
        QCOMPARE(t->GRIDPNCLIENTE->linhasDados(), 0);
        QCOMPARE(t->GRIDPNCLIENTE->texto(0, 0), QStringLiteral("cPNCLIENTE"));
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList());

        // Owner 9999 has no row. The part number must still be listed for product 2, with the
        // owner cell empty, instead of vanishing along with its owner.
        executar(QStringLiteral("INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, PN_CLIENTE, NOME_PNCLIENTE, CODPROD, "
                                "cPARTN, SIT_REG) VALUES (9106, 'SEM-DONO', 'JATO SEM DONO', 2, 9999, 'E')"));
        mostrar(QStringLiteral("10020"));
        QCOMPARE(t->GRIDPNCLIENTE->linhasDados(), 1);
        QStringList linha;
        // The six columns are the key, the owner, the part number, its name, the product code and
        // the product name.
        for (int c = 0; c < 6; ++c)
            linha << t->GRIDPNCLIENTE->texto(1, c);
        QCOMPARE(linha, (QStringList{QStringLiteral("9106"), QString(), QStringLiteral("SEM-DONO"),
                                     QStringLiteral("JATO SEM DONO"), QStringLiteral("10020"),
                                     QStringLiteral("IMPRESSORA JATO DE TINTA AJ-200")}));
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList());
        delete t;
    }

    // A part number the product register deleted finds the product no more.
    void partnumberApagado()
    {
        const auto executar = [](const QString &sql) {
            teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
        };
        // REN-LASER-01 finds product 1 while its row is live. With the row marked deleted, the
        // same steps must end in the message for no result.
        executar(QStringLiteral("UPDATE SIS_PRODUTO_PNCLIENTE SET SIT_REG = 'X' WHERE cPNCLIENTE = 2"));
        const auto repor = qScopeGuard([&executar] {
            executar(QStringLiteral("UPDATE SIS_PRODUTO_PNCLIENTE SET SIT_REG = 'E' WHERE cPNCLIENTE = 2"));
        });
        ChamadorTeste ch;
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        tipo(t, QStringLiteral("PN CLIENTE"));
        escolher(t->CMBPARTN, QStringLiteral("REDE ESCOLAR NORTE"));
        t->TXTPNCLIENTE->setText(QStringLiteral("REN-LASER-01"));
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QCOMPARE(t->LBLCODPROD->text(), QString());
        QCOMPARE(teste::Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("NÃO FOI SELECIONADO NENHUM REGISTRO !")});
        delete t;
    }

    // An owner deleted after the list was filled still stands chosen on screen: its
    // part numbers are searched, not every owner's.
    void donoExcluidoDepoisDaLista()
    {
        const auto executar = [](const QString &sql) {
            teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
        };
        ChamadorTeste ch;
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        tipo(t, QStringLiteral("PN CLIENTE"));
        // The order matters: tipo has already filled the owner list, so the name can still be
        // chosen, but looking up its code now finds no live owner.
        executar(QStringLiteral("UPDATE SIS_PRODUTO_PARTN SET SIT_REG = 'X' WHERE cPARTN = 2"));
        const auto repor = qScopeGuard([&executar] {
            executar(QStringLiteral("UPDATE SIS_PRODUTO_PARTN SET SIT_REG = 'E' WHERE cPARTN = 2"));
        });
        escolher(t->CMBPARTN, QStringLiteral("REDE ESCOLAR NORTE"));
        // The owner code stays empty. If an empty code meant no owner filter, the search below
        // would find DC-CART-PT, which belongs to the other owner.
        QCOMPARE(t->LBLcPARTN, QString());
        // Another owner's part number.
        t->TXTPNCLIENTE->setText(QStringLiteral("DC-CART-PT"));
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QCOMPARE(t->LBLCODPROD->text(), QString());
        QCOMPARE(t->GRIDESTOQUE->linhasDados(), 0);
        QCOMPARE(teste::Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("NÃO FOI SELECIONADO NENHUM REGISTRO !")});
        delete t;
    }

    // A product found by its part number narrows no search of another kind.
    void partnumberOutraConsulta_data()
    {
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("produtos");
        QTest::newRow("name") << "DIRETO GRID" << "IMPRESSORA" << lista("1,2");
        QTest::newRow("code") << "CODIGO" << "20010" << lista("3");
    }
    // The part-number search leaves product 1 as the chosen one. Carried into the next search, it
    // would cut IMPRESSORA down to product 1 and leave code 20010 with no result.
    void partnumberOutraConsulta()
    {
        QFETCH(QString, consulta);
        QFETCH(QString, texto);
        QFETCH(QStringList, produtos);
        ChamadorTeste ch;
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        tipo(t, QStringLiteral("PN CLIENTE"));
        escolher(t->CMBPARTN, QStringLiteral("REDE ESCOLAR NORTE"));
        t->TXTPNCLIENTE->setText(QStringLiteral("REN-LASER-01"));
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QCOMPARE(t->LBLCODPROD->text(), QStringLiteral("1"));
        tipo(t, consulta);
        QLineEdit *caixa = consulta == u"CODIGO" ? t->TXTCODIGOESTOQUE : t->TXTPESQUISA;
        caixa->setText(texto);
        QTest::keyClick(caixa, Qt::Key_Return);
        QStringList lidos = codigosGrade(t->GRIDESTOQUE);
        // The grid is in description order, 2 before 1, while the data row lists the codes in
        // ascending order.
        lidos.sort();
        QCOMPARE(lidos, produtos);
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList());
        delete t;
    }

    // Each kind chosen starts over: the list shown goes at once, the shared
    // code box is emptied and resized, and a literal the screen does not know
    // (case included) shows no frame.
    void tipoEscolhidoRecomeca()
    {
        const auto executar = [](const QString &sql) {
            teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
        };
        // Added before the screen opens, because the kind list is filled on opening. findText
        // respects case, so this entry is distinct from GRUPO.
        executar(QStringLiteral("INSERT INTO ESTOQUEZTR_CONSULTA (cCSTE, NOME_CONSULTA, P_SIS) VALUES (990, 'grupo', 'S')"));
        const auto repor = qScopeGuard([&executar] {
            executar(QStringLiteral("DELETE FROM ESTOQUEZTR_CONSULTA WHERE cCSTE = 990"));
        });
        ChamadorTeste ch;
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        t->TXTPESQUISA->setText(QStringLiteral("IMPRESSORA"));
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->GRIDESTOQUE->linhasDados() > 0);

        tipo(t, QStringLiteral("CODIGO"));
        // The rows of the name search must go when the kind changes, not only when the next search
        // runs.
        QCOMPARE(t->GRIDESTOQUE->linhasDados(), 0);
        QVERIFY(t->FRACODIGOPECA->isVisibleTo(t) && !t->FRAGRID->isVisibleTo(t));
        QCOMPARE(t->FRACODIGOPECA->title(), QStringLiteral("INFORME O CODIGO E TECLE ENTER "));
        QCOMPARE(t->LBLMCODIGO->text(), QStringLiteral("CODIGO"));
        QCOMPARE(t->TXTCODIGOESTOQUE->maximumWidth(), ui::Grade::twipsParaPixels(1215));
        t->TXTCODIGOESTOQUE->setText(QStringLiteral("20010"));
        QTest::keyClick(t->TXTCODIGOESTOQUE, Qt::Key_Return);
        // Leaves a row and a text in place, so the change to PARTNUMBER below has something to
        // clear.
        QCOMPARE(codigosGrade(t->GRIDESTOQUE), lista("3"));

        tipo(t, QStringLiteral("PARTNUMBER"));
        QCOMPARE(t->GRIDESTOQUE->linhasDados(), 0);
        QVERIFY(t->FRACODIGOPECA->isVisibleTo(t));
        QCOMPARE(t->FRACODIGOPECA->title(), QStringLiteral("INFORME O PARTNUMBER E TECLE ENTER"));
        QCOMPARE(t->LBLMCODIGO->text(), QStringLiteral("PARTNUMBER"));
        QCOMPARE(t->TXTCODIGOESTOQUE->text(), QString());
        QCOMPARE(t->TXTCODIGOESTOQUE->maxLength(), 25);
        // The same box serves both kinds and is resized for each: 3375 twips for a part number
        // against 1215 for a code, almost three times as wide.
        QCOMPARE(t->TXTCODIGOESTOQUE->maximumWidth(), ui::Grade::twipsParaPixels(3375));

        tipo(t, QStringLiteral("grupo"));
        // Names the frame in the output, so a failure tells which of the four was left visible.
        for (QWidget *q : std::initializer_list<QWidget *>{t->FRACODIGOPECA, t->FRAPROCURA, t->FRAPNCLIENTE, t->FRAGRID})
            QVERIFY2(!q->isVisibleTo(t), qPrintable(q->objectName()));
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList());
        delete t;
    }

    // With no live supplier owner the owner list stays empty and says so.
    void semDonoFornecedor()
    {
        const auto executar = [](const QString &sql) {
            teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
        };
        // Z is used as a mark of this test only: the restore can then pick out exactly the rows
        // changed here, without reviving owners that were deleted before.
        executar(QStringLiteral("UPDATE SIS_PRODUTO_PARTN SET SIT_REG = 'Z' WHERE IDtRS = 4 AND SIT_REG = 'E'"));
        const auto repor = qScopeGuard([&executar] {
            executar(QStringLiteral("UPDATE SIS_PRODUTO_PARTN SET SIT_REG = 'E' WHERE SIT_REG = 'Z'"));
        });
        ChamadorTeste ch;
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        tipo(t, QStringLiteral("PN FORNECEDOR"));
        QVERIFY(t->FRAPNCLIENTE->isVisibleTo(t));
        QCOMPARE(t->CMBPARTN->count(), 0);
        // With the list empty no owner is chosen, so the code must be empty as well.
        QCOMPARE(t->LBLcPARTN, QString());
        const auto &vistas = teste::Servicos::atual().mensagens.vistas();
        QCOMPARE(vistas.size(), size_t(1));
        QCOMPARE(vistas[0].texto, QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"));
        delete t;
    }

    void gradeDupla_data()
    {
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("nomes");
        QTest::addColumn<QString>("cor");
        QTest::addColumn<QStringList>("produtos"); // after a click on the first name
        QTest::newRow("brands") << "DG-MARCA" << "ACME" << QStringList{"ACMEJET", "ACMELASER"} << "#80ffff" << lista("2");
        QTest::newRow("titles") << "DG-TITULO" << "LINHA L" << QStringList{"LINHA LASER"} << "#00ff00" << lista("1,4");
        QTest::newRow("groups") << "DG-GRUPO" << "SUPRI" << QStringList{"SUPRIMENTOS"} << "#ffff00" << lista("3,4");
        // Models get no background colour, and clicking one does not narrow the products: all four
        // commerce products are listed.
        QTest::newRow("models") << "DG-MODELO" << "VISITA" << QStringList{"VISITA TECNICA"} << "" << lista("3,2,1,4");
    }
    // The double grid works in two steps on the same grid: the search lists catalogue names in
    // four columns, and a click on a name replaces them with its products in seven.
    void gradeDupla()
    {
        QFETCH(QString, consulta);
        QFETCH(QString, texto);
        QFETCH(QStringList, nomes);
        QFETCH(QString, cor);
        QFETCH(QStringList, produtos);
        ChamadorTeste ch;
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        tipo(t, consulta);
        t->OPTCOMECA->click();
        t->TXTPESQUISA->setText(texto);
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(t->GRIDESTOQUE->colunas(), 4);
        QStringList lidos;
        for (int l = 1; l < t->GRIDESTOQUE->linhas(); ++l) {
            // The fixed text in column 0 marks a row as a catalogue name and not a product; the
            // name itself is in column 3.
            QCOMPARE(t->GRIDESTOQUE->texto(l, 0), QStringLiteral("DUPLO GRIDCK-SELECIONA PRODUTOS"));
            lidos << t->GRIDESTOQUE->texto(l, 3);
            const QColor fundo = t->GRIDESTOQUE->corFundo(l, 3);
            // An invalid colour means that the cell has no background of its own, written as an
            // empty string in the data.
            QCOMPARE(fundo.isValid() ? fundo.name() : QString(), cor);
        }
        lidos.sort();
        QCOMPARE(lidos, nomes);
        // Finds the row of the first expected name, whatever order the grid uses. The loop is sure
        // to stop because the comparison above has shown that the name is there.
        int linha = 1;
        while (t->GRIDESTOQUE->texto(linha, 3) != nomes.first())
            ++linha;
        // The colouring walks every cell: the last one stays current.
        if (!cor.isEmpty()) {
            QCOMPARE(t->GRIDESTOQUE->linhaAtual(), t->GRIDESTOQUE->linhas() - 1);
            QCOMPARE(t->GRIDESTOQUE->colunaAtual(), 3);
        }
        clicarLinha(t->GRIDESTOQUE, linha);
        QCOMPARE(t->GRIDESTOQUE->colunas(), 7);
        QCOMPARE(codigosGrade(t->GRIDESTOQUE), produtos);
        // Clicking a name is not choosing a product, so the screen stays in its starting state
        // instead of going to SEL.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        delete t;
    }

    // The catalogue list fails under its own tag and name.
    void gradeDuplaFalhaNaSuaEtiqueta()
    {
        ChamadorTeste ch;
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        tipo(t, QStringLiteral("DG-MARCA"));
        t->TXTPESQUISA->setText(QStringLiteral("ACME"));
        auto &b = teste::BancoTeste::atual();
        // Renaming the table makes the brand query fail on a table that does not exist. The name
        // goes back right after the key press, before any check can leave the function.
        b.executarScript(QStringLiteral("arventis"),
                         QStringLiteral("RENAME TABLE sis_produto_fabr_marca TO tst_marca_fora;"));
        // Emptied just before the key press, so the single row expected below belongs to this
        // failure.
        teste::limparRegistroErros();
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        b.executarScript(QStringLiteral("arventis"),
                         QStringLiteral("RENAME TABLE tst_marca_fora TO sis_produto_fabr_marca;"));
        QVERIFY(teste::Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{QStringLiteral("S-0228-00035"), QStringLiteral("CARREGAR_GRIDDBGRID")}));
        // Clears the shutdown state and the messages that this failure caused on purpose, before
        // the screen is deleted.
        teste::Servicos::atual().limpar();
        delete t;
    }

    // A name search without a catalogue of its own, and a click on a grid with no
    // rows: nothing found, and nothing ends.
    void semCatalogoEGradeVazia()
    {
        ChamadorTeste ch;
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        tipo(t, QStringLiteral("DG-FABRICANTE"));
        t->TXTPESQUISA->setText(QStringLiteral("ACME"));
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        // A reference to the live list, not a copy, so the second size check further down would
        // notice a message added by the click.
        const auto &vistas = teste::Servicos::atual().mensagens.vistas();
        QCOMPARE(vistas.size(), size_t(1));
        QCOMPARE(vistas[0].texto, QStringLiteral("NÃO FOI SELECIONADO NENHUM REGISTRO !"));
        QCOMPARE(vistas[0].titulo, kTitulo);
        QCOMPARE(t->GRIDESTOQUE->linhas(), 1);
        QCOMPARE(t->GRIDESTOQUE->texto(0, 0), QStringLiteral("PESQUISAR"));
        // Called directly because there is no data row to click. With only the heading present,
        // the handler must leave the state and the chosen product alone.
        t->GRIDESTOQUE_Click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(t->LBLCODPROD->text().isEmpty());
        QCOMPARE(vistas.size(), size_t(1));
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
        delete t;
    }

    // Covers the two modes of the name box: searching on Enter, and searching on each key after a
    // click on the name label.
    void modoDetalhadoEVirgula()
    {
        ChamadorTeste ch;
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        QTest::keyClicks(t->TXTPESQUISA, QStringLiteral("ton,"));
        QCOMPARE(t->TXTPESQUISA->text(), QStringLiteral("TON"));
        QCOMPARE(t->GRIDESTOQUE->linhasDados(), 0); // Enter mode: typing alone searches nothing
        QTest::mouseClick(t->LBLMNOME, Qt::LeftButton);
        QCOMPARE(t->FRAGRID->title(), QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA"));
        QTest::keyClicks(t->TXTPESQUISA, QStringLiteral("e"));
        // The text is now TONE, which only product 4 matches. The grid is read straight after the
        // key, with no wait in between.
        QCOMPARE(codigosGrade(t->GRIDESTOQUE), QStringList{QStringLiteral("4")});
        QTest::mouseClick(t->LBLMNOME, Qt::LeftButton);
        QCOMPARE(t->FRAGRID->title(), QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER"));
        QTest::mouseClick(t->LBLLIMPARPESQUISA, Qt::LeftButton);
        QVERIFY(t->TXTPESQUISA->text().isEmpty());
        // Emptying the box is not a search, so it must not report that nothing was found.
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
        delete t;
    }

    // Checks that the stock and production choices repeat the search last made, first a search by
    // name and then one by group.
    void estoqueEProducao()
    {
        ChamadorTeste ch;
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        t->TXTPESQUISA->setText(QStringLiteral("IMPRESSORA"));
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(codigosGrade(t->GRIDESTOQUE), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
        t->OPTATUAL->click(); // reloads at once
        // Product 2 has no stock in hand and drops out without another Enter.
        QCOMPARE(codigosGrade(t->GRIDESTOQUE), QStringList{QStringLiteral("1")});
        t->OPTGERAL->click();
        tipo(t, QStringLiteral("GRUPO"));
        escolher(t->CMBPROCURAR, QStringLiteral("IMPRESSORAS"));
        QCOMPARE(codigosGrade(t->GRIDESTOQUE), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
        escolher(t->CmbProducao, QStringLiteral("FORA DE LINHA")); // repeats the catalogue search
        QCOMPARE(t->LBLCPE, QStringLiteral("2"));
        // The group search is run again with the production code added: of products 1 and 2, only
        // 2 is FORA DE LINHA.
        QCOMPARE(codigosGrade(t->GRIDESTOQUE), QStringList{QStringLiteral("2")});
        escolher(t->CmbProducao, QStringLiteral("TODOS"));
        QCOMPARE(t->LBLCPE, QStringLiteral("0"));
        // Three rows for two products: 1 has two client part numbers and fills two rows, 2 fills
        // one.
        QCOMPARE(t->GRIDESTOQUE->linhasDados(), 3);
        // Typing into the kind list changes nothing; its own keys still choose from it.
        QTest::keyClicks(t->CMBCSTESTOQUE, QStringLiteral("C"));
        // CATEGORIA and CODIGO both begin with C, so the usual jump to a matching entry would have
        // changed the kind.
        QCOMPARE(t->CMBCSTESTOQUE->currentText(), QStringLiteral("GRUPO"));
        QTest::keyClick(t->CMBCSTESTOQUE, Qt::Key_Down);
        // The arrow key goes through the normal selection path, so the frame title follows without
        // the handler being called by hand.
        QCOMPARE(t->CMBCSTESTOQUE->currentText(), QStringLiteral("MARCA"));
        QCOMPARE(t->FRAPROCURA->title(), QStringLiteral("INFORME A MARCA"));
        delete t;
    }

    // The catalogue search fails inside its own procedure, however it is run: by a
    // choice in the list, by Enter in it, or again by the production list.
    void procuraFalhaNaPropriaEtiqueta_data()
    {
        QTest::addColumn<QString>("caminho");
        QTest::newRow("escolha") << QStringLiteral("escolha");
        QTest::newRow("enter") << QStringLiteral("enter");
        QTest::newRow("producao") << QStringLiteral("producao");
    }
    // The three routes must all log the same procedure and code, so the error is caught inside the
    // search and not by whichever control started it.
    void procuraFalhaNaPropriaEtiqueta()
    {
        QFETCH(QString, caminho);
        ChamadorTeste ch;
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        tipo(t, QStringLiteral("GRUPO"));
        // Selects the group without searching, since a change made from code does not count as a
        // user's choice. The Enter and production routes need a group already selected.
        t->CMBPROCURAR->setCurrentIndex(t->CMBPROCURAR->findText(QStringLiteral("IMPRESSORAS")));
        QCOMPARE(t->CMBPROCURAR->currentText(), QStringLiteral("IMPRESSORAS"));
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"), QStringLiteral("RENAME TABLE SIS_PRODUTO_ESTOQUE_CAD_GRUPO TO tst_grupo_fora;"));
        teste::limparRegistroErros();
        if (caminho == u"escolha")
            escolher(t->CMBPROCURAR, QStringLiteral("IMPRESSORAS"));
        else if (caminho == u"enter")
            QTest::keyClick(t->CMBPROCURAR, Qt::Key_Return);
        else
            escolher(t->CmbProducao, QStringLiteral("FORA DE LINHA"));
        // Restored before the checks, so a failing one cannot leave the group table missing for
        // later tests.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"), QStringLiteral("RENAME TABLE tst_grupo_fora TO SIS_PRODUTO_ESTOQUE_CAD_GRUPO;"));
        QVERIFY(teste::Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{QStringLiteral("S-0228-00025"), QStringLiteral("CMBPROCURAR_Click")}));
        teste::Servicos::atual().limpar();
        delete t;
    }

    // A serial-number search, where the kind list offers it, is reloaded by the
    // stock options once a code is typed, as the code kinds are.
    void serieRecarregaComCodigo_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("recarrega");
        QTest::newRow("a code typed") << "20010" << true;
        QTest::newRow("no code") << QString() << false;
    }
    void serieRecarregaComCodigo()
    {
        QFETCH(QString, codigo);
        QFETCH(bool, recarrega);
        // SERIE is offered only while P_SIS is S. The list is read when the screen opens, so the
        // flag can go back to N right afterwards and the open screen still offers the kind.
        teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "UPDATE ESTOQUEZTR_CONSULTA SET P_SIS = 'S' WHERE NOME_CONSULTA = 'SERIE';"));
        ChamadorTeste ch;
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "UPDATE ESTOQUEZTR_CONSULTA SET P_SIS = 'N' WHERE NOME_CONSULTA = 'SERIE';"));
        tipo(t, QStringLiteral("CODIGO"));
        // The kind's box comes first in the tab order.
        QWidget *w = t->nextInFocusChain();
        // Skips widgets that take no focus or pass it to another one. The chain is circular, so
        // reaching the screen again ends the search.
        while (w != t && (w->focusPolicy() == Qt::NoFocus || w->focusProxy()))
            w = w->nextInFocusChain();
        QCOMPARE(w, t->TXTCODIGOESTOQUE);
        // Typed while CODIGO is chosen, before the change to SERIE. The grid is empty after that
        // change, so any row seen later must come from the click on the stock option.
        t->TXTCODIGOESTOQUE->setText(codigo);
        tipo(t, QStringLiteral("SERIE"));
        QCOMPARE(t->GRIDESTOQUE->linhasDados(), 0);
        t->OPTATUAL->click();
        // Code 20010 is product 3, which has stock in hand, so the reload shows it even with that
        // option on. Without a code no search runs and the grid stays empty.
        QCOMPARE(t->GRIDESTOQUE->linhasDados() > 0, recarrega);
        delete t;
    }

    // A product whose detail cannot be read (the other kind is selected) is not
    // handed back, and nothing of an earlier product stays on the screen.
    void detalheNaoLido()
    {
        ChamadorTeste ch;
        ch.titulo = QStringLiteral("OCC-ORDEM DE COMPRA");
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        tipo(t, QStringLiteral("CODIGO"));
        t->TXTCODIGOESTOQUE->setText(QStringLiteral("20010"));
        QTest::keyClick(t->TXTCODIGOESTOQUE, Qt::Key_Return);
        clicarLinha(t->GRIDESTOQUE, 1);
        // Shows that the detail was filled for a first product; otherwise the empty labels checked
        // later would prove nothing.
        QCOMPARE(t->LBLFABRICANTE->text(), QStringLiteral("TINTAS DO SUL SA"));
        // Going back to the search resets the state, the chosen product, the kind and the grid.
        t->BTPESQUISAR->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(t->LBLCODPROD->text().isEmpty());
        QCOMPARE(t->CMBCSTESTOQUE->currentText(), QStringLiteral("DIRETO GRID"));
        QCOMPARE(t->GRIDESTOQUE->linhasDados(), 0);
        t->TXTPESQUISA->setText(QStringLiteral("IMPRESSORA"));
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        // The order creates the case: the row was listed as a commerce product, and the detail is
        // then looked up with service selected.
        t->OPTTIPO_SERVICO->click();
        clicarLinha(t->GRIDESTOQUE, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        // The key from the grid row is set although the detail is empty, so Confirmar cannot rely
        // on the key alone.
        QVERIFY(!t->LBLCODPROD->text().isEmpty());
        for (QLabel *l : {t->LBLCODIGO, t->LBLPRODUTO, t->LBLFABRICANTE, t->LBLMARCA, t->LBLQTD_ATUAL})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
        t->BtConfirmar->click();
        const auto &vistas = teste::Servicos::atual().mensagens.vistas();
        QCOMPARE(vistas.size(), size_t(1));
        QCOMPARE(vistas[0].texto, QStringLiteral("NÃO FOI SELECIONADO UM ITEM !"));
        QCOMPARE(vistas[0].titulo, kTitulo);
        QCOMPARE(vistas[0].icone, ui::Mensagens::Icone::Informacao);
        QCOMPARE(ch.recebidos, 0);
        // A refused confirmation keeps the screen open for another choice; BtVoltar then closes it
        // with nothing delivered.
        QVERIFY(t->isVisible());
        t->BtVoltar->click();
        QVERIFY(!t->isVisible());
        QCOMPARE(ch.recebidos, 0);
        delete t;
    }

    // A product picked and then deleted by another workstation before "Confirmar" is
    // not handed back: the caller would keep a product no row has.
    void produtoExcluidoAntesDeConfirmar()
    {
        // Placed first, so product 3 is live again for the tests that follow however this one
        // ends.
        const auto volta = qScopeGuard([] {
            teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                                      QStringLiteral("UPDATE SIS_PRODUTO SET SIT_REG = 'E' WHERE CODPROD = 3"));
        });
        ChamadorTeste ch;
        ch.titulo = QStringLiteral("OCC-ORDEM DE COMPRA");
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        tipo(t, QStringLiteral("CODIGO"));
        t->TXTCODIGOESTOQUE->setText(QStringLiteral("20010"));
        QTest::keyClick(t->TXTCODIGOESTOQUE, Qt::Key_Return);
        clicarLinha(t->GRIDESTOQUE, 1);
        QCOMPARE(t->LBLCODPROD->text(), QStringLiteral("3"));
        QCOMPARE(t->LBLPRODUTO->text(), QStringLiteral("CARTUCHO PRETO AJ"));
        {
            // A second connection stands in for the other workstation. The block closes it before
            // Confirmar runs.
            db::Conexao outra = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            outra.executar(QStringLiteral("UPDATE SIS_PRODUTO SET SIT_REG = 'X' WHERE CODPROD = ?"), {3});
        }
        // Confirmar reads the product again instead of trusting the labels filled by the click.
        // Finding it deleted, it empties them, shows the message and keeps the screen open.
        t->BtConfirmar->click();
        const auto &vistas = teste::Servicos::atual().mensagens.vistas();
        QCOMPARE(vistas.size(), size_t(1));
        QCOMPARE(vistas[0].texto, QStringLiteral("NÃO FOI SELECIONADO UM ITEM !"));
        QCOMPARE(ch.recebidos, 0);
        QVERIFY(t->isVisible());
        for (QLabel *l : {t->LBLCODIGO, t->LBLPRODUTO, t->LBLFABRICANTE, t->LBLMARCA, t->LBLQTD_ATUAL})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
        delete t;
    }

    // BTSAIR closes the screen without delivering, even with a product picked and a known caller
    // waiting for it.
    void sairNaoDevolve()
    {
        ChamadorTeste ch;
        ch.titulo = QStringLiteral("RELATORIO FIN GERAL");
        SIS_FRMACESSO_CSTPRODUTO *t = abrir(ch);
        t->TXTPESQUISA->setText(QStringLiteral("TONER"));
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        clicarLinha(t->GRIDESTOQUE, 1);
        t->BTSAIR->click();
        QVERIFY(!t->isVisible());
        QCOMPARE(ch.recebidos, 0);
        delete t;
    }
};

ARV_TEST_MAIN(tst_SisFrmAcessoCstProduto)
#include "tst_sis_frmacesso_cstproduto.moc"
