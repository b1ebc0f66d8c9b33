#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "parties/painel_parte.h"
#include "parties/sis_frmacesso_cstproduto.h"
#include "parties/sis_subfrmfilial.h"
#include "purchasing/occ/occ_dados.h"
#include "purchasing/price_tables/exibicao_parte.h"
#include "purchasing/price_tables/filtros_contrato.h"
#include "purchasing/price_tables/financeiro_frmcadastro_valctrato.h"
#include "purchasing/price_tables/painel_produto.h"

#include "fixture_precos.h"
#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace arv;
using namespace Qt::StringLiterals;
using arv::compras::FINANCEIRO_FRMCADASTRO_VALCTRATO;
using arv::teste::escolher;
using arv::teste::valor;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

QString passoDe(int pse)
{
    switch (pse) {
    case 305: return u"CADASTRAR VALOR PRODUTO - CONTRATO"_s;
    case 306: return u"ALTERAR VALOR PRODUTO - CONTRATO"_s;
    default: return u"CONSULTAR VALORES - CONTRATO"_s;
    }
}

// The live price row of a contract and product as "vFAT/vVDA/vSERV/PN_CLIENTE/CUS/DT_EM/HR_EM".
QString precoGravado(int contrato, int produto)
{
    return valor(u"SELECT CONCAT_WS('/', vFAT, vVDA, vSERV, IFNULL(PN_CLIENTE, '-'), CUS, DT_EM, HR_EM) "
                 "FROM FIN_TABVALCONTRATO WHERE NR_CTRATO = ? AND CODPROD = ? AND SIT_REG = 'E'"_s,
                 {contrato, produto});
}

int linhaDe(const ui::Grade *g, int coluna, const QString &texto)
{
    for (int l = 1; l < g->linhas(); ++l)
        if (g->texto(l, coluna) == texto)
            return l;
    return -1;
}

} // namespace

