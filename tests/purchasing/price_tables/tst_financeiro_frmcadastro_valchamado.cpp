#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "parties/opcoes_pesquisa_partes.h"
#include "parties/pesquisa_partes.h"
#include "purchasing/price_tables/exibicao_parte.h"
#include "purchasing/price_tables/financeiro_frmcadastro_valchamado.h"
#include "purchasing/price_tables/painel_produto.h"

#include "fixture_tabelas_valores.h"
#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"
#include "core/ui/quadro_busca.h"
#include "parties/pesquisa_partes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <stdexcept>

using namespace arv;
using namespace Qt::StringLiterals;
using arv::compras::FINANCEIRO_FRMCADASTRO_VALCHAMADO;
using arv::teste::escolher;
using arv::teste::valor;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

const QString kServico = u"04-CADASTRAR VALOR DE SERVIÇO DO PRODUTO"_s;
const QString kVenda = u"05-CADASTRAR VALOR DE VENDA DO PRODUTO"_s;

// Every base-value row of a product code, in key order, as
// "TC/vOC/vVDA/vSERV/PN/CF_FIN/DT_CADE/DT_ATUA/DIR/SIT_REG" joined by ";".
QString linhasBase(const QString &codigo)
{
    return valor(u"SELECT GROUP_CONCAT(CONCAT_WS('/', TC, IFNULL(vOC, '-'), IFNULL(vVDA, '-'), IFNULL(vSERV, '-'), "
                 "IFNULL(PN_CLIENTE, '-'), IFNULL(CF_FIN, '-'), IFNULL(DT_CADE, '-'), IFNULL(DT_ATUA, '-'), "
                 "IFNULL(DIR, '-'), SIT_REG) ORDER BY NR_TABVALFOC SEPARATOR ';') FROM FIN_TABVALFOC "
                 "WHERE CODIGO = ?"_s,
                 {codigo});
}

int linhaDe(const ui::Grade *g, int coluna, const QString &texto)
{
    for (int l = 1; l < g->linhas(); ++l)
        if (g->texto(l, coluna) == texto)
            return l;
    return -1;
}

QList<int> codigos(const partes::PesquisaPartes *p)
{
    QList<int> r;
    for (const auto &parte : p->partes())
        r << parte.CRS;
    return r;
}

} // namespace

class tst_FinanceiroFrmCadastroValChamado : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    FINANCEIRO_FRMCADASTRO_VALCHAMADO *abrir()
    {
        auto *t = new FINANCEIRO_FRMCADASTRO_VALCHAMADO(sessao_);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        return t;
    }

    // A name search typed and run with Enter.
    void pesquisarNome(FINANCEIRO_FRMCADASTRO_VALCHAMADO *t, const QString &texto)
    {
        QLineEdit *caixa = t->PESQUISA->FRAGRID->TXTPESQUISA;
        caixa->clear();
        QTest::keyClicks(caixa, texto);
        QTest::keyClick(caixa, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
    }

    // From the start to the value step of contract 9611 of the head office 9601.
    void ateValores(FINANCEIRO_FRMCADASTRO_VALCHAMADO *t, const QString &acao)
    {
        escolher(t->CMBSEL, acao);
        QCOMPARE(t->LBLPROCESSO, u"SELECIONANDO RAZAO"_s);
        pesquisarNome(t, u"CLIENTE PRECO MATRIZ"_s);
        const int linha = codigos(t->PESQUISA).indexOf(9601) + 1;
        QVERIFY(linha > 0);
        teste::clicarLinha(t->GRIDRAZAO, linha);
        QCOMPARE(t->LBLCRS, u"9601"_s);
        QVERIFY(t->BTCARREGARRAZAO->isVisible());
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        // Every live contract under the head office, the branch's too.
        QCOMPARE(t->GRIDCONTRATO->linhasDados(), 2);
        t->TABGERAL->setCurrentIndex(1);
        teste::retratar(*t, u"valchamado_contratos"_s);
        teste::clicarLinha(t->GRIDCONTRATO, linhaDe(t->GRIDCONTRATO, 0, u"9611"_s));
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->LBLNR_CTRATO, u"9611"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), 2);
        QVERIFY(t->FRADADOS->isVisible() && t->TXTvSERV->isVisible() && t->GRIDPRODUTOS->isVisible());
        QVERIFY(t->BtSalvar->isVisible());
        // The value step hides the action frame with its help line.
        QVERIFY(!t->FRAOPCAO->isVisible() && !t->LBLAJUDA->isVisible());
    }

    // The product by its code among the services, as a user looks it up.
    void escolherProduto(FINANCEIRO_FRMCADASTRO_VALCHAMADO *t, const QString &codigo)
    {
        compras::precos::PainelProduto *p = t->PRODUTO;
        p->OPTTIPO_SERVICO->click();
        p->OPTBUSCA_CODIGO->click();
        QTest::keyClicks(p->TXTCODPECA, codigo);
        QTest::keyClick(p->TXTCODPECA, Qt::Key_Return);
    }

