// The supplier-order query and report driven through its widgets: opened from the
// approval screen's buttons, its modes, a search on a small fixture (two orders of
// one supplier, only one with the receipt, NF-e, product and payable sought),
// the synthetic counts, the export and the printed list, and the refused numbers.
#include "teste_main.h"

#include "fixture_ocf.h"
#include "tela_teste.h"
#include "registro_teste.h"

#include "core/print/escritor_gravador.h"
#include "core/print/impressoras.h"
#include "core/sheet/leitor_planilha.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/grade.h"
#include "parties/painel_parte.h"
#include "parties/sis_frmacesso_cstproduto.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_cstrelest.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <algorithm>

using namespace arv;
using namespace arv::compras;
using namespace arv::teste::ocf;
using namespace Qt::Literals::StringLiterals;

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

void sair(QWidget *w)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

void digitar(QLineEdit *t, const QString &texto)
{
    t->clear();
    QTest::keyClicks(t, texto);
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

class SemImpressoras final : public impressao::ListaImpressoras {
public:
    QStringList nomes() const override { return {}; }
};

// A second order of supplier 300 with its own supplier order and product; the first
// order's receipt with its fiscal entry and received NF-e, a product on its line,
// and a payable with its purchase link.
void carregarDocumentos()
{
    rodar(u"INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES "
          "(41, 'P41', 'PARAFUSO SEXTAVADO', 'E', 'E'), (42, 'P42', 'PORCA', 'E', 'E'), (43, 'P43', '', 'E', 'E');"
          "INSERT INTO compra_pcfor_arqpedido (NR_PCFOR, ITEM, CODPROD, QTDE, vCPRA, cMO, CFMO, SIT_REG) VALUES "
          "(501, 4, 41, 1.0000, 3.00, 1, 1, 'E'), (502, 1, 42, 1.0000, 3.00, 1, 1, 'E'),"
          "(502, 2, 41, 1.0000, 3.00, 1, 1, 'X');"
          "INSERT INTO compra_pcfor (NR_PCFOR, CF_CPRA, SIT_REG) VALUES (502, 7, 'E');"
          "INSERT INTO FIN_OCF (NR_OCF, OCF, IDtOCF, DT_EM, DT_VALOC, vOCF, cMO, CFMO, IDtRS, CRS, CE, CUS, SPS, SIT_REG) "
          "VALUES (9003, 'OCF-C', 1, '2024-03-12', '2024-04-01', 99.00, 1, 1, 4, 300, 1, 1, 774, 'E'),"
          "(9004, 'OCF-D', 1, '2024-03-13', '2024-04-01', 10.00, 1, 1, 4, 300, 1, 1, 774, 'X');"
          "INSERT INTO COMPRA_PCFOR_OCF (NR_PCFOR, NR_OCF, SPS, SIT_REG) VALUES (502, 9003, 774, 'E');"
          "INSERT INTO DEREC_RMR (RMR, SPS, DT_EM, SIT_REG) VALUES (6001, 1, '2024-03-06', 'E');"
          "INSERT INTO compra_rmerc (RMR, NR_OCF, SIT_REG) VALUES (6001, 9001, 'E'), (6002, 9003, 'X');"
          "INSERT INTO FISCAL_ARQLF (NR_FISCAL, CRS, IDtRS, SIT_REG) VALUES (7001, 300, 4, 'E'), (7002, 300, 4, 'E');"
          "INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL) VALUES (6001, 7001), (6002, 7002);"
          "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
          "(7001, 555, '2024-03-06', 'E'), (7002, 556, '2024-03-06', 'E');"
          "INSERT INTO fin_despesa (NR_DESPESA, nLDesp, SIT_REG) VALUES (8001, 81, 'E');"
          "INSERT INTO fin_despesa_ocf (NR_DESPESA, NR_OCF) VALUES (8001, 9001);"
          "INSERT INTO FIN_DESPESA_RELDADOS (NR_DESPESA, nCPRA, SIT_REG) VALUES (8001, 91, 'E');"_s);
}

const QStringList kLinha9001{u"9001"_s, u"OCF-A"_s, u"05/03/2024"_s, u"501"_s, QString(), u"FORNECEDOR ALFA"_s,
                             u"300"_s,  QString(),  QString(),       QString(), QString(), QString(),
                             QString(), QString(),  QString(),       u"OCF AGUARDANDO LIBERAÇÃO DO FINANCEIRO"_s};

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

class tst_FinanceiroFrmOrdemDeCompraOcfCstRelEst : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    AbridorGravador abridor_;
    SemImpressoras impressoras_;
    FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST *t = nullptr;

    void abrir(const QString &contexto)
    {
        t = new FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST(sessao_, contexto);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
    }

    void abrirConsulta()
    {
        abrir(u"CONSULTAR OCF"_s);
        teste::escolher(t->CMBSEL, u"CONSULTAR OCF - ORDEM DE COMPRA"_s);
    }

    void abrirRelatorio(const QString &relatorio)
    {
        abrir(u"RELATORIO OCF"_s);
        teste::escolher(t->CMBSEL, u"REL01-RELATORIO OCF"_s);
        teste::escolher(t->CMBOPCAO, relatorio);
    }

    // The supplier chosen by name; the branch picker of a head office closes choosing nothing.
    void fornecedor(const QString &nome)
    {
        servicos().navegador.aoAbrir([](QDialog *d) {
            d->close();
            return 0;
        });
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, nome);
    }

    void pesquisar()
    {
        servicos().mensagens.limpar();
        QVERIFY(t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
    }

    QStringList coluna(int c)
    {
        QStringList r;
        for (int l = 1; l < t->GRIDDADOS->linhas(); ++l)
            r << t->GRIDDADOS->texto(l, c);
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.cRSS = 1;
        sessao_.data = QDate(2024, 3, 20);
        ui::AbridorArquivo::instalar(&abridor_);
        impressao::ListaImpressoras::instalar(&impressoras_);
    }

    void cleanupTestCase()
    {
        ui::AbridorArquivo::instalar(nullptr);
        impressao::ListaImpressoras::instalar(nullptr);
    }

    void init()
    {
        limparOcf();
        teste::BancoTeste::atual().limpar(u"arventis"_s,
                                   {u"SIS_PRODUTO"_s, u"DEREC_RMR"_s, u"compra_rmerc"_s, u"FISCAL_ARQLF"_s,
                                    u"FISCAL_ARQLF_ARQENTRADA"_s, u"FISCAL_ARQLF_NFe_TERCEIRO"_s, u"fin_despesa"_s,
                                    u"fin_despesa_ocf"_s, u"FIN_DESPESA_RELDADOS"_s});
        carregarOcf();
        carregarDocumentos();
        servicos().limpar();
        abridor_.abertos.clear();
    }

    void cleanup()
    {
        if (t)
            t->close();
        t = nullptr;
        for (const QPointer<QDialog> &d : servicos().navegador.abertas())
            if (d)
                d->close();
        servicos().limpar();
        for (const QString &a : abridor_.abertos)
            QFile::remove(a);
    }

    // "Consultar" and "Relatorio" of the approval screen open this screen in their modes.
    void abertaPelaAprovacao()
    {
        auto *a = new FINANCEIRO_FRMORDEMDECOMPRA_OCF(sessao_, u"OCF"_s);
        a->setAttribute(Qt::WA_DeleteOnClose);
        a->iniciar();
        a->show();
        QVERIFY(a->BTCONSULTA->isEnabled() && a->BTRELATORIO->isEnabled());
        for (const auto &[botao, prc, titulo] :
             {std::tuple{a->BTCONSULTA, FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::PRC_CONSULTAR, u"Consultar OCF"_s},
              std::tuple{a->BTRELATORIO, FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::PRC_RELATORIO, u"Relatorio OCF"_s}}) {
            QTest::mouseClick(botao, Qt::LeftButton);
            auto *c = qobject_cast<FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST *>(servicos().navegador.ultima());
            QVERIFY(c);
            QCOMPARE(c->PRC, prc);
            QCOMPARE(c->windowTitle(), titulo);
            QCOMPARE(c->LBLPROCESSO, u"INICIAR"_s);
            QCOMPARE(abas(c->TABGERAL), QStringList{u"Informação"_s});
            c->close();
        }
        a->close();
    }

    // Consultation: the action leads straight to the search pages. Report: the report
    // list first; its product report shows the product filter. Another word: no actions.
    void modos()
    {
        abrirConsulta();
        QCOMPARE(t->LBLPROCESSO, u"CONSULTAR"_s);
        QCOMPARE(abas(t->TABGERAL),
                 (QStringList{u"Pesquisar"_s, u"Compras"_s, u"Financeiro"_s, u"Outros Filtros"_s}));
        QVERIFY(!t->CMBOPCAO->isVisible());
        QVERIFY(!t->FRAPRODUTO->isVisible());
        QCOMPARE(t->CMBFILTRO->currentText(), u"DATA EMISSÃO"_s);
        QCOMPARE(t->CMBFILTRO->count(), 1);
        QVERIFY(!t->CMBFILTRO->isEnabled());
        QCOMPARE(t->CMBDATA->count(), 6);
        QCOMPARE(t->CMBORDENAR->currentText(), u"EMISSÃO"_s);
        QCOMPARE(t->CMBTIPO_OCF->count(), 2);
        QVERIFY(t->CMBSTATUS->findText(u"OCF APROVADA PELO FINANCEIRO"_s) >= 0);
        QVERIFY(!t->PAINEL->CMBTIPORAZAO->isEnabled());
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), u"FORNECEDOR"_s);
        // The supplier frame's captions as laid out.
        QCOMPARE(t->PAINEL->FRARAZAO->title(), u"Razão Social"_s);
        QCOMPARE(t->findChild<QLabel *>(u"LBLTIPORS"_s)->text(), u"TIPO RS :"_s);
        // The date boxes take digits only.
        teste::escolher(t->CMBDATA, u"ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"2,a.0"_s);
        QCOMPARE(t->MSKDATA->texto(), u"20__"_s);
        t->close();

        abrir(u"RELATORIO OCF"_s);
        teste::escolher(t->CMBSEL, u"REL03-RELATORIO OCF"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(!t->TABGERAL->isVisible());
        QCOMPARE(t->CMBOPCAO->count(), 2);
        teste::escolher(t->CMBOPCAO, u"REL03-OCF POR PRODUTO"_s);
        QCOMPARE(t->LBLPROCESSO, u"RELATORIO"_s);
        QCOMPARE(t->LBLcREL, u"141"_s);
        QVERIFY(t->FRAPRODUTO->isVisible());
        QVERIFY(t->OPTBUSCA_CODIGO->isChecked() && t->OPTTIPO_COMERCIO->isChecked());
        teste::escolher(t->CMBOPCAO, u"REL03-OCF GERAL"_s);
        QVERIFY(!t->FRAPRODUTO->isVisible());
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        t->close();

        abrir(u"OUTRA COISA"_s);
        QVERIFY(!t->PRC);
        QCOMPARE(t->CMBSEL->count(), 0);
        QCOMPARE(abas(t->TABGERAL), QStringList{u"Informação"_s});
    }

    // Two orders of the supplier; each document filter keeps only the one that has it.
    void pesquisaPorFiltro_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("texto");
        QTest::newRow("sem filtro") << QString() << QString();
        QTest::newRow("protocolo") << u"TXTRMR"_s << u"6001"_s;
        QTest::newRow("nr fiscal") << u"TXTNR_FISCAL"_s << u"7001"_s;
        QTest::newRow("nfe") << u"TXTNR_NFE"_s << u"555"_s;
        QTest::newRow("nfe de recebimento excluido") << u"TXTNR_NFE"_s << u"556"_s;
        QTest::newRow("lancamento") << u"TXTnLDesp"_s << u"81"_s;
        QTest::newRow("despesa") << u"TXTNR_DESPESA"_s << u"8001"_s;
        QTest::newRow("compra") << u"TXTNR_CPRA"_s << u"91"_s;
    }

    void pesquisaPorFiltro()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, texto);
        abrirConsulta();
        fornecedor(u"FORNECEDOR ALFA"_s);
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), u"FORNECEDOR ALFA"_s);
        if (!caixa.isEmpty()) {
            auto *box = t->findChild<QLineEdit *>(caixa);
            digitar(box, texto);
            sair(box);
        }
        pesquisar();
        if (texto == u"556") {
            QCOMPARE(servicos().mensagens.textos(), QStringList{u"Não ocorreu Seleção de Dados !"_s});
            QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
            QVERIFY(!t->BtImp->isVisible());
            return;
        }
        QVERIFY(servicos().mensagens.textos().isEmpty());
        QCOMPARE(coluna(0), caixa.isEmpty() ? (QStringList{u"9001"_s, u"9003"_s}) : QStringList{u"9001"_s});
        QCOMPARE(t->GRIDDADOS->textosLinha(1), kLinha9001);
        QCOMPARE(t->TABGERAL->currentWidget(), t->PAGINA_RESULTADO);
        QCOMPARE(t->LBLITENSELECIONADOS->text(),
                 caixa.isEmpty() ? u"Foram selecionados >> 2 Items"_s : u"Foram selecionados >> 1 Items"_s);
        QVERIFY(t->BtImp->isVisible() && t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());
    }

    // A supplier-order link the purchasing side dropped is no link: the order is
    // listed once, with its live supplier order and that one's status, and a
    // product only on the dropped supplier order's lines does not find it.
    void vinculoDesfeitoNaoListado_data()
    {
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QStringList>("ordens");
        QTest::newRow("lista") << QString() << QStringList{u"9001"_s, u"9003"_s};
        QTest::newRow("produto") << u"P42"_s << QStringList{u"9003"_s};
    }

    void vinculoDesfeitoNaoListado()
    {
        QFETCH(QString, produto);
        QFETCH(QStringList, ordens);
        rodar(u"INSERT INTO COMPRA_PCFOR_OCF (NR_PCFOR, NR_OCF, SPS, SIT_REG) VALUES (499, 9001, 774, 'X');"
              "INSERT INTO compra_pcfor_arqpedido (NR_PCFOR, ITEM, CODPROD, QTDE, vCPRA, cMO, CFMO, SIT_REG) "
              "VALUES (499, 1, 42, 1.0000, 3.00, 1, 1, 'E');"_s);
        if (produto.isEmpty()) {
            abrirConsulta();
            fornecedor(u"FORNECEDOR ALFA"_s);
        } else {
            abrirRelatorio(u"REL01-OCF POR PRODUTO"_s);
            digitar(t->TXTCODPECA, produto);
            QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
            QCOMPARE(t->LBLCODPROD, u"42"_s);
        }
        pesquisar();
        QCOMPARE(coluna(0), ordens);
        if (produto.isEmpty()) {
            QCOMPARE(t->GRIDDADOS->textosLinha(1), kLinha9001);
            QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 2 Items"_s);
        }
    }

    // A part number the product register deleted names the product no more: a
    // search by it finds nothing, and the product found by its code shows none.
    void numeroDePecaApagado()
    {
        rodar(u"INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD, cPARTN, SIT_REG) VALUES "
              "('PN-APAGADO-41', 41, NULL, 'X');"_s);
        const auto limpar =
            qScopeGuard([] { rodar(u"DELETE FROM SIS_PRODUTO_PNCLIENTE WHERE PN_CLIENTE = 'PN-APAGADO-41';"_s); });
        abrirRelatorio(u"REL01-OCF POR PRODUTO"_s);
        t->OPTBUSCA_PNCLIENTE->click();
        digitar(t->TXTPNCLIENTE, u"PN-APAGADO-41"_s);
        servicos().mensagens.limpar();
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS"_s});
        QVERIFY(t->LBLCODPROD.isEmpty());
        t->OPTBUSCA_CODIGO->click();
        digitar(t->TXTCODPECA, u"P41"_s);
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        QCOMPARE(t->LBLCODPROD, u"41"_s);
        QCOMPARE(t->LBLPNCLIENTE->text(), QString());
    }

    // The report with the product filter: the product found by its code narrows the
    // list to the order whose live line carries it; dates, status and order words too.
    void produtoDatasEOrdem()
    {
        abrirRelatorio(u"REL01-OCF POR PRODUTO"_s);
        // The picture button opens the shared product finder for this screen.
        QCOMPARE(t->BTCSTPRODUTO->text(), QString());
        QVERIFY(!t->BTCSTPRODUTO->icon().isNull());
        QTest::mouseClick(t->BTCSTPRODUTO, Qt::LeftButton);
        auto *finder = qobject_cast<partes::SIS_FRMACESSO_CSTPRODUTO *>(servicos().navegador.ultima());
        QVERIFY(finder);
        finder->close();
        // A code no commerce product has: told, and the search frame stays.
        digitar(t->TXTCODPECA, u"P99"_s);
        servicos().mensagens.limpar();
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"_s});
        QVERIFY(t->FRAPRODUTO->isVisible() && t->LBLCODPROD.isEmpty());
        // A name stored empty is sized as the shortest; the next name sizes it again.
        digitar(t->TXTCODPECA, u"P43"_s);
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        QCOMPARE(t->LBLCODPROD, u"43"_s);
        QCOMPARE(t->LBLPRODUTO->font().pointSizeF(), 24.0);
        // The eraser is a picture without caption.
        QCOMPARE(t->BTAPAGADOR->text(), QString());
        QVERIFY(!t->BTAPAGADOR->icon().isNull());
        QTest::mouseClick(t->BTAPAGADOR, Qt::LeftButton);
        digitar(t->TXTCODPECA, u"P41"_s);
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        QVERIFY(t->FRAPRODUTO_SELECIONADO->isVisible() && !t->FRAPRODUTO->isVisible());
        QCOMPARE(t->LBLPRODUTO->text(), u"PARAFUSO SEXTAVADO"_s);
        QCOMPARE(t->LBLCODPROD, u"41"_s);
        QCOMPARE(t->LBLPRODUTO->font().pointSizeF(), 20.0);
        teste::retratar(*t, u"cstrelest_produto"_s);
        pesquisar();
        QCOMPARE(coluna(0), QStringList{u"9001"_s});

        t->TABGERAL->setCurrentWidget(t->PAGINA_PESQUISAR);
        QTest::mouseClick(t->BTAPAGADOR, Qt::LeftButton);
        QVERIFY(t->LBLCODPROD.isEmpty() && t->FRAPRODUTO->isVisible());
        // Emission in March 2024, by order number.
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"032024"_s);
        teste::escolher(t->CMBORDENAR, u"NR CTRL"_s);
        pesquisar();
        QCOMPARE(coluna(0), (QStringList{u"9001"_s, u"9003"_s}));
        QCOMPARE(coluna(5), (QStringList{u"FORNECEDOR ALFA"_s, u"FORNECEDOR ALFA"_s}));
        teste::escolher(t->CMBORDENAR, u"RAZÃO SOCIAL"_s);
        pesquisar();
        QCOMPARE(coluna(0), (QStringList{u"9001"_s, u"9003"_s}));
        teste::escolher(t->CMBSTATUS, u"OCF APROVADA PELO FINANCEIRO"_s);
        QVERIFY(!t->CHKAGRP_STATUS->isVisible());
        pesquisar();
        QCOMPARE(coluna(0), QStringList{u"9003"_s});
        teste::escolher(t->CMBTIPO_OCF, u"2-REPARO EXTERNO"_s);
        pesquisar();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"Não ocorreu Seleção de Dados !"_s});
        // The type chosen withdrew the list found before with its export; the empty
        // search offers neither.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QVERIFY(!t->BtImp->isVisible() && !t->BTEXCEL->isVisible());

        // February: only the repair order of the other supplier.
        t->TABGERAL->setCurrentWidget(t->PAGINA_OUTROS);
        teste::retratar(*t, u"cstrelest_outros"_s);
        QTest::mouseClick(t->LBLMSPS, Qt::LeftButton);
        QVERIFY(t->LBLSPS.isEmpty());
        t->MSKDATA->setText(u"02/2024"_s);
        pesquisar();
        QCOMPARE(coluna(0), QStringList{u"9002"_s});
        QCOMPARE(coluna(15), QStringList{QString()});
    }

    // "Sintetico": orders counted by status (the supplier, a criterion, is no grouping).
    void sintetico()
    {
        abrirConsulta();
        fornecedor(u"FORNECEDOR ALFA"_s);
        QTest::mouseClick(t->OPTSINTETICO, Qt::LeftButton, {}, QPoint(6, t->OPTSINTETICO->height() / 2));
        QVERIFY(t->OPTSINTETICO->isChecked());
        QVERIFY(abas(t->TABGERAL).contains(u"Sintético"_s));
        t->CHKAGRP_RAZAO->setChecked(true);
        t->CHKAGRP_STATUS->setChecked(true);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->textosLinha(0), (QStringList{u"STATUS DO PROCESSO ARVENTIS"_s, u"QTDE"_s}));
        QCOMPARE(t->GRIDDADOS->textosLinha(1), (QStringList{u"OCF AGUARDANDO LIBERAÇÃO DO FINANCEIRO"_s, u"1"_s}));
        QCOMPARE(t->GRIDDADOS->textosLinha(2), (QStringList{u"OCF APROVADA PELO FINANCEIRO"_s, u"1"_s}));

        // Without the supplier: by supplier, and the NF-e of the receipts.
        QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        t->CHKAGRP_STATUS->setChecked(false);
        t->CHKAGRP_NFS->setChecked(true);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->textosLinha(0), (QStringList{u"NOTA FISCAL"_s, u"RAZÃO SOCIAL"_s, u"QTDE"_s}));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        QCOMPARE(t->GRIDDADOS->textosLinha(1), (QStringList{QString(), u"FORNECEDOR ALFA"_s, u"1"_s}));
        QCOMPARE(t->GRIDDADOS->textosLinha(2), (QStringList{QString(), u"REPARADORA BETA"_s, u"1"_s}));
        QCOMPARE(t->GRIDDADOS->textosLinha(3), (QStringList{u"555"_s, u"FORNECEDOR ALFA"_s, u"1"_s}));
        teste::retratar(*t, u"cstrelest_sintetico"_s);
        // Printed like the list: its columns and the count line.
        impressao::EscritorGravador e;
        QCOMPARE(t->imprimirLista(e), 1);
        const auto textos = e.textos();
        for (const QString &esperado : {u"NOTA FISCAL"_s, u"QTDE"_s, u"REPARADORA BETA"_s, u"555"_s,
                                        u"Foram selecionados >> 3 Items"_s})
            QVERIFY2(std::any_of(textos.begin(), textos.end(), [&](const auto &o) { return o.texto == esperado; }),
                     qPrintable(esperado));
    }

    // "&Exportar" writes the list as shown; "Imprimir" prints it in the page frame,
    // on a PDF handed to the user when the workstation has no printer.
    void exportarEImprimir()
    {
        abrirConsulta();
        fornecedor(u"FORNECEDOR ALFA"_s);
        pesquisar();
        teste::retratar(*t, u"cstrelest_resultado"_s);
        QTest::mouseClick(t->BTEXCEL, Qt::LeftButton);
        QCOMPARE(abridor_.abertos.size(), 1);
        QVERIFY(!t->BTEXCEL->isVisible());
        QString erro;
        const auto lida = planilha::LeitorXlsx::ler(abridor_.abertos.first(), &erro);
        QVERIFY2(lida, qPrintable(erro));
        QCOMPARE(lida->texto(1, 2), u"RELATORIO OCF"_s);
        QCOMPARE(lida->texto(3, 1), u"NR OCF"_s);
        QCOMPARE(lida->texto(4, 1), u"9001"_s);
        QCOMPARE(lida->texto(5, 6), u"FORNECEDOR ALFA"_s);
        QCOMPARE(lida->ultimaLinha(), 5);

        impressao::EscritorGravador e;
        QCOMPARE(t->imprimirLista(e), 1);
        const auto textos = e.textos();
        auto impresso = [&](const QString &texto) {
            return std::any_of(textos.begin(), textos.end(), [&](const auto &o) { return o.texto == texto; });
        };
        for (const QString &esperado :
             {u"RELATORIO OCF"_s, u"ARVENTIS18"_s, u"NR OCF"_s, u"RAZAO SOCIAL"_s, u"9001"_s, u"OCF-C"_s,
              u"05/03/2024"_s, u"FORNECEDOR ALFA"_s, u"OCF APROVADA PELO FINANCEIRO"_s,
              u"Foram selecionados >> 2 Items"_s, u"Pág .:"_s})
            QVERIFY2(impresso(esperado), qPrintable(esperado));
        // The columns no row fills are left off the page.
        QVERIFY(!impresso(u"TRANSPORTADORA"_s));

        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QCOMPARE(abridor_.abertos.size(), 2);
        QVERIFY(abridor_.abertos.last().endsWith(u".pdf"));
        QCOMPARE(t->paginasImpressas(), 1);
    }

    // A refused protocol empties its box; an order refused by its check loses only
    // its number, the box and the order's code keep what was typed; a number past
    // what the column holds is refused before any check and its box emptied.
    void numerosRecusados_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<bool>("numeroOcf");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("protocolo inexistente") << u"TXTRMR"_s << false << u"999"_s << u"PROTOCOLO RMR NÃO LOCALIZADO"_s
                                               << QString() << QString();
        QTest::newRow("protocolo longo") << u"TXTRMR"_s << false << u"9999999999"_s
                                         << u"NUMERO INVÁLIDO ,POR FAVOR VERIFIQUE O NUMERO DIGITADO"_s << QString()
                                         << QString();
        QTest::newRow("ocf inexistente") << u"TXTOCF"_s << true << u"12345"_s << u"ORDEM DE CONSERTO NÃO LOCALIZADA"_s
                                         << u"12345"_s << QString();
        QTest::newRow("ocf longa") << u"TXTOCF"_s << true << u"3000000000"_s
                                   << u"NUMERO INVÁLIDO ,POR FAVOR VERIFIQUE O NUMERO DIGITADO"_s << QString()
                                   << QString();
        QTest::newRow("codigo sem ordem") << u"TXTOCF"_s << false << u"NAO EXISTE"_s
                                          << u"ORDEM DE CONSERTO NÃO LOCALIZADA"_s << u"NAO EXISTE"_s
                                          << u"NAO EXISTE"_s;
    }

    void numerosRecusados()
    {
        QFETCH(QString, caixa);
        QFETCH(bool, numeroOcf);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(QString, fica);
        QFETCH(QString, codigo);
        abrirConsulta();
        if (numeroOcf) {
            // On the option's mark, as the user clicks it.
            QTest::mouseClick(t->OPTNR_OCF, Qt::LeftButton, {}, QPoint(6, t->OPTNR_OCF->height() / 2));
            QVERIFY(t->OPTNR_OCF->isChecked());
            QCOMPARE(t->LBLMPESQUISA_OCF->text(), u"NR OCF .:"_s);
        }
        auto *box = t->findChild<QLineEdit *>(caixa);
        digitar(box, texto);
        servicos().mensagens.limpar();
        sair(box);
        QCOMPARE(servicos().mensagens.textos(), QStringList{mensagem});
        QCOMPARE(box->text(), fica);
        QVERIFY(t->LBLNR_OCF.isEmpty());
        if (caixa == u"TXTOCF")
            QCOMPARE(t->LBLOCF, codigo);
        // A refused protocol box is the first stop of the Tab key.
        if (caixa == u"TXTRMR")
            QCOMPARE(primeiroDaTabulacao(t), caixa);
        // An order kept in its box is refused again by the search; emptied by its
        // caption, nothing of it narrows the search.
        if (!fica.isEmpty()) {
            servicos().mensagens.limpar();
            pesquisar();
            QCOMPARE(servicos().mensagens.textos(), QStringList{mensagem});
            QTest::mouseClick(t->LBLMPESQUISA_OCF, Qt::LeftButton);
            QVERIFY(t->TXTOCF->text().isEmpty());
            QVERIFY(t->LBLOCF.isEmpty());
        }
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
    }

    // A code not found after one found drops the product found: nothing of it narrows
    // the next search, the product grouping is offered again and so is the search.
    void produtoNaoAchadoDepoisDeAchado()
    {
        abrirRelatorio(u"REL01-OCF POR PRODUTO"_s);
        digitar(t->TXTCODPECA, u"P43"_s);
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        QCOMPARE(t->LBLCODPROD, u"43"_s);
        QVERIFY(t->CHKAGRP_PRODUTO->isHidden());
        t->BTPESQUISAR->hide();
        digitar(t->TXTCODPECA, u"P99"_s);
        servicos().mensagens.limpar();
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"_s});
        QCOMPARE(t->LBLCODPROD, QString());
        QCOMPARE(t->LBLCODIGO->text() + t->LBLPRODUTO->text() + t->LBLPNCLIENTE->text(), QString());
        QVERIFY(t->FRAPRODUTO->isVisible() && !t->FRAPRODUTO_SELECIONADO->isVisible());
        QCOMPARE(t->TXTCODPECA->text(), u"P99"_s);
        QVERIFY(!t->CHKAGRP_PRODUTO->isHidden());
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // A product from the finder leaves the product grouping as it was; one found by
    // its code takes the grouping away.
    void produtoDoLocalizadorMantemAgrupamento()
    {
        abrir(u"RELATORIO OCF"_s);
        teste::escolher(t->CMBSEL, u"REL03-RELATORIO OCF"_s);
        teste::escolher(t->CMBOPCAO, u"REL03-OCF POR PRODUTO"_s);
        t->CHKAGRP_PRODUTO->setChecked(true);
        QVERIFY(!t->CHKAGRP_PRODUTO->isHidden());
        t->receberProduto({u"P10"_s, u"10"_s, u"PRODUTO DEZ"_s, u"PN-10"_s}, true);
        QVERIFY(t->FRAPRODUTO_SELECIONADO->isVisible());
        QVERIFY(!t->CHKAGRP_PRODUTO->isHidden());
        QVERIFY(t->CHKAGRP_PRODUTO->isChecked());
    }

    // Back to the code search, the code box comes first in the tab order.
    void codigoPrimeiroNaTabulacao()
    {
        abrir(u"RELATORIO OCF"_s);
        teste::escolher(t->CMBSEL, u"REL03-RELATORIO OCF"_s);
        teste::escolher(t->CMBOPCAO, u"REL03-OCF POR PRODUTO"_s);
        QVERIFY(t->FRAPRODUTO->isVisible());
        t->OPTBUSCA_NOME->click();
        t->OPTBUSCA_CODIGO->click();
        QCOMPARE(primeiroDaTabulacao(t), u"TXTCODPECA"_s);
    }

    // The chosen supplier by its name alone. "Ordenar Por.:" only empties the order
    // and puts the cursor on it: the search button comes back with the next order
    // word, not with the emptied one.
    void legendaDaOrdemSoEsvazia()
    {
        abrirConsulta();
        fornecedor(u"FORNECEDOR ALFA"_s);
        // The chosen supplier shows by its name alone.
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isVisible());
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), u"FORNECEDOR ALFA"_s);
        QVERIFY(t->PAINEL->LBLTIPORAZAO->isHidden());
        pesquisar();
        QVERIFY(t->BTPESQUISAR->isHidden());
        t->TABGERAL->setCurrentWidget(t->PAGINA_PESQUISAR);
        QTest::mouseClick(t->LBLMORDENAR, Qt::LeftButton);
        QCOMPARE(t->CMBORDENAR->currentText(), QString());
        QCOMPARE(t->focusWidget(), t->CMBORDENAR);
        QVERIFY(t->BTPESQUISAR->isHidden());
        teste::escolher(t->CMBORDENAR, u"NR CTRL"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // The report options also hold the report and grid lists: nothing to choose,
    // nothing to type. "Relatorio" empties its list and puts the cursor on it.
    void listasSemItensNasOpcoes()
    {
        abrirConsulta();
        t->TABGERAL->setCurrentWidget(t->PAGINA_PESQUISAR);
        auto *relatorio = t->FRARELATORIO->findChild<QComboBox *>(u"CMBRELATORIO"_s);
        auto *grade = t->FRARELATORIO->findChild<QComboBox *>(u"CMBGRID"_s);
        auto *legenda = t->FRARELATORIO->findChild<QLabel *>(u"LBLMRELATORIO"_s);
        QVERIFY(relatorio && grade && legenda);
        QCOMPARE(legenda->text(), u"Relatorio"_s);
        const QList<QLabel *> legendas = t->FRARELATORIO->findChildren<QLabel *>();
        QVERIFY(std::any_of(legendas.begin(), legendas.end(), [](QLabel *l) { return l->text() == u"Grid"; }));
        for (QComboBox *c : {relatorio, grade}) {
            QVERIFY(c->isVisible());
            QCOMPARE(c->count(), 0);
            c->setFocus();
            QTest::keyClicks(c, u"AB"_s);
            QCOMPARE(c->currentText(), QString());
        }
        grade->setFocus();
        QTest::mouseClick(legenda, Qt::LeftButton);
        QCOMPARE(t->focusWidget(), relatorio);
        QCOMPARE(relatorio->currentText(), QString());
    }

    // What each filter box lets through as the user types, by the order search's option.
    void teclasDosFiltros_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<bool>("porNumero");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::newRow("RMR") << u"TXTRMR"_s << false << u"12.5a"_s << u"125"_s;
        QTest::newRow("NR FISCAL") << u"TXTNR_FISCAL"_s << false << u"12.5a"_s << u"125"_s;
        QTest::newRow("nLDesp") << u"TXTnLDesp"_s << false << u"12.5a"_s << u"125"_s;
        QTest::newRow("NR DESPESA") << u"TXTNR_DESPESA"_s << false << u"12.5a"_s << u"125"_s;
        QTest::newRow("NR OCF") << u"TXTOCF"_s << true << u"1a2.5,"_s << u"125"_s;
        QTest::newRow("OCF") << u"TXTOCF"_s << false << u"a1,b.2"_s << u"A1B2"_s;
        QTest::newRow("codigo do produto") << u"TXTCODPECA"_s << false << u"a,b.c"_s << u"ABC"_s;
        QTest::newRow("nome do produto") << u"TXTPNCLIENTE"_s << false << u"a,b.c"_s << u"AB.C"_s;
    }
    void teclasDosFiltros()
    {
        QFETCH(QString, caixa);
        QFETCH(bool, porNumero);
        QFETCH(QString, digitado);
        abrirConsulta();
        if (porNumero)
            t->OPTNR_OCF->click();
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        QTest::keyClicks(c, digitado);
        QTEST(c->text(), "fica");
    }

    // A date box left: only a whole date is checked, and a single box under a partial
    // kind not at all; a refused period box is emptied, the single box keeps its text.
    void datasAoSair_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("fica");
        const QStringList recusa{u"O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"_s,
                                 u"POR FAVOR INFORME A DATA CORRETA"_s};
        QTest::newRow("day refused") << u"DIA/MES/ANO"_s << u"MSKDATA"_s << u"31042020"_s << recusa
                                     << u"31/04/2020"_s;
        QTest::newRow("day accepted") << u"DIA/MES/ANO"_s << u"MSKDATA"_s << u"30042020"_s << QStringList()
                                      << u"30/04/2020"_s;
        QTest::newRow("day untouched") << u"DIA/MES/ANO"_s << u"MSKDATA"_s << QString() << QStringList()
                                       << u"__/__/____"_s;
        QTest::newRow("month of a year") << u"MES/ANO"_s << u"MSKDATA"_s << u"052020"_s << QStringList()
                                         << u"05/2020"_s;
        QTest::newRow("month 13 unchecked") << u"MES/ANO"_s << u"MSKDATA"_s << u"132020"_s << QStringList()
                                            << u"13/2020"_s;
        QTest::newRow("day and month untouched") << u"DIA/MES"_s << u"MSKDATA"_s << QString() << QStringList()
                                                 << u"__/__"_s;
        QTest::newRow("start refused") << u"PERIODO"_s << u"MSKDATAINICIO"_s << u"31042020"_s << recusa
                                       << u"__/__/____"_s;
        QTest::newRow("end refused") << u"PERIODO"_s << u"MSKDATAFIM"_s << u"31042020"_s << recusa
                                     << u"__/__/____"_s;
        QTest::newRow("end accepted") << u"PERIODO"_s << u"MSKDATAFIM"_s << u"30042020"_s << QStringList()
                                      << u"30/04/2020"_s;
    }
    void datasAoSair()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        abrirConsulta();
        teste::escolher(t->CMBDATA, tipo);
        auto *c = t->findChild<ui::CaixaMascara *>(caixa);
        QVERIFY(c && c->isVisible());
        servicos().mensagens.limpar();
        if (!digitado.isEmpty()) {
            c->setFocus();
            c->setCursorPosition(0);
            QTest::keyClicks(c, digitado);
        }
        sair(c);
        QTEST(servicos().mensagens.textos(), "mensagens");
        QTEST(c->texto(), "fica");
    }

    // The kinds' captions and empty texts; a period caption empties its own box only.
    void tiposDeData()
    {
        abrirConsulta();
        teste::escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
        QCOMPARE(t->LBLMDATA->text(), u"DATA(DIA)"_s);
        QCOMPARE(t->MSKDATA->texto(), u"__/__/____"_s);
        teste::escolher(t->CMBDATA, u"DIA/ANO"_s);
        QCOMPARE(t->LBLMDATA->text(), u"DIA/ANO"_s);
        QCOMPARE(t->MSKDATA->texto(), u"__/____"_s);
        teste::escolher(t->CMBDATA, u"PERIODO"_s);
        QVERIFY(!t->MSKDATA->isVisible() && !t->LBLMDATA->isVisible());
        QVERIFY(t->MSKDATAINICIO->isVisible() && t->MSKDATAFIM->isVisible());
        QCOMPARE(t->MSKDATAINICIO->texto(), u"__/__/____"_s);
        t->MSKDATAINICIO->setText(u"01/04/2020"_s);
        t->MSKDATAFIM->setText(u"30/04/2020"_s);
        QTest::mouseClick(t->LBLFIM, Qt::LeftButton);
        QCOMPARE(t->MSKDATAFIM->texto(), u"__/__/____"_s);
        QCOMPARE(t->MSKDATAINICIO->texto(), u"01/04/2020"_s);
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        QVERIFY(!t->MSKDATAINICIO->isVisible() && t->MSKDATA->isVisible());
        QCOMPARE(t->LBLMDATA->text(), u"MES/ANO"_s);
        QCOMPARE(t->MSKDATA->texto(), u"__/____"_s);
        QTest::mouseClick(t->LBLMSEL, Qt::LeftButton);
        QVERIFY(t->CMBDATA->currentText().isEmpty());
        QVERIFY(!t->MSKDATA->isVisible() && !t->MSKDATAINICIO->isVisible());
    }

    // Every filter narrows the search: one changed or emptied after a search withdraws
    // the list with its print and export and offers the search again. Enter, a box
    // passed through or a caption whose filter was empty changes nothing found.
    void filtroMudadoDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<bool>("retirada");
        QTest::newRow("fiscal number typed") << QString() << u"TXTNR_FISCAL"_s << true;
        QTest::newRow("NF-e date typed") << QString() << u"MSKDT_NFE"_s << true;
        QTest::newRow("order type chosen") << QString() << u"CMBTIPO_OCF"_s << true;
        QTest::newRow("status caption") << u"CMBSTATUS"_s << u"LBLMSPS"_s << true;
        QTest::newRow("status caption, none chosen") << QString() << u"LBLMSPS"_s << false;
        QTest::newRow("protocol caption") << u"TXTRMR"_s << u"LBLMRMR"_s << true;
        QTest::newRow("protocol caption, none typed") << QString() << u"LBLMRMR"_s << false;
        QTest::newRow("supplier given up") << QString() << u"LBLRAZAOSOCIAL"_s << true;
        QTest::newRow("order word chosen") << QString() << u"CMBORDENAR"_s << true;
        QTest::newRow("Enter in the order box") << QString() << u"ENTER"_s << false;
        QTest::newRow("NF-e date passed through") << u"MSKDT_NFE"_s << u"SAIR"_s << false;
    }
    void filtroMudadoDepoisDaPesquisa()
    {
        QFETCH(QString, antes);
        QFETCH(QString, acao);
        QFETCH(bool, retirada);
        abrirConsulta();
        fornecedor(u"FORNECEDOR ALFA"_s);
        if (antes == u"CMBSTATUS") {
            teste::escolher(t->CMBSTATUS, u"OCF APROVADA PELO FINANCEIRO"_s);
        } else if (antes == u"TXTRMR") {
            digitar(t->TXTRMR, u"6001"_s);
            sair(t->TXTRMR);
        } else if (antes == u"MSKDT_NFE") {
            t->TABGERAL->setCurrentWidget(t->PAGINA_PESQUISAR);
            t->MSKDT_NFE->setFocus();
            QTest::keyClicks(t->MSKDT_NFE, u"06032024"_s);
            sair(t->MSKDT_NFE);
        }
        pesquisar();
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        QVERIFY(t->BtImp->isVisible() && t->BTEXCEL->isVisible());
        // The page that holds the control the user reaches.
        const auto mostrar = [this](QWidget *w) {
            for (QWidget *p : {t->PAGINA_PESQUISAR, t->PAGINA_COMPRAS, t->PAGINA_FINANCEIRO, t->PAGINA_OUTROS}) {
                t->TABGERAL->setCurrentWidget(p);
                if (w->isVisible())
                    return;
            }
            QFAIL(qPrintable(w->objectName()));
        };
        if (acao == u"TXTNR_FISCAL") {
            mostrar(t->TXTNR_FISCAL);
            t->TXTNR_FISCAL->setFocus();
            QTest::keyClicks(t->TXTNR_FISCAL, u"7"_s);
        } else if (acao == u"MSKDT_NFE") {
            mostrar(t->MSKDT_NFE);
            t->MSKDT_NFE->setFocus();
            QTest::keyClicks(t->MSKDT_NFE, u"0"_s);
        } else if (acao == u"CMBTIPO_OCF") {
            teste::escolher(t->CMBTIPO_OCF, u"2-REPARO EXTERNO"_s);
        } else if (acao == u"LBLMSPS") {
            mostrar(t->LBLMSPS);
            QTest::mouseClick(t->LBLMSPS, Qt::LeftButton);
        } else if (acao == u"LBLMRMR") {
            mostrar(t->LBLMRMR);
            QTest::mouseClick(t->LBLMRMR, Qt::LeftButton);
        } else if (acao == u"LBLRAZAOSOCIAL") {
            mostrar(t->PAINEL->LBLRAZAOSOCIAL);
            QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        } else if (acao == u"CMBORDENAR") {
            teste::escolher(t->CMBORDENAR, u"NR CTRL"_s);
        } else if (acao == u"ENTER") {
            mostrar(t->TXTOCF);
            QTest::keyClick(t->TXTOCF, Qt::Key_Return);
        } else if (acao == u"SAIR") {
            mostrar(t->MSKDT_NFE);
            t->MSKDT_NFE->setFocus();
            sair(t->MSKDT_NFE);
        }
        const bool resultado = t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_RESULTADO));
        QCOMPARE((QList<bool>{resultado, t->BtImp->isVisible(), t->BTEXCEL->isVisible()}),
                 (QList<bool>{!retirada, !retirada, !retirada}));
        if (retirada)
            QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // Enter in the order box or the NF-e date only offers the search again; the
    // NF-e caption empties both NF-e boxes and leaves the cursor in the number.
    void enterENotaDeEntrada()
    {
        abrirConsulta();
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
        fornecedor(u"FORNECEDOR ALFA"_s);
        pesquisar();
        QVERIFY(t->BTPESQUISAR->isHidden());
        const int linhas = t->GRIDDADOS->linhas();
        QVERIFY(linhas > 1);
        t->TABGERAL->setCurrentWidget(t->PAGINA_PESQUISAR);
        QTest::keyClick(t->TXTOCF, Qt::Key_Return);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QCOMPARE(t->GRIDDADOS->linhas(), linhas);
        pesquisar();
        t->TABGERAL->setCurrentWidget(t->PAGINA_PESQUISAR);
        QTest::keyClicks(t->MSKDT_NFE, u"05032024"_s);
        QTest::keyClick(t->MSKDT_NFE, Qt::Key_Return);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QCOMPARE(t->GRIDDADOS->linhas(), linhas);
        t->TXTNR_NFE->setText(u"123"_s);
        t->TXTOCF->setFocus();
        QTest::mouseClick(t->LBLMDOCTERCEIRO, Qt::LeftButton);
        QCOMPARE(t->TXTNR_NFE->text(), QString());
        QCOMPARE(t->MSKDT_NFE->texto(), u"__/__/____"_s);
        QCOMPARE(t->focusWidget(), t->TXTNR_NFE);
    }

    // A minus or letters pasted into a number box (the key rules never see a paste):
    // the search is refused with the number message and runs nothing, the page of the
    // box comes forward with the focus in it; the receipt box is emptied by its own
    // check, the others keep what was pasted.
    void coladoNaCaixaDeNumero_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("fica");
        QTest::newRow("nr fiscal negativo") << u"TXTNR_FISCAL"_s << u"-7001"_s << u"-7001"_s;
        QTest::newRow("lancamento com letra") << u"TXTnLDesp"_s << u"81a"_s << u"81a"_s;
        QTest::newRow("compra com virgula") << u"TXTNR_CPRA"_s << u"9,1"_s << u"9,1"_s;
        QTest::newRow("nfe com espaco") << u"TXTNR_NFE"_s << u"5 55"_s << u"5 55"_s;
        QTest::newRow("protocolo negativo") << u"TXTRMR"_s << u"-6001"_s << QString();
    }

    void coladoNaCaixaDeNumero()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, colado);
        QFETCH(QString, fica);
        abrirConsulta();
        fornecedor(u"FORNECEDOR ALFA"_s);
        auto *box = t->findChild<QLineEdit *>(caixa);
        QWidget *pagina = box;
        while (pagina && t->TABGERAL->indexOf(pagina) < 0)
            pagina = pagina->parentWidget();
        QVERIFY(pagina);
        t->TABGERAL->setCurrentWidget(t->PAGINA_PESQUISAR);
        box->clear();
        box->insert(colado);
        QCOMPARE(box->text(), colado);
        pesquisar();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"NUMERO INVÁLIDO ,POR FAVOR VERIFIQUE O NUMERO DIGITADO"_s});
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QVERIFY(!t->BtImp->isVisible() && t->BTPESQUISAR->isVisible());
        QCOMPARE(box->text(), fica);
        if (caixa != u"TXTRMR") {
            QCOMPARE(t->TABGERAL->currentWidget(), pagina);
            QCOMPARE(t->focusWidget(), box);
        }
    }

    // Enter in the fiscal number runs the search, which checks the order typed: a
    // failing order read is recorded under the order box's own leave check.
    void enterPesquisaComEtiquetaDaOrdem()
    {
        abrirConsulta();
        digitar(t->TXTOCF, u"ocf-c"_s);
        teste::limparRegistroErros();
        rodar(u"RENAME TABLE FIN_OCF TO tst_ocf_fora"_s);
        QTest::keyClick(t->TXTNR_FISCAL, Qt::Key_Return);
        rodar(u"RENAME TABLE tst_ocf_fora TO FIN_OCF"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO") + u'|' + r.primeira().texto(u"ERRO"), u"F-0230-00092|TXTOCF_LostFocus"_s);
    }

    // Another report, or the action chosen again, lays the search pages out anew:
    // the supplier chosen before still narrows the search, and so stays in view.
    void fornecedorDepoisDeOutraEscolha_data()
    {
        QTest::addColumn<bool>("relatorio");
        QTest::newRow("another report") << true;
        QTest::newRow("action chosen again") << false;
    }
    void fornecedorDepoisDeOutraEscolha()
    {
        QFETCH(bool, relatorio);
        if (relatorio)
            abrirRelatorio(u"REL01-OCF GERAL"_s);
        else
            abrirConsulta();
        fornecedor(u"FORNECEDOR ALFA"_s);
        pesquisar();
        QCOMPARE(coluna(0), (QStringList{u"9001"_s, u"9003"_s}));
        if (relatorio)
            teste::escolher(t->CMBOPCAO, u"REL01-OCF POR PRODUTO"_s);
        else
            teste::escolher(t->CMBSEL, u"CONSULTAR OCF - ORDEM DE COMPRA"_s);
        t->TABGERAL->setCurrentWidget(t->PAGINA_PESQUISAR);
        QVERIFY(!t->PAINEL->FRARAZAO->isVisible());
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isVisible());
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), u"FORNECEDOR ALFA"_s);
        teste::escolher(t->CMBORDENAR, u"NR CTRL"_s);
        pesquisar();
        QCOMPARE(coluna(0), (QStringList{u"9001"_s, u"9003"_s}));
        // Given up, it narrows nothing.
        t->TABGERAL->setCurrentWidget(t->PAGINA_PESQUISAR);
        QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        pesquisar();
        QCOMPARE(coluna(0), (QStringList{u"9001"_s, u"9002"_s, u"9003"_s}));
    }

    // An order found by its code passes its check and narrows the list to itself.
    void ordemPeloCodigo()
    {
        abrirConsulta();
        digitar(t->TXTOCF, u"ocf-c"_s);
        QCOMPARE(t->TXTOCF->text(), u"OCF-C"_s);
        sair(t->TXTOCF);
        QCOMPARE(t->LBLNR_OCF, u"9003"_s);
        pesquisar();
        QCOMPARE(coluna(0), QStringList{u"9003"_s});
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmOrdemDeCompraOcfCstRelEst)
#include "tst_financeiro_frmordemdecompra_ocf_cstrelest.moc"