class tst_FinanceiroFrmCadastroValCtrato : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    FINANCEIRO_FRMCADASTRO_VALCTRATO *abrir()
    {
        auto *t = new FINANCEIRO_FRMCADASTRO_VALCTRATO(sessao_);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        return t;
    }

    // The step and the party: a head office answers the branch picker with the
    // head office alone, or with its branches as well.
    void escolherParte(FINANCEIRO_FRMCADASTRO_VALCTRATO *t, int pse, const QString &tipo, const QString &nome,
                       bool comFiliais = false)
    {
        escolher(t->CMBSEL, passoDe(pse));
        QCOMPARE(t->LBLPROCESSO, u"SELECIONAR"_s);
        servicos().navegador.aoAbrir([comFiliais](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return -1;
            (comFiliais ? f->OPTMATRIZFILIAL : f->OPTMATRIZ)->click();
            f->BtConfirma->click();
            return d->result();
        });
        escolher(t->CMBTIPORAZAO, tipo);
        escolher(t->CMBRAZAOSOCIAL, nome);
        QVERIFY(t->FRAMOSTRARRS->isVisible());
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // From the start to a chosen contract.
    void ateContrato(FINANCEIRO_FRMCADASTRO_VALCTRATO *t, int pse, const QString &tipo, const QString &nome,
                     const QString &contrato, bool comFiliais = false)
    {
        escolherParte(t, pse, tipo, nome, comFiliais);
        teste::retratar(*t, u"valctrato_pesquisa"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(t->TABGERAL->currentIndex(), 1);
        const int linha = linhaDe(t->GRIDCONTRATO, 0, contrato);
        QVERIFY2(linha > 0, qPrintable(contrato));
        teste::retratar(*t, u"valctrato_resultado"_s);
        teste::clicarLinha(t->GRIDCONTRATO, linha);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->LBLNR_CTRATO->text(), contrato);
    }

private Q_SLOTS:
    void initTestCase()
    {
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)); });
        sessao_.CUS = 7;
        sessao_.usuario = u"USER1"_s;
        sessao_.data = QDate(2024, 3, 15);
        teste::carregarFixturePrecos();
    }

    void init()
    {
        teste::reporPrecos();
        servicos().limpar();
    }

    // "AJUDA" hands the help window nothing of the screen: it gets the last title
    // handed over in the run, as from the main menu.
    void ajudaSemTituloProprio_data()
    {
        teste::linhasDoUltimoTitulo();
    }
    void ajudaSemTituloProprio()
    {
        QFETCH(QString, ultimo);
        const teste::AjudaContada ajuda;
        FINANCEIRO_FRMCADASTRO_VALCTRATO *t = abrir();
        QCOMPARE(teste::tituloDaAjuda(ajuda, t->BTAJUDA, ultimo), ultimo);
    }

    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->close();
        QCOMPARE(servicos().encerramento.encerrada(), false);
        servicos().limpar();
    }

    // The start: an empty start list, the client asked for, only help and exit.
    void inicio()
    {
        auto *t = abrir();
        QCOMPARE(t->windowTitle(), u"FINANCEIRO TABELA DE VALORES -CONTRATO"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE A RAZÃO SOCIAL - QUE POSSUI O CONTRATO"_s);
        QVERIFY(t->GRIDDADOS->isVisible());
        QCOMPARE(t->GRIDDADOS->linhas(), 1);
        QCOMPARE(t->GRIDDADOS->colunas(), 14);
        QCOMPARE(t->GRIDDADOS->texto(0, 13), u"STATUS DO CONTRATO"_s);
        QVERIFY(!t->TABGERAL->isVisible());
        QCOMPARE(teste::botoesDaTela(t).size(), 2); // AJUDA and Sair
        QVERIFY(t->BTAJUDA->isVisible() && t->BtSair->isVisible());
        QCOMPARE(t->CMBSEL->count(), 3);
        teste::retratar(*t, u"valctrato_inicio"_s);
        QCOMPARE(teste::botaoForaDeVista(t), QString());
        QVERIFY(servicos().mensagens.vistas().empty());
    }

    // One table of saves: a new price (by part number, by code), a new price of a
    // product the contract already prices, a change, and the checks of the values.
    void salvar_data()
    {
        QTest::addColumn<int>("pse");
        QTest::addColumn<QString>("contrato");
        QTest::addColumn<int>("produto");
        QTest::addColumn<QString>("busca"); // "pn", "codigo", or the stored row (306)
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("vFAT"); // empty: the box as it is
        QTest::addColumn<QString>("vVDA");
        QTest::addColumn<QString>("vSERV");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("gravado"); // the live row afterwards; "NULL": none
        const QString novo = u"2024-03-15/10:20:30"_s;
        QTest::newRow("305 new, found by its part number")
            << 305 << "9611" << 9621 << "pn" << "PN-MON-B" << "100,00" << "60,50" << "39,50" << ""
            << u"100.00/60.50/39.50/PN-MON-B/7/"_s + novo;
        QTest::newRow("305 new, found by code: the first part number by key")
            << 305 << "9611" << 9621 << "codigo" << "S9621" << "100" << "60,5" << "39,5" << ""
            << u"100.00/60.50/39.50/PN-MON-A/7/"_s + novo;
        QTest::newRow("305 \"1.234,56\" stored as 1234.56")
            << 305 << "9611" << 9622 << "codigo" << "S9622" << "1.234,56" << "234,56" << "1.000" << ""
            << u"1234.56/234.56/1000.00/-/7/"_s + novo;
        // A third decimal is rounded to the cent, in the sum and in the row, not refused as no value.
        QTest::newRow("305 three decimals rounded to the cent")
            << 305 << "9611" << 9621 << "pn" << "PN-MON-B" << "100,555" << "60,555" << "40" << ""
            << u"100.56/60.56/40.00/PN-MON-B/7/"_s + novo;
        // The rounded amounts are the ones that must add up.
        QTest::newRow("305 third decimals that add up once rounded")
            << 305 << "9611" << 9622 << "codigo" << "S9622" << "10,01" << "5,004" << "5,005" << ""
            << u"10.01/5.00/5.01/-/7/"_s + novo;
        QTest::newRow("305 third decimals that add up only unrounded: refused")
            << 305 << "9611" << 9622 << "codigo" << "S9622" << "15,01" << "10,005" << "5,005"
            << "POR FAVOR VERIFIQUE OS VALORES INFORMADO" << "NULL";
        QTest::newRow("305 on a product the contract prices: refused")
            << 305 << "9612" << 9621 << "pn" << "PN-MON-A" << "10,00" << "5,00" << "5,00"
            << compras::occ::mensagemPrecoCadastrado() << "1500.00/500.00/1000.00/PN-MON-B/3/2024-03-06/09:00:00";
        QTest::newRow("306 change of one box, the others kept")
            << 306 << "9612" << 9622 << "" << "" << "" << "" << "150,00" << ""
            << "250.00/100.00/150.00/-/3/2024-03-06/09:05:00";
        QTest::newRow("306 shown values pass the sum unchanged")
            << 306 << "9612" << 9621 << "" << "" << "" << "" << "" << ""
            << "1500.00/500.00/1000.00/PN-MON-B/3/2024-03-06/09:00:00";
        QTest::newRow("the sum refused") << 305 << "9611" << 9621 << "pn" << "PN-MON-A" << "100,90" << "50,00"
                                         << "50,00" << "POR FAVOR VERIFIQUE OS VALORES INFORMADO" << "NULL";
        QTest::newRow("306 the sum refused")
            << 306 << "9612" << 9622 << "" << "" << "" << "" << "" << "POR FAVOR VERIFIQUE OS VALORES INFORMADO"
            << "250.00/100.00/100.00/-/3/2024-03-06/09:05:00";
        QTest::newRow("a billing value that is no number")
            << 305 << "9611" << 9621 << "pn" << "PN-MON-A" << "1,2,3" << "1,00" << "2,00"
            << "FAVOR INFORMAR O VALOR DO FATURAMENTO !" << "NULL";
        QTest::newRow("an empty service value, before the sale value")
            << 305 << "9611" << 9621 << "pn" << "PN-MON-A" << "3,00" << "" << "" << "FAVOR INFORMAR O VALOR DO SERVIÇO !"
            << "NULL";
        QTest::newRow("an empty sale value") << 305 << "9611" << 9621 << "pn" << "PN-MON-A" << "3,00" << ""
                                             << "3,00" << "FAVOR INFORMAR O VALOR DE VENDA !" << "NULL";
        // Pasted minus signs (the keys let no sign in): no value is negative, even
        // where the three still add up.
        QTest::newRow("a pasted negative service value")
            << 305 << "9611" << 9621 << "pn" << "PN-MON-A" << "3,00" << "4,00" << "-1,00"
            << "FAVOR INFORMAR O VALOR DO SERVIÇO !" << "NULL";
        QTest::newRow("a pasted negative billing value")
            << 305 << "9611" << 9621 << "pn" << "PN-MON-A" << "-3,00" << "-1,00" << "-2,00"
            << "FAVOR INFORMAR O VALOR DO FATURAMENTO !" << "NULL";
        QTest::newRow("a pasted negative sale value")
            << 305 << "9611" << 9621 << "pn" << "PN-MON-A" << "3,00" << "-1,00" << "4,00"
            << "FAVOR INFORMAR O VALOR DE VENDA !" << "NULL";
        QTest::newRow("no product") << 305 << "9611" << 9621 << "pn" << "PN-NENHUM" << "3,00" << "1,00" << "2,00"
                                    << "FAVOR INFORMAR O CODIGO DO PRODUTO !" << "NULL";
    }
    void salvar()
    {
        QFETCH(int, pse);
        QFETCH(QString, contrato);
        QFETCH(int, produto);
        QFETCH(QString, busca);
        QFETCH(QString, texto);
        QFETCH(QString, vFAT);
        QFETCH(QString, vVDA);
        QFETCH(QString, vSERV);
        QFETCH(QString, mensagem);
        QFETCH(QString, gravado);
        auto *t = abrir();
        ateContrato(t, pse, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s, contrato);
        compras::precos::PainelProduto *p = t->PRODUTO;
        if (pse == 305) {
            QCOMPARE(t->LBLAJUDA->text(), u"INFORME O PRODUTO E O VALOR E TECLE SALVAR"_s);
            QVERIFY(p->OPTBUSCA_PNCLIENTE->isChecked() && p->OPTTIPO_SERVICO->isChecked());
            t->TABGERAL->setCurrentIndex(5);
            QCOMPARE(t->TABGERAL->currentIndex(), 5);
            teste::retratar(*t, u"valctrato_busca"_s);
            QLineEdit *caixa = p->TXTPNCLIENTE;
            if (busca == u"codigo") {
                p->OPTBUSCA_CODIGO->click();
                caixa = p->TXTCODPECA;
            }
            QTest::keyClicks(caixa, texto);
            QTest::keyClick(caixa, Qt::Key_Return);
            if (texto == u"PN-NENHUM") {
                QCOMPARE(servicos().mensagens.ultimoTexto(),
                         u"NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS"_s);
                servicos().mensagens.limpar();
            } else {
                QCOMPARE(p->LBLCODPROD, QString::number(produto));
                QVERIFY(p->FRAPRODUTO_SELECIONADO->isVisible() && !p->FRAPRODUTO->isVisible());
            }
        } else {
            QCOMPARE(t->LBLAJUDA->text(), u"DE UM DUPLO CLICK NA GRID PARA SELECIONAR O PRODUTO QUE DESEJA ALTERAR"_s);
            t->TABGERAL->setCurrentIndex(4);
            teste::retratar(*t, u"valctrato_produtos"_s);
            const int linha = linhaDe(t->GRIDPRODUTOS, 7, QString::number(produto));
            QVERIFY(linha > 0);
            teste::clicarLinha(t->GRIDPRODUTOS, linha);
            QCOMPARE(t->LBLPROCESSO, u"SEL_ITEM"_s);
            QVERIFY(!t->FRADADOS->isEnabled() && t->BtAlterar->isVisible() && !t->BtSalvar->isVisible());
            QVERIFY(!p->BTAPAGADOR->isVisible());
            QTest::mouseClick(t->BtAlterar, Qt::LeftButton);
            QCOMPARE(t->LBLPROCESSO, u"ALTERAR"_s);
            QVERIFY(t->FRADADOS->isEnabled() && t->BtSalvar->isVisible());
            teste::retratar(*t, u"valctrato_alterar"_s);
        }
        // What is typed replaces what the box shows; an empty cell leaves the box as it is.
        for (auto [caixa, v] : {std::pair{t->TXTvFAT, vFAT}, std::pair{t->TXTvVDA, vVDA}, std::pair{t->TXTvSERV, vSERV}})
            if (!v.isEmpty() || pse == 305)
                caixa->setText(v);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        if (mensagem.isEmpty()) {
            QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.textos().join(u" | "_s)));
            QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
            QVERIFY(t->GRIDDADOS->isVisible());
            QCOMPARE(t->TXTvFAT->text(), QString());
            QCOMPARE(t->PRODUTO->LBLCODPROD, QString());
            QCOMPARE(t->LBLCRS, QString());
        } else {
            QCOMPARE(servicos().mensagens.ultimoTexto(), mensagem);
            QCOMPARE(t->LBLPROCESSO, pse == 305 ? u"INCLUIR"_s : u"ALTERAR"_s);
            // A refused value takes no box into the focus.
            for (QLineEdit *caixa : {t->TXTvFAT, t->TXTvVDA, t->TXTvSERV})
                QVERIFY2(t->focusWidget() != caixa, qPrintable(caixa->objectName()));
        }
        QCOMPARE(precoGravado(contrato.toInt(), produto), gravado);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM FIN_TABVALCONTRATO WHERE NR_CTRATO = ? AND CODPROD = ? AND "
                       "SIT_REG = 'E'"_s,
                       {contrato.toInt(), produto}),
                 gravado == u"NULL" ? u"0"_s : u"1"_s);
        // The customer-order entry prices its orders from the same row.
        const auto preco = compras::occ::precoContrato(contrato.toInt(), false, produto);
        QCOMPARE(preco.has_value(), gravado != u"NULL");
        if (preco)
            QCOMPARE(preco->vFAT->paraBanco() + u'/' + preco->vVDA->paraBanco() + u'/' + preco->vSERV->paraBanco(),
                     gravado.section(u'/', 0, 2));
    }

    // A price deleted on another workstation after the product list was read: its
    // click shows no values, and the change is refused rather than bringing it back.
    void precoSumidoDaLista()
    {
        auto *t = abrir();
        ateContrato(t, 306, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s, u"9612"_s);
        t->TABGERAL->setCurrentIndex(4);
        const int linha = linhaDe(t->GRIDPRODUTOS, 7, u"9622"_s);
        QVERIFY(linha > 0);
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"UPDATE FIN_TABVALCONTRATO SET SIT_REG = 'X' WHERE NR_CTRATO = 9612 AND CODPROD = 9622"_s);
        teste::clicarLinha(t->GRIDPRODUTOS, linha);
        QCOMPARE(t->LBLPROCESSO, u"SEL_ITEM"_s);
        for (QLineEdit *caixa : {t->TXTvFAT, t->TXTvVDA, t->TXTvSERV})
            QVERIFY2(caixa->text().isEmpty(), qPrintable(caixa->objectName() + u": "_s + caixa->text()));
        QTest::mouseClick(t->BtAlterar, Qt::LeftButton);
        t->TXTvFAT->setText(u"300,00"_s);
        t->TXTvVDA->setText(u"100,00"_s);
        t->TXTvSERV->setText(u"200,00"_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"NÃO FOI ENCONTRADO NENHUM PRODUTO CADASTRADO NESTE CONTRATO"_s);
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', vFAT, SIT_REG) FROM FIN_TABVALCONTRATO WHERE NR_CTRATO = 9612 AND "
                       "CODPROD = 9622"_s),
                 u"250.00|X"_s);
    }

    // A price deleted elsewhere after the list was read, clicked after another
    // product's price was shown: nothing of the earlier product stands under it.
    void precoSumidoDepoisDeOutroMostrado()
    {
        auto *t = abrir();
        ateContrato(t, 306, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s, u"9612"_s);
        t->TABGERAL->setCurrentIndex(4);
        teste::clicarLinha(t->GRIDPRODUTOS, linhaDe(t->GRIDPRODUTOS, 7, u"9621"_s));
        QCOMPARE(t->TXTvFAT->text(), u"1.500,00"_s);
        QCOMPARE(t->PRODUTO->LBLPRODUTO->text(), u"CONSERTO DE MONITOR"_s);
        ateContrato(t, 306, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s, u"9612"_s);
        t->TABGERAL->setCurrentIndex(4);
        const int linha = linhaDe(t->GRIDPRODUTOS, 7, u"9622"_s);
        QVERIFY(linha > 0);
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"UPDATE FIN_TABVALCONTRATO SET SIT_REG = 'X' WHERE NR_CTRATO = 9612 AND CODPROD = 9622"_s);
        teste::clicarLinha(t->GRIDPRODUTOS, linha);
        QCOMPARE(t->LBLPROCESSO, u"SEL_ITEM"_s);
        for (QLineEdit *caixa : {t->TXTvFAT, t->TXTvVDA, t->TXTvSERV})
            QVERIFY2(caixa->text().isEmpty(), qPrintable(caixa->objectName() + u": "_s + caixa->text()));
        for (QLabel *l : {t->PRODUTO->LBLCODIGO, t->PRODUTO->LBLPNCLIENTE, t->PRODUTO->LBLPRODUTO})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + u": "_s + l->text()));
        QTest::mouseClick(t->BtAlterar, Qt::LeftButton);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"FAVOR INFORMAR O VALOR DO FATURAMENTO !"_s);
        QCOMPARE(precoGravado(9612, 9621), u"1500.00/500.00/1000.00/PN-MON-B/3/2024-03-06/09:00:00"_s);
        QCOMPARE(precoGravado(9612, 9622), u"NULL"_s);
    }

    // A contract deleted elsewhere after the list was read is told and not chosen:
    // the screen stays on the list, with nothing of the contract shown before
    // standing under the gone one's number, and no price can be saved for it.
    void contratoSumidoDaLista()
    {
        auto *t = abrir();
        ateContrato(t, 305, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s, u"9612"_s);
        escolherParte(t, 305, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        const int linha = linhaDe(t->GRIDCONTRATO, 0, u"9611"_s);
        QVERIFY(linha > 0);
        auto &banco = teste::BancoTeste::atual();
        banco.executarScript(u"arventis"_s, u"UPDATE adm_contrato SET SIT_REG = 'X' WHERE NR_CTRATO = 9611"_s);
        auto repor = qScopeGuard([&banco] {
            banco.executarScript(u"arventis"_s, u"UPDATE adm_contrato SET SIT_REG = 'E' WHERE NR_CTRATO = 9611"_s);
        });
        const QString processo = t->LBLPROCESSO;
        const QString nrAntes = t->LBLNR_CTRATO->text();
        servicos().limpar();
        teste::clicarLinha(t->GRIDCONTRATO, linha);
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
        QCOMPARE(t->LBLPROCESSO, processo);
        QVERIFY(processo != u"SEL"_s);
        QCOMPARE(t->LBLNR_CTRATO->text(), nrAntes);
        QVERIFY(nrAntes != u"9611"_s);
        QVERIFY(t->GRIDCONTRATO->isVisible());
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(precoGravado(9611, 9621), u"NULL"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM FIN_TABVALCONTRATO WHERE NR_CTRATO = 9611 AND SIT_REG = 'E' AND "
                       "CODPROD = 9621"_s),
                 u"0"_s);
        // The live contract of the same list is still chosen as before.
        teste::clicarLinha(t->GRIDCONTRATO, linhaDe(t->GRIDCONTRATO, 0, u"9612"_s));
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->LBLNR_CTRATO->text(), u"9612"_s);
    }

    // A product found for one contract and left unsaved does not stay, out of sight,
    // behind the product search of the next contract chosen: Salvar asks for one.
    void produtoNaoFicaParaOutroContrato()
    {
        auto *t = abrir();
        ateContrato(t, 305, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s, u"9611"_s);
        compras::precos::PainelProduto *p = t->PRODUTO;
        QTest::keyClicks(p->TXTPNCLIENTE, u"PN-MON-B"_s);
        QTest::keyClick(p->TXTPNCLIENTE, Qt::Key_Return);
        QCOMPARE(p->LBLCODPROD, u"9621"_s);
        // The action chosen again, and a contract again.
        ateContrato(t, 305, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s, u"9611"_s);
        QVERIFY(!p->FRAPRODUTO->isHidden() && p->FRAPRODUTO_SELECIONADO->isHidden());
        servicos().mensagens.limpar();
        t->TXTvFAT->setText(u"100,00"_s);
        t->TXTvVDA->setText(u"60,50"_s);
        t->TXTvSERV->setText(u"39,50"_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"FAVOR INFORMAR O CODIGO DO PRODUTO !"_s);
        QCOMPARE(precoGravado(9611, 9621), u"NULL"_s);
    }

    // A stored price shown (or opened to change), then a new price begun from the
    // action list: the new price's value boxes start empty, so a save does not store
    // the shown price's values under the new product.
    void novoPrecoDepoisDeMostrado_data()
    {
        QTest::addColumn<bool>("alterar");
        QTest::newRow("stored price shown") << false;
        QTest::newRow("stored price opened to change") << true;
    }
    void novoPrecoDepoisDeMostrado()
    {
        QFETCH(bool, alterar);
        auto *t = abrir();
        ateContrato(t, 306, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s, u"9612"_s);
        t->TABGERAL->setCurrentIndex(4);
        const int linha = linhaDe(t->GRIDPRODUTOS, 7, u"9621"_s);
        QVERIFY(linha > 0);
        teste::clicarLinha(t->GRIDPRODUTOS, linha);
        QCOMPARE(t->LBLPROCESSO, u"SEL_ITEM"_s);
        QCOMPARE(t->TXTvFAT->text(), u"1.500,00"_s);
        if (alterar)
            QTest::mouseClick(t->BtAlterar, Qt::LeftButton);
        ateContrato(t, 305, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s, u"9611"_s);
        for (QLineEdit *caixa : {t->TXTvFAT, t->TXTvVDA, t->TXTvSERV})
            QVERIFY2(caixa->text().isEmpty(), qPrintable(caixa->objectName() + u": "_s + caixa->text()));
        compras::precos::PainelProduto *p = t->PRODUTO;
        QTest::keyClicks(p->TXTPNCLIENTE, u"PN-MON-B"_s);
        QTest::keyClick(p->TXTPNCLIENTE, Qt::Key_Return);
        QCOMPARE(p->LBLCODPROD, u"9621"_s);
        servicos().mensagens.limpar();
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"FAVOR INFORMAR O VALOR DO FATURAMENTO !"_s);
        QCOMPARE(precoGravado(9611, 9621), u"NULL"_s);
    }

    // The product finder hands the product picked back into the panel by its code.
    void localizadorDevolveProduto()
    {
        auto *t = abrir();
        ateContrato(t, 305, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s, u"9611"_s);
        compras::precos::PainelProduto *p = t->PRODUTO;
        servicos().navegador.limpar();
        t->TABGERAL->setCurrentIndex(5);
        QTest::mouseClick(p->BTCSTPRODUTO, Qt::LeftButton);
        auto *f = qobject_cast<partes::SIS_FRMACESSO_CSTPRODUTO *>(servicos().navegador.ultima());
        QVERIFY(f);
        // The finder searches the panel's kind, which it does not let change.
        QVERIFY(f->OPTTIPO_SERVICO->isChecked());
        QVERIFY(!f->FRACOMSERV->isEnabled());
        f->TXTPESQUISA->setText(u"CONSERTO DE MONITOR"_s);
        QTest::keyClick(f->TXTPESQUISA, Qt::Key_Return);
        const int linha = linhaDe(f->GRIDESTOQUE, 0, u"9621"_s);
        QVERIFY(linha > 0);
        teste::clicarLinha(f->GRIDESTOQUE, linha);
        QVERIFY(f->BtConfirmar->isVisibleTo(f));
        f->BtConfirmar->click();
        QVERIFY(!f->isVisible());
        QVERIFY(p->OPTBUSCA_CODIGO->isChecked());
        QCOMPARE(p->TXTCODPECA->text(), u"S9621"_s);
        QCOMPARE(p->LBLCODPROD, u"9621"_s);
        QCOMPARE(p->LBLCODIGO->text(), u"S9621"_s);
        QCOMPARE(p->LBLPNCLIENTE->text(), u"PN-MON-A"_s);
        QCOMPARE(p->LBLPRODUTO->text(), u"CONSERTO DE MONITOR"_s);
        QVERIFY(p->FRAPRODUTO_SELECIONADO->isVisible() && !p->FRAPRODUTO->isVisible());
        teste::retratar(*t, u"valctrato_produto"_s);
        QVERIFY(servicos().mensagens.vistas().empty());
    }

    // The chosen contract and its party, as their pages show them.
    void contratoMostrado_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("contrato");
        QTest::addColumn<QStringList>("contratoMostrado"); // type, model, fiscal, period, start, end, caption, account
        QTest::addColumn<QStringList>("parte");            // name, IE/RG, CNPJ/CPF
        QTest::addColumn<bool>("comFiliais");              // head office searched with its branches
        QTest::newRow("service contract of the head office")
            << "CLIENTE" << "CLIENTE PRECO MATRIZ LTDA" << "9611"
            << QStringList{"CONTRATO DE SERVIÇO", "MODELO SERVICO", "PRESTACAO DE SERVICO", "12", "01/01/2024",
                           "31/12/2025", "CCSP", "GARANTIA"}
            << QStringList{"CLIENTE PRECO MATRIZ LTDA", "111.222.333.444", "11.222.333/0001-81"} << false;
        QTest::newRow("sale contract of the branch, without an account")
            << "CLIENTE" << "CLIENTE PRECO MATRIZ LTDA" << "9612"
            << QStringList{"CONTRATO DE VENDA", "MODELO VENDA", "VENDA DE MERCADORIA", "6", "01/03/2024",
                           "31/12/2024", "CCSP", ""}
            << QStringList{"PRECO FILIAL SUL", "", "11.222.333/0002-62"} << false;
        QTest::newRow("the branch's contract found with the head office and its branches")
            << "CLIENTE" << "CLIENTE PRECO MATRIZ LTDA" << "9612"
            << QStringList{"CONTRATO DE VENDA", "MODELO VENDA", "VENDA DE MERCADORIA", "6", "01/03/2024",
                           "31/12/2024", "CCSP", ""}
            << QStringList{"PRECO FILIAL SUL", "", "11.222.333/0002-62"} << true;
        QTest::newRow("the head office's contract found with its branches")
            << "CLIENTE" << "CLIENTE PRECO MATRIZ LTDA" << "9611"
            << QStringList{"CONTRATO DE SERVIÇO", "MODELO SERVICO", "PRESTACAO DE SERVICO", "12", "01/01/2024",
                           "31/12/2025", "CCSP", "GARANTIA"}
            << QStringList{"CLIENTE PRECO MATRIZ LTDA", "111.222.333.444", "11.222.333/0001-81"} << true;
        QTest::newRow("a supplier's contract names its service account")
            << "FORNECEDOR" << "FORNECEDOR PRECO REPAROS LTDA" << "9615"
            << QStringList{"CONTRATO DE SERVIÇO", "MODELO SERVICO", "PRESTACAO DE SERVICO", "12", "01/02/2024",
                           "31/01/2025", "cCSF", "REPARO DE TERCEIROS"}
            << QStringList{"FORNECEDOR PRECO REPAROS LTDA", "", "44.555.666/0001-07"} << false;
    }
    void contratoMostrado()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, nome);
        QFETCH(QString, contrato);
        QFETCH(QStringList, contratoMostrado);
        QFETCH(QStringList, parte);
        QFETCH(bool, comFiliais);
        auto *t = abrir();
        ateContrato(t, 305, tipo, nome, contrato, comFiliais);
        if (comFiliais)
            QCOMPARE(t->LBLTIPOCST_RS, u"MATRIZ + FILIAL"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), 2);
        teste::retratar(*t, u"valctrato_contrato"_s);
        const QStringList lido{t->LBLNOME_TIPOCTRATO->text(), t->LBLMODELO_CONTRATO->text(),
                               t->LBLTIPO_OPFISCAL->text(),   t->LBLPERIODO->text(),
                               t->LBLDT_INI->text(),          t->LBLDT_FIM->text(),
                               t->LBLMCONTA->text(),          t->LBLCONTA->text()};
        QCOMPARE(lido, contratoMostrado);
        compras::precos::ExibicaoParte *e = t->EXIBICAO;
        QCOMPARE((QStringList{e->LBLRAZAO_SOCIAL->text(), e->LBLIERG->text(), e->LBLCNPJCPF->text()}), parte);
        QCOMPARE(e->LBLTIPORAZAO->text(), tipo);
        QVERIFY(servicos().mensagens.vistas().empty());
    }

    // A contract whose party is no longer in its register: told, and nothing of
    // the party shown with an earlier contract stays beside it.
    void parteSumidaNaoFicaComAAnterior()
    {
        auto *t = abrir();
        ateContrato(t, 305, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s, u"9611"_s);
        QCOMPARE(t->EXIBICAO->LBLRAZAO_SOCIAL->text(), u"CLIENTE PRECO MATRIZ LTDA"_s);
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        escolherParte(t, 305, u"FORNECEDOR"_s, u"FORNECEDOR PRECO REPAROS LTDA"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        const int linha = linhaDe(t->GRIDCONTRATO, 0, u"9615"_s);
        QVERIFY(linha > 0);
        auto &banco = teste::BancoTeste::atual();
        banco.executarScript(u"arventis"_s, u"UPDATE adm_contrato SET CRS = 99651 WHERE NR_CTRATO = 9615"_s);
        auto repor = qScopeGuard([&banco] {
            banco.executarScript(u"arventis"_s, u"UPDATE adm_contrato SET CRS = 9651 WHERE NR_CTRATO = 9615"_s);
        });
        servicos().limpar();
        teste::clicarLinha(t->GRIDCONTRATO, linha);
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"NAO HA DADOS NA TABELA !"_s});
        compras::precos::ExibicaoParte *e = t->EXIBICAO;
        for (QLabel *l : {e->LBLTIPORAZAO, e->LBLRAZAO_SOCIAL, e->LBLIERG, e->LBLCNPJCPF, e->LBLUFDESTINO})
            QCOMPARE(l->text(), QString());
    }

    // A name deleted on another workstation after the names were listed, chosen
    // once the choice was started over from a head office: no party is chosen, no
    // picker opens, nothing of the head office is left to search by.
    void nomeSumidoDepoisDaLista()
    {
        auto *t = abrir();
        escolherParte(t, 305, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s, true);
        QCOMPARE(t->LBLIDcRS, u"3"_s);
        QVERIFY(!t->LBLCMZ.isEmpty());
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        QVERIFY(t->CMBRAZAOSOCIAL->findText(u"JOAO PRECO AVULSO"_s) >= 0);
        auto &banco = teste::BancoTeste::atual();
        banco.executarScript(u"arventis"_s, u"UPDATE SIS_RS_CLIENTE SET SIT_REG = 'X' WHERE CRS = 9603"_s);
        auto repor = qScopeGuard([&banco] {
            banco.executarScript(u"arventis"_s, u"UPDATE SIS_RS_CLIENTE SET SIT_REG = 'E' WHERE CRS = 9603"_s);
        });
        int abertas = 0;
        servicos().navegador.aoAbrir([&abertas](QDialog *) {
            ++abertas;
            return -1;
        });
        escolher(t->CMBRAZAOSOCIAL, u"JOAO PRECO AVULSO"_s);
        QCOMPARE(abertas, 0);
        QVERIFY(t->FRARAZAO_SOCIAL->isVisible());
        QVERIFY(!t->FRAMOSTRARRS->isVisible());
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QString());
        QCOMPARE(t->LBLCRS, QString());
        QCOMPARE(t->LBLCMZ, QString());
        QCOMPARE(t->LBLTIPOCST_RS, QString());
        QVERIFY(servicos().mensagens.vistas().empty());
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"POR FAVOR INFORME A RAZAO SOCIAL"_s});
        QCOMPARE(t->GRIDCONTRATO->linhasDados(), 0);
    }

    // A party whose class is neither a person's nor a company's shows no documents:
    // not those of the party shown with an earlier contract.
    void classeSemDocumentosNaoMostraAnterior_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::newRow("empty class") << "";
        QTest::newRow("unknown class") << "X";
    }
    void classeSemDocumentosNaoMostraAnterior()
    {
        QFETCH(QString, classe);
        auto &banco = teste::BancoTeste::atual();
        banco.executarScript(u"arventis"_s, u"UPDATE SIS_RS_FORNECEDOR SET CLASSE = '%1' WHERE CRS = 9651"_s.arg(classe));
        auto repor = qScopeGuard([&banco] {
            banco.executarScript(u"arventis"_s, u"UPDATE SIS_RS_FORNECEDOR SET CLASSE = 'J' WHERE CRS = 9651"_s);
        });
        auto *t = abrir();
        ateContrato(t, 305, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s, u"9611"_s);
        compras::precos::ExibicaoParte *e = t->EXIBICAO;
        QCOMPARE(e->LBLCNPJCPF->text(), u"11.222.333/0001-81"_s);
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        ateContrato(t, 305, u"FORNECEDOR"_s, u"FORNECEDOR PRECO REPAROS LTDA"_s, u"9615"_s);
        QCOMPARE(e->LBLRAZAO_SOCIAL->text(), u"FORNECEDOR PRECO REPAROS LTDA"_s);
        QCOMPARE(e->LBLIERG->text(), QString());
        QCOMPARE(e->LBLCNPJCPF->text(), QString());
    }

    // A party whose type the type table lacks shows no type: not the one of the
    // party shown with an earlier contract.
    void tipoSemNomeNaoMostraAnterior()
    {
        auto *t = abrir();
        ateContrato(t, 305, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s, u"9611"_s);
        compras::precos::ExibicaoParte *e = t->EXIBICAO;
        QCOMPARE(e->LBLTIPORAZAO->text(), u"CLIENTE"_s);
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        // The name list reads the supplier by its type: the type goes once the contract is listed.
        escolherParte(t, 305, u"FORNECEDOR"_s, u"FORNECEDOR PRECO REPAROS LTDA"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        const int linha = linhaDe(t->GRIDCONTRATO, 0, u"9615"_s);
        QVERIFY(linha > 0);
        auto &banco = teste::BancoTeste::atual();
        banco.executarScript(u"arventis"_s, u"UPDATE SIS_RS_FORNECEDOR SET IDtRS = 99 WHERE CRS = 9651"_s);
        auto repor = qScopeGuard([&banco] {
            banco.executarScript(u"arventis"_s, u"UPDATE SIS_RS_FORNECEDOR SET IDtRS = 4 WHERE CRS = 9651"_s);
        });
        teste::clicarLinha(t->GRIDCONTRATO, linha);
        QCOMPARE(e->LBLRAZAO_SOCIAL->text(), u"FORNECEDOR PRECO REPAROS LTDA"_s);
        QVERIFY(e->LBLTIPORAZAO->isVisibleTo(t->FRARAZAOSOCIAL));
        QCOMPARE(e->LBLTIPORAZAO->text(), QString());
        QVERIFY(servicos().mensagens.vistas().empty());
    }

    // A look at a contract lists its live prices; a click on them changes nothing.
    void consultar()
    {
        auto *t = abrir();
        ateContrato(t, 307, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s, u"9611"_s);
        QCOMPARE(t->GRIDCONTRATO->linhasDados(), 1); // only the service contract in progress
        QCOMPARE(t->GRIDPRODUTOS->linhasDados(), 1); // the deleted row is not shown
        QCOMPARE(t->GRIDPRODUTOS->textosLinha(1).mid(1),
                 (QStringList{u"E9623"_s, u"MONITOR 24 POLEGADAS"_s, QString(), u"50,00"_s, u"30,00"_s, u"80,00"_s,
                              u"9623"_s, QString(), QString()}));
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 1 Items"_s);
        t->TABGERAL->setCurrentIndex(4);
        teste::clicarLinha(t->GRIDPRODUTOS, 1);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QVERIFY(!t->BtAlterar->isVisible() && !t->BtSalvar->isVisible());
        QVERIFY(t->BTCANCELAR->isVisible());
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    // The part-number filter of the products list, and its caption that lists all.
    void filtroPnDosProdutos()
    {
        auto *t = abrir();
        ateContrato(t, 306, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s, u"9612"_s);
        QCOMPARE(t->GRIDPRODUTOS->linhasDados(), 2);
        t->TABGERAL->setCurrentIndex(4);
        QTest::keyClicks(t->TXTPNCLI, u"PN-MON.B"_s); // the point is not typed
        QCOMPARE(t->TXTPNCLI->text(), u"PN-MONB"_s);
        t->TXTPNCLI->setText(u"PN-MON-B"_s);
        QTest::keyClick(t->TXTPNCLI, Qt::Key_Return);
        QCOMPARE(t->GRIDPRODUTOS->linhasDados(), 1);
        QCOMPARE(t->GRIDPRODUTOS->texto(1, 7), u"9621"_s);
        QTest::mouseClick(t->LBLMPNCLIENTE, Qt::LeftButton);
        QCOMPARE(t->TXTPNCLI->text(), QString());
        QCOMPARE(t->GRIDPRODUTOS->linhasDados(), 2);
        t->TXTPNCLI->setText(u"PN-NENHUM"_s);
        QTest::keyClick(t->TXTPNCLI, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"NÃO FOI ENCONTRADO NENHUM PRODUTO CADASTRADO NESTE CONTRATO"_s);
        QCOMPARE(t->GRIDPRODUTOS->linhasDados(), 0);
        QVERIFY(!t->LBLITENSELECIONADOS->isVisible());
    }

    // The search: a client is needed; the frame's choices narrow the list; a date
    // the filter cannot take is told.
    void pesquisa()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, passoDe(305));
        compras::precos::FiltrosContrato *f = t->FILTROS;
        // The end date is shown, the emission date the list's one entry; typing changes nothing.
        QCOMPARE(f->CMBFILTRO->currentText(), u"DATA VENCTO"_s);
        QCOMPARE(f->CMBFILTRO->count(), 1);
        QCOMPARE(f->CMBFILTRO->itemText(0), u"DATA EMISSÃO"_s);
        f->CMBFILTRO->setFocus();
        QTest::keyClicks(f->CMBFILTRO, u"X"_s);
        QTest::keyClick(f->CMBFILTRO, Qt::Key_Return);
        QCOMPARE(f->CMBFILTRO->currentText(), u"DATA VENCTO"_s);
        QCOMPARE(f->CMBFILTRO->count(), 1);
        QCOMPARE(f->CMBDATA->count(), 3);
        // The kind is only picked too: no key, Backspace and Enter included, changes it.
        f->CMBDATA->setFocus();
        for (Qt::Key k : {Qt::Key_M, Qt::Key_P, Qt::Key_Backspace, Qt::Key_Return})
            QTest::keyClick(f->CMBDATA, k);
        QCOMPARE(f->CMBDATA->currentIndex(), -1);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        escolher(f->CMBDATA, u"DIA/MES/ANO"_s);
        QVERIFY(t->BTPESQUISAR->isVisible() && f->MSKDATA->isVisible());
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"POR FAVOR INFORME A RAZAO SOCIAL"_s);
        QCOMPARE(t->GRIDCONTRATO->linhasDados(), 0);
        servicos().mensagens.limpar();

        servicos().navegador.aoAbrir([](QDialog *d) {
            auto *p = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            if (!p)
                return -1;
            p->OPTMATRIZ->click();
            p->BtConfirma->click();
            return d->result();
        });
        escolher(t->CMBTIPORAZAO, u"CLIENTE"_s);
        escolher(t->CMBRAZAOSOCIAL, u"CLIENTE PRECO MATRIZ LTDA"_s);
        QCOMPARE(t->LBLTIPOCST_RS, u"MATRIZ"_s);
        f->MSKDATA->setFocus();
        QTest::keyClicks(f->MSKDATA, u"3112"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"POR FAVOR INFORME A DATA CORRETA"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        servicos().mensagens.limpar();
        f->MSKDATA->setText(u"31/12/2024"_s);
        escolher(f->CMBTIPO_CONTRATO, u"CONTRATO DE VENDA"_s);
        QCOMPARE(f->LBLIDtCTRATO, u"1"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QVERIFY(servicos().mensagens.vistas().empty());
        QCOMPARE(t->GRIDCONTRATO->linhasDados(), 1);
        QCOMPARE(t->GRIDCONTRATO->texto(1, 0), u"9612"_s);
        QCOMPARE(t->GRIDCONTRATO->texto(1, 5), u"CLIENTE PRECO MATRIZ LTDA"_s);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        // The caption gives the type up: both contracts of the head office end in 2024 or later.
        QTest::mouseClick(f->LBLMCTRATO, Qt::LeftButton);
        QCOMPARE(f->LBLIDtCTRATO, QString());
        // The model's and the fiscal operation's captions give nothing up.
        escolher(f->CMBMODELO_CTRATO, u"MODELO VENDA"_s);
        escolher(f->CMBTIPO_OPFISCAL, u"VENDA DE MERCADORIA"_s);
        QTest::mouseClick(f->LBLMOCC, Qt::LeftButton);
        QTest::mouseClick(f->Label1, Qt::LeftButton);
        QCOMPARE(f->LBLIDmCTRATO, u"1"_s);
        QCOMPARE(f->LBLIDtOpFiscal, u"1"_s);
        QCOMPARE(f->CMBMODELO_CTRATO->currentText(), u"MODELO VENDA"_s);
        // Those choices narrow the list: the search is offered for them.
        QVERIFY(t->BTPESQUISAR->isVisible());
        escolher(f->CMBDATA, u"PERIODO"_s);
        f->MSKDATAINICIO->setText(u"01/01/2024"_s);
        f->MSKDATAFIM->setText(u"31/12/2025"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(t->GRIDCONTRATO->linhasDados(), 1);
        QCOMPARE(t->GRIDCONTRATO->texto(1, 0), u"9612"_s);
        escolher(f->CMBMODELO_CTRATO, u"MODELO SERVICO"_s);
        escolher(f->CMBTIPO_OPFISCAL, u"PRESTACAO DE SERVICO"_s);
        // Once the emission date is chosen the end date cannot be chosen again.
        escolher(f->CMBFILTRO, u"DATA EMISSÃO"_s);
        QCOMPARE(f->CMBFILTRO->currentText(), u"DATA EMISSÃO"_s);
        QCOMPARE(f->CMBFILTRO->findText(u"DATA VENCTO"_s), -1);
        escolher(f->CMBDATA, u"PERIODO"_s);
        f->MSKDATAINICIO->setText(u"01/01/2024"_s);
        f->MSKDATAFIM->setText(u"31/01/2024"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(t->GRIDCONTRATO->linhasDados(), 1);
        QCOMPARE(t->GRIDCONTRATO->texto(1, 0), u"9611"_s);
        // The model and the fiscal operation still narrow a wider period.
        escolher(f->CMBDATA, u"PERIODO"_s);
        f->MSKDATAINICIO->setText(u"01/01/2024"_s);
        f->MSKDATAFIM->setText(u"31/12/2025"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(t->GRIDCONTRATO->linhasDados(), 1);
        // A new action starts the choice over: nothing of this client is searched.
        escolher(t->CMBSEL, passoDe(306));
        QCOMPARE(t->LBLCRS, QString());
        QCOMPARE(f->LBLIDtCTRATO, QString());
        QVERIFY(t->FRARAZAO_SOCIAL->isVisible());
    }

    // The date block of the search: what entering the search offers, each kind's
    // box, mask and caption, the captions that empty a box, the keys and the
    // period boxes' own check.
    void blocoDeDatas()
    {
        auto *t = abrir();
        // Leaving a box is only told to an active window.
        QVERIFY(QTest::qWaitForWindowActive(t));
        escolher(t->CMBSEL, passoDe(306));
        auto *f = t->FILTROS;
        QCOMPARE(f->FRADATAS->title(), u"TEMPO"_s);
        QCOMPARE(f->LBLMFILTRAR->text(), u"Filtrar Por Data"_s);
        QCOMPARE(f->LBLMSEL->text(), u"Opcoes de Filtro "_s);
        QCOMPARE(f->CMBFILTRO->currentText(), u"DATA VENCTO"_s);
        QCOMPARE(f->CMBFILTRO->count(), 1);
        QCOMPARE(f->CMBFILTRO->itemText(0), u"DATA EMISSÃO"_s);
        QStringList tipos;
        for (int i = 0; i < f->CMBDATA->count(); ++i)
            tipos << f->CMBDATA->itemText(i);
        QCOMPARE(tipos, (QStringList{u"DIA/MES/ANO"_s, u"MES/ANO"_s, u"PERIODO"_s}));
        for (QWidget *w : std::initializer_list<QWidget *>{f->LBLMDATA, f->MSKDATA, f->LBLINICIO, f->LBLFIM,
                                                           f->MSKDATAINICIO, f->MSKDATAFIM})
            QVERIFY(!w->isVisible());
        QVERIFY(!t->BTPESQUISAR->isVisible());

        // A kind shows the search, its box with its mask emptied, the focus in it.
        escolher(f->CMBDATA, u"DIA/MES/ANO"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(f->MSKDATA->isVisible() && f->LBLMDATA->isVisible());
        QCOMPARE(f->LBLMDATA->text(), u"DATA(DIA)"_s);
        QCOMPARE(f->MSKDATA->texto(), u"__/__/____"_s);
        f->MSKDATA->setText(u"15/03/2024"_s);
        escolher(f->CMBDATA, u"MES/ANO"_s);
        QCOMPARE(f->LBLMDATA->text(), u"MES/ANO"_s);
        QCOMPARE(f->MSKDATA->texto(), u"__/____"_s);
        f->MSKDATA->setText(u"03/2024"_s);
        // The caption over the box empties it to the kind's own empty text.
        QTest::mouseClick(f->LBLMDATA, Qt::LeftButton);
        QCOMPARE(f->MSKDATA->texto(), u"__/____"_s);
        f->MSKDATA->setText(u"03/2024"_s);
        escolher(f->CMBDATA, u"MES/ANO"_s);
        QCOMPARE(f->MSKDATA->texto(), u"__/____"_s);

        // Letters typed into the two lists change nothing.
        f->CMBDATA->setFocus();
        QTest::keyClicks(f->CMBDATA, u"PD"_s);
        QCOMPARE(f->CMBDATA->currentText(), u"MES/ANO"_s);
        f->CMBFILTRO->setFocus();
        QTest::keyClicks(f->CMBFILTRO, u"D"_s);
        QCOMPARE(f->CMBFILTRO->currentText(), u"DATA VENCTO"_s);

        // The period: both boxes, the start box takes Enter on to the end box, and
        // an untouched box is left with no message.
        escolher(f->CMBDATA, u"PERIODO"_s);
        QVERIFY(!f->MSKDATA->isVisible() && !f->LBLMDATA->isVisible());
        QVERIFY(f->MSKDATAINICIO->isVisible() && f->MSKDATAFIM->isVisible());
        QCOMPARE(f->LBLINICIO->text(), u"INICIO:"_s);
        QCOMPARE(f->LBLFIM->text(), u"FIM.:"_s);
        QCOMPARE(f->MSKDATAINICIO->texto(), u"__/__/____"_s);
        QCOMPARE(f->MSKDATAFIM->texto(), u"__/__/____"_s);
        QCOMPARE(t->focusWidget(), static_cast<QWidget *>(f->MSKDATAINICIO));
        QTest::keyClick(f->MSKDATAINICIO, Qt::Key_Return);
        QCOMPARE(t->focusWidget(), static_cast<QWidget *>(f->MSKDATAFIM));
        QVERIFY(servicos().mensagens.vistas().empty());
        // A day that does not exist: the check's own word, then the screen's, and the
        // box back to empty; the other box keeps its date, and an end before the
        // start is taken.
        f->MSKDATAFIM->setText(u"01/01/2024"_s);
        f->MSKDATAINICIO->setFocus();
        f->MSKDATAINICIO->setCursorPosition(0);
        QTest::keyClicks(f->MSKDATAINICIO, u"31022024"_s);
        QCOMPARE(f->MSKDATAINICIO->texto(), u"31/02/2024"_s);
        f->MSKDATAFIM->setFocus();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"POR FAVOR INFORME A DATA CORRETA"_s);
        QCOMPARE(f->MSKDATAINICIO->texto(), u"__/__/____"_s);
        QCOMPARE(f->MSKDATAFIM->texto(), u"01/01/2024"_s);
        servicos().mensagens.limpar();
        f->MSKDATAINICIO->setFocus();
        f->MSKDATAINICIO->setText(u"15/03/2024"_s);
        f->MSKDATAFIM->setFocus();
        QVERIFY(servicos().mensagens.vistas().empty());
        QCOMPARE(f->MSKDATAINICIO->texto(), u"15/03/2024"_s);
        QTest::mouseClick(f->LBLFIM, Qt::LeftButton);
        QCOMPARE(f->MSKDATAFIM->texto(), u"__/__/____"_s);
        QCOMPARE(t->focusWidget(), static_cast<QWidget *>(f->MSKDATAFIM));
        QTest::mouseClick(f->LBLINICIO, Qt::LeftButton);
        QCOMPARE(f->MSKDATAINICIO->texto(), u"__/__/____"_s);
        QCOMPARE(t->focusWidget(), static_cast<QWidget *>(f->MSKDATAINICIO));

        // "Filtrar Por Data" takes the kind off, the boxes with it, the kinds offered again.
        QTest::mouseClick(f->LBLMFILTRAR, Qt::LeftButton);
        QCOMPARE(f->CMBDATA->currentText(), QString());
        QCOMPARE(f->CMBDATA->count(), 3);
        QVERIFY(!f->MSKDATAINICIO->isVisible() && !f->MSKDATAFIM->isVisible());

        // No client: the search is refused and stays offered.
        QVERIFY(t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"POR FAVOR INFORME A RAZAO SOCIAL"_s);
        QCOMPARE(t->LBLPROCESSO, u"PESQUISAR"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // After a search, a changed filter of the list, or another client, takes the
    // list off (a click on it would open a contract the search no longer asks for)
    // and offers the search again; starting the client choice over offers nothing
    // until a client is chosen.
    void filtroMudadoOfereceBusca_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<bool>("oferecida");
        QTest::newRow("tipo") << u"CMBTIPO_CONTRATO"_s << true;
        QTest::newRow("modelo") << u"CMBMODELO_CTRATO"_s << true;
        QTest::newRow("operação fiscal") << u"CMBTIPO_OPFISCAL"_s << true;
        QTest::newRow("tipo esquecido") << u"LBLMCTRATO"_s << true;
        QTest::newRow("número digitado") << u"TXTFATURA"_s << true;
        QTest::newRow("tipo de data") << u"CMBDATA"_s << true;
        QTest::newRow("filtrar por data") << u"LBLMFILTRAR"_s << true;
        QTest::newRow("outro cliente") << u"CMBRAZAOSOCIAL"_s << true;
        QTest::newRow("escolha recomeçada") << u"LBLRAZAOSOCIAL"_s << false;
        QTest::newRow("tipo rs recomeça") << u"LBLTIPORS"_s << false;
        QTest::newRow("data digitada") << u"MSKDATA"_s << true;
        QTest::newRow("fim do período digitado") << u"MSKDATAFIM"_s << true;
        QTest::newRow("outra coluna de data") << u"CMBFILTRO"_s << true;
    }
    void filtroMudadoOfereceBusca()
    {
        QFETCH(QString, filtro);
        QFETCH(bool, oferecida);
        auto *t = abrir();
        escolherParte(t, 305, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s);
        auto *f = t->FILTROS;
        escolher(f->CMBTIPO_CONTRATO, u"CONTRATO DE VENDA"_s);
        // The date rows search under a date first.
        if (filtro == u"MSKDATA") {
            escolher(f->CMBDATA, u"DIA/MES/ANO"_s);
            f->MSKDATA->setText(u"31/12/2024"_s);
        } else if (filtro == u"MSKDATAFIM" || filtro == u"CMBFILTRO") {
            escolher(f->CMBDATA, u"PERIODO"_s);
            f->MSKDATAINICIO->setText(u"01/01/2024"_s);
            f->MSKDATAFIM->setText(u"31/12/2025"_s);
        }
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(t->GRIDCONTRATO->linhasDados(), 1);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        t->TABGERAL->setCurrentIndex(0);
        if (filtro == u"CMBTIPO_CONTRATO")
            escolher(f->CMBTIPO_CONTRATO, u"CONTRATO DE VENDA"_s);
        else if (filtro == u"CMBMODELO_CTRATO")
            escolher(f->CMBMODELO_CTRATO, u"MODELO VENDA"_s);
        else if (filtro == u"CMBTIPO_OPFISCAL")
            escolher(f->CMBTIPO_OPFISCAL, u"VENDA DE MERCADORIA"_s);
        else if (filtro == u"LBLMCTRATO")
            QTest::mouseClick(f->LBLMCTRATO, Qt::LeftButton);
        else if (filtro == u"CMBDATA")
            escolher(f->CMBDATA, u"DIA/MES/ANO"_s);
        else if (filtro == u"LBLMFILTRAR")
            QTest::mouseClick(f->LBLMFILTRAR, Qt::LeftButton);
        else if (filtro == u"CMBRAZAOSOCIAL" || filtro == u"LBLRAZAOSOCIAL") {
            QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
            if (filtro == u"CMBRAZAOSOCIAL")
                escolher(t->CMBRAZAOSOCIAL, u"JOAO PRECO AVULSO"_s);
        } else if (filtro == u"LBLTIPORS") {
            QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
            QTest::mouseClick(t->LBLTIPORS, Qt::LeftButton);
        } else if (filtro == u"MSKDATA" || filtro == u"MSKDATAFIM") {
            // The same day typed again over the emptied box.
            auto *caixa = filtro == u"MSKDATA" ? f->MSKDATA : f->MSKDATAFIM;
            caixa->setText(u"__/__/____"_s);
            caixa->setFocus();
            caixa->setCursorPosition(0);
            QTest::keyClicks(caixa, filtro == u"MSKDATA" ? u"31122024"_s : u"31122025"_s);
        } else if (filtro == u"CMBFILTRO")
            escolher(f->CMBFILTRO, u"DATA EMISSÃO"_s);
        else {
            f->TXTFATURA->setFocus();
            QTest::keyClicks(f->TXTFATURA, u"9612"_s);
        }
        QCOMPARE(t->BTPESQUISAR->isVisible(), oferecida);
        QVERIFY(servicos().mensagens.vistas().empty());
        // Nothing of the old list is left to click.
        QCOMPARE(t->GRIDCONTRATO->linhasDados(), 0);
        QVERIFY(!t->TABGERAL->isTabVisible(1));
        QCOMPARE(t->TABGERAL->currentIndex(), 0);
        QCOMPARE(t->LBLPROCESSO, u"PESQUISAR"_s);
        if (!oferecida)
            return;
        // The search answers what is shown now.
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        if (filtro == u"CMBRAZAOSOCIAL") {
            QCOMPARE(servicos().mensagens.ultimoTexto(), u"NÃO FOI ENCONTRADO NENHUM CONTRATO EM ANDAMENTO"_s);
            QCOMPARE(t->GRIDCONTRATO->linhasDados(), 0);
            return;
        }
        QVERIFY(t->GRIDCONTRATO->linhasDados() >= 1);
        QVERIFY(t->TABGERAL->isTabVisible(1));
    }

    // A contract number pasted past the box's key filter: what reads as a whole
    // number narrows to it, anything else to nothing, never to the whole list.
    void numeroColado_data()
    {
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("contrato");
        QTest::newRow("número") << u"9612"_s << u"9612"_s;
        QTest::newRow("com brancos") << u" 9612 "_s << u"9612"_s;
        QTest::newRow("sinal de menos") << u"-9612"_s << QString();
        QTest::newRow("letras") << u"96A12"_s << QString();
        QTest::newRow("só letras") << u"ABC"_s << QString();
    }
    void numeroColado()
    {
        QFETCH(QString, colado);
        QFETCH(QString, contrato);
        auto *t = abrir();
        escolherParte(t, 305, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s);
        auto *f = t->FILTROS;
        // The client has two contracts under way.
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(t->GRIDCONTRATO->linhasDados(), 2);
        t->TABGERAL->setCurrentIndex(0);
        QGuiApplication::clipboard()->setText(colado);
        f->TXTFATURA->setFocus();
        f->TXTFATURA->paste();
        QCOMPARE(f->TXTFATURA->text(), colado);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QCOMPARE(t->GRIDCONTRATO->linhasDados(), 0);
        servicos().mensagens.limpar();
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        if (contrato.isEmpty()) {
            QCOMPARE(servicos().mensagens.ultimoTexto(), u"NÃO FOI ENCONTRADO NENHUM CONTRATO EM ANDAMENTO"_s);
            QCOMPARE(t->GRIDCONTRATO->linhasDados(), 0);
            return;
        }
        QVERIFY(servicos().mensagens.vistas().empty());
        QCOMPARE(t->GRIDCONTRATO->linhasDados(), 1);
        QCOMPARE(t->GRIDCONTRATO->texto(1, 0), contrato);
    }

    // The contract list's read refused: the list's own tag and name.
    void falhaDaListaDeContratos()
    {
        auto *t = abrir();
        escolherParte(t, 305, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s);
        teste::limparRegistroErros();
        auto &banco = teste::BancoTeste::atual();
        banco.executarScript(u"arventis"_s, u"RENAME TABLE ADM_CONTRATO TO tst_fora_contrato"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        banco.executarScript(u"arventis"_s, u"RENAME TABLE tst_fora_contrato TO ADM_CONTRATO"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"F-0448-00042"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"CARREGAR_GRIDCONTRATO"_s);
        servicos().limpar();
    }

    // An action without its work leaves only the buttons; the kind list takes no typing.
    void outraAcao()
    {
        executar(u"INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, SIT_REG) VALUES "
                 "(399, 'OUTRA ACAO DO CONTRATO', 44801, 'E')"_s);
        auto *t = abrir();
        escolher(t->CMBSEL, u"OUTRA ACAO DO CONTRATO"_s);
        QCOMPARE(t->LBLPROCESSO, u"SELECIONANDO RAZAO"_s);
        QVERIFY(!t->FRAOPCAO->isVisible() && !t->TABGERAL->isVisible() && !t->GRIDDADOS->isVisible());
        QVERIFY(t->BTCANCELAR->isVisible() && t->BtSair->isVisible() && t->BTAJUDA->isVisible());
        QCOMPARE(teste::botoesDaTela(t).size(), 3);
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        escolher(t->CMBSEL, passoDe(305));
        t->CMBTIPORAZAO->setFocus();
        QTest::keyClicks(t->CMBTIPORAZAO, u"F"_s);
        QCOMPARE(t->CMBTIPORAZAO->currentText(), u"CLIENTE"_s);
        executar(u"DELETE FROM arventis_doc_pse_processo WHERE PSE = 399"_s);
    }

    // The kind caption starts the choice over through the chosen name's click, and a
    // failure in it is recorded under that procedure's own tag and name.
    void falhaAoRecomecar()
    {
        auto *t = abrir();
        escolherParte(t, 305, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s);
        teste::limparRegistroErros();
        auto &banco = teste::BancoTeste::atual();
        banco.executarScript(u"arventis"_s, u"RENAME TABLE SIS_RS_CLIENTE TO tst_fora_de_lugar"_s);
        QTest::mouseClick(t->LBLTIPORS, Qt::LeftButton);
        banco.executarScript(u"arventis"_s, u"RENAME TABLE tst_fora_de_lugar TO SIS_RS_CLIENTE"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"F-0448-00035"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"LBLRAZAOSOCIAL_Click "_s);
        servicos().limpar();
    }

    // The value boxes: digits and one comma; Enter walks service, sale, billing.
    void teclasDosValores()
    {
        auto *t = abrir();
        ateContrato(t, 305, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s, u"9611"_s);
        t->TABGERAL->setCurrentIndex(5);
        t->TXTvSERV->setFocus();
        QTest::keyClicks(t->TXTvSERV, u"1.234,5,6x"_s);
        QCOMPARE(t->TXTvSERV->text(), u"1234,56"_s);
        QTest::keyClick(t->TXTvSERV, Qt::Key_Return);
        QCOMPARE(t->focusWidget(), static_cast<QWidget *>(t->TXTvVDA));
        QTest::keyClick(t->TXTvVDA, Qt::Key_Return);
        QCOMPARE(t->focusWidget(), static_cast<QWidget *>(t->TXTvFAT));
        QTest::keyClick(t->TXTvFAT, Qt::Key_Return);
        QCOMPARE(t->focusWidget(), static_cast<QWidget *>(t->TXTvFAT));
    }

    // The screen fits the smallest office monitor, and a larger one.
    void cabeNaTela_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::newRow("1024x768") << QRect(0, 0, 1024, 768);
        QTest::newRow("1280x1024") << QRect(0, 0, 1280, 1024);
    }
    void cabeNaTela()
    {
        QFETCH(QRect, area);
        teste::MolduraDeDesktop moldura;
        ui::fixarAreaDisponivel(area);
        auto *t = abrir();
        // The search page before a client is chosen: the client list beside every
        // filter, none of them scrolled out of sight.
        escolher(t->CMBSEL, passoDe(306));
        QCoreApplication::processEvents();
        for (QWidget *w : std::initializer_list<QWidget *>{t->CMBRAZAOSOCIAL, t->FILTROS->CMBTIPO_CONTRATO,
                                                           t->FILTROS->CMBTIPO_OPFISCAL, t->FILTROS->TXTFATURA})
            QCOMPARE(teste::parteVisivel(w, t).size(), w->size());
        ateContrato(t, 306, u"CLIENTE"_s, u"CLIENTE PRECO MATRIZ LTDA"_s, u"9612"_s);
        t->TABGERAL->setCurrentIndex(4);
        teste::clicarLinha(t->GRIDPRODUTOS, 1);
        QVERIFY(area.contains(teste::naTela(t)));
        QCOMPARE(teste::botaoForaDeVista(t), QString());
        teste::retratar(*t, u"valctrato_item_"_s + QString::number(area.width()));
        ui::fixarAreaDisponivel(QRect(0, 0, 1024, 768));
    }

private:
    static void executar(const QString &sql) { teste::BancoTeste::atual().executarScript(u"arventis_doc"_s, sql); }
};

ARV_TEST_MAIN(tst_FinanceiroFrmCadastroValCtrato)
#include "tst_financeiro_frmcadastro_valctrato.moc"
