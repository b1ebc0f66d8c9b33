// The posting screen's party: the choice it asks for, the search of a kind with
// each party's own code and type, the kind's code from the party-type table, the
// species of a public-service provider, the registration record "R.Social" opens,
// and the party list of the search panel.
#include "lancto_fixture.h"
#include "registro_teste.h"

#include "finance/postings/posting/lancamento_dados.h"

#include <QScopeGuard>

using namespace lancto_teste;
using teste::Servicos;

class tst_LanctoRazao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { carregarFixture(); }
    void init() { Servicos::atual().limpar(); }

    // Selecting the party asks for one first; blanks are no party.
    void selecionarRazaoSemRazao()
    {
        auto t = abrir(Modo::RhDespesa);
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        t->LBLCRS = QStringLiteral("   ");
        QVERIFY(!t->consistir());
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("FAVOR INFORMAR A RAZAO SOCIAL !"));
        QCOMPARE(Servicos::atual().mensagens.vistas().back().titulo, QStringLiteral("ATENÇAO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL_RAZAO"));
    }

    // The party search lists the parties of the kind with their own code and type.
    void pesquisaRazao()
    {
        auto t = abrir(Modo::RhDespesa);
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        t->TXTPESQUISA->setText(QStringLiteral("MAR"));
        t->PESQUISA_RAZAO->pesquisar();
        QVERIFY(t->PESQUISA_RAZAO->aguardarPesquisa());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 1); // the deleted one is not listed
        QCOMPARE(t->GRIDRAZAO->textosLinha(1),
                 (QStringList{QStringLiteral("1601"), QStringLiteral("MARIA APARECIDA SOUZA"), QStringLiteral("FUNCIONARIO"),
                              QStringLiteral("11-3333-0000"), QString(), QStringLiteral("SAO PAULO - CENTRO"),
                              QStringLiteral("SAO PAULO-SP"), QString()}));
        retratar(*t, QStringLiteral("02a_pesquisa"));
        // A kind outside the table leaves the search waiting for one.
        t->CMBTIPO_RS->setEditText(QStringLiteral("NAO EXISTE"));
        QVERIFY(!t->FRAGRID->isEnabled());
        t->CMBTIPO_RS->setEditText(QStringLiteral("FOLHA PAGTO"));
        QVERIFY(t->FRAGRID->isEnabled());
    }

    // One register holds parties of two types (clients and sub-clients): the party
    // picked keeps its own type, not the type of the last party listed.
    void razaoEscolhidaComSeuTipo()
    {
        executar(QStringLiteral(
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, SIT_REG) VALUES "
            "(1691, 'ZETA FILHA LTDA', 2, 1, 'J', 'E'), (1692, 'ZETA MAE LTDA', 1, 1, 'J', 'E')"));
        auto t = abrir(Modo::RhDespesa);
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        t->CMBTIPO_RS->setEditText(QStringLiteral("CLIENTE"));
        escolherRazao(*t, QStringLiteral("ZETA"), QStringLiteral("ZETA FILHA LTDA"));
        executar(QStringLiteral("DELETE FROM SIS_RS_CLIENTE WHERE CRS IN (1691, 1692)"));
        QCOMPARE(t->GRIDRAZAO->texto(t->GRIDRAZAO->linhas() - 1, 1), QStringLiteral("ZETA MAE LTDA"));
        QCOMPARE(t->LBLCRS, QStringLiteral("1691"));
        QCOMPARE(t->LBLIDtRS, QStringLiteral("2"));
    }

    // A typed "%" or "_" keeps its pattern meaning; a quote is matched as itself.
    void pesquisaComCuringas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("linhas");
        QTest::newRow("percent") << QStringLiteral("MARIA%SOUZA") << 1;
        QTest::newRow("underscore") << QStringLiteral("MARIA_APARECIDA") << 1;
        QTest::newRow("quote") << QStringLiteral("MARIA'") << 0;
    }
    void pesquisaComCuringas()
    {
        QFETCH(QString, texto);
        QFETCH(int, linhas);
        auto t = abrir(Modo::RhDespesa);
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        t->TXTPESQUISA->setText(texto);
        t->PESQUISA_RAZAO->pesquisar();
        QVERIFY(t->PESQUISA_RAZAO->aguardarPesquisa());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), linhas);
        if (linhas)
            QCOMPARE(t->GRIDRAZAO->texto(1, 1), QStringLiteral("MARIA APARECIDA SOUZA"));
    }

    // Every party found is listed, past the 2000 that other grids stop at, and no
    // count or limit message is shown.
    void pesquisaSemLimiteDeLinhas()
    {
        executar(QStringLiteral(
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, SIT_REG) "
            "SELECT 700000 + i, CONCAT('MUITOS ', LPAD(i, 4, '0')), 1, 1, 'J', 'E' FROM "
            "(SELECT a.d + 10 * b.d + 100 * c.d + 1000 * e.d + 1 AS i FROM "
            "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 "
            "UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) a, "
            "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 "
            "UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) b, "
            "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 "
            "UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) c, "
            "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2) e) n WHERE i <= 2001"));
        auto t = abrir(Modo::RhDespesa);
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        t->CMBTIPO_RS->setEditText(QStringLiteral("CLIENTE"));
        t->TXTPESQUISA->setText(QStringLiteral("MUITOS"));
        t->PESQUISA_RAZAO->pesquisar();
        QVERIFY(t->PESQUISA_RAZAO->aguardarPesquisa());
        executar(QStringLiteral("DELETE FROM SIS_RS_CLIENTE WHERE CRS > 700000 AND CRS <= 702001"));
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 2001);
        QCOMPARE(t->GRIDRAZAO->texto(2001, 1), QStringLiteral("MUITOS 2001"));
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
    }

    // The kind's code is the one the party-type table holds for its name; a name the
    // table lacks gives "0", even for a kind the search knows.
    void codigoDoTipoPelaTabela_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("fora");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("in the table") << QStringLiteral("FOLHA PAGTO") << false << QStringLiteral("34");
        QTest::newRow("renamed in the table") << QStringLiteral("FOLHA PAGTO") << true << QStringLiteral("0");
    }
    void codigoDoTipoPelaTabela()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, fora);
        QFETCH(QString, codigo);
        auto t = abrir(Modo::RhDespesa);
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        if (fora)
            executar(QStringLiteral("UPDATE SIS_RS_IDTIPO SET TIPO_RS = 'FOLHA DE PAGAMENTO' WHERE IDtRS = 34"));
        escolher(t->CMBTIPO_RS, tipo);
        executar(QStringLiteral("UPDATE SIS_RS_IDTIPO SET TIPO_RS = 'FOLHA PAGTO' WHERE IDtRS = 34"));
        QCOMPARE(t->LBLIDtRS, codigo);
        QVERIFY(t->FRAGRID->isEnabled());
    }

    // The party step presets the kind and runs the kind's choice: a failing kind
    // read is recorded under that choice's tag and name, not the layout's.
    void codigoDoTipoFalhaComEtiquetaPropria()
    {
        auto t = abrir(Modo::RhDespesa);
        teste::limparRegistroErros();
        executar(QStringLiteral("RENAME TABLE SIS_RS_IDTIPO TO tst_tipo_fora"));
        const auto voltar = qScopeGuard([] { executar(QStringLiteral("RENAME TABLE tst_tipo_fora TO SIS_RS_IDTIPO")); });
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r.primeira().texto(u"COD_ERRO"), r.primeira().texto(u"ERRO")}),
                 (QStringList{QStringLiteral("F-0493-00059"), QStringLiteral("CMBTIPORAZAO_Click")}));
    }

    // The utility steps search the providers of their own species.
    void especieDoServicoPublico()
    {
        auto t = abrir(Modo::DfDespesa);
        acao(*t, QStringLiteral("DESPESA ENERGIA ELETRICA"));
        QCOMPARE(t->LBLAJUDA->text(), ajuda::H3);
        QCOMPARE(t->CMBTIPO_RS->currentText(), QStringLiteral("PS PUBLICO"));
        QVERIFY(!t->CMBTIPO_RS->isEnabled());
        t->TXTPESQUISA->setText(QStringLiteral("SA"));
        t->PESQUISA_RAZAO->pesquisar();
        QVERIFY(t->PESQUISA_RAZAO->aguardarPesquisa());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 1);
        QCOMPARE(t->GRIDRAZAO->texto(1, 1), QStringLiteral("LUZ E FORCA SA"));
        QCOMPARE(t->GRIDRAZAO->texto(1, 7), QStringLiteral("CNPJ -> 22.222.222/0001-22"));
        escolherRazao(*t, QStringLiteral("SA"), QStringLiteral("LUZ E FORCA SA"));
        QCOMPARE(t->LBLIDtRS, QStringLiteral("17"));
        QVERIFY(t->BTCARREGARRAZAO->isVisible());
    }

    // The species check of a chosen provider: one of another species is refused with
    // the step's message; one whose species is not recorded passes.
    void especieDaRazaoEscolhida_data()
    {
        QTest::addColumn<int>("crs");
        QTest::addColumn<int>("pse");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("water provider for electricity") << 1601 << 2747 << false;
        QTest::newRow("electricity provider for electricity") << 1602 << 2747 << true;
        QTest::newRow("species not recorded") << 1699 << 2747 << true;
        QTest::newRow("party not registered") << 1698 << 2747 << true;
    }
    void especieDaRazaoEscolhida()
    {
        QFETCH(int, crs);
        QFETCH(int, pse);
        QFETCH(bool, aceita);
        executar(QStringLiteral("DELETE FROM SIS_RS_PSPUBLICO WHERE CRS = 1699;"
                                "INSERT INTO SIS_RS_PSPUBLICO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, IDeRS, CLASSE, SIT_REG) "
                                "VALUES (1699, 'PROVEDOR SEM ESPECIE', 17, 1, NULL, 'J', 'E')"));
        const arv::db::Verificacao v = arv::lancamentos::OBTER_IDERS(17, crs, pse);
        executar(QStringLiteral("DELETE FROM SIS_RS_PSPUBLICO WHERE CRS = 1699"));
        QCOMPARE(v.ok, aceita);
        if (!aceita)
            QCOMPARE(v.aviso->texto, QStringLiteral("A ESPECIE DA RAZAO SOCIAL DESTE PS PUBLICO NÃO SE REFERE A ESPECIE "
                                                    "SELECIONADA ENERGIA ELETRICA ,SELECIONE CORRETAMENTE A RAZAO "
                                                    "SOCIAL E A SUA ESPECIE"));
    }

    // "R.Social" shows the chosen party's registration record in the party viewer,
    // with no document numbers, and the posting keeps its party.
    void razaoSocialAbreDetalhe()
    {
        auto t = abrir(Modo::RhDespesa);
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        escolherRazao(*t, QStringLiteral("MARIA"), QStringLiteral("MARIA APARECIDA SOUZA"));
        QVERIFY(t->BTSACADO->isVisible() && t->BTSACADO->isEnabled());
        QCOMPARE(t->BTSACADO->text(), QStringLiteral("R.Social"));
        QVERIFY(Servicos::atual().navegador.abertas().isEmpty());
        t->BTSACADO->click();
        QCOMPARE(Servicos::atual().navegador.abertas().size(), 1);
        QDialog *detalhe = Servicos::atual().navegador.ultima();
        QCOMPARE(QString::fromLatin1(detalhe->metaObject()->className()),
                 QStringLiteral("arv::fiscal::FISCAL_SUBFRMDETALHE_RAZAO"));
        QCOMPARE(detalhe->windowTitle(), QStringLiteral("DADOS DA RAZAO SOCIAL"));
        const auto rotulo = [detalhe](const char *nome) {
            const QLabel *l = detalhe->findChild<QLabel *>(QString::fromLatin1(nome));
            return l ? l->text() : QStringLiteral("(none)");
        };
        QCOMPARE(rotulo("LBLCRS"), QStringLiteral("1601"));
        QCOMPARE(rotulo("LBLRAZAO_SOCIAL"), QStringLiteral("MARIA APARECIDA SOUZA"));
        QCOMPARE(rotulo("LBLTIPO_RS"), QStringLiteral("FUNCIONARIO"));
        QCOMPARE(rotulo("LBLCEP"), QStringLiteral("01001-000"));
        QVERIFY(!detalhe->findChild<QLabel *>(QStringLiteral("LBLNR_FISCAL"))->isVisible());
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        detalhe->close();
        QCOMPARE(t->LBLCRS, QStringLiteral("1601"));
        QCOMPARE(t->LBLIDtRS, QStringLiteral("3"));
    }

    // The search panel's party: a name of the kind, looked up by its own code; a
    // head office opens the branch picker first.
    void razaoDoPainelDePesquisa()
    {
        auto t = abrir(AberturaLancamento::manutencao(LadoLancamento::Receita, QStringLiteral("ESTORNAR")));
        acao(*t, QStringLiteral("ESTORNAR RECEITA"));
        QCOMPARE(t->LBLMLACTO->text(), QStringLiteral("RECEITA"));
        QCOMPARE(t->LBLMSELECAO->text(), QStringLiteral("NR.RECEITA"));
        // The lists follow the side the action names, and the next action's as well.
        acao(*t, QStringLiteral("ESTORNAR BAIXA DE FATURA"));
        QCOMPARE(t->CMBTIPORAZAO->currentText(), QStringLiteral("CLIENTE"));
        QCOMPARE(t->LBLIDtRS, QStringLiteral("1"));
        QVERIFY(t->CMBRAZAOSOCIAL->findText(QStringLiteral("CLIENTE UNICO LTDA")) >= 0);
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE UNICO LTDA"));
        QVERIFY(Servicos::atual().navegador.abertas().isEmpty());
        QCOMPARE(t->LBLCRS, QStringLiteral("1602"));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("CLIENTE UNICO LTDA"));
        QCOMPARE(t->LBLRAZAOSOCIAL->font().pointSize(), 14);
        QVERIFY(t->FRAMOSTRARRS->isVisible() && !t->FRARAZAOSOCIAL->isVisible());
        retratar(*t, QStringLiteral("14_painel_pesquisa"));
        // Back to the choice; a head office opens the branch picker.
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        QVERIFY(t->LBLCRS.isEmpty() && t->FRARAZAOSOCIAL->isVisible());
        escolher(t->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE MATRIZ LTDA"));
        QCOMPARE(t->LBLIDcRS, QStringLiteral("3"));
        QCOMPARE(Servicos::atual().navegador.abertas().size(), 1);
        QCOMPARE(QString::fromLatin1(Servicos::atual().navegador.ultima()->metaObject()->className()),
                 QStringLiteral("arv::partes::SIS_SUBFRMFILIAL"));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("CLIENTE MATRIZ LTDA"));
        Servicos::atual().navegador.ultima()->close();
        // A company is listed by its trade name and shown by its register's name.
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        escolher(t->CMBTIPORAZAO, QStringLiteral("EMPRESA"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("ARVENTIS TESTE"));
        QCOMPARE(t->LBLCRS, QStringLiteral("1601"));
        QCOMPARE(t->LBLIDtRS, QStringLiteral("10"));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("ARVENTIS TESTE LTDA"));
    }

    // A head office given up, then a client another workstation deleted since the
    // list was filled: nothing is found, and the class of the party given up
    // opens no branch picker (with no head office in hand it listed every branch).
    void razaoSaidaNaoAbreFilial()
    {
        executar(QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, SIT_REG) "
                                "VALUES (1697, 'CLIENTE QUE SAI LTDA', 1, 1, 'J', 'E')"));
        const auto remover = qScopeGuard([] { executar(QStringLiteral("DELETE FROM SIS_RS_CLIENTE WHERE CRS = 1697")); });
        auto t = abrir(AberturaLancamento::manutencao(LadoLancamento::Receita, QStringLiteral("ESTORNAR")));
        acao(*t, QStringLiteral("ESTORNAR RECEITA"));
        acao(*t, QStringLiteral("ESTORNAR BAIXA DE FATURA"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE MATRIZ LTDA"));
        QCOMPARE(t->LBLIDcRS, QStringLiteral("3"));
        QCOMPARE(Servicos::atual().navegador.abertas().size(), 1);
        Servicos::atual().navegador.ultima()->close();
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        escolher(t->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        QVERIFY(t->CMBRAZAOSOCIAL->findText(QStringLiteral("CLIENTE QUE SAI LTDA")) >= 0);
        executar(QStringLiteral("UPDATE SIS_RS_CLIENTE SET SIT_REG = 'X' WHERE CRS = 1697"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE QUE SAI LTDA"));
        QCOMPARE(Servicos::atual().navegador.abertas().size(), 1);
        QVERIFY(t->LBLCRS.isEmpty());
        QVERIFY(t->FRARAZAOSOCIAL->isVisible() && !t->FRAMOSTRARRS->isVisible());
    }

    // The chosen name is drawn smaller the longer it is.
    void razaoDoPainelTamanhoDaLetra_data()
    {
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<int>("pontos");
        QTest::newRow("19") << 19 << 14;
        QTest::newRow("20") << 20 << 12;
        QTest::newRow("39") << 39 << 12;
        QTest::newRow("40") << 40 << 10;
        QTest::newRow("49") << 49 << 10;
        QTest::newRow("50") << 50 << 8;
    }
    void razaoDoPainelTamanhoDaLetra()
    {
        QFETCH(int, tamanho);
        QFETCH(int, pontos);
        const QString nome = QStringLiteral("TAMANHO ").leftJustified(tamanho, u'X');
        executar(QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, SIT_REG) "
                                "VALUES (1693, '%1', 1, 1, 'J', 'E')")
                     .arg(nome));
        const auto remover = qScopeGuard([] { executar(QStringLiteral("DELETE FROM SIS_RS_CLIENTE WHERE CRS = 1693")); });
        auto t = abrir(AberturaLancamento::manutencao(LadoLancamento::Receita, QStringLiteral("ESTORNAR")));
        // The lists follow the side once a layout named it.
        acao(*t, QStringLiteral("ESTORNAR RECEITA"));
        acao(*t, QStringLiteral("ESTORNAR BAIXA DE FATURA"));
        escolher(t->CMBRAZAOSOCIAL, nome);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), nome);
        QCOMPARE(t->LBLRAZAOSOCIAL->font().pointSize(), pontos);
    }

    // A client's head office is kept; a client without one leaves the last one.
    void razaoDoPainelMatriz()
    {
        executar(QStringLiteral(
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, SIT_REG) VALUES "
            "(1694, 'CLIENTE COM MATRIZ', 1, 1, 1601, 'J', 'E'), (1695, 'CLIENTE SEM MATRIZ', 1, 1, NULL, 'J', 'E')"));
        const auto remover =
            qScopeGuard([] { executar(QStringLiteral("DELETE FROM SIS_RS_CLIENTE WHERE CRS IN (1694, 1695)")); });
        auto t = abrir(AberturaLancamento::manutencao(LadoLancamento::Receita, QStringLiteral("ESTORNAR")));
        // The lists follow the side once a layout named it.
        acao(*t, QStringLiteral("ESTORNAR RECEITA"));
        acao(*t, QStringLiteral("ESTORNAR BAIXA DE FATURA"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE COM MATRIZ"));
        QCOMPARE(t->LBLCMZ, QStringLiteral("1601"));
        QCOMPARE(t->LBLMATRIZ, QStringLiteral("CLIENTE COM MATRIZ"));
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        // Back to the choice: the head office and the cancel button stay.
        QCOMPARE(t->LBLCMZ, QStringLiteral("1601"));
        QVERIFY(t->botao(ui::Tela::Botao::BtCancelar)->isVisible());
        escolher(t->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE SEM MATRIZ"));
        QCOMPARE(t->LBLCRS, QStringLiteral("1695"));
        QCOMPARE(t->LBLCMZ, QStringLiteral("1601"));
        QCOMPARE(t->LBLMATRIZ, QStringLiteral("CLIENTE SEM MATRIZ"));
    }

    // A party deleted on another workstation after the name list was read is not
    // chosen: nothing of it reaches the party labels.
    void razaoDoPainelExcluidaDepoisDaLista()
    {
        executar(QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, SIT_REG) "
                                "VALUES (1696, 'CLIENTE QUE SAI', 1, 1, 'J', 'E')"));
        const auto remover = qScopeGuard([] { executar(QStringLiteral("DELETE FROM SIS_RS_CLIENTE WHERE CRS = 1696")); });
        auto t = abrir(AberturaLancamento::manutencao(LadoLancamento::Receita, QStringLiteral("ESTORNAR")));
        acao(*t, QStringLiteral("ESTORNAR RECEITA"));
        acao(*t, QStringLiteral("ESTORNAR BAIXA DE FATURA"));
        QVERIFY(t->CMBRAZAOSOCIAL->findText(QStringLiteral("CLIENTE QUE SAI")) >= 0);
        executar(QStringLiteral("UPDATE SIS_RS_CLIENTE SET SIT_REG = 'X' WHERE CRS = 1696"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE QUE SAI"));
        QVERIFY(t->LBLCRS.isEmpty());
        QVERIFY(t->LBLRAZAOSOCIAL->text().isEmpty());
        QVERIFY(t->FRARAZAOSOCIAL->isVisible() && !t->FRAMOSTRARRS->isVisible());
        // A live party of the same list is still chosen.
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE UNICO LTDA"));
        QCOMPARE(t->LBLCRS, QStringLiteral("1602"));
        QVERIFY(t->FRAMOSTRARRS->isVisible());
    }

    // The search box's keys and captions: a comma is dropped, Enter in an empty box
    // runs nothing, the caption switches the search mode and back, and a list left
    // after "LIMPAR PESQUISA" picks nothing by name.
    void gatilhosDaPesquisa()
    {
        auto t = abrir(Modo::RhDespesa);
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        ui::QuadroBusca *q = t->FRAGRID;
        QCOMPARE(q->title(), QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER"));
        QTest::keyClicks(t->TXTPESQUISA, QStringLiteral("MA,R."));
        QCOMPARE(t->TXTPESQUISA->text(), QStringLiteral("MAR."));
        t->TXTPESQUISA->clear();
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA_RAZAO->aguardarPesquisa());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 0);
        QTest::keyClicks(t->TXTPESQUISA, QStringLiteral("MAR"));
        QVERIFY(t->PESQUISA_RAZAO->aguardarPesquisa());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 0); // typing alone searches nothing here
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA_RAZAO->aguardarPesquisa());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 1);
        Q_EMIT q->LBLMNOME->linkActivated(QString());
        QCOMPARE(q->title(), QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA"));
        Q_EMIT q->LBLMNOME->linkActivated(QString());
        QCOMPARE(q->title(), QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER"));
        Q_EMIT q->LBLLIMPARPESQUISA->linkActivated(QString());
        QCOMPARE(t->TXTPESQUISA->text(), QString());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 1);
        QVERIFY(t->OPTPESQ_NOME->isChecked());
        t->LBLnAEF.clear();
        t->GRIDRAZAO->definirLinhaAtual(1);
        Q_EMIT t->GRIDRAZAO->cellClicked(0, 1);
        QVERIFY(!t->LBLnAEF.isEmpty()); // the period is read again all the same
        QVERIFY(t->LBLCRS.isEmpty());
        QVERIFY(t->GRIDRAZAO->isVisible());
    }
};

ARV_TEST_MAIN(tst_LanctoRazao)
#include "tst_lancto_razao.moc"