private Q_SLOTS:
    // A contract deleted elsewhere after the list was read is told and not chosen:
    // no call-out price is entered under it.
    void contratoSumidoDaLista()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, kServico);
        pesquisarNome(t, u"CLIENTE PRECO MATRIZ"_s);
        const int razao = codigos(t->PESQUISA).indexOf(9601) + 1;
        QVERIFY(razao > 0);
        teste::clicarLinha(t->GRIDRAZAO, razao);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        const int linha = linhaDe(t->GRIDCONTRATO, 0, u"9611"_s);
        QVERIFY(linha > 0);
        auto &banco = teste::BancoTeste::atual();
        banco.executarScript(u"arventis"_s, u"UPDATE adm_contrato SET SIT_REG = 'X' WHERE NR_CTRATO = 9611"_s);
        auto repor = qScopeGuard([&banco] {
            banco.executarScript(u"arventis"_s, u"UPDATE adm_contrato SET SIT_REG = 'E' WHERE NR_CTRATO = 9611"_s);
        });
        servicos().limpar();
        t->TABGERAL->setCurrentIndex(1);
        teste::clicarLinha(t->GRIDCONTRATO, linha);
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(t->LBLNR_CTRATO, QString());
        QVERIFY(!t->BtSalvar->isVisible());
    }

    // The client search's caption and "LIMPAR PESQUISA" run under the screen's own tags.
    void legendasDaBusca()
    {
        auto *t = abrir();
        teste::conferirLegendasGuardadas(*t, *t->PESQUISA->FRAGRID, QStringLiteral("F-0708-00055"),
                                         QStringLiteral("F-0708-00037"));
    }

    void initTestCase()
    {
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)); });
        sessao_.CUS = 7;
        sessao_.usuario = u"USER1"_s;
        sessao_.data = QDate(2024, 3, 15);
        teste::carregarFixtureTabelasValores();
    }

    void init()
    {
        teste::reporTabelasValores();
        servicos().limpar();
    }

    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->close();
        QCOMPARE(servicos().encerramento.encerrada(), false);
        servicos().limpar();
    }

    // Unlike the contract price screen's, this help button has no action.
    void ajudaSemAcao()
    {
        teste::AjudaContada ajuda;
        auto *t = abrir();
        QVERIFY(t->BTAJUDA->isVisible() && t->BTAJUDA->isEnabled());
        t->BTAJUDA->click();
        QCOMPARE(ajuda.aberturas, 0);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    // The start, the fixed client type of the search and the way to a contract.
    void modos()
    {
        auto *t = abrir();
        QCOMPARE(t->windowTitle(), u"FINANCEIRO TABELA DE VALORES -CHAMADO TÉCNICO"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE A RAZÃO SOCIAL - QUE POSSUI O CONTRATO"_s);
        QVERIFY(t->GRIDDADOS->isVisible() && !t->TABGERAL->isVisible());
        QCOMPARE(t->GRIDDADOS->colunas(), 14);
        QCOMPARE(t->CMBSEL->count(), 2);
        // The procedure's name stands in the action frame.
        auto *selecao = t->FRAOPCAO->findChild<QLabel *>(u"LBLSELECAO"_s);
        QVERIFY(selecao && selecao->isVisible());
        QCOMPARE(selecao->text(), u"CADASTRO TABELA VALORES - CHAMADO TECNICO"_s);
        QVERIFY(!t->BTCANCELAR->isVisible() && !t->BtSalvar->isVisible() && t->BtSair->isVisible());
        teste::retratar(*t, u"valchamado_inicio"_s);
        QCOMPARE(teste::botaoForaDeVista(t), QString());

        escolher(t->CMBSEL, kServico);
        QCOMPARE(t->FRAOPCSTRAZAO->CMBTIPORAZAO->currentText(), u"CLIENTE"_s);
        QVERIFY(!t->FRAOPCSTRAZAO->CMBTIPORAZAO->isEnabled());
        QCOMPARE(t->LBLIDtRS, u"1"_s);
        QVERIFY(t->FRAOPCSTRAZAO->OPTPESQ_NOME->isChecked());
        QVERIFY(t->TABGERAL->isTabVisible(0) && !t->TABGERAL->isTabVisible(1) && !t->TABGERAL->isTabVisible(2));
        QVERIFY(t->BTCANCELAR->isVisible() && !t->BTCARREGARRAZAO->isVisible());
        pesquisarNome(t, u"CLIENTE PRECO MATRIZ"_s);
        teste::retratar(*t, u"valchamado_pesquisa"_s);
        // The branch's row shows its own name.
        QCOMPARE(t->GRIDRAZAO->texto(codigos(t->PESQUISA).indexOf(9602) + 1, 1), u"PRECO FILIAL SUL"_s);
        teste::clicarLinha(t->GRIDRAZAO, codigos(t->PESQUISA).indexOf(9601) + 1);
        QVERIFY(!t->GRIDRAZAO->isVisible() && t->EXIBICAO->isVisible());
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), u"CLIENTE PRECO MATRIZ LTDA"_s);
        // The client's name carries no hint: the screen has none for it.
        QCOMPARE(t->LBLRAZAOSOCIAL->toolTip(), QString());
        QCOMPARE(t->EXIBICAO->LBLCNPJCPF->text(), u"11.222.333/0001-81"_s);
        teste::retratar(*t, u"valchamado_cliente"_s);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        QVERIFY(t->TABGERAL->isTabVisible(0) && t->TABGERAL->isTabVisible(1));
        QCOMPARE(t->TABGERAL->currentIndex(), 0);

        // Cancelar: the search emptied, the client kept for a contract step.
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->PESQUISA->FRAGRID->texto(), QString());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 0);
        QCOMPARE(t->LBLCRS, u"9601"_s);
        QVERIFY(servicos().mensagens.vistas().empty());
    }

    // Another client asked for while the contracts of the first are listed: the
    // contract page goes with the client, and the list comes back for the new one.
    void outroClienteTiraOsContratos()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, kServico);
        pesquisarNome(t, u"CLIENTE PRECO MATRIZ"_s);
        teste::clicarLinha(t->GRIDRAZAO, codigos(t->PESQUISA).indexOf(9601) + 1);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        QCOMPARE(t->GRIDCONTRATO->linhasDados(), 2);
        QVERIFY(t->TABGERAL->isTabVisible(1));
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"SELECIONANDO RAZAO"_s);
        QVERIFY(!t->TABGERAL->isTabVisible(1) && !t->GRIDCONTRATO->isVisible());
        pesquisarNome(t, u"JOAO PRECO"_s);
        teste::clicarLinha(t->GRIDRAZAO, codigos(t->PESQUISA).indexOf(9603) + 1);
        QCOMPARE(t->LBLCRS, u"9603"_s);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        QVERIFY(t->TABGERAL->isTabVisible(1));
        QCOMPARE(t->GRIDCONTRATO->linhasDados(), 1);
        QCOMPARE(t->GRIDCONTRATO->texto(1, 0), u"9613"_s);
    }

    // A client removed from the register after the search listed it: told, and
    // nothing of the client shown before stays under its code.
    void clienteSumidoNaoFicaComOAnterior()
    {
        auto &banco = teste::BancoTeste::atual();
        banco.executarScript(u"arventis"_s, u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, "
                                             "SIT_REG) VALUES (9690, 'CLIENTE PRECO SUMIDO', 1, 3, 9690, 'J', 'E')"_s);
        auto apagar = qScopeGuard(
            [&banco] { banco.executarScript(u"arventis"_s, u"DELETE FROM SIS_RS_CLIENTE WHERE CRS = 9690"_s); });
        auto *t = abrir();
        escolher(t->CMBSEL, kServico);
        pesquisarNome(t, u"CLIENTE PRECO MATRIZ"_s);
        teste::clicarLinha(t->GRIDRAZAO, codigos(t->PESQUISA).indexOf(9601) + 1);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), u"CLIENTE PRECO MATRIZ LTDA"_s);
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"SELECIONANDO RAZAO"_s);
        pesquisarNome(t, u"CLIENTE PRECO SUMIDO"_s);
        QCOMPARE(codigos(t->PESQUISA), QList<int>{9690});
        banco.executarScript(u"arventis"_s, u"DELETE FROM SIS_RS_CLIENTE WHERE CRS = 9690"_s);
        servicos().limpar();
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"NAO HA DADOS NA TABELA !"_s});
        // No client chosen: nothing to go on with under the gone code.
        QCOMPARE(t->LBLCRS, QString());
        for (QLabel *l : {t->EXIBICAO->LBLTIPORAZAO, t->LBLRAZAOSOCIAL, t->EXIBICAO->LBLCNPJCPF, t->EXIBICAO->LBLIERG,
                          t->EXIBICAO->LBLUFDESTINO})
            QCOMPARE(l->text(), QString());
        QCOMPARE(t->LBLCMZ, QString());
        QVERIFY(!t->BTCARREGARRAZAO->isVisible());
        QVERIFY(t->BTCANCELAR->isVisible());
        QCOMPARE(t->LBLPROCESSO, u"SELECIONANDO RAZAO"_s);
    }

    // A client given up by a click on its name narrows no contract list: a contract
    // step taken then, from the search or after Cancelar, lists the contracts as
    // with no client chosen, not those under the head office given up.
    void clienteLargadoNaoFiltraContratos_data()
    {
        QTest::addColumn<bool>("cancelar");
        QTest::newRow("from the search") << false;
        QTest::newRow("after Cancelar") << true;
    }
    void clienteLargadoNaoFiltraContratos()
    {
        QFETCH(bool, cancelar);
        auto &banco = teste::BancoTeste::atual();
        // The contract step offered on this screen too, as its documentation may.
        banco.executarScript(u"arventis_doc"_s, u"UPDATE arventis_doc_pse_processo SET PRC = 70801 WHERE PSE = 305"_s);
        const auto voltar = qScopeGuard([&banco] {
            banco.executarScript(u"arventis_doc"_s,
                                 u"UPDATE arventis_doc_pse_processo SET PRC = 44801 WHERE PSE = 305"_s);
        });
        auto *t = abrir();
        escolher(t->CMBSEL, kServico);
        pesquisarNome(t, u"CLIENTE PRECO MATRIZ"_s);
        teste::clicarLinha(t->GRIDRAZAO, codigos(t->PESQUISA).indexOf(9601) + 1);
        QCOMPARE(t->LBLCMZ, u"9601"_s);
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"SELECIONANDO RAZAO"_s);
        QCOMPARE(t->LBLCRS, QString());
        if (cancelar) {
            QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
            QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        }
        escolher(t->CMBSEL, u"CADASTRAR VALOR PRODUTO - CONTRATO"_s);
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        QStringList contratos;
        for (int l = 1; l < t->GRIDCONTRATO->linhas(); ++l)
            contratos << t->GRIDCONTRATO->texto(l, 0);
        QCOMPARE(contratos, (QStringList{u"9611"_s, u"9612"_s, u"9613"_s}));
    }

    // The pick of a client in the search list is recorded under the list's own
    // handler name, whatever the shared search calls it.
    void escolhaDoClienteNoRegistro()
    {
        auto *t = abrir();
        teste::limparRegistroErros();
        const auto voltar = qScopeGuard([] { servicos().limpar(); });
        t->guardar(48, u"GRIDDADOS_Click"_s, [] { throw std::runtime_error("falha de teste"); });
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO") + u'|' + r[0].texto(u"ERRO"), u"F-0708-00048|GRIDRAZAO_Click"_s);
    }

    // The contract list's read refused: the list's own tag and name.
    void falhaDaListaDeContratos()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, kServico);
        pesquisarNome(t, u"CLIENTE PRECO MATRIZ"_s);
        teste::clicarLinha(t->GRIDRAZAO, codigos(t->PESQUISA).indexOf(9601) + 1);
        teste::limparRegistroErros();
        auto &banco = teste::BancoTeste::atual();
        banco.executarScript(u"arventis"_s, u"RENAME TABLE ADM_CONTRATO TO tst_fora_contrato_chamado"_s);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        banco.executarScript(u"arventis"_s, u"RENAME TABLE tst_fora_contrato_chamado TO ADM_CONTRATO"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"F-0708-00058"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"CARREGAR_GRIDCONTRATO"_s);
        servicos().limpar();
    }

    // The contract's product list belongs to the value step, which has no tag of
    // its own: its read refused is recorded under the untagged code and its name.
    void falhaDaListaDeProdutos()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, kServico);
        pesquisarNome(t, u"CLIENTE PRECO MATRIZ"_s);
        teste::clicarLinha(t->GRIDRAZAO, codigos(t->PESQUISA).indexOf(9601) + 1);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        t->TABGERAL->setCurrentIndex(1);
        teste::limparRegistroErros();
        auto &banco = teste::BancoTeste::atual();
        const auto voltar = qScopeGuard([] { servicos().limpar(); });
        banco.executarScript(u"arventis"_s, u"RENAME TABLE FIN_TABVALCONTRATO TO tst_fora_precos_chamado"_s);
        teste::clicarLinha(t->GRIDCONTRATO, linhaDe(t->GRIDCONTRATO, 0, u"9611"_s));
        banco.executarScript(u"arventis"_s, u"RENAME TABLE tst_fora_precos_chamado TO FIN_TABVALCONTRATO"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO") + u'|' + r[0].texto(u"ERRO"), u"999999|CARREGAR_GRIDPRODUTOS"_s);
    }

    // The client search by name (typed text matched literally) and by document.
    void pesquisa_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QList<int>>("achados");
        QTest::newRow("an apostrophe") << u"NOME"_s << u"D'ÁVILA"_s << QList<int>{9604};
        QTest::newRow("a typed % is a percent sign") << u"NOME"_s << u"100%"_s << QList<int>{9605};
        QTest::newRow("a lone %") << u"NOME"_s << u"%"_s << QList<int>{9605};
        QTest::newRow("begins with") << u"COMECA"_s << u"DESCONTO"_s << QList<int>{9605, 9606};
        QTest::newRow("ends with") << u"FIM"_s << u"AVULSO"_s << QList<int>{9603};
        QTest::newRow("CNPJ as typed") << u"CNPJ"_s << u"55666777000110"_s << QList<int>{9604};
    }
    void pesquisa()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, texto);
        QFETCH(QList<int>, achados);
        auto *t = abrir();
        escolher(t->CMBSEL, kVenda);
        partes::OpcoesPesquisaPartes *o = t->FRAOPCSTRAZAO;
        if (opcao == u"CNPJ") {
            QTest::mouseClick(o->OPTPESQ_DOCUMENTO, Qt::LeftButton);
            escolher(o->CMBDOC, u"CNPJ"_s);
            QTest::keyClicks(o->MSKCNPJ, texto);
            QTest::keyClick(o->MSKCNPJ, Qt::Key_Return);
            QVERIFY(t->PESQUISA->aguardarPesquisa());
        } else {
            if (opcao == u"COMECA")
                t->PESQUISA->FRAGRID->OPTCOMECA->click();
            else if (opcao == u"FIM")
                t->PESQUISA->FRAGRID->OPTFIM->click();
            pesquisarNome(t, texto);
        }
        QCOMPARE(codigos(t->PESQUISA), achados);
        QCOMPARE(t->GRIDRAZAO->linhasDados(), static_cast<int>(achados.size()));
    }

    // A match option chosen with a name in the box searches nothing by itself.
    void opcaoDeCasamentoNaoPesquisa()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, kVenda);
        t->PESQUISA->FRAGRID->TXTPESQUISA->setText(u"DESCONTO"_s);
        t->PESQUISA->FRAGRID->OPTCOMECA->click();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 0);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(codigos(t->PESQUISA), (QList<int>{9605, 9606}));
    }

    // The value box takes digits and one comma; a point, a second comma and a
    // letter are dropped.
    void caixaDoValor()
    {
        auto *t = abrir();
        ateValores(t, kServico);
        t->TXTvSERV->setFocus();
        QTest::keyClicks(t->TXTvSERV, u"12.5,3,4x"_s);
        QCOMPARE(t->TXTvSERV->text(), u"125,34"_s);
    }

    // The name box keeps what is typed, case included; only the comma is dropped.
    void caixaDoNome()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, kVenda);
        QLineEdit *caixa = t->PESQUISA->FRAGRID->TXTPESQUISA;
        QTest::keyClicks(caixa, u"Silva, J."_s);
        QCOMPARE(caixa->text(), u"Silva J."_s);
    }

    // The document search: an empty RG box takes its first key as typed and does
    // nothing on Enter, then digits only.
    void documento()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, kServico);
        partes::OpcoesPesquisaPartes *o = t->FRAOPCSTRAZAO;
        QTest::mouseClick(o->OPTPESQ_DOCUMENTO, Qt::LeftButton);
        QCOMPARE(o->CMBDOC->currentText(), u"CPF"_s);
        QVERIFY(o->MSKCPF->isVisible());
        escolher(o->CMBDOC, u"RG"_s);
        QVERIFY(o->TXTDOC->isVisible() && o->TXTDOC->text().isEmpty());
        QTest::keyClick(o->TXTDOC, Qt::Key_Return);
        QVERIFY(servicos().mensagens.vistas().empty());
        QTest::keyClicks(o->TXTDOC, u"Ab1"_s);
        QCOMPARE(o->TXTDOC->text(), u"A1"_s);
        QTest::keyClick(o->TXTDOC, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"_s);
    }

    // One table of stores: new rows, a change in place, a deleted row left alone,
    // and each check of the value step in its order.
    void gravar_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("antes");   // base-value rows of S9621 before
        QTest::addColumn<QString>("produto"); // the code looked up; "grade:<key>" a click in the contract's list;
                                              // "<found>><missed>" one found, then one missed
        QTest::addColumn<QString>("mostrado"); // vOC|vSERV|vVDA shown
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("depois");
        const QString novo = u"7/2024-03-15/2024-03-15/15/03/2024-10:20:30/E"_s;
        const QString semValor = u"POR FAVOR CADASTRE O VALOR DO PRODUTO"_s;
        const QString servico = u"('S9621', 'S', 10.00, NULL, 80.00, 'PN-VELHO', 3, '2024-01-10', '2024-01-10', "
                                "'10/01/2024-09:00:00', 'E')"_s;
        QTest::newRow("a new service value")
            << kServico << "" << "S9621" << "||" << "150,00" << QStringList{semValor} << "S9621"
            << u"S/-/-/150.00/PN-MON-A/"_s + novo;
        QTest::newRow("a sale value beside a service row: a new E row, the S row unchanged")
            << kVenda << servico << "S9621" << "||" << "1.234,56" << QStringList{semValor} << "S9621"
            << u"S/10.00/-/80.00/PN-VELHO/3/2024-01-10/2024-01-10/10/01/2024-09:00:00/E;E/-/1234.56/-/PN-MON-A/"_s
                   + novo;
        QTest::newRow("a second store changes the row in place, its dates the store's")
            << kServico << servico << "S9621" << "10,00|80,00|" << "95,5" << QStringList{} << "S9621"
            << "S/10.00/-/95.50/PN-MON-A/7/2024-03-15/2024-03-15/15/03/2024-10:20:30/E";
        QTest::newRow("a code missed after one found: the product found is not stored")
            << kServico << servico << "S9621>S9699" << "||" << "95,5"
            << QStringList{u"NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"_s,
                           u"FAVOR INFORMAR O CODIGO DO PRODUTO !"_s}
            << "S9621" << "S/10.00/-/80.00/PN-VELHO/3/2024-01-10/2024-01-10/10/01/2024-09:00:00/E";
        QTest::newRow("a deleted row is neither shown nor revived")
            << kServico
            << "('S9621', 'S', NULL, NULL, 70.00, 'PN-MON-A', 3, '2024-01-10', '2024-01-10', '10/01/2024-09:00:00', 'X')"
            << "S9621" << "||" << "60,00" << QStringList{semValor} << "S9621"
            << u"S/-/-/70.00/PN-MON-A/3/2024-01-10/2024-01-10/10/01/2024-09:00:00/X;S/-/-/60.00/PN-MON-A/"_s + novo;
        // The box lets a third decimal through; the amount is rounded to the cent.
        QTest::newRow("a third decimal rounded to the cent")
            << kServico << "" << "S9621" << "||" << "150,005" << QStringList{semValor} << "S9621"
            << u"S/-/-/150.01/PN-MON-A/"_s + novo;
        QTest::newRow("a product of the contract's list")
            << kVenda << "" << "grade:9623" << "||" << "30" << QStringList{semValor} << "E9623"
            << u"E/-/30.00/-/PN-MON-E/7/2024-03-15/2024-03-15/15/03/2024-10:20:30/E"_s;
        QTest::newRow("a third decimal rounded to the cent")
            << kServico << "" << "S9621" << "||" << "150,555" << QStringList{semValor} << "S9621"
            << u"S/-/-/150.56/PN-MON-A/"_s + novo;
        QTest::newRow("no product, no value: the product first")
            << kServico << "" << "" << "||" << "" << QStringList{u"FAVOR INFORMAR O CODIGO DO PRODUTO !"_s}
            << "S9621" << "NULL";
        QTest::newRow("a product without a name")
            << kServico << "" << "S9624" << "||" << "" << QStringList{semValor, u"FAVOR INFORMAR O NOME DO PRODUTO !"_s}
            << "S9624" << "NULL";
        QTest::newRow("a product without a part number")
            << kServico << "" << "S9622" << "||" << ""
            << QStringList{semValor, u"FAVOR INFORMAR O PARTNUMBER DO PRODUTO !"_s} << "S9622" << "NULL";
        QTest::newRow("04 without a value")
            << kServico << "" << "S9621" << "||" << "" << QStringList{semValor, u"FAVOR INFORMAR O VALOR DO SERVIÇO !"_s}
            << "S9621" << "NULL";
        QTest::newRow("05 with a lone comma")
            << kVenda << "" << "S9621" << "||" << "," << QStringList{semValor, u"FAVOR INFORMAR O VALOR DA PEÇA !"_s}
            << "S9621" << "NULL";
        // A pasted minus sign (the keys let no sign in): no price is negative.
        QTest::newRow("04 with a pasted negative")
            << kServico << "" << "S9621" << "||" << "-150,00"
            << QStringList{semValor, u"FAVOR INFORMAR O VALOR DO SERVIÇO !"_s} << "S9621" << "NULL";
    }
    void gravar()
    {
        QFETCH(QString, acao);
        QFETCH(QString, antes);
        QFETCH(QString, produto);
        QFETCH(QString, mostrado);
        QFETCH(QString, caixa);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, codigo);
        QFETCH(QString, depois);
        if (!antes.isEmpty())
            teste::BancoTeste::atual().executarScript(
                u"arventis"_s, u"INSERT INTO FIN_TABVALFOC (CODIGO, TC, vOC, vVDA, vSERV, PN_CLIENTE, CF_FIN, DT_CADE, "
                               "DT_ATUA, DIR, SIT_REG) VALUES "_s + antes + u';');
        // The contract's list gives the product with the part number of its price row.
        if (produto.startsWith(u"grade:"))
            teste::BancoTeste::atual().executarScript(
                u"arventis"_s, u"UPDATE FIN_TABVALCONTRATO SET PN_CLIENTE = 'PN-MON-E' WHERE NR_CTRATO = 9611 AND "
                               "CODPROD = 9623;"_s);
        auto *t = abrir();
        ateValores(t, acao);
        if (produto.startsWith(u"grade:"))
            teste::clicarLinha(t->GRIDPRODUTOS, linhaDe(t->GRIDPRODUTOS, 7, produto.mid(6)));
        else if (produto.contains(u'>')) {
            escolherProduto(t, produto.section(u'>', 0, 0));
            QCOMPARE(t->LBLvOC->text() + u'|' + t->LBLvSERV->text(), u"10,00|80,00"_s);
            t->PRODUTO->TXTCODPECA->clear();
            QTest::keyClicks(t->PRODUTO->TXTCODPECA, produto.section(u'>', 1));
            QTest::keyClick(t->PRODUTO->TXTCODPECA, Qt::Key_Return);
        } else if (!produto.isEmpty())
            escolherProduto(t, produto);
        QCOMPARE(t->LBLvOC->text() + u'|' + t->LBLvSERV->text() + u'|' + t->LBLvVDA->text(), mostrado);
        // A minus sign never comes from the keys: such a value is pasted.
        if (caixa.startsWith(u'-'))
            t->TXTvSERV->insert(caixa);
        else
            QTest::keyClicks(t->TXTvSERV, caixa);
        QTest::keyClick(t->TXTvSERV, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), t->BtSalvar);
        teste::retratar(*t, u"valchamado_valores"_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.textos(), mensagens);
        if (mensagens.isEmpty() || mensagens.last() == u"POR FAVOR CADASTRE O VALOR DO PRODUTO") {
            // Stored: the screen starts over, with no product and no value.
            QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
            QVERIFY(t->PRODUTO->LBLCODPROD.isEmpty() && t->TXTvSERV->text().isEmpty());
        } else {
            QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO"_s);
            QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
            QVERIFY(t->BtSalvar->isVisible());
        }
        QCOMPARE(linhasBase(codigo), depois);
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmCadastroValChamado)

#include "tst_financeiro_frmcadastro_valchamado.moc"
