// The customer-order query screen driven through its widgets, opened through its
// opener with the customer-order screen's two words: the consult list, the
// report kinds with their validation, the branch picker, the item detail with
// its units, export and listing, the family totals and the cancel button.
#include "impressora_estacao.h"
#include "teste_main.h"

#include "fixture_occ.h"
#include "registro_teste.h"
#include "tela_teste.h"

#include "core/print/escolha_impressora.h"
#include "core/print/escritor_gravador.h"
#include "core/print/impressoras.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/area_tela.h"
#include "core/ui/grade.h"
#include "parties/painel_parte.h"
#include "parties/sis_subfrmfilial.h"
#include "purchasing/occ_queries/financeiro_frmordemdecompra_occ_cstrelest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

using namespace arv;
using namespace arv::compras;
using namespace Qt::Literals::StringLiterals;
using Tela = FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

QStringList abas(QTabWidget *t)
{
    QStringList r;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i))
            r << t->tabText(i);
    return r;
}

QStringList itens(QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

class AbridorGravador final : public ui::AbridorArquivo {
public:
    bool abrir(const QString &caminho) override
    {
        abertos.append(caminho);
        return true;
    }
    QStringList abertos;
};

// The first control the Tab key reaches in a window.
QString primeiroDaTabulacao(QWidget *janela)
{
    int n = 0;
    for (QWidget *w = janela->nextInFocusChain(); w && w != janela && n < 100000; w = w->nextInFocusChain(), ++n)
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            return w->objectName();
    return {};
}

} // namespace

class DuasImpressoras final : public impressao::ListaImpressoras {
public:
    QStringList nomes() const override { return {u"PDF"_s, u"LASER-OCC"_s}; }
};

class SaidaContada final : public impressao::Saida {
public:
    void imprimir(const impressao::Documento &documento, const QString &) override
    {
        impressao::EscritorGravador e;
        documento(e);
        ++impressos;
    }
    int impressos = 0;
};

class tst_FinanceiroFrmOrdemDeCompraOccCstRelEst : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    Tela *t = nullptr;
    AbridorGravador abridor_;

    // Opened as the customer-order screen's buttons open it.
    void abrir(const QString &palavra)
    {
        abrirFinanceiroFrmOrdemDeCompraOccCstRelEst(sessao_, palavra, nullptr);
        t = qobject_cast<Tela *>(servicos().navegador.ultima());
        QVERIFY(t);
        t->show();
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
    }

    void relatorio(const QString &passo, const QString &nome)
    {
        abrir(u"RELATORIO OCC"_s);
        teste::escolher(t->CMBSEL, passo);
        QVERIFY(t->CMBOPCAO->isVisible());
        teste::escolher(t->CMBOPCAO, nome);
    }

    // The head office chosen alone on the branch picker.
    void escolherAlfa(const char *opcao = "OPTMATRIZ")
    {
        servicos().navegador.aoAbrir([opcao](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return -1;
            f->findChild<QRadioButton *>(QString::fromLatin1(opcao))->click();
            f->BtConfirma->click();
            return d->result();
        });
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE ALFA LTDA"_s);
    }

    void pesquisar()
    {
        QVERIFY(t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.NR_LOG = 77;
        sessao_.empresa = u"EMPRESA DEMO"_s;
        sessao_.data = QDate(2024, 3, 19);
        ui::AbridorArquivo::instalar(&abridor_);
    }

    void cleanupTestCase() { ui::AbridorArquivo::instalar(nullptr); }

    void init()
    {
        teste::occ::limparOcc();
        teste::occ::carregarOcc();
        servicos().limpar();
        abridor_.abertos.clear();
    }

    void cleanup()
    {
        if (t)
            t->close();
        t = nullptr;
        servicos().limpar();
    }

    void consulta()
    {
        abrir(u"CONSULTAR OCC"_s);
        QCOMPARE(t->windowTitle(), u"Consultar OCC"_s);
        QCOMPARE(t->PRC, 90903);
        QCOMPARE(t->LBLMDADOS->text(), u"CONSULTAR ORDEM DE COMPRA-OCC"_s);
        QCOMPARE(abas(t->TABGERAL), QStringList{u"Informação"_s});
        QCOMPARE(itens(t->CMBSEL), QStringList{u"CONSULTAR OCC"_s});
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        QCOMPARE(abas(t->TABGERAL),
                 (QStringList{u"Pesquisar"_s, u"Entrada"_s, u"Produto"_s, u"Saida"_s, u"Outros Filtros"_s}));
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::PESQUISAR));
        QVERIFY(!t->CMBOPCAO->isVisible());
        QVERIFY(!t->BTPESQUISAR->isVisible());
        // Each frame's options are its own.
        QVERIFY(t->OPTOCC->isChecked() && t->OPTANALITICO->isChecked() && t->OPTTIPO_SERVICO->isChecked()
                && t->OPTBUSCA_PNCLIENTE->isChecked() && t->OPTNF_SAIDA->isChecked());
        // The date block: issue date held, the six kinds, none chosen.
        QCOMPARE(t->CMBFILTRO->currentText(), u"DATA EMISSÃO"_s);
        QVERIFY(!t->CMBFILTRO->isEnabled());
        QCOMPARE(itens(t->CMBDATA), (QStringList{u"ANO"_s, u"DIA/MES/ANO"_s, u"DIA/MES"_s, u"DIA/ANO"_s,
                                                 u"MES/ANO"_s, u"PERIODO"_s}));
        QCOMPARE(t->CMBDATA->currentText(), QString());
        teste::escolher(t->CMBDATA, u"DIA/MES"_s);
        QCOMPARE(t->MSKDATA->texto(), u"__/__"_s);
        QCOMPARE(t->LBLMDATA->text(), u"DIA/MES"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        teste::retratar(*t, u"occ_consulta_filtros"_s);

        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE BETA SA"_s);
        QCOMPARE(t->PAINEL->parte.CRS, u"510"_s);
        // The chosen customer's name alone, no party kind over it.
        QVERIFY(t->PAINEL->LBLRAZAOSOCIAL->isVisible());
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->toolTip(), u"RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"_s);
        QVERIFY(!t->PAINEL->LBLTIPORAZAO->isVisible());
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 2);
        QCOMPARE(t->GRIDDADOS->texto(0, 15), u"STATUS DO PROCESSO ARVENTIS"_s);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), u"7002"_s);
        QCOMPARE(t->GRIDDADOS->texto(1, 1), u"PED-1"_s);
        QCOMPARE(t->GRIDDADOS->texto(1, 5), u"CLIENTE BETA SA"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 1 Items"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::RESULTADO));
        teste::retratar(*t, u"occ_consulta_resultado"_s);
        QVERIFY(t->BTIMPRIMIR->isVisible() && t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());

        // A filter change withdraws the result; a search that finds nothing says so.
        QTest::keyClicks(t->TXTOCC, u"nada"_s);
        QCOMPARE(t->TXTOCC->text(), u"NADA"_s);
        QTest::keyClick(t->TXTOCC, Qt::Key_Return);
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(!t->BTIMPRIMIR->isVisible());
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Não ocorreu Seleção de Dados !"_s);
        QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO"_s);
        QCOMPARE(t->GRIDDADOS->linhas(), 1);
    }

    // What the order, item and sales-order fields take from the keyboard: never a
    // comma or a full stop; with the number option, and always in the sales-order
    // field, digits alone; Backspace everywhere.
    void teclasDaOrdem_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<bool>("numero");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("order by text") << u"TXTOCC"_s << false << u"A1B2-/X"_s;
        QTest::newRow("order by number") << u"TXTOCC"_s << true << u"12"_s;
        QTest::newRow("item by text") << u"TXTItemOCC"_s << false << u"A1B2-/X"_s;
        QTest::newRow("item by number") << u"TXTItemOCC"_s << true << u"12"_s;
        QTest::newRow("sales order") << u"TXTNR_PEDIDO"_s << false << u"12"_s;
    }
    void teclasDaOrdem()
    {
        QFETCH(QString, campo);
        QFETCH(bool, numero);
        QFETCH(QString, esperado);
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        if (numero) {
            QTest::mouseClick(t->OPTNR_OCC, Qt::LeftButton);
            QVERIFY(t->OPTNR_OCC->isChecked());
            QCOMPARE(t->LBLMPESQUISA_OCC->text(), u"NR OCC .:"_s);
        }
        auto *c = t->findChild<QLineEdit *>(campo);
        QVERIFY(c);
        c->setFocus();
        QTest::keyClicks(c, u"a1,b.2-/x"_s);
        QCOMPARE(c->text(), esperado);
        QTest::keyClick(c, Qt::Key_Backspace);
        QCOMPARE(c->text(), esperado.chopped(1));
    }

    // The search's lists that set no code take typing, and a letter typed there
    // arrives as a capital, as everywhere on the screen: the key reaches the list itself.
    void listasDigitadasEmMaiusculas_data()
    {
        QTest::addColumn<QString>("lista");
        for (const char *c : {"CMBORDENAR", "CMBPAGAMENTO", "CMBFABRICANTE", "CMBEQUIPAMENTO"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void listasDigitadasEmMaiusculas()
    {
        QFETCH(QString, lista);
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        auto *c = t->findChild<QComboBox *>(lista);
        QVERIFY(c);
        QVERIFY(c->isEditable());
        c->setEnabled(true);
        c->setCurrentIndex(-1);
        c->setEditText(QString());
        QTest::keyClicks(c, u"zq"_s);
        QCOMPARE(c->currentText(), u"ZQ"_s);
    }

    // The lists whose pick sets a code take no typing: a name typed over the one
    // picked would show one filter while the search used the other's code.
    void listasSoEscolhidas_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("rotulo");
        QTest::newRow("order type") << u"CMBTIPO_OCC"_s << u"LBLIDtOCC"_s;
        QTest::newRow("status") << u"CMBSTATUS"_s << u"LBLSPS"_s;
        QTest::newRow("family") << u"CMBFAMILIA_PRODUTO"_s << u"LBLcFamProd"_s;
        QTest::newRow("part-number group") << u"CMBPARTN"_s << u"LBLcPARTN"_s;
        QTest::newRow("fiscal model") << u"CMBMODELOFISCAL"_s << u"LBLMDF"_s;
        QTest::newRow("cost centre") << u"CMBCENTRO_CUSTO"_s << u"LBLCCC"_s;
        QTest::newRow("collection class") << u"CMBNOME_ARRECADACAO"_s << u"LBLCAR"_s;
        QTest::newRow("revenue code") << u"CMBNOME_RECCOD"_s << u"LBLcCR"_s;
    }
    void listasSoEscolhidas()
    {
        QFETCH(QString, lista);
        QFETCH(QString, rotulo);
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        const auto codigo = [this, &rotulo] {
            const std::pair<const char *, const QString *> rotulos[] = {
                {"LBLIDtOCC", &t->LBLIDtOCC}, {"LBLSPS", &t->LBLSPS}, {"LBLcFamProd", &t->LBLcFamProd},
                {"LBLcPARTN", &t->LBLcPARTN}, {"LBLMDF", &t->LBLMDF},           {"LBLCCC", &t->LBLCCC},
                {"LBLCAR", &t->LBLCAR},       {"LBLcCR", &t->LBLcCR}};
            for (const auto &[nome, valor] : rotulos)
                if (rotulo == QLatin1String(nome))
                    return *valor;
            return u"?"_s;
        };
        auto *c = t->findChild<QComboBox *>(lista);
        QVERIFY(c);
        c->setEnabled(true);
        // The lists nothing fills here stand with entries the suite would give.
        if (c->count() < 2)
            c->addItems({u"ALFA"_s, u"BRAVO"_s});
        teste::escolher(c, c->itemText(0));
        const QString escolhida = c->currentText();
        const QString codigoEscolhido = codigo();
        QVERIFY(!codigoEscolhido.isEmpty());
        c->setFocus();
        QTest::keyClicks(c, c->itemText(c->count() - 1).section(u' ', 0, 0));
        QCOMPARE(c->currentText(), escolhida);
        QCOMPARE(codigo(), codigoEscolhido);
    }

    // Another part-number group refills the family list; the family picked before
    // still narrows the searches and stays shown.
    void grupoTrocadoMantemFamilia()
    {
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"DELETE FROM sis_produto_partn WHERE cPARTN IN (40, 41);"
                           "DELETE FROM sis_produto_partn_familia WHERE cFamProd = 7;"
                           "INSERT INTO sis_produto_partn (cPARTN, PARTN, SIT_REG) VALUES "
                           "(40, 'GRUPO QUARENTA', 'E'), (41, 'GRUPO QUARENTA E UM', 'E');"
                           "INSERT INTO sis_produto_partn_familia (cFamProd, NOME_FAMILIA, FAMILIA, cPARTN, SIT_REG) "
                           "VALUES (7, 'FAMILIA SETE', 'F7', 41, 'E');"_s);
        const auto limpar = qScopeGuard([] {
            teste::BancoTeste::atual().executarScript(
                u"arventis"_s, u"DELETE FROM sis_produto_partn WHERE cPARTN IN (40, 41);"
                               "DELETE FROM sis_produto_partn_familia WHERE cFamProd = 7;"_s);
        });
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBPARTN, u"GRUPO QUARENTA"_s);
        QCOMPARE(itens(t->CMBFAMILIA_PRODUTO), (QStringList{u"FAMILIA CINCO"_s, u"FAMILIA SEIS"_s}));
        teste::escolher(t->CMBFAMILIA_PRODUTO, u"FAMILIA SEIS"_s);
        QCOMPARE(t->LBLcFamProd, u"6"_s);
        teste::escolher(t->CMBPARTN, u"GRUPO QUARENTA E UM"_s);
        QCOMPARE(t->LBLcPARTN, u"41"_s);
        QVERIFY(itens(t->CMBFAMILIA_PRODUTO).contains(u"FAMILIA SETE"_s));
        QCOMPARE(t->CMBFAMILIA_PRODUTO->currentText(), u"FAMILIA SEIS"_s);
        QCOMPARE(t->LBLcFamProd, u"6"_s);
        QCOMPARE(t->LBLFAMILIA->text(), u"F6"_s);
    }

    // A customer chosen after a family refills the list with the customer's group;
    // the family picked before still narrows the searches, so it stays shown in
    // the list as well as beside it.
    void clienteEscolhidoMantemFamilia()
    {
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"DELETE FROM sis_produto_partn WHERE cPARTN IN (40, 41);"
                           "DELETE FROM sis_produto_partn_familia WHERE cFamProd = 7;"
                           "INSERT INTO sis_produto_partn (cPARTN, PARTN, SIT_REG) VALUES "
                           "(40, 'GRUPO QUARENTA', 'E'), (41, 'GRUPO QUARENTA E UM', 'E');"
                           "INSERT INTO sis_produto_partn_familia (cFamProd, NOME_FAMILIA, FAMILIA, cPARTN, SIT_REG) "
                           "VALUES (7, 'FAMILIA SETE', 'F7', 41, 'E');"
                           "INSERT INTO sis_rs_cliente_partn (cRS, cPartn) VALUES (510, 41);"_s);
        const auto limpar = qScopeGuard([] {
            teste::BancoTeste::atual().executarScript(
                u"arventis"_s, u"DELETE FROM sis_produto_partn WHERE cPARTN IN (40, 41);"
                               "DELETE FROM sis_produto_partn_familia WHERE cFamProd = 7;"
                               "DELETE FROM sis_rs_cliente_partn WHERE cRS = 510;"_s);
        });
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBPARTN, u"GRUPO QUARENTA"_s);
        teste::escolher(t->CMBFAMILIA_PRODUTO, u"FAMILIA SEIS"_s);
        QCOMPARE(t->LBLcFamProd, u"6"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE BETA SA"_s);
        QCOMPARE(t->PAINEL->parte.CRS, u"510"_s);
        QCOMPARE(t->LBLcPARTN, u"41"_s);
        QVERIFY(itens(t->CMBFAMILIA_PRODUTO).contains(u"FAMILIA SETE"_s));
        QCOMPARE(t->LBLcFamProd, u"6"_s);
        QCOMPARE(t->LBLFAMILIA->text(), u"F6"_s);
        QCOMPARE(t->CMBFAMILIA_PRODUTO->currentText(), u"FAMILIA SEIS"_s);
    }

    // Two part-number groups naming a family alike: the family picked is the one of
    // the group its list was filled for, whichever comes first in the register.
    void familiaDoGrupoDaLista()
    {
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"DELETE FROM sis_produto_partn WHERE cPARTN IN (40, 41);"
                           "DELETE FROM sis_produto_partn_familia WHERE cFamProd = 8;"
                           "INSERT INTO sis_produto_partn (cPARTN, PARTN, SIT_REG) VALUES "
                           "(40, 'GRUPO QUARENTA', 'E'), (41, 'GRUPO QUARENTA E UM', 'E');"
                           "INSERT INTO sis_produto_partn_familia (cFamProd, NOME_FAMILIA, FAMILIA, cPARTN, SIT_REG) "
                           "VALUES (8, 'FAMILIA SEIS', 'F8', 41, 'E');"_s);
        const auto limpar = qScopeGuard([] {
            teste::BancoTeste::atual().executarScript(
                u"arventis"_s, u"DELETE FROM sis_produto_partn WHERE cPARTN IN (40, 41);"
                               "DELETE FROM sis_produto_partn_familia WHERE cFamProd = 8;"_s);
        });
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBPARTN, u"GRUPO QUARENTA E UM"_s);
        QCOMPARE(itens(t->CMBFAMILIA_PRODUTO), (QStringList{u"FAMILIA SEIS"_s}));
        teste::escolher(t->CMBFAMILIA_PRODUTO, u"FAMILIA SEIS"_s);
        QCOMPARE(t->LBLcFamProd, u"8"_s);
        QCOMPARE(t->LBLFAMILIA->text(), u"F8"_s);
        teste::escolher(t->CMBPARTN, u"GRUPO QUARENTA"_s);
        teste::escolher(t->CMBFAMILIA_PRODUTO, u"FAMILIA SEIS"_s);
        QCOMPARE(t->LBLcFamProd, u"6"_s);
        QCOMPARE(t->LBLFAMILIA->text(), u"F6"_s);
    }

    // The order frame's captions: each empties its own field; clearing the type
    // keeps the search withdrawn, choosing one brings the search back and empties
    // the order field; the options set the order caption.
    void legendasDaOrdem()
    {
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        QCOMPARE(t->LBLMPESQUISA_OCC->text(), u"OCC:"_s);
        QTest::keyClick(t->TXTOCC, Qt::Key_Return);
        pesquisar();
        QVERIFY(!t->BTPESQUISAR->isVisible());
        teste::escolher(t->CMBTIPO_OCC, u"1-SERVIÇO"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->LBLIDtOCC.isEmpty());
        pesquisar();
        QTest::mouseClick(t->LBLMTIPO_OCC, Qt::LeftButton);
        QCOMPARE(t->CMBTIPO_OCC->currentText(), QString());
        QVERIFY(t->LBLIDtOCC.isEmpty());
        QVERIFY(!t->BTPESQUISAR->isVisible());
        for (QLineEdit *c : {t->TXTOCC, t->TXTItemOCC, t->TXTNR_PEDIDO})
            QTest::keyClicks(c, u"7"_s);
        QTest::mouseClick(t->LBLMPESQUISA_OCC, Qt::LeftButton);
        QCOMPARE(t->TXTOCC->text(), QString());
        QCOMPARE(t->TXTItemOCC->text(), u"7"_s);
        QTest::mouseClick(t->LBLmItemOCC, Qt::LeftButton);
        QCOMPARE(t->TXTItemOCC->text(), QString());
        QCOMPARE(t->TXTNR_PEDIDO->text(), u"7"_s);
        QTest::mouseClick(t->LBLMPEDIDOVDA, Qt::LeftButton);
        QCOMPARE(t->TXTNR_PEDIDO->text(), QString());
        QTest::keyClicks(t->TXTOCC, u"7"_s);
        QTest::mouseClick(t->OPTOCC, Qt::LeftButton);
        QCOMPARE(t->LBLMPESQUISA_OCC->text(), u"OCC .:"_s);
        QCOMPARE(t->TXTOCC->text(), QString());
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // The order field narrows by the order's text, or under "NR OCC" by its number,
    // while its hidden number is the lookup of the digits as a text.
    void ordemPorTextoOuNumero_data()
    {
        QTest::addColumn<bool>("porNumero");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("nrOcc");
        QTest::addColumn<int>("linhas");
        QTest::newRow("texto") << false << u"PED-1"_s << u"7002"_s << 1;
        QTest::newRow("texto sem ordem") << false << u"7002"_s << u"0"_s << 0;
        QTest::newRow("numero") << true << u"7002"_s << u"0"_s << 1;
        QTest::newRow("numero sem ordem") << true << u"7999"_s << u"0"_s << 0;
    }
    void ordemPorTextoOuNumero()
    {
        QFETCH(bool, porNumero);
        QFETCH(QString, digitado);
        QFETCH(int, linhas);
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE BETA SA"_s);
        if (porNumero)
            QTest::mouseClick(t->OPTNR_OCC, Qt::LeftButton);
        QCOMPARE(t->LBLMPESQUISA_OCC->text(), porNumero ? u"NR OCC .:"_s : u"OCC:"_s);
        t->TXTOCC->setFocus();
        QTest::keyClicks(t->TXTOCC, digitado);
        t->TXTItemOCC->setFocus();
        QTEST(t->LBLNR_OCC, "nrOcc");
        servicos().mensagens.limpar();
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), linhas);
        if (linhas)
            QCOMPARE(t->GRIDDADOS->texto(1, 0), u"7002"_s);
    }

    // Under "NR OCC" a pasted text that reads as no order number, or a negative one,
    // still narrows: it finds no order, never every order of the customer.
    void numeroDaOrdemColado_data()
    {
        QTest::addColumn<QString>("colado");
        QTest::addColumn<int>("linhas");
        QTest::newRow("number") << u"7002"_s << 1;
        QTest::newRow("letters") << u"70O2"_s << 0;
        QTest::newRow("minus") << u"-7002"_s << 0;
    }
    void numeroDaOrdemColado()
    {
        QFETCH(QString, colado);
        QFETCH(int, linhas);
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE BETA SA"_s);
        QTest::mouseClick(t->OPTNR_OCC, Qt::LeftButton);
        t->TXTOCC->setFocus();
        t->TXTOCC->setText(colado);
        t->TXTItemOCC->setFocus();
        servicos().mensagens.limpar();
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), linhas);
    }

    // Two customers of one name: the line chosen tells which.
    void homonimos()
    {
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        QCOMPARE(itens(t->PAINEL->CMBRAZAOSOCIAL),
                 (QStringList{u"CLIENTE ALFA LTDA"_s, u"CLIENTE BETA SA"_s, u"CLIENTE BETA SA"_s}));
        t->PAINEL->CMBRAZAOSOCIAL->setCurrentIndex(2);
        Q_EMIT t->PAINEL->CMBRAZAOSOCIAL->activated(2);
        QCOMPARE(t->PAINEL->parte.CRS, u"520"_s);
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Não ocorreu Seleção de Dados !"_s);
        // Clearing the choice leaves no customer behind, and offers the search again:
        // the orders of every customer could not be looked for otherwise.
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        QVERIFY(t->PAINEL->parte.CRS.isEmpty());
        QVERIFY(t->PAINEL->FRARAZAO->isVisible());
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // Back to the code search, the code box comes first in the tab order.
    void codigoPrimeiroNaTabulacao()
    {
        relatorio(u"FAMILIA OCC"_s, u"FAMILIA DE PRODUTOS OCC"_s);
        t->OPTBUSCA_NOME->click();
        QVERIFY(primeiroDaTabulacao(t) != u"TXTCODPECA");
        t->OPTBUSCA_CODIGO->click();
        QCOMPARE(primeiroDaTabulacao(t), u"TXTCODPECA"_s);
    }

    // A typed search that finds nothing drops the product found before: none of it
    // stays behind the search frame to narrow the next search.
    void produtoNaoAchadoDepoisDeAchado_data()
    {
        QTest::addColumn<bool>("porNome");
        QTest::addColumn<QString>("achado");
        QTest::addColumn<QString>("perdido");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("codigo") << false << u"p12"_s << u"P10"_s
                                << u"NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"_s;
        QTest::newRow("nome") << true << u"ARRUELA"_s << u"ARRUELA X"_s
                              << u"NÃO FOI LOCALIZADO O NOME PESQUISADO NA TABELA DE PRODUTOS"_s;
    }
    void produtoNaoAchadoDepoisDeAchado()
    {
        QFETCH(bool, porNome);
        QFETCH(QString, achado);
        QFETCH(QString, perdido);
        relatorio(u"FAMILIA OCC"_s, u"FAMILIA DE PRODUTOS OCC"_s);
        t->OPTTIPO_COMERCIO->click();
        (porNome ? t->OPTBUSCA_NOME : t->OPTBUSCA_CODIGO)->click();
        QLineEdit *caixa = porNome ? t->TXTPNCLIENTE : t->TXTCODPECA;
        QTest::keyClicks(caixa, achado);
        QTest::keyClick(caixa, Qt::Key_Return);
        QCOMPARE(t->LBLCODPROD, u"12"_s);
        QVERIFY(t->CHKAGRP_PRODUTO->isHidden());
        caixa->clear();
        QTest::keyClicks(caixa, perdido);
        servicos().mensagens.limpar();
        QTest::keyClick(caixa, Qt::Key_Return);
        QTEST(servicos().mensagens.ultimoTexto(), "mensagem");
        QCOMPARE(t->LBLCODPROD, QString());
        QCOMPARE(t->LBLCODIGO->text() + t->LBLPRODUTO->text() + t->LBLPNCLIENTE->text(), QString());
        QVERIFY(t->FRAPRODUTO->isVisible() && !t->FRAPRODUTO_SELECIONADO->isVisible());
        QCOMPARE(caixa->text(), perdido);
        // The product grouping comes back with no product chosen.
        QVERIFY(!t->CHKAGRP_PRODUTO->isHidden());
    }

    // A part number the product register deleted names the product no more: a
    // search by it finds nothing, and the product found by its code shows none.
    void numeroDePecaApagado()
    {
        teste::occ::rodar(u"INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD, cPARTN, SIT_REG) VALUES "
                          "('PN-APAGADO-12', 12, NULL, 'X');"_s);
        const auto limpar = qScopeGuard(
            [] { teste::occ::rodar(u"DELETE FROM SIS_PRODUTO_PNCLIENTE WHERE PN_CLIENTE = 'PN-APAGADO-12';"_s); });
        relatorio(u"FAMILIA OCC"_s, u"FAMILIA DE PRODUTOS OCC"_s);
        t->OPTTIPO_COMERCIO->click();
        t->OPTBUSCA_PNCLIENTE->click();
        QTest::keyClicks(t->TXTPNCLIENTE, u"PN-APAGADO-12"_s);
        servicos().mensagens.limpar();
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 u"NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS"_s);
        QVERIFY(t->LBLCODPROD.isEmpty());
        t->OPTBUSCA_CODIGO->click();
        QTest::keyClicks(t->TXTCODPECA, u"p12"_s);
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        QCOMPARE(t->LBLCODPROD, u"12"_s);
        QCOMPARE(t->LBLPNCLIENTE->text(), QString());
    }

    // A product found by its code in the chosen stock kind narrows the item reports.
    void produtoDireto()
    {
        relatorio(u"FAMILIA OCC"_s, u"FAMILIA DE PRODUTOS OCC"_s);
        t->OPTTIPO_COMERCIO->click();
        QCOMPARE(t->FRAPRODUTO->title(), u"ESTOQUE"_s);
        t->OPTBUSCA_CODIGO->click();
        QTest::keyClicks(t->TXTCODPECA, u"P10"_s);
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"_s);
        QVERIFY(t->LBLCODPROD.isEmpty());
        t->TXTCODPECA->clear();
        QTest::keyClicks(t->TXTCODPECA, u"p12"_s);
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        QCOMPARE(t->LBLCODPROD, u"12"_s);
        QCOMPARE(t->LBLPRODUTO->text(), u"ARRUELA"_s);
        QVERIFY(t->FRAPRODUTO_SELECIONADO->isVisible() && !t->FRAPRODUTO->isVisible());
        QVERIFY(t->CHKAGRP_PRODUTO->isHidden());
        teste::escolher(t->CMBTIPO_OCC, u"1-SERVIÇO"_s);
        escolherAlfa();
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 2);
        QCOMPARE(t->GRIDDADOS->texto(1, 4), u"F6"_s);
        // The finder's button and the eraser are pictures without caption.
        for (const QPushButton *b : {t->BTCSTPRODUTO, t->BTAPAGADOR}) {
            QCOMPARE(b->text(), QString());
            QVERIFY(!b->icon().isNull());
        }
        // The eraser gives the product up.
        t->BTAPAGADOR->click();
        QVERIFY(t->LBLCODPROD.isEmpty() && !t->FRAPRODUTO->isHidden() && t->FRAPRODUTO_SELECIONADO->isHidden());
        QVERIFY(!t->CHKAGRP_PRODUTO->isHidden());
    }

    // The product narrows the item searches: a product found, or one given up,
    // after a search withdraws the result and offers the search again; the eraser
    // with no product chosen changes nothing and the result stays.
    void produtoMudadoDepoisDaPesquisa_data()
    {
        QTest::addColumn<bool>("comProduto");
        QTest::addColumn<bool>("retirada");
        QTest::newRow("eraser after a product search") << true << true;
        QTest::newRow("eraser with no product") << false << false;
        QTest::newRow("product found after a search") << false << true;
    }
    void produtoMudadoDepoisDaPesquisa()
    {
        QFETCH(bool, comProduto);
        QFETCH(bool, retirada);
        relatorio(u"FAMILIA OCC"_s, u"FAMILIA DE PRODUTOS OCC"_s);
        t->OPTTIPO_COMERCIO->click();
        t->OPTBUSCA_CODIGO->click();
        if (comProduto) {
            QTest::keyClicks(t->TXTCODPECA, u"p12"_s);
            QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
            QCOMPARE(t->LBLCODPROD, u"12"_s);
        }
        teste::escolher(t->CMBTIPO_OCC, u"1-SERVIÇO"_s);
        escolherAlfa();
        pesquisar();
        QVERIFY(t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());
        t->TABGERAL->setCurrentIndex(Tela::PRODUTO);
        if (comProduto || !retirada) {
            t->BTAPAGADOR->click();
            QVERIFY(t->LBLCODPROD.isEmpty());
        } else {
            QTest::keyClicks(t->TXTCODPECA, u"p12"_s);
            QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
            QCOMPARE(t->LBLCODPROD, u"12"_s);
        }
        QCOMPARE(t->BTPESQUISAR->isVisible(), retirada);
        QCOMPARE(t->BTEXCEL->isVisible(), !retirada);
        QCOMPARE(t->TABGERAL->isTabVisible(Tela::RESULTADO), !retirada);
    }

    // Fiscal-document and invoice numbers are looked up when their box is left.
    void filtrosFiscais()
    {
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        t->TXTNR_NFFAT->setFocus();
        QTest::keyClicks(t->TXTNR_NFFAT, u"999"_s);
        t->TXTOCC->setFocus();
        QVERIFY(servicos().mensagens.ultimoTexto().startsWith(
            u"Documento Fiscal Não Localizado nos Arquivos Fiscais-Informaçoes Atualizadas a Partir de Janeiro 2018"_s));
        QCOMPARE(t->TXTNR_NFFAT->text(), QString());
        // A document number with a customer and no model asks for the model.
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE BETA SA"_s);
        t->TABGERAL->setCurrentIndex(Tela::SAIDA);
        servicos().mensagens.limpar();
        t->TXTDOCFISCAL->setFocus();
        QTest::keyClicks(t->TXTDOCFISCAL, u"123"_s);
        t->MSKDTDOCFISCAL->setFocus();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"POR FAVOR INFORME O MODELO DO DOCUMENTO FISCAL"_s);
        QCOMPARE(t->TXTDOCFISCAL->text(), u"123"_s);
    }

    // Text pasted into the note number that reads as no number names no note: told
    // not found and emptied, even where a note is numbered 0.
    void notaColadaSemNumero()
    {
        teste::occ::rodar(u"INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
                          "VALUES (0, 0, '2024-03-01', 1, 'E');"_s);
        const auto fim =
            qScopeGuard([] { teste::occ::rodar(u"DELETE FROM fin_receita_nffatura WHERE NR_NFFat = 0;"_s); });
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        servicos().mensagens.limpar();
        t->TXTNR_NFFAT->setFocus();
        t->TXTNR_NFFAT->setText(u"12A"_s);
        t->TXTOCC->setFocus();
        QCOMPARE(servicos().mensagens.textos().size(), 1);
        QVERIFY(servicos().mensagens.ultimoTexto().startsWith(u"Documento Fiscal Não Localizado"_s));
        QCOMPARE(t->TXTNR_NFFAT->text(), QString());
    }

    // A model chosen narrows the note while it is shown; the step chosen again shows
    // the model list empty, and a number is then taken under any model.
    void modeloEsquecidoComALista()
    {
        teste::occ::rodar(u"INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
                          "VALUES (0, 7791, '2024-03-01', 1, 'E');"_s);
        const auto fim =
            qScopeGuard([] { teste::occ::rodar(u"DELETE FROM fin_receita_nffatura WHERE NR_NFFat = 7791;"_s); });
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        teste::escolher(t->CMBMODELO_NFFATURA, u"NOTA FISCAL DE SERVIÇO - NFSe"_s);
        t->TXTNR_NFFAT->setFocus();
        QTest::keyClicks(t->TXTNR_NFFAT, u"7791"_s);
        t->TXTOCC->setFocus();
        QVERIFY(servicos().mensagens.ultimoTexto().startsWith(u"Documento Fiscal Não Localizado"_s)); // model 1
        QCOMPARE(t->TXTNR_NFFAT->text(), QString());
        servicos().mensagens.limpar();

        t->BTCANCELAR->click();
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        QCOMPARE(t->CMBMODELO_NFFATURA->currentText(), QString());
        t->TXTNR_NFFAT->setFocus();
        QTest::keyClicks(t->TXTNR_NFFAT, u"7791"_s);
        t->TXTOCC->setFocus();
        QVERIFY(servicos().mensagens.textos().isEmpty());
        QCOMPARE(t->TXTNR_NFFAT->text(), u"7791"_s);
    }

    // The document model picked looks the number up while it is shown; the step chosen
    // again shows the model list empty, and a number with no model and no customer
    // is then taken without a lookup.
    void modeloDocumentoEsquecidoComALista()
    {
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        t->TABGERAL->setCurrentIndex(Tela::SAIDA);
        teste::escolher(t->CMBMODELOFISCAL, u"NOTA FISCAL MODELO 1/1A"_s);
        t->TXTDOCFISCAL->setFocus();
        QTest::keyClicks(t->TXTDOCFISCAL, u"48213"_s);
        t->MSKDTDOCFISCAL->setFocus();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"_s);
        QCOMPARE(t->TXTDOCFISCAL->text(), QString());
        servicos().mensagens.limpar();

        t->BTCANCELAR->click();
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        t->TABGERAL->setCurrentIndex(Tela::SAIDA);
        QCOMPARE(t->CMBMODELOFISCAL->currentText(), QString());
        t->TXTDOCFISCAL->setFocus();
        QTest::keyClicks(t->TXTDOCFISCAL, u"48213"_s);
        t->MSKDTDOCFISCAL->setFocus();
        QVERIFY(servicos().mensagens.textos().isEmpty());
        QCOMPARE(t->TXTDOCFISCAL->text(), u"48213"_s);
    }

    // A document number past what the fiscal books hold (more than nine digits) names no
    // document: told not found and emptied, with or without a customer, even where an
    // own document is numbered 0; a 0 typed is looked up as such.
    void documentoAlemDoNumero_data()
    {
        QTest::addColumn<bool>("comCliente");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("achado");
        QTest::newRow("cliente, numero longo") << true << u"99999999999"_s << false;
        QTest::newRow("sem cliente, numero longo") << false << u"99999999999"_s << false;
        QTest::newRow("cliente, zero") << true << u"0"_s << true;
        QTest::newRow("sem cliente, zero") << false << u"0"_s << true;
    }
    void documentoAlemDoNumero()
    {
        QFETCH(bool, comCliente);
        QFETCH(QString, numero);
        QFETCH(bool, achado);
        teste::occ::rodar(u"INSERT INTO FISCAL_ARQLF (NR_FISCAL, CRS, IDtRS, IDmDF, tpNf, SIT_REG) VALUES "
                          "(9801, 510, 1, 1, 1, 'E'), (9802, 520, 1, 1, 1, 'E');"
                          "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, SIT_REG) VALUES "
                          "(9801, 0, 'E'), (9802, 0, 'E');"_s);
        const auto fim = qScopeGuard([] {
            teste::occ::rodar(u"DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL IN (9801, 9802);"
                              "DELETE FROM fiscal_arqlf_nfe_proprio WHERE NR_FISCAL IN (9801, 9802);"_s);
        });
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        if (comCliente)
            teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE BETA SA"_s);
        t->TABGERAL->setCurrentIndex(Tela::SAIDA);
        teste::escolher(t->CMBMODELOFISCAL, u"NOTA FISCAL MODELO 1/1A"_s);
        servicos().mensagens.limpar();
        t->TXTDOCFISCAL->setFocus();
        QTest::keyClicks(t->TXTDOCFISCAL, numero);
        QCOMPARE(t->TXTDOCFISCAL->text(), numero);
        t->MSKDTDOCFISCAL->setFocus();
        if (achado) {
            QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.ultimoTexto()));
            QCOMPARE(t->TXTDOCFISCAL->text(), numero);
        } else {
            const QStringList avisos = comCliente
                ? QStringList{u"NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA E ESTA RAZAO SOCIAL - "
                              "Por Favor Verifique o Numero Informado ,Se Esta Correto"_s}
                : QStringList{u"Documento Fiscal Não Localizado nos Arquivos Fiscais "_s,
                              u"DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"_s};
            QCOMPARE(servicos().mensagens.textos(), avisos);
            QCOMPARE(t->TXTDOCFISCAL->text(), QString());
        }
    }

    // After a search, which of the fiscal boxes offers it again when left or clicked,
    // what the box holds then, and where the cursor stays.
    void filtrosFiscaisEPesquisa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("legenda");
        QTest::addColumn<bool>("pesquisaDeNovo");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<bool>("focoVolta");
        QTest::newRow("numero vazio") << u"TXTDOCFISCAL"_s << QString() << false << true << QString() << false;
        QTest::newRow("numero sem modelo nem cliente") << u"TXTDOCFISCAL"_s << u"123"_s << false << true << u"123"_s
                                                       << false;
        QTest::newRow("legenda do documento") << u"TXTDOCFISCAL"_s << u"123"_s << true << false << QString()
                                              << true;
        QTest::newRow("fatura vazia") << u"TXTNR_NFFAT"_s << QString() << false << false << QString() << false;
        QTest::newRow("data do documento intocada") << u"MSKDTDOCFISCAL"_s << QString() << false << false
                                                    << u"__/__/____"_s << false;
        QTest::newRow("data do documento valida") << u"MSKDTDOCFISCAL"_s << u"05032024"_s << false << true
                                                  << u"05/03/2024"_s << false;
        QTest::newRow("data do documento impossivel") << u"MSKDTDOCFISCAL"_s << u"30022024"_s << false << false
                                                      << u"__/__/____"_s << true;
        QTest::newRow("data da fatura impossivel") << u"MSKDT_NFFAT"_s << u"30022024"_s << false << false
                                                   << u"__/__/____"_s << false;
    }
    void filtrosFiscaisEPesquisa()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(bool, legenda);
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        t->TXTOCC->setFocus();
        QTest::keyClick(t->TXTOCC, Qt::Key_Return);
        pesquisar();
        QVERIFY(!t->BTPESQUISAR->isVisible());
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        for (QWidget *w = c; w; w = w->parentWidget())
            if (const int i = t->TABGERAL->indexOf(w); i >= 0) {
                t->TABGERAL->setCurrentIndex(i);
                break;
            }
        c->setFocus();
        QTest::keyClicks(c, digitado);
        if (legenda) {
            QTest::mouseClick(t->LBLMDOCUMENTO, Qt::LeftButton);
        } else {
            // Left for a control of its page whose own leaving does nothing.
            QWidget *outra = caixa == u"TXTNR_NFFAT" || caixa == u"MSKDT_NFFAT" ? static_cast<QWidget *>(t->TXTOCC)
                             : caixa == u"TXTDOCFISCAL"                         ? static_cast<QWidget *>(t->MSKDTDOCFISCAL)
                                                                                : t->CMBMODELOFISCAL;
            outra->setFocus();
        }
        QTEST(t->BTPESQUISAR->isVisible(), "pesquisaDeNovo");
        auto *m = qobject_cast<ui::CaixaMascara *>(c);
        QTEST(m ? m->texto() : c->text(), "fica");
        QTEST(t->focusWidget() == c, "focoVolta");
    }

    // Step and report choose the pages; 7391 and 7392 ask for customer, type and order.
    void validacao_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("relatorio");
        QTest::addColumn<QStringList>("paginas");
        QTest::addColumn<bool>("cliente");
        QTest::addColumn<bool>("tipo");
        QTest::addColumn<QString>("mensagem");
        const QStringList base{u"Pesquisar"_s, u"Entrada"_s, u"Produto"_s, u"Saida"_s, u"Outros Filtros"_s};
        const QString faltaOcc = u"Informação Obrigatoria Ausente !! Ordem de Compra !! não Foi Informado * "
                                 "Informação Obrigatoria!,Por Favor Informe a Informação Solicitada"_s;
        QTest::newRow("7391 sem cliente")
            << u"QTDE ITEMS OCC"_s << u"QTDE ITEMS OCC"_s
            << QStringList{u"Pesquisar"_s, u"Entrada"_s, u"Produto"_s, u"Outros Filtros"_s} << false << false
            << u"Informação Obrigatoria Ausente !! Razao Social !! não Foi Informado * Informação Obrigatorio!,"
               "Por Favor Informe a Informação Solicitada"_s;
        QTest::newRow("7391 sem tipo") << u"QTDE ITEMS OCC"_s << u"QTDE ITEMS OCC"_s
                                       << QStringList{u"Pesquisar"_s, u"Entrada"_s, u"Produto"_s, u"Outros Filtros"_s}
                                       << true << false
                                       << u"Informação Obrigatoria Ausente !! Tipo de Ordem de Compra !! não Foi "
                                          "Informado * Informação Obrigatoria!,Por Favor Informe a Informação "
                                          "Solicitada"_s;
        QTest::newRow("7392 sem ordem") << u"DETALHE ITEMS OCC"_s << u"RELATORIO DETALHADO OCC"_s
                                        << (QStringList(base) << u"Detalhe"_s) << true << true << faltaOcc;
        QTest::newRow("7390 sem nada") << u"RELATORIO OCC"_s << u"OCC GERAL"_s << base << false << false
                                       << QString();
    }

    void validacao()
    {
        QFETCH(QString, passo);
        QFETCH(QString, relatorio);
        QFETCH(bool, cliente);
        QFETCH(bool, tipo);
        QFETCH(QString, mensagem);
        this->relatorio(passo, relatorio);
        QTEST(abas(t->TABGERAL), "paginas");
        if (tipo)
            teste::escolher(t->CMBTIPO_OCC, u"1-SERVIÇO"_s);
        if (cliente)
            escolherAlfa();
        t->ATUALIZAR_PESQUISA();
        servicos().mensagens.limpar();
        pesquisar();
        if (mensagem.isEmpty()) {
            QVERIFY(servicos().mensagens.vistas().empty());
            QCOMPARE(t->GRIDDADOS->linhas(), 4);
            return;
        }
        QCOMPARE(servicos().mensagens.ultimoTexto(), mensagem);
        if (passo == u"DETALHE ITEMS OCC")
            QCOMPARE(t->focusWidget(), t->TXTOCC);
    }

    // The item detail of the head office's order, analytic: items and units,
    // exported and printed.
    void detalheAnalitico()
    {
        relatorio(u"DETALHE ITEMS OCC"_s, u"RELATORIO DETALHADO OCC"_s);
        teste::escolher(t->CMBTIPO_OCC, u"1-SERVIÇO"_s);
        QCOMPARE(t->LBLIDtOCC, u"1"_s);
        escolherAlfa();
        QCOMPARE(t->PAINEL->parte.CRS, u"500"_s);
        QCOMPARE(t->LBLTFOP, u"1"_s);
        QCOMPARE(t->LBLcPARTN, u"40"_s);
        QCOMPARE(itens(t->CMBFAMILIA_PRODUTO), (QStringList{u"FAMILIA CINCO"_s, u"FAMILIA SEIS"_s}));
        t->TXTOCC->setFocus();
        QTest::keyClicks(t->TXTOCC, u"PED-1"_s);
        t->CMBORDENAR->setFocus();
        QCOMPARE(t->LBLNR_OCC, u"7001"_s);
        pesquisar();
        QCOMPARE(t->GRIDPEDIDO->linhas(), 5);
        QCOMPARE(t->GRIDPEDIDO->texto(0, 3), u"PN CLIENTE"_s);
        QCOMPARE(t->GRIDPEDIDO->texto(0, 4), u"CODIGO"_s);
        QCOMPARE(t->GRIDPEDIDO->texto(2, 4), u"P10"_s);
        QCOMPARE(t->GRIDPEDIDO->texto(2, 9), u"3"_s);
        QCOMPARE(t->LBLITENSELECIONADOS_DETPED->text(), u"Foram selecionados >> 4 Items"_s);
        QCOMPARE(t->GRIDRELDADOS->linhas(), 9);
        QCOMPARE(t->LBLITENSELECIONADOS_DETALHE->text(), u"Foram selecionados >> 8 Items"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::DETALHE));
        teste::retratar(*t, u"occ_detalhe"_s);

        impressao::EscritorGravador e;
        t->imprimirEm(e);
        QCOMPARE(t->gAGRUPAMENTO_RELATORIO, u"+OCC+RAZAO"_s);
        QStringList textos;
        for (const auto &op : e.textos())
            textos << op.texto;
        QVERIFY(textos.contains(u"RAZAO SOCIAL .:CLIENTE ALFA LTDA - MATRIZ"_s));
        QVERIFY(textos.contains(u"OCC.:PED-1    NR OCC >7001"_s));
        QVERIFY(textos.contains(u"Descrição do Produto"_s));
        QVERIFY(textos.contains(u"0058-RDPDREPARORS"_s));
        // One rule between the items and the units' headings, one under them.
        const qsizetype cabecalho = textos.indexOf(u"Descrição do Produto"_s);
        const qsizetype ultimoItem = textos.lastIndexOf(u"P10"_s, cabecalho);
        QVERIFY(ultimoItem >= 0 && cabecalho > ultimoItem);
        const auto pedacos = [&textos](qsizetype de, qsizetype ate) {
            qsizetype n = 0;
            for (qsizetype i = de; i < ate && i < textos.size(); ++i)
                n += textos.at(i) == u"-.-" ? 1 : 0;
            return n;
        };
        qsizetype abaixo = textos.indexOf(u"-.-"_s, cabecalho);
        qsizetype fimAbaixo = abaixo;
        while (fimAbaixo < textos.size() && textos.at(fimAbaixo) == u"-.-")
            ++fimAbaixo;
        QVERIFY(fimAbaixo > abaixo);
        QCOMPARE(pedacos(ultimoItem, cabecalho), fimAbaixo - abaixo);

        // The analytic export takes the unit grid.
        QTest::mouseClick(t->BTEXCEL, Qt::LeftButton);
        QCOMPARE(abridor_.abertos.size(), 1);
        QVERIFY(!t->BTEXCEL->isVisible());

        // The order's number goes with the order field.
        t->TXTOCC->clear();
        QVERIFY(t->LBLNR_OCC.isEmpty());
    }

    // The item detail's print and export read the analytic choice: the unit grid goes
    // with "Analitico", and a synthetic search leaves in it the units of whatever
    // order an earlier analytic search found. Either choice made after a search takes
    // the result off and offers the search, so nothing printed or exported mixes one
    // search's items with another's units.
    void analiticoOuSinteticoDepoisDaPesquisa()
    {
        relatorio(u"DETALHE ITEMS OCC"_s, u"RELATORIO DETALHADO OCC"_s);
        teste::escolher(t->CMBTIPO_OCC, u"1-SERVIÇO"_s);
        escolherAlfa();
        t->TXTOCC->setFocus();
        QTest::keyClicks(t->TXTOCC, u"PED-1"_s);
        t->CMBORDENAR->setFocus();
        pesquisar();
        QCOMPARE(t->GRIDRELDADOS->linhas(), 9);
        QVERIFY(t->BTIMPRIMIR->isVisible() && t->BTEXCEL->isVisible());
        t->OPTSINTETICO->click();
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->BTIMPRIMIR->isVisible() && !t->BTEXCEL->isVisible());
        pesquisar();
        QVERIFY(t->BTIMPRIMIR->isVisible() && !t->BTPESQUISAR->isVisible());
        t->OPTANALITICO->click();
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->BTIMPRIMIR->isVisible() && !t->BTEXCEL->isVisible());
        // The option picked again as it stands changes nothing.
        pesquisar();
        QVERIFY(t->BTIMPRIMIR->isVisible());
        t->OPTANALITICO->click();
        QVERIFY(t->BTIMPRIMIR->isVisible() && !t->BTPESQUISAR->isVisible());
    }

    // A synthetic search of another order shows that order's items alone: the units an
    // earlier analytic search found for the first order do not stay under them.
    void sinteticoDeOutraOrdemSemUnidadesAntigas()
    {
        relatorio(u"DETALHE ITEMS OCC"_s, u"RELATORIO DETALHADO OCC"_s);
        teste::escolher(t->CMBTIPO_OCC, u"1-SERVIÇO"_s);
        escolherAlfa("OPTMATRIZFILIAL");
        t->TXTOCC->setFocus();
        QTest::keyClicks(t->TXTOCC, u"PED-1"_s);
        t->CMBORDENAR->setFocus();
        pesquisar();
        QCOMPARE(t->GRIDRELDADOS->linhas(), 9);
        QVERIFY(t->LBLITENSELECIONADOS_DETALHE->isVisible());

        t->OPTSINTETICO->click();
        t->TXTOCC->clear();
        t->TXTOCC->setFocus();
        QTest::keyClicks(t->TXTOCC, u"PED-2"_s);
        t->CMBORDENAR->setFocus();
        QCOMPARE(t->LBLNR_OCC, u"7003"_s);
        pesquisar();
        QCOMPARE(t->GRIDPEDIDO->linhas(), 2);
        QVERIFY(t->FRADETALHE->isVisible());
        QCOMPARE(t->GRIDRELDADOS->linhas(), 1);
        QVERIFY(!t->LBLITENSELECIONADOS_DETALHE->isVisible());
    }

    // An analytic search of an order deleted since it was typed: the items and
    // then the units are told none, the unit grid is left with its headings and
    // neither count nor listing is offered.
    void analiticoDeOrdemExcluida()
    {
        relatorio(u"DETALHE ITEMS OCC"_s, u"RELATORIO DETALHADO OCC"_s);
        teste::escolher(t->CMBTIPO_OCC, u"1-SERVIÇO"_s);
        escolherAlfa();
        t->TXTOCC->setFocus();
        QTest::keyClicks(t->TXTOCC, u"PED-1"_s);
        t->CMBORDENAR->setFocus();
        pesquisar();
        QCOMPARE(t->GRIDRELDADOS->linhas(), 9);
        t->ATUALIZAR_PESQUISA();
        teste::occ::rodar(u"UPDATE FIN_OCC SET SIT_REG = 'X' WHERE NR_OCC = 7001"_s);
        servicos().mensagens.limpar();
        pesquisar();
        QCOMPARE(servicos().mensagens.textos().last(), u"Não ocorreu Seleção de Dados !"_s);
        QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO"_s);
        QCOMPARE(t->GRIDRELDADOS->linhas(), 1);
        QCOMPARE(t->GRIDRELDADOS->colunas(), 20);
        QCOMPARE(t->GRIDRELDADOS->texto(0, 19), u"STATUS"_s);
        QVERIFY(!t->LBLITENSELECIONADOS_DETALHE->isVisible());
        QVERIFY(!t->BTIMPRIMIR->isVisible());
    }

    // A refill of the item staging that fails is recorded under the refill's own
    // name, for the item quantities and for the item detail alike.
    void falhaDaPreparacaoDosItens_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("relatorio");
        QTest::newRow("quantidades") << u"QTDE ITEMS OCC"_s << u"QTDE ITEMS OCC"_s;
        QTest::newRow("detalhe") << u"DETALHE ITEMS OCC"_s << u"RELATORIO DETALHADO OCC"_s;
    }
    void falhaDaPreparacaoDosItens()
    {
        QFETCH(QString, passo);
        QFETCH(QString, relatorio);
        this->relatorio(passo, relatorio);
        teste::escolher(t->CMBTIPO_OCC, u"1-SERVIÇO"_s);
        escolherAlfa();
        t->TXTOCC->setFocus();
        QTest::keyClicks(t->TXTOCC, u"PED-1"_s);
        t->CMBORDENAR->setFocus();
        teste::limparRegistroErros();
        auto &banco = teste::BancoTeste::atual();
        banco.executarScript(u"arventis"_s, u"RENAME TABLE sis_produto_partn_familia TO tst_familia_fora"_s);
        const auto volta = qScopeGuard([&banco] {
            banco.executarScript(u"arventis"_s, u"RENAME TABLE tst_familia_fora TO sis_produto_partn_familia"_s);
        });
        pesquisar();
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QVERIFY(r.linhas() >= 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"F-0237-00022"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"AJUSTAR_GRIDRELDADOS"_s);
    }

    // Entering the step presets the customer type and runs the type choice, and a
    // click on the customer chosen runs it again: a failing name list is recorded
    // under the type choice's own tag.
    void tipoDoClienteComEtiquetaPropria_data()
    {
        QTest::addColumn<bool>("voltaALista");
        QTest::newRow("entering the step") << false;
        QTest::newRow("back to the lists") << true;
    }
    void tipoDoClienteComEtiquetaPropria()
    {
        QFETCH(bool, voltaALista);
        abrir(u"CONSULTAR OCC"_s);
        if (voltaALista) {
            teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
            escolherAlfa();
            QVERIFY(t->PAINEL->LBLRAZAOSOCIAL->isVisible());
        }
        teste::limparRegistroErros();
        auto &banco = teste::BancoTeste::atual();
        banco.executarScript(u"arventis"_s, u"RENAME TABLE SIS_RS_CLIENTE TO tst_cliente_fora"_s);
        const auto volta = qScopeGuard([&banco] {
            banco.executarScript(u"arventis"_s, u"RENAME TABLE tst_cliente_fora TO SIS_RS_CLIENTE"_s);
        });
        if (voltaALista)
            QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        else
            teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO") + u'|' + r[0].texto(u"ERRO"), u"F-0237-00051|CMBTIPORAZAO_Click"_s);
    }

    // The order list printed: its filter lines and one row per order.
    void listaDeOrdensImpressa()
    {
        relatorio(u"RELATORIO OCC"_s, u"OCC PENDENTES"_s);
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"032024"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 3);
        QCOMPARE(t->GRIDDADOS->texto(1, 24), u" Prazo  1 Dias"_s);
        teste::retratar(*t, u"occ_lista_ordens"_s);
        impressao::EscritorGravador e;
        t->imprimirEm(e);
        QCOMPARE(t->gAGRUPAMENTO_RELATORIO, u"GERAL"_s);
        QStringList textos;
        for (const auto &op : e.textos())
            textos << op.texto;
        QVERIFY(textos.contains(u"Filtro.: DATA EMISSÃO MES/ANO 03/2024"_s));
        QVERIFY(textos.contains(u"RELATORIO OCC    Relatorio .: -GERAL - Ordenadas Por .: EMISSÃO"_s));
        QVERIFY(textos.contains(u" 2 "_s));
        QVERIFY(textos.contains(u"0208-RFOCCPDTERS"_s));
    }

    // A type renamed on another workstation after the list was filled names no row:
    // its code is 0 and the order list finds no order of it. A type deleted there
    // still names its row, as every code look-up by text does.
    void tipoMudadoDepoisDaLista_data()
    {
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("acha");
        QTest::newRow("renamed") << u"UPDATE FIN_OCC_IDTIPO SET TIPO_OC = '1-SERVICOS' WHERE IDtOCC = 1"_s << u"0"_s
                                 << false;
        QTest::newRow("deleted") << u"UPDATE FIN_OCC_IDTIPO SET SIT_REG = 'X' WHERE IDtOCC = 1"_s << u"1"_s << true;
    }
    void tipoMudadoDepoisDaLista()
    {
        QFETCH(QString, mudanca);
        QFETCH(QString, codigo);
        QFETCH(bool, acha);
        relatorio(u"RELATORIO OCC"_s, u"OCC PENDENTES"_s);
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"032024"_s);
        teste::escolher(t->CMBTIPO_OCC, u"1-SERVIÇO"_s);
        QCOMPARE(t->LBLIDtOCC, u"1"_s);
        pesquisar();
        const int doTipo = t->GRIDDADOS->linhasDados();
        QVERIFY(doTipo > 0);
        teste::occ::rodar(mudanca);
        servicos().mensagens.limpar();
        teste::escolher(t->CMBTIPO_OCC, u"1-SERVIÇO"_s);
        QCOMPARE(t->LBLIDtOCC, codigo);
        QVERIFY(t->BTPESQUISAR->isVisible());
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), acha ? doTipo : 0);
    }

    // A date typed over the one searched withdraws the result: the listing would
    // print the new date's filter line over the orders of the old one.
    void dataDigitadaDepoisDaPesquisa()
    {
        relatorio(u"RELATORIO OCC"_s, u"OCC PENDENTES"_s);
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"032024"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 3);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(t->BTIMPRIMIR->isVisible() && !t->BTPESQUISAR->isVisible());
        t->MSKDATA->setFocus();
        t->MSKDATA->setCursorPosition(0);
        QTest::keyClicks(t->MSKDATA, u"04"_s);
        QCOMPARE(t->MSKDATA->texto(), u"04/2024"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->BTIMPRIMIR->isVisible() && !t->BTEXCEL->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
    }

    // The listing goes to the printer the run has now: the screen looks up no
    // printer of the workstation's, so it switches none.
    void imprimeNaImpressoraAtual()
    {
        DuasImpressoras impressoras;
        SaidaContada saida;
        impressao::ListaImpressoras::instalar(&impressoras);
        impressao::Saida::instalar(&saida);
        const auto volta = qScopeGuard([] {
            impressao::ListaImpressoras::instalar(nullptr);
            impressao::Saida::instalar(nullptr);
        });
        const teste::EstacaoComImpressora estacao(sessao_.cCUARV, u"LASER-OCC"_s);
        relatorio(u"RELATORIO OCC"_s, u"OCC PENDENTES"_s);
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"032024"_s);
        pesquisar();
        QVERIFY(t->BTIMPRIMIR->isVisible());
        QTest::mouseClick(t->BTIMPRIMIR, Qt::LeftButton);
        QCOMPARE(saida.impressos, 1);
        QCOMPARE(impressao::impressoraAtual(), u"PDF"_s);
    }

    void familias()
    {
        relatorio(u"FAMILIA OCC"_s, u"FAMILIA DE PRODUTOS OCC"_s);
        teste::escolher(t->CMBTIPO_OCC, u"1-SERVIÇO"_s);
        escolherAlfa("OPTMATRIZFILIAL");
        QCOMPARE(t->PAINEL->parte.tipoEscolha, u"MATRIZ + FILIAL"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 4);
        QCOMPARE(t->GRIDDADOS->colunas(), 7);
        for (int c = 0; c < 7; ++c)
            QCOMPARE(t->GRIDDADOS->texto(0, c), (QStringList{u"ITEM"_s, u"ORDEM DE COMPRA"_s, u"Item OCC"_s,
                                                            u"PN CLIENTE"_s, u"FAMILIA"_s, u"QTDE"_s, u"vOCC"_s})
                                                     .at(c));
        QCOMPARE(t->GRIDDADOS->texto(1, 0), u"1"_s);
        QCOMPARE(t->GRIDDADOS->texto(3, 0), u"3"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 3 Items"_s);
        QVERIFY(t->LBLITENSELECIONADOS->isVisible());
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::RESULTADO));
        QVERIFY(t->BTIMPRIMIR->isVisible() && t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());
        // The totals are the family's available units: the customer chosen does not narrow them.
        QCOMPARE(t->GRIDDADOS->texto(1, 5), u"7"_s);
        QCOMPARE(t->GRIDDADOS->texto(3, 5), u"2"_s);
        // A family chosen: the totals narrow to it.
        t->TABGERAL->setCurrentIndex(Tela::PRODUTO);
        teste::escolher(t->CMBFAMILIA_PRODUTO, u"FAMILIA SEIS"_s);
        QCOMPARE(t->LBLcFamProd, u"6"_s);
        QCOMPARE(t->LBLFAMILIA->text(), u"F6"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 2);
        QCOMPARE(t->GRIDDADOS->texto(1, 4), u"F6"_s);
        // An order no unit belongs to: told, the grid back to its headings, the
        // count and the listing gone.
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        QTest::keyClicks(t->TXTOCC, u"nada"_s);
        QTest::keyClick(t->TXTOCC, Qt::Key_Return);
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Não ocorreu Seleção de Dados !"_s);
        QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO"_s);
        QCOMPARE(t->GRIDDADOS->linhas(), 1);
        QCOMPARE(t->GRIDDADOS->texto(0, 6), u"vOCC"_s);
        QVERIFY(!t->LBLITENSELECIONADOS->isVisible());
        QVERIFY(!t->BTIMPRIMIR->isVisible());
    }

    // A family picked that the register no longer holds live is told; the earlier
    // family's text stays beside the list, but the search narrows by the code the
    // pick found, never by the earlier family's.
    void familiaNaoLocalizadaNaoNarraAAnterior_data()
    {
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("family deleted meanwhile") << u"UPDATE sis_produto_partn_familia SET SIT_REG = 'X' "
                                                     "WHERE cFamProd = 5"_s
                                                  << u"5"_s;
        QTest::newRow("family renamed meanwhile") << u"UPDATE sis_produto_partn_familia SET NOME_FAMILIA = "
                                                     "'FAMILIA V' WHERE cFamProd = 5"_s
                                                  << u"0"_s;
    }
    void familiaNaoLocalizadaNaoNarraAAnterior()
    {
        QFETCH(QString, mudanca);
        QFETCH(QString, codigo);
        relatorio(u"FAMILIA OCC"_s, u"FAMILIA DE PRODUTOS OCC"_s);
        teste::escolher(t->CMBTIPO_OCC, u"1-SERVIÇO"_s);
        escolherAlfa("OPTMATRIZFILIAL");
        t->TABGERAL->setCurrentIndex(Tela::PRODUTO);
        teste::escolher(t->CMBFAMILIA_PRODUTO, u"FAMILIA SEIS"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 2);
        QCOMPARE(t->GRIDDADOS->texto(1, 4), u"F6"_s);

        teste::BancoTeste::atual().executarScript(u"arventis"_s, mudanca);
        servicos().mensagens.limpar();
        t->TABGERAL->setCurrentIndex(Tela::PRODUTO);
        teste::escolher(t->CMBFAMILIA_PRODUTO, u"FAMILIA CINCO"_s);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE FAMILIA"_s);
        QCOMPARE(t->LBLcFamProd, codigo);
        QCOMPARE(t->LBLFAMILIA->text(), u"F6"_s);
        servicos().mensagens.limpar();
        pesquisar();
        for (int l = 1; l < t->GRIDDADOS->linhas(); ++l)
            QVERIFY2(t->GRIDDADOS->texto(l, 4) != u"F6"_s, qPrintable(t->GRIDDADOS->textosLinha(l).join(u'|')));
    }

    // The family narrows the item searches: emptied by its caption after a search
    // that it narrowed, the result is withdrawn and the search offered again; with
    // no family chosen the caption changes nothing and the result stays.
    void familiaLimpaDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("familia");
        QTest::addColumn<bool>("retirada");
        QTest::newRow("family searched") << u"FAMILIA SEIS"_s << true;
        QTest::newRow("no family") << QString() << false;
    }
    void familiaLimpaDepoisDaPesquisa()
    {
        QFETCH(QString, familia);
        QFETCH(bool, retirada);
        relatorio(u"FAMILIA OCC"_s, u"FAMILIA DE PRODUTOS OCC"_s);
        teste::escolher(t->CMBTIPO_OCC, u"1-SERVIÇO"_s);
        escolherAlfa("OPTMATRIZFILIAL");
        t->TABGERAL->setCurrentIndex(Tela::PRODUTO);
        if (!familia.isEmpty())
            teste::escolher(t->CMBFAMILIA_PRODUTO, familia);
        pesquisar();
        QVERIFY(t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());
        t->TABGERAL->setCurrentIndex(Tela::PRODUTO);
        QTest::mouseClick(t->LBLMFAMILIA, Qt::LeftButton);
        QVERIFY(t->LBLcFamProd.isEmpty() && t->LBLFAMILIA->text().isEmpty());
        QCOMPARE(t->BTPESQUISAR->isVisible(), retirada);
        QCOMPARE(t->BTEXCEL->isVisible(), !retirada);
        QCOMPARE(t->TABGERAL->isTabVisible(Tela::RESULTADO), !retirada);
    }

    // A family chosen after a product: the searches no longer narrow to the product,
    // while the product found stays shown as it was.
    void familiaDepoisDoProduto()
    {
        relatorio(u"FAMILIA OCC"_s, u"FAMILIA DE PRODUTOS OCC"_s);
        t->OPTTIPO_COMERCIO->click();
        t->OPTBUSCA_CODIGO->click();
        QTest::keyClicks(t->TXTCODPECA, u"p12"_s);
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        QCOMPARE(t->LBLCODPROD, u"12"_s);
        teste::escolher(t->CMBTIPO_OCC, u"1-SERVIÇO"_s);
        escolherAlfa("OPTMATRIZFILIAL");
        t->TABGERAL->setCurrentIndex(Tela::PRODUTO);
        teste::escolher(t->CMBFAMILIA_PRODUTO, u"FAMILIA SEIS"_s);
        QCOMPARE(t->LBLcFamProd, u"6"_s);
        QVERIFY(t->LBLCODPROD.isEmpty());
        QCOMPARE(t->LBLPRODUTO->text(), u"ARRUELA"_s);
        QVERIFY(!t->LBLCODIGO->text().isEmpty());
        QVERIFY(!t->FRAPRODUTO_SELECIONADO->isHidden() && t->FRAPRODUTO->isHidden());
        QVERIFY(t->CHKAGRP_PRODUTO->isHidden());
    }

    // A head office without a head-office code of its own, one of its branches
    // taken on the picker: the billing type and part number are still the head
    // office's, the customer picked by name, not the branch's.
    void filialDaMatrizSemCodigo()
    {
        teste::occ::rodar(
            u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
            "(530, 'CLIENTE GAMA LTDA', NULL, 1, 3, NULL, 'E'), (531, 'CLIENTE GAMA LTDA', 'GAMA FILIAL', 1, 4, 530, 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATSERV (CRS, TFOP, SIT_REG) VALUES (530, 2, 'E'), (531, 1, 'E');"
            "INSERT INTO sis_rs_cliente_partn (cRS, cPartn) VALUES (530, 40);"_s);
        relatorio(u"DETALHE ITEMS OCC"_s, u"RELATORIO DETALHADO OCC"_s);
        teste::escolher(t->CMBTIPO_OCC, u"1-SERVIÇO"_s);
        servicos().navegador.aoAbrir([](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return -1;
            f->OPTFILIAL->click();
            const int i = f->CMBRAZAO->findText(u"GAMA FILIAL"_s);
            f->CMBRAZAO->setCurrentIndex(i);
            Q_EMIT f->CMBRAZAO->activated(i);
            f->BtConfirma->click();
            return d->result();
        });
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE GAMA LTDA"_s);
        QCOMPARE(t->PAINEL->parte.CRS, u"531"_s);
        QCOMPARE(t->PAINEL->parte.tipoEscolha, u"FILIAL"_s);
        QCOMPARE(t->LBLTFOP, u"2"_s);
        QCOMPARE(t->LBLcPARTN, u"40"_s);
        QCOMPARE(itens(t->CMBFAMILIA_PRODUTO), (QStringList{u"FAMILIA CINCO"_s, u"FAMILIA SEIS"_s}));
    }

    // Terms deleted on the finance record after the orders were entered still lay
    // the customer's stored orders out by product, as they were entered.
    void tfopDeTermosApagados()
    {
        teste::occ::rodar(
            u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
            "(542, 'CLIENTE EPSILON LTDA', NULL, 1, 1, NULL, 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATSERV (CRS, TFOP, SIT_REG) VALUES (542, 1, 'X');"_s);
        relatorio(u"DETALHE ITEMS OCC"_s, u"RELATORIO DETALHADO OCC"_s);
        teste::escolher(t->CMBTIPO_OCC, u"1-SERVIÇO"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE EPSILON LTDA"_s);
        QCOMPARE(t->PAINEL->parte.CRS, u"542"_s);
        QCOMPARE(t->LBLTFOP, u"1"_s);
    }

    // The customer's billing type comes from the terms of the order type chosen: the
    // goods terms for a sale, the service terms for a service or an RMA. The item
    // detail asks for the order type before the customer.
    void tfopPeloTipoDeOc_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("tfop");
        QTest::newRow("servico") << u"1-SERVIÇO"_s << u"1"_s;
        QTest::newRow("venda") << u"2-VENDA"_s << u"2"_s;
        QTest::newRow("rma") << u"3-RMA"_s << u"1"_s;
        QTest::newRow("sem tipo") << QString() << QString();
    }
    void tfopPeloTipoDeOc()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, tfop);
        teste::occ::rodar(
            u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
            "(540, 'CLIENTE DELTA LTDA', NULL, 1, 1, NULL, 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATSERV (CRS, TFOP, SIT_REG) VALUES (540, 1, 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATCOM (CRS, TFOP, SIT_REG) VALUES (540, 2, 'E');"_s);
        relatorio(u"DETALHE ITEMS OCC"_s, u"RELATORIO DETALHADO OCC"_s);
        if (!tipo.isEmpty())
            teste::escolher(t->CMBTIPO_OCC, tipo);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE DELTA LTDA"_s);
        QCOMPARE(t->LBLTFOP, tfop);
        if (tipo.isEmpty()) {
            QCOMPARE(servicos().mensagens.textos(),
                     QStringList{u"SELECIONE O TIPO DE OC ,ANTES DE SELECIONAR O CLIENTE ,PARA O SISTEMA OBTER A "
                                 "INFORMACAO DO TFOP ,INFORMAÇÃO CADASTRADA NA FICHA DO FINANCEIRO DO CLIENTE"_s});
            QCOMPARE(t->PAINEL->CMBRAZAOSOCIAL->currentText(), QString());
            QVERIFY(t->PAINEL->parte.CRS.isEmpty());
            QVERIFY(t->PAINEL->LBLRAZAOSOCIAL->text().isEmpty());
            QCOMPARE(QApplication::focusWidget(), t->CMBTIPO_OCC);
            return;
        }
        QVERIFY(servicos().mensagens.textos().isEmpty());
        QCOMPARE(t->PAINEL->parte.CRS, u"540"_s);
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), u"CLIENTE DELTA LTDA"_s);
        QVERIFY(t->LBLcPARTN.isEmpty());
    }

    // A part number the customer no longer uses (its link deleted) names no
    // families: the live link gives the code, whichever was registered first.
    void parteNumeroDesligado()
    {
        teste::occ::rodar(
            u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
            "(540, 'CLIENTE DELTA LTDA', NULL, 1, 1, 540, 'E');"
            "INSERT INTO sis_rs_cliente_partn (cRS, cPartn, SIT_REG) VALUES (540, 39, 'X'), (540, 40, 'E');"
            "INSERT INTO sis_produto_partn_familia (cFamProd, NOME_FAMILIA, FAMILIA, cPARTN, SIT_REG) VALUES "
            "(7, 'FAMILIA SETE', 'F7', 39, 'E');"_s);
        relatorio(u"DETALHE ITEMS OCC"_s, u"RELATORIO DETALHADO OCC"_s);
        teste::escolher(t->CMBTIPO_OCC, u"1-SERVIÇO"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE DELTA LTDA"_s);
        QCOMPARE(t->PAINEL->parte.CRS, u"540"_s);
        QCOMPARE(t->LBLcPARTN, u"40"_s);
        QCOMPARE(itens(t->CMBFAMILIA_PRODUTO), (QStringList{u"FAMILIA CINCO"_s, u"FAMILIA SEIS"_s}));
    }

    // Where the screen opens and how it lays out what it shows: the top left corner,
    // 12000 by 9000 twips within a 1024x768 monitor with its buttons in sight; the
    // chosen product's labels in their sizes; the statistics lists in their frame on
    // "Outros Filtros"; a period's start box above its end box, in the date block's
    // third place.
    void disposicao()
    {
        const teste::MolduraDeDesktop desktop;
        // On a large monitor: at its corner, at its designed size grown only by what a
        // page needs, never past an office monitor's width.
        ui::fixarAreaDisponivel(QRect(0, 0, 1600, 1200));
        relatorio(u"RELATORIO OCC"_s, u"OCC GERAL"_s);
        QCOMPARE(teste::naTela(t).topLeft(), QPoint(0, 0));
        QVERIFY(t->width() >= ui::Grade::twipsParaPixels(12000) && t->height() >= ui::Grade::twipsParaPixels(9000));
        QVERIFY2(teste::naTela(t).width() <= 1024, qPrintable(QString::number(teste::naTela(t).width())));
        t->close();
        // On an office monitor: within it, the buttons in sight.
        ui::fixarAreaDisponivel(QRect(0, 0, 1024, 768));
        relatorio(u"RELATORIO OCC"_s, u"OCC GERAL"_s);
        QCOMPARE(teste::naTela(t).topLeft(), QPoint(0, 0));
        QVERIFY2(teste::botaoForaDeVista(t).isEmpty(), qPrintable(teste::botaoForaDeVista(t)));
        QCOMPARE(t->LBLCODIGO->font().pointSizeF(), 18.0);
        QCOMPARE(t->LBLPNCLIENTE->font().pointSizeF(), 13.5);
        QCOMPARE(t->LBLPRODUTO->font().pointSizeF(), 9.75);
        QVERIFY(t->LBLCODIGO->font().bold() && t->LBLPNCLIENTE->font().bold() && t->LBLPRODUTO->font().bold());
        auto *estatistica = t->findChild<QGroupBox *>(u"FRAESTATISTICA"_s);
        QVERIFY(estatistica);
        QCOMPARE(estatistica->title(), u"ESTATISTICA"_s);
        for (QWidget *w : {static_cast<QWidget *>(t->CMBCENTRO_CUSTO), static_cast<QWidget *>(t->CMBNOME_ARRECADACAO),
                           static_cast<QWidget *>(t->CMBNOME_RECCOD)}) {
            QVERIFY(estatistica->isAncestorOf(w));
            QVERIFY(t->FRAFILTRAR_DETALHES->isAncestorOf(w));
        }
        QVERIFY(t->FRAPAGAMENTO_COBRANCA->isAncestorOf(t->CMBPAGAMENTO));
        QVERIFY(t->FRAPESQUISA->isAncestorOf(t->FRAPAGAMENTO_COBRANCA));
        teste::escolher(t->CMBDATA, u"PERIODO"_s);
        QVERIFY(t->MSKDATAINICIO->isVisible() && t->MSKDATAFIM->isVisible() && !t->MSKDATA->isVisible());
        const QRect inicio = t->MSKDATAINICIO->geometry();
        const QRect fim = t->MSKDATAFIM->geometry();
        QCOMPARE(inicio.x(), fim.x());
        QVERIFY(inicio.bottom() < fim.top());
        QVERIFY(t->LBLINICIO->geometry().right() < inicio.left());
        QVERIFY(t->LBLFIM->geometry().right() < fim.left());
        QVERIFY(t->CMBDATA->geometry().right() < inicio.left());
        teste::retratar(*t, u"occ_relatorio_periodo"_s);
        t->TABGERAL->setCurrentIndex(Tela::OUTROS);
        teste::retratar(*t, u"occ_outros_filtros"_s);
        ui::fixarAreaDisponivel(std::nullopt);
    }

    // The service-order fields, read by no search: the numbers keep their digits,
    // the serials all but commas and full stops; Enter goes on to the next field
    // and brings the search back.
    void camposOrdemServico_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<QString>("focoAposEnter");
        QTest::newRow("service order") << u"TXTNR_OS"_s << u"12a-3.4"_s << u"1234"_s << u"TXTCTRL_INTERNO"_s;
        QTest::newRow("internal control") << u"TXTCTRL_INTERNO"_s << u"P0,0.7"_s << u"007"_s << u"TXTSERIE_PECA"_s;
        QTest::newRow("part serial") << u"TXTSERIE_PECA"_s << u"SN-1,2.3"_s << u"SN-123"_s << u"TXTSERIE_PECA"_s;
        QTest::newRow("customer serial") << u"TXTSERIAL_CLIENTE"_s << u"c.x,9"_s << u"CX9"_s << u"TXTSERIE_PECA"_s;
    }
    void camposOrdemServico()
    {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        QFETCH(QString, focoAposEnter);
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        QTest::keyClicks(t->TXTOCC, u"PED-1"_s);
        QTest::keyClick(t->TXTOCC, Qt::Key_Return);
        pesquisar();
        QVERIFY(!t->BTPESQUISAR->isVisible());
        t->TABGERAL->setCurrentIndex(Tela::OUTROS);
        auto *c = t->findChild<QLineEdit *>(campo);
        QVERIFY(c);
        c->setFocus();
        QTest::keyClicks(c, digitado);
        QCOMPARE(c->text().toUpper(), fica);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QTest::keyClick(c, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), focoAposEnter);
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // The caption labels of the service-order fields and the finance lists empty
    // what they caption; some bring the search back, the customer serial takes the
    // focus.
    void legendasFiltrosLivres_data()
    {
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<bool>("pesquisaDeNovo");
        QTest::newRow("OS") << u"LBLMOS"_s << u"TXTNR_OS"_s << false;
        QTest::newRow("CTRLI") << u"LBLMCTRI"_s << u"TXTCTRL_INTERNO"_s << false;
        QTest::newRow("SERIE PECA") << u"LBLMSERIE"_s << u"TXTSERIE_PECA"_s << true;
        QTest::newRow("Serial do Cliente") << u"LBLMSERIALCLI"_s << u"TXTSERIAL_CLIENTE"_s << false;
        QTest::newRow("cost centre") << u"LBLMCCUSTO"_s << u"CMBCENTRO_CUSTO"_s << false;
        QTest::newRow("collection class") << u"LBLMARRECADACAO"_s << u"CMBNOME_ARRECADACAO"_s << true;
        QTest::newRow("revenue code") << u"LBLMRECCOD"_s << u"CMBNOME_RECCOD"_s << false;
        QTest::newRow("financial operation") << u"LBLMPAGTO"_s << u"CMBPAGAMENTO"_s << true;
    }
    void legendasFiltrosLivres()
    {
        QFETCH(QString, legenda);
        QFETCH(QString, campo);
        QFETCH(bool, pesquisaDeNovo);
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        QTest::keyClicks(t->TXTOCC, u"PED-1"_s);
        QTest::keyClick(t->TXTOCC, Qt::Key_Return);
        pesquisar();
        t->TABGERAL->setCurrentIndex(campo == u"CMBPAGAMENTO" ? 0 : Tela::OUTROS);
        QWidget *w = t->findChild<QWidget *>(campo);
        QVERIFY(w);
        auto *caixa = qobject_cast<QLineEdit *>(w);
        auto *lista = qobject_cast<QComboBox *>(w);
        if (caixa)
            caixa->setText(u"77"_s);
        else if (lista->isEditable())
            lista->setEditText(u"ALGO"_s);
        else {
            lista->addItem(u"ALGO"_s);
            lista->setCurrentIndex(lista->count() - 1);
        }
        QVERIFY(!(caixa ? caixa->text() : lista->currentText()).isEmpty());
        t->TXTOCC->setFocus();
        QVERIFY(!t->BTPESQUISAR->isVisible());
        auto *l = t->findChild<QLabel *>(legenda);
        QVERIFY(l);
        QTest::mouseClick(l, Qt::LeftButton);
        QVERIFY((caixa ? caixa->text() : lista->currentText()).isEmpty());
        QCOMPARE(t->BTPESQUISAR->isVisible(), pesquisaDeNovo);
        QCOMPARE(QApplication::focusWidget() == w, legenda == u"LBLMSERIALCLI");
    }

    // The order field narrows every search: another order typed in it after a
    // search, or the field emptied by hand or by its caption, withdraws the result
    // found and offers the search again; passed through untouched, the result stays.
    void ordemMudadaDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("pesquisada");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<bool>("retirada");
        QTest::newRow("typed after a search without one") << QString() << u"PED-9"_s << true;
        QTest::newRow("typed over the one searched") << u"PED-1"_s << u"PED-9"_s << true;
        QTest::newRow("emptied by hand") << u"PED-1"_s << u"VAZIA"_s << true;
        QTest::newRow("emptied by its caption") << u"PED-1"_s << u"LEGENDA"_s << true;
        QTest::newRow("passed through") << u"PED-1"_s << QString() << false;
        QTest::newRow("caption with none searched") << QString() << u"LEGENDA"_s << false;
    }
    void ordemMudadaDepoisDaPesquisa()
    {
        QFETCH(QString, pesquisada);
        QFETCH(QString, acao);
        QFETCH(bool, retirada);
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE BETA SA"_s);
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        t->TXTOCC->setFocus();
        QTest::keyClicks(t->TXTOCC, pesquisada);
        QTest::keyClick(t->TXTOCC, Qt::Key_Return);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 2);
        QVERIFY(t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        t->TXTOCC->setFocus();
        if (acao == u"LEGENDA") {
            QTest::mouseClick(t->LBLMPESQUISA_OCC, Qt::LeftButton);
            QVERIFY(t->TXTOCC->text().isEmpty());
        } else if (!acao.isEmpty()) {
            t->TXTOCC->selectAll();
            QTest::keyClick(t->TXTOCC, Qt::Key_Backspace);
            if (acao != u"VAZIA")
                QTest::keyClicks(t->TXTOCC, acao);
        }
        t->CMBDATA->setFocus();
        QCOMPARE(t->BTPESQUISAR->isVisible(), retirada);
        QCOMPARE(t->BTEXCEL->isVisible(), !retirada);
        QCOMPARE(t->TABGERAL->isTabVisible(Tela::RESULTADO), !retirada);
    }

    // The statistics lists take their code when an entry is chosen; the collection
    // class also brings the search back, the revenue code does not.
    void listasEstatistica_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("pesquisaDeNovo");
        QTest::newRow("arrecadação") << u"CMBNOME_ARRECADACAO"_s << u"ARRECADACAO TESTE"_s << u"41"_s << true;
        QTest::newRow("arrecadação não cadastrada") << u"CMBNOME_ARRECADACAO"_s << u"OUTRA"_s << u"0"_s << true;
        QTest::newRow("tipo de receita") << u"CMBNOME_RECCOD"_s << u"RECEITA TESTE"_s << u"52"_s << false;
    }
    void listasEstatistica()
    {
        QFETCH(QString, lista);
        QFETCH(QString, nome);
        QFETCH(QString, codigo);
        QFETCH(bool, pesquisaDeNovo);
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"DELETE FROM finztr_receita_arrecadacao WHERE CAR = 41;"
                           "DELETE FROM finztr_receita_reccod WHERE cCR = 52;"
                           "INSERT INTO finztr_receita_arrecadacao (CAR, NOME_ARRECADACAO, SIT_REG) "
                           "VALUES (41, 'ARRECADACAO TESTE', 'E');"
                           "INSERT INTO finztr_receita_reccod (cCR, NOME_RECCOD, SIT_REG) VALUES (52, 'RECEITA TESTE', 'E');"_s);
        abrir(u"CONSULTAR OCC"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCC"_s);
        // A search run: its button gone until a filter changes.
        QTest::keyClicks(t->TXTOCC, u"PED-1"_s);
        QTest::keyClick(t->TXTOCC, Qt::Key_Return);
        pesquisar();
        QVERIFY(!t->BTPESQUISAR->isVisible());
        t->TABGERAL->setCurrentIndex(Tela::OUTROS);
        auto *c = t->findChild<QComboBox *>(lista);
        QVERIFY(c);
        // Nothing fills these lists on this screen; an entry stands for one the suite gives.
        c->addItem(nome);
        teste::escolher(c, nome);
        QCOMPARE(lista == u"CMBNOME_ARRECADACAO" ? t->LBLCAR : t->LBLcCR, codigo);
        QCOMPARE(t->BTPESQUISAR->isVisible(), pesquisaDeNovo);
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"DELETE FROM finztr_receita_arrecadacao WHERE CAR = 41;"
                           "DELETE FROM finztr_receita_reccod WHERE cCR = 52;"_s);
    }

    // "Cancelar" goes back to the start and leaves no customer, product, family or order behind.
    void cancelar()
    {
        relatorio(u"FAMILIA OCC"_s, u"FAMILIA DE PRODUTOS OCC"_s);
        teste::escolher(t->CMBTIPO_OCC, u"1-SERVIÇO"_s);
        escolherAlfa();
        t->LBLCODPROD = u"10"_s;
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(abas(t->TABGERAL), QStringList{u"Informação"_s});
        QVERIFY(t->PAINEL->parte.CRS.isEmpty());
        QVERIFY(t->LBLTFOP.isEmpty() && t->LBLCODPROD.isEmpty() && t->LBLIDtOCC.isEmpty());
        QCOMPARE(t->CMBTIPO_OCC->currentText(), QString());
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmOrdemDeCompraOccCstRelEst)
#include "tst_financeiro_frmordemdecompra_occ_cstrelest.moc"
