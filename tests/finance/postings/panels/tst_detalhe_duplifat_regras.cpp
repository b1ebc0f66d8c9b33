// The detail query's rules beyond its search: its nine pages by mode, the lists
// each side fills, the filters it keeps without narrowing a search (expense-posting
// number, order type and item, document kind), the party shown by its name, the
// order caption, the company caption, where the window opens, and what each of
// the one-side listings reads of the screen and leaves as a hint.
#include "core/db/relogio.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "finance/postings/panels/financeiro_frmcsta_detalhe_duplifat.h"
#include "parties/painel_parte.h"

#include "../../ledger/fixture_lancamentos.h"
#include "fixture_detalhe.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::teste::lancamentos;
using namespace Qt::Literals::StringLiterals;
using Tela = FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

void sair(QWidget *w)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

QList<int> paginasVisiveis(const QTabWidget *abas)
{
    QList<int> r;
    for (int i = 0; i < abas->count(); ++i)
        if (abas->isTabVisible(i))
            r << i;
    return r;
}

QStringList itens(const QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// A bill of 10,00 (posting 91, supplier 200, expense type 3) and an invoice of 20,00
// (posting 92, client 100), both due 25/01/2024 and open.
void duplicataEFatura(const QString &situacaoReceita = u"E"_s, int tipoParteReceita = 1)
{
    rodar(QStringLiteral("INSERT INTO fin_despesa (NR_DESPESA, IDtRS, cRS, CE, IDtDESPESA, SIT_REG) VALUES "
                         "(91, 4, 200, 1, 3, 'E');"
                         "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, SPS, "
                         "SIT_REG) VALUES (5001, 91, 1, '2024-01-25', 10.00, 730, 'E');"
                         "INSERT INTO fin_receita (NR_RECEITA, IDtRS, cRS, CE, SIT_REG) VALUES (92, %2, 100, 1, '%1');"
                         "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, vFATURA, SPS, SIT_REG) "
                         "VALUES (6001, 92, 1, '2024-01-25', 20.00, 790, 'E');")
              .arg(situacaoReceita)
              .arg(tipoParteReceita));
}

using Passo = std::function<void(Tela *)>;

// Counts the keys that reach a widget.
class TeclasQueChegam : public QObject {
public:
    int vistas = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress)
            ++vistas;
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(Passo)

class tst_DetalheDuplifatRegras : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    Tela *abrir(const QString &contexto) { return teste::detalhe::abrir(sessao_, contexto); }

private Q_SLOTS:
    void initTestCase() { sessao_ = teste::detalhe::prepararTeste(); }
    void cleanupTestCase() { db::definirRelogio({}); }
    void init()
    {
        teste::detalhe::prepararCaso({u"FIN_OCF_IDTIPO"_s, u"FIN_OCC_IDTIPO"_s});
        rodar(u"INSERT INTO FIN_OCF_IDTIPO (IDtOCF, TIPO_OCF, SIT_REG) VALUES (91, 'OCF TESTE', 'E');"
              "INSERT INTO FIN_OCC_IDTIPO (IDtOCC, TIPO_OC, SIT_REG) VALUES (92, 'OCC TESTE', 'E');"_s);
    }
    void cleanup() { teste::detalhe::fecharTelas(); }

    // The nine pages in their order, and the ones each mode shows.
    void paginas_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QList<int>>("visiveis");
        QTest::addColumn<int>("atual");
        QTest::newRow("duplicata, filtros") << u"DETALHAR DUPLICATA"_s << QString() << QList<int>{1, 6} << 6;
        QTest::newRow("fatura, filtros") << u"DETALHAR FATURA"_s << QString() << QList<int>{1, 6} << 6;
        QTest::newRow("duplicata, pagas") << u"DETALHAR DUPLICATA"_s << u"PAGAS"_s << QList<int>{1, 3, 6} << 6;
        QTest::newRow("duplicata, pagas de novo") << u"DETALHAR DUPLICATA"_s << u"PAGAS2"_s << QList<int>{1, 6} << 6;
        QTest::newRow("duplicata, linha clicada") << u"DETALHAR DUPLICATA"_s << u"SEL"_s << QList<int>{0, 2} << 2;
        QTest::newRow("fatura, linha clicada") << u"DETALHAR FATURA"_s << u"SEL"_s << QList<int>{0, 5} << 0;
    }
    void paginas()
    {
        QFETCH(QString, contexto);
        QFETCH(QString, acao);
        QFETCH(QList<int>, visiveis);
        QFETCH(int, atual);
        duplicataEFatura();
        Tela *t = abrir(contexto);
        QStringList legendas;
        for (int i = 0; i < t->TABGERAL->count(); ++i)
            legendas << t->TABGERAL->tabText(i);
        QCOMPARE(legendas, (QStringList{u"DupliFat"_s, u"Arquivo"_s, u"Despesa"_s, u"Ajuste"_s, u"DCC"_s, u"Receita"_s,
                                        u"Pesquisa"_s, u"Resultado"_s, u"Produto(s)"_s}));
        if (acao == u"PAGAS") {
            t->CHKPAGO->click();
        } else if (acao == u"PAGAS2") {
            t->CHKPAGO->click();
            t->CHKPAGO->click();
        } else if (acao == u"SEL") {
            teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
            t->BTPESQUISAR->click();
            QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
            teste::clicarLinha(t->GRIDDADOS, 1);
            QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        }
        QCOMPARE(paginasVisiveis(t->TABGERAL), visiveis);
        QCOMPARE(t->TABGERAL->currentIndex(), atual);
        // Within a 1024x768 desktop, every button in sight, on every page shown.
        t->resize(t->size().boundedTo(QSize(1024, 768)));
        for (int i : visiveis) {
            t->TABGERAL->setCurrentIndex(i);
            QCOMPARE(teste::botaoForaDeVista(t), QString());
            teste::retratar(*t, u"detalhe_"_s + QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_')
                                    .replace(u',', QString()) + u'_' + QString::number(i));
        }
    }

    // The lists each side fills when the filters open.
    void listas_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("sql");   // the items expected, '|' between them
        QTest::addColumn<QString>("texto"); // the text shown
        const QString despesas = u"SELECT GROUP_CONCAT(DESPESA ORDER BY DESPESA SEPARATOR '|') FROM fin_despesa_idtipo "
                                 "WHERE SIT_REG = 'E' AND DESPESA <> ''"_s;
        const QString modelos = u"SELECT GROUP_CONCAT(MODELO_NFFATURA ORDER BY MODELO_NFFATURA SEPARATOR '|') FROM "
                                "fiscalztr_modelodocfiscal_fatura WHERE SIT_REG = 'E' AND MODELO_NFFATURA <> ''"_s;
        const QString comum = u"SELECT 'ACERTO|ACORDO|AJUSTE|PROTESTO|DEVOLUÇÃO MERCADORIA|BOLETO|PENDENCIA|PERMUTA|"_s;
        QTest::newRow("duplicata: modelos") << u"DETALHAR DUPLICATA"_s << u"CMBMODELO_NFFATURA"_s << u"SELECT ''"_s
                                            << QString();
        QTest::newRow("fatura: modelos") << u"DETALHAR FATURA"_s << u"CMBMODELO_NFFATURA"_s << modelos << QString();
        QTest::newRow("duplicata: despesas") << u"DETALHAR DUPLICATA"_s << u"CMBDESPESA"_s << despesas << QString();
        QTest::newRow("duplicata: tipos de ordem") << u"DETALHAR DUPLICATA"_s << u"CMBTIPO_OC"_s
                                                   << u"SELECT 'OCF TESTE'"_s << QString();
        QTest::newRow("fatura: tipos de ordem") << u"DETALHAR FATURA"_s << u"CMBTIPO_OC"_s << u"SELECT 'OCC TESTE'"_s
                                                << QString();
        QTest::newRow("duplicata: documentos") << u"DETALHAR DUPLICATA"_s << u"CMBDOCUMENTO"_s
                                               << comum + u"TERCERIZAÇÃO|NF.SERVIÇO|Nr.Compra'"_s << QString();
        QTest::newRow("fatura: documentos") << u"DETALHAR FATURA"_s << u"CMBDOCUMENTO"_s
                                            << comum + u"COMPRA|EMPRESTIMO|ORDEM SERVIÇO|ORDEM PRODUÇÃO|RMA'"_s
                                            << u"BOLETO"_s;
    }
    void listas()
    {
        QFETCH(QString, contexto);
        QFETCH(QString, lista);
        QFETCH(QString, sql);
        QFETCH(QString, texto);
        Tela *t = abrir(contexto);
        const auto *c = t->findChild<QComboBox *>(lista);
        QVERIFY(c);
        const QString esperados = um(sql);
        QCOMPARE(itens(c), esperados.isEmpty() ? QStringList() : esperados.split(u'|'));
        QCOMPARE(c->currentText(), texto);
    }

    // The document kind and number are not offered on either side: no title keeps them.
    void documentoNaoOferecido_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::newRow("duplicata") << u"DETALHAR DUPLICATA"_s;
        QTest::newRow("fatura") << u"DETALHAR FATURA"_s;
    }
    void documentoNaoOferecido()
    {
        QFETCH(QString, contexto);
        Tela *t = abrir(contexto);
        const auto *documento = t->findChild<QGroupBox *>(u"FRADOCUMENTO"_s);
        QVERIFY(documento);
        QVERIFY(documento->isHidden());
        QVERIFY(!t->CMBDOCUMENTO->isVisibleTo(t));
        QVERIFY(!t->TXTDOCUMENTO->isVisibleTo(t));
    }

    // The expense-posting number and the order, emptied from the keyboard after a
    // search run with them and left: the result found with them is withdrawn.
    void filtroEsvaziadoDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::newRow("expense posting") << u"TXTnLDesp"_s;
        QTest::newRow("order") << u"TXTOC"_s;
    }
    void filtroEsvaziadoDepoisDaPesquisa()
    {
        QFETCH(QString, caixa);
        Tela *t = abrir(u"DETALHAR DUPLICATA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        c->setText(u"1"_s);
        t->BTPESQUISAR->click();
        t->BTPESQUISAR->hide();
        c->setFocus();
        c->selectAll();
        QTest::keyClick(c, Qt::Key_Backspace);
        QCOMPARE(c->text(), QString());
        sair(c);
        QVERIFY(!t->BTPESQUISAR->isHidden());
    }

    // The expense-posting number: emptied by the expense type and its captions,
    // digits only, Enter goes on, leaving it filled asks for a new search.
    void numeroDaDespesa()
    {
        Tela *t = abrir(u"DETALHAR DUPLICATA"_s);
        QTest::keyClicks(t->TXTnLDesp, u"1a2,"_s);
        QCOMPARE(t->TXTnLDesp->text(), u"12"_s);
        teste::escolher(t->CMBDESPESA, u"COMPRA"_s);
        QCOMPARE(t->TXTnLDesp->text(), QString());
        QCOMPARE(t->focusWidget(), t->TXTnLDesp);
        t->TXTnLDesp->setText(u"7"_s);
        QTest::mouseClick(t->LBLMTIPO_DESPESA, Qt::LeftButton);
        QCOMPARE(t->CMBDESPESA->currentText(), QString());
        QCOMPARE(t->TXTnLDesp->text(), QString());
        t->TXTnLDesp->setText(u"8"_s);
        // The number narrows the search: its caption offers the search again.
        t->BTPESQUISAR->hide();
        QTest::mouseClick(t->LBLMnLDesp, Qt::LeftButton);
        QCOMPARE(t->TXTnLDesp->text(), QString());
        QVERIFY(!t->BTPESQUISAR->isHidden());

        t->BTPESQUISAR->hide();
        sair(t->TXTnLDesp);
        QVERIFY(t->BTPESQUISAR->isHidden());
        t->TXTnLDesp->setText(u"8"_s);
        sair(t->TXTnLDesp);
        QVERIFY(!t->BTPESQUISAR->isHidden());
        t->TXTnLDesp->setFocus();
        QTest::keyClick(t->TXTnLDesp, Qt::Key_Return);
        QVERIFY(t->focusWidget() != t->TXTnLDesp);
    }

    // The order's type is looked up among the orders of the side searched; its
    // caption forgets it and offers the search again; the item box, not offered,
    // takes the order box's keys.
    void tipoEItemDaOrdem_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<bool>("duplicata"); // the side option "Duplicata" chosen first
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("codigo");
        QTest::newRow("fatura") << u"DETALHAR FATURA"_s << false << u"OCC TESTE"_s << 92;
        QTest::newRow("fatura como duplicata") << u"DETALHAR FATURA"_s << true << u"OCC TESTE"_s << 0;
        QTest::newRow("duplicata") << u"DETALHAR DUPLICATA"_s << false << u"OCF TESTE"_s << 91;
    }
    void tipoEItemDaOrdem()
    {
        QFETCH(QString, contexto);
        QFETCH(bool, duplicata);
        QFETCH(QString, tipo);
        QFETCH(int, codigo);
        Tela *t = abrir(contexto);
        if (duplicata)
            t->OPTNFDUPLICATA->click();
        t->TXTOC->setText(u"X1"_s);
        QVERIFY(t->BTPESQUISAR->isHidden());
        teste::escolher(t->CMBTIPO_OC, tipo);
        QCOMPARE(t->LBLIDtOC, std::optional<qint32>(codigo));
        QCOMPARE(t->TXTOC->text(), QString());
        QCOMPARE(t->focusWidget(), t->TXTOC);
        QVERIFY(!t->BTPESQUISAR->isHidden());
        t->BTPESQUISAR->hide();
        QTest::mouseClick(t->LBLMTIPO_OC, Qt::LeftButton);
        QCOMPARE(t->CMBTIPO_OC->currentText(), QString());
        QCOMPARE(t->LBLIDtOC, std::optional<qint32>());
        QVERIFY(!t->BTPESQUISAR->isHidden());

        // The item is not offered: no posting keeps one.
        QVERIFY(t->TXTItemOC->isHidden());
        QVERIFY(t->LBLmItemOCC->isHidden());
        // The item: letters pass for an order named by its code, not by its number.
        QTest::keyClicks(t->TXTItemOC, u"a1,."_s);
        QCOMPARE(t->TXTItemOC->text(), u"A1"_s);
        t->OPTNR_OC->click();
        t->TXTItemOC->clear();
        QTest::keyClicks(t->TXTItemOC, u"a1"_s);
        QCOMPARE(t->TXTItemOC->text(), u"1"_s);
        QTest::mouseClick(t->LBLmItemOCC, Qt::LeftButton);
        QCOMPARE(t->TXTItemOC->text(), QString());
        // Leaving it, even empty, asks for a new search.
        t->BTPESQUISAR->hide();
        sair(t->TXTItemOC);
        QVERIFY(!t->BTPESQUISAR->isHidden());
    }

    // The order box's caption: "OCC:" on either side until an option is clicked, which
    // names the order of the side the search works on; the side options leave it, and
    // the options' own captions never change.
    void legendaDaOrdem_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QStringList>("cliques");
        QTest::addColumn<QString>("legenda");
        QTest::newRow("fatura ao abrir") << u"DETALHAR FATURA"_s << QStringList() << u"OCC:"_s;
        QTest::newRow("duplicata ao abrir") << u"DETALHAR DUPLICATA"_s << QStringList() << u"OCC:"_s;
        QTest::newRow("fatura por número") << u"DETALHAR FATURA"_s << QStringList{u"OPTNR_OC"_s} << u"NR OCC .:"_s;
        QTest::newRow("fatura por número, depois lado duplicata")
            << u"DETALHAR FATURA"_s << QStringList{u"OPTNR_OC"_s, u"OPTNFDUPLICATA"_s} << u"NR OCC .:"_s;
        QTest::newRow("fatura, lado duplicata, por número")
            << u"DETALHAR FATURA"_s << QStringList{u"OPTNFDUPLICATA"_s, u"OPTNR_OC"_s} << u"NR OCF .:"_s;
        QTest::newRow("duplicata por código") << u"DETALHAR DUPLICATA"_s << QStringList{u"OPTOC"_s} << u"OCF .:"_s;
    }
    void legendaDaOrdem()
    {
        QFETCH(QString, contexto);
        QFETCH(QStringList, cliques);
        QFETCH(QString, legenda);
        Tela *t = abrir(contexto);
        for (const QString &o : cliques)
            t->findChild<QRadioButton *>(o)->click();
        QCOMPARE(t->LBLMPESQUISA_OC->text(), legenda);
        QCOMPARE(t->OPTOC->text(), u"OCC"_s);
        QCOMPARE(t->OPTNR_OC->text(), u"NR OCC"_s);
    }

    // A party chosen shows its name alone.
    void parteMostradaPeloNome()
    {
        Tela *t = abrir(u"DETALHAR FATURA"_s);
        QVERIFY(t->PAINEL->LBLMRAZAOSOCIAL->isHidden());
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE TESTE"_s);
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isVisible());
        QVERIFY(t->PAINEL->LBLRAZAOSOCIAL->isVisible());
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), u"CLIENTE TESTE"_s);
        // The chosen name carries no hint on this screen.
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->toolTip(), QString());
        QVERIFY(!t->PAINEL->LBLTIPORAZAO->isVisible());
    }

    // Letters typed at the party lists choose nothing: no party is looked up and
    // the list shows what it showed.
    void listasDaParteSemDigitacao_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("lista");
        QTest::newRow("fatura: parte") << u"DETALHAR FATURA"_s << u"CMBRAZAOSOCIAL"_s;
        QTest::newRow("fatura: tipo") << u"DETALHAR FATURA"_s << u"CMBTIPORAZAO"_s;
        QTest::newRow("duplicata: tipo") << u"DETALHAR DUPLICATA"_s << u"CMBTIPORAZAO"_s;
    }
    void listasDaParteSemDigitacao()
    {
        QFETCH(QString, contexto);
        QFETCH(QString, lista);
        Tela *t = abrir(contexto);
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
        auto *c = t->PAINEL->findChild<QComboBox *>(lista);
        QVERIFY(c && c->count() > 0);
        const QString antes = c->currentText();
        const int partes = t->PAINEL->CMBRAZAOSOCIAL->count();
        c->setFocus();
        QTest::keyClicks(c, u"cf"_s);
        QCOMPARE(c->currentText(), antes);
        QCOMPARE(t->PAINEL->CMBRAZAOSOCIAL->count(), partes);
        QVERIFY(!t->PAINEL->FRAMOSTRARRS->isVisible());
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), QString());
        QVERIFY(!t->BTPESQUISAR->isVisible());
    }

    // The company caption gives the company up and offers the search again.
    void legendaDaEmpresa()
    {
        Tela *t = abrir(u"DETALHAR DUPLICATA"_s);
        QVERIFY(t->BTPESQUISAR->isHidden());
        QTest::mouseClick(t->LBLMFIN_EMPRESA, Qt::LeftButton);
        QCOMPARE(t->CMBEMPRESA->currentText(), QString());
        QVERIFY(!t->BTPESQUISAR->isHidden());
    }

    // A caption that empties a box the search narrows by withdraws the result and
    // offers the search again: the list on show was found with the box's value.
    void legendaQueEsvaziaFiltro_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("caixa");
        QTest::newRow("ordem de compra") << u"DETALHAR DUPLICATA"_s << u"LBLMPESQUISA_OC"_s << u"TXTOC"_s;
        QTest::newRow("nr fiscal") << u"DETALHAR DUPLICATA"_s << u"LBLMFISCAL"_s << u"TXTNR_FISCAL"_s;
        QTest::newRow("rmr") << u"DETALHAR DUPLICATA"_s << u"LBLMRMR"_s << u"TXTRMR"_s;
        QTest::newRow("rmx") << u"DETALHAR FATURA"_s << u"LBLMRMX"_s << u"TXTRMX"_s;
        QTest::newRow("nr fat") << u"DETALHAR FATURA"_s << u"LBLMNR_FAT"_s << u"TXTNR_FAT"_s;
        QTest::newRow("nfat") << u"DETALHAR FATURA"_s << u"LBLMnFAT"_s << u"TXTnFat"_s;
        QTest::newRow("tipo faturamento") << u"DETALHAR FATURA"_s << u"LBLMFATURAMENTO"_s << u"TXTNR_FAT"_s;
    }
    void legendaQueEsvaziaFiltro()
    {
        QFETCH(QString, contexto);
        QFETCH(QString, legenda);
        QFETCH(QString, caixa);
        duplicataEFatura();
        Tela *t = abrir(contexto);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        t->BTPESQUISAR->click();
        QVERIFY(t->TABGERAL->isTabVisible(7));
        QVERIFY(t->BTPESQUISAR->isHidden());
        auto *box = t->findChild<QLineEdit *>(caixa);
        auto *rotulo = t->findChild<QLabel *>(legenda);
        QVERIFY(box && rotulo);
        box->setText(u"123"_s);
        QTest::mouseClick(rotulo, Qt::LeftButton);
        QCOMPARE(box->text(), QString());
        QVERIFY(!t->BTPESQUISAR->isHidden());
        QVERIFY(!t->TABGERAL->isTabVisible(7));
    }

    // A date typed after a search withdraws the result and offers the search
    // again: the list on show was found with the date before.
    void dataDigitadaOfereceBusca_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("caixa");
        QTest::newRow("dia/mes/ano") << u"DIA/MES/ANO"_s << u"MSKDATA"_s;
        QTest::newRow("inicio do periodo") << u"PERIODO"_s << u"MSKDATAINICIO"_s;
        QTest::newRow("fim do periodo") << u"PERIODO"_s << u"MSKDATAFIM"_s;
    }
    void dataDigitadaOfereceBusca()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, caixa);
        duplicataEFatura();
        Tela *t = abrir(u"DETALHAR DUPLICATA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        teste::escolher(t->CMBDATA, tipo);
        if (tipo == u"PERIODO") {
            t->MSKDATAINICIO->setText(u"01/01/2024"_s);
            t->MSKDATAFIM->setText(u"31/01/2024"_s);
        } else {
            t->MSKDATA->setText(u"25/01/2024"_s);
        }
        t->BTPESQUISAR->click();
        QVERIFY(t->TABGERAL->isTabVisible(7));
        QVERIFY(t->BTPESQUISAR->isHidden());
        auto *box = t->findChild<ui::CaixaMascara *>(caixa);
        QVERIFY(box);
        box->setFocus();
        box->setCursorPosition(0);
        QTest::keyClicks(box, u"11"_s);
        QVERIFY(!t->BTPESQUISAR->isHidden());
        QVERIFY(!t->TABGERAL->isTabVisible(7));
    }

    // A number or date that its check accepts, typed after a search, narrows the
    // next search: the search is offered again.
    void valorAceitoOfereceBusca_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("valor");
        QTest::newRow("nr duplicata") << u"DETALHAR DUPLICATA"_s << u"TXTNR_DUPLFAT"_s << u"5001"_s;
        QTest::newRow("emissao") << u"DETALHAR DUPLICATA"_s << u"MSKDT_EM"_s << u"02/01/2024"_s;
        QTest::newRow("nota fiscal") << u"DETALHAR DUPLICATA"_s << u"TXTNR_NFFAT"_s << u"4540"_s;
        QTest::newRow("rmx") << u"DETALHAR FATURA"_s << u"TXTRMX"_s << u"7701"_s;
    }
    void valorAceitoOfereceBusca()
    {
        QFETCH(QString, contexto);
        QFETCH(QString, caixa);
        QFETCH(QString, valor);
        duplicataEFatura();
        rodar(u"DELETE FROM fin_despesa_nffatura WHERE NR_DESPESA = 91;"
              "INSERT INTO fin_despesa_nffatura (NR_DESPESA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) VALUES "
              "(91, 4540, '2024-01-05', '1', 'E');"
              "INSERT IGNORE INTO DEREC_RMX (RMX, SIT_REG) VALUES (7701, 'E');"_s);
        Tela *t = abrir(contexto);
        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        // As a search leaves it: the button hidden.
        t->BTPESQUISAR->hide();
        servicos().mensagens.limpar();
        box->setText(valor);
        sair(box);
        QCOMPARE(box->text(), valor);
        QVERIFY(servicos().mensagens.vistas().empty());
        QVERIFY(!t->BTPESQUISAR->isHidden());
    }

    // A number the last search read, typed over and refused on leaving, is emptied:
    // the list found with it goes at once and the search is offered again.
    void recusadoDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("valor");
        QTest::newRow("nota fiscal") << u"DETALHAR DUPLICATA"_s << u"TXTNR_NFFAT"_s << u"4540"_s;
        QTest::newRow("nota fiscal da fatura") << u"DETALHAR FATURA"_s << u"TXTNR_NFFAT"_s << u"4541"_s;
    }
    void recusadoDepoisDaPesquisa()
    {
        QFETCH(QString, contexto);
        QFETCH(QString, caixa);
        QFETCH(QString, valor);
        duplicataEFatura();
        rodar(u"DELETE FROM fin_despesa_nffatura WHERE NR_DESPESA = 91;"
              "INSERT INTO fin_despesa_nffatura (NR_DESPESA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) VALUES "
              "(91, 4540, '2024-01-05', '1', 'E');"
              "DELETE FROM fin_receita_nffatura WHERE NR_RECEITA = 92;"
              "INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) VALUES "
              "(92, 4541, '2024-01-05', '1', 'E');"_s);
        Tela *t = abrir(contexto);
        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        box->setText(valor);
        sair(box);
        t->BTPESQUISAR->click();
        QVERIFY2(t->BTPESQUISAR->isHidden(), qPrintable(servicos().mensagens.textos().join(u'|')));
        QVERIFY(t->TABGERAL->isTabVisible(7));
        servicos().mensagens.limpar();
        box->setText(u"987654"_s);
        sair(box);
        QCOMPARE(servicos().mensagens.vistas().size(), size_t(1));
        QCOMPARE(box->text(), QString());
        QVERIFY(!t->BTPESQUISAR->isHidden());
        QVERIFY(!t->TABGERAL->isTabVisible(7));
    }

    // The instalment number takes every key but the point. Left holding what is no
    // whole number, it is refused as a number not found (the check's message, the
    // box emptied, the focus back); searched with such a text it finds nothing.
    void numeroDaParcelaDigitado_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("aceito");   // the box after typing
        QTest::addColumn<QString>("mensagem"); // on leaving: the start of the one message; empty: none
        QTest::addColumn<QString>("fica");     // the box after leaving
        QTest::addColumn<int>("achadas");      // titles the search finds with the typed text
        const QString duplicata = u"DETALHAR DUPLICATA"_s;
        const QString fatura = u"DETALHAR FATURA"_s;
        const QString naoLocalizada = u"Numero Da Duplicata Informada Não Foi Localizada"_s;
        QTest::newRow("bill") << duplicata << u"5001"_s << u"5001"_s << QString() << u"5001"_s << 1;
        QTest::newRow("point refused") << duplicata << u"50.01"_s << u"5001"_s << QString() << u"5001"_s << 1;
        QTest::newRow("letters") << duplicata << u"A1b"_s << u"A1B"_s << naoLocalizada << QString() << 0;
        QTest::newRow("comma") << duplicata << u"5,1"_s << u"5,1"_s << naoLocalizada << QString() << 0;
        QTest::newRow("sign and blank") << duplicata << u"-5 1"_s << u"-5 1"_s << naoLocalizada << QString() << 0;
        QTest::newRow("no bill") << duplicata << u"987654"_s << u"987654"_s << naoLocalizada << QString() << 0;
        QTest::newRow("invoice") << fatura << u"6001"_s << u"6001"_s << QString() << u"6001"_s << 1;
        QTest::newRow("invoice letters") << fatura << u"x6"_s << u"X6"_s << u"*"_s << QString() << 0;
    }
    void numeroDaParcelaDigitado()
    {
        QFETCH(QString, contexto);
        QFETCH(QString, digitado);
        QFETCH(QString, aceito);
        QFETCH(QString, mensagem);
        QFETCH(QString, fica);
        QFETCH(int, achadas);
        duplicataEFatura();
        Tela *t = abrir(contexto);
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        servicos().mensagens.limpar();
        t->TXTNR_DUPLFAT->setFocus();
        QTest::keyClicks(t->TXTNR_DUPLFAT, digitado);
        QCOMPARE(t->TXTNR_DUPLFAT->text(), aceito);
        QVERIFY(servicos().mensagens.vistas().empty());

        // The search as it reads the box, before the box is left.
        t->BTPESQUISAR->click();
        if (achadas) {
            QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.textos().join(u'\n')));
            QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> %1 Items"_s.arg(achadas));
        } else {
            QCOMPARE(servicos().mensagens.textos(),
                     QStringList{u"Não Foi Selecionado Nenhum Registro,Com a Pesquisa Selecionada"_s});
        }
        servicos().mensagens.limpar();
        t->TABGERAL->setCurrentIndex(t->TABGERAL->indexOf(t->PAGINA_PESQUISA));
        t->TXTNR_DUPLFAT->setText(aceito);
        t->TXTNR_DUPLFAT->setFocus();
        QVERIFY(t->TXTNR_DUPLFAT->hasFocus());

        t->TXTNR_DESPREC->setFocus();
        if (mensagem.isEmpty()) {
            QCOMPARE(servicos().mensagens.textos(), QStringList{});
        } else {
            QCOMPARE(servicos().mensagens.textos().size(), 1);
            const QString dito = servicos().mensagens.ultimoTexto();
            QVERIFY2(mensagem == u"*" || dito.startsWith(mensagem), qPrintable(dito));
        }
        QCOMPARE(t->TXTNR_DUPLFAT->text(), fica);
        QCOMPARE(t->TXTNR_DUPLFAT->hasFocus(), !mensagem.isEmpty());
    }

    // Another billing type narrows the search another way: the result on show goes.
    void tipoDeFaturamentoOfereceBusca()
    {
        duplicataEFatura();
        Tela *t = abrir(u"DETALHAR FATURA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        t->BTPESQUISAR->click();
        QVERIFY(t->TABGERAL->isTabVisible(7));
        QVERIFY(t->BTPESQUISAR->isHidden());
        t->CMBTIPO_FAT->addItem(u"FATURAMENTO TESTE"_s);
        teste::escolher(t->CMBTIPO_FAT, u"FATURAMENTO TESTE"_s);
        QVERIFY(!t->BTPESQUISAR->isHidden());
        QVERIFY(!t->TABGERAL->isTabVisible(7));
    }

    // The window opens at the desktop's top left corner.
    void abreNoCanto()
    {
        Tela *t = abrir(u"DETALHAR FATURA"_s);
        QCOMPARE(t->pos(), QPoint(0, 0));
    }

    // What each one-side listing reads of the screen, and the hint it leaves.
    void listagensDoLado_data()
    {
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<QString>("situacaoReceita");
        QTest::addColumn<int>("tipoParteReceita");
        QTest::addColumn<Passo>("preparo");
        QTest::addColumn<bool>("listada");
        const Passo nada = [](Tela *) {};
        QTest::newRow("fatura de lançamento vivo") << false << u"E"_s << 1 << nada << true;
        QTest::newRow("fatura de lançamento fechado") << false << u"F"_s << 1 << nada << false;
        QTest::newRow("fatura: o lançamento não filtra")
            << false << u"E"_s << 1 << Passo([](Tela *t) { t->TXTNR_DESPREC->setText(u"999"_s); }) << true;
        QTest::newRow("fatura: a nota não filtra")
            << false << u"E"_s << 1 << Passo([](Tela *t) { t->TXTNR_NFFAT->setText(u"4521"_s); }) << true;
        // The type "CLIENTE" the side starts with narrows nothing until a party is chosen.
        QTest::newRow("fatura: tipo sem parte") << false << u"E"_s << 7 << nada << true;
        QTest::newRow("fatura: parte escolhida")
            << false << u"E"_s << 7
            << Passo([](Tela *t) { teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE TESTE"_s); }) << false;
        QTest::newRow("duplicata: o tipo de despesa não filtra")
            << true << u"E"_s << 1 << Passo([](Tela *t) { teste::escolher(t->CMBDESPESA, u"COMPRA"_s); }) << true;
        QTest::newRow("duplicata: o lançamento filtra")
            << true << u"E"_s << 1 << Passo([](Tela *t) { t->TXTNR_DESPREC->setText(u"999"_s); }) << false;
        // Paid bills: "Data Pagto" is the settlement's payment date.
        const auto pagamento = [](const QString &data) {
            return Passo([data](Tela *t) {
                rodar(u"UPDATE fin_despesa_duplicata SET SPS = 944 WHERE NR_DUPLICATA = 5001;"
                      "INSERT INTO fin_conta_opcx_baixa (nBAIXA, NR_OPCX, DT_PAGO, SIT_REG) VALUES "
                      "(771, 1, '2024-01-26', 'E');"
                      "INSERT INTO fin_despesa_duplicata_baixa (nBAIXA, NR_DUPLICATA, vPAGO, DT_PAGO, SIT_REG) "
                      "VALUES (771, 5001, 10.00, '2024-01-25', 'E');"_s);
                t->CHKPAGO->click();
                t->CHKPENDENTE->click();
                teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
                teste::escolher(t->CMBFILTRO, u"Data Pagto"_s);
                teste::escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
                t->MSKDATA->setText(data);
            });
        };
        QTest::newRow("duplicata paga na data da baixa") << true << u"E"_s << 1 << pagamento(u"26/01/2024"_s) << true;
        QTest::newRow("duplicata paga: outra data") << true << u"E"_s << 1 << pagamento(u"25/01/2024"_s) << false;
    }
    void listagensDoLado()
    {
        QFETCH(bool, pagar);
        QFETCH(QString, situacaoReceita);
        QFETCH(int, tipoParteReceita);
        QFETCH(Passo, preparo);
        QFETCH(bool, listada);
        duplicataEFatura(situacaoReceita, tipoParteReceita);
        Tela *t = abrir(pagar ? u"DETALHAR DUPLICATA"_s : u"DETALHAR FATURA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        preparo(t);
        servicos().mensagens.limpar();
        if (pagar)
            t->CARREGAR_GRIDDUPLICATA();
        else
            t->CARREGAR_GRIDFATURA();
        QCOMPARE(t->GRIDDADOS->linhasDados(), listada ? 1 : 0);
        if (listada) {
            QCOMPARE(t->GRIDDADOS->texto(1, 0), pagar ? u"000005001"_s : u"000006001"_s);
            QCOMPARE(t->LBLAJUDA->text(), u"De Um Duplo Click No Item da Grid Que Deseja Detalhar!!"_s);
        } else {
            QCOMPARE(servicos().mensagens.textos(), QStringList{u"Não Ocorreu Seleção de registros !"_s});
            QCOMPARE(t->LBLAJUDA->text(), u"Verifique o Filtro Selecionado !!!"_s);
        }
    }
    // Another due window offers the search again and leaves the results on show until it runs.
    void janelaMantemResultado()
    {
        duplicataEFatura();
        Tela *t = abrir(u"DETALHAR DUPLICATA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        t->BTPESQUISAR->click();
        QVERIFY(t->TABGERAL->isTabVisible(7));
        t->BTPESQUISAR->hide();
        teste::escolher(t->CMBOPCAO_PESQUISA, u"VENCIDAS"_s);
        QVERIFY(!t->BTPESQUISAR->isHidden());
        QVERIFY(t->TABGERAL->isTabVisible(7));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
    }

    // The layout and the order lists take a word typed over them, in capitals: the
    // search reads it as typed, and it asks for a new search as a pick does.
    void leiauteEOrdemDigitados_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("colunas");
        QTest::addColumn<QString>("linhas"); // the bills listed, by number
        QTest::newRow("layout named") << u"CMBGRID"_s << u"detalhada"_s << u"DETALHADA"_s << 57 << u"5001|5002"_s;
        QTest::newRow("layout unknown") << u"CMBGRID"_s << u"resumo"_s << u"RESUMO"_s << 38 << u"5001|5002"_s;
        QTest::newRow("order in capitals") << u"CMBORDENAR"_s << u"data de vencto"_s << u"DATA DE VENCTO"_s << 38
                                           << u"5001|5002"_s;
        QTest::newRow("order unknown") << u"CMBORDENAR"_s << u"nome"_s << u"NOME"_s << 38 << u"5001|5002"_s;
    }
    void leiauteEOrdemDigitados()
    {
        QFETCH(QString, lista);
        QFETCH(QString, digitado);
        QFETCH(QString, texto);
        QFETCH(int, colunas);
        QFETCH(QString, linhas);
        duplicataEFatura();
        rodar(u"INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, SPS, SIT_REG) "
              "VALUES (5002, 91, 2, '2024-01-20', 15.00, 730, 'E');"_s);
        Tela *t = abrir(u"DETALHAR DUPLICATA"_s);
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
        // Picked, the due-date order puts the earlier bill first.
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), u"000005002"_s);
        QVERIFY(!t->BTPESQUISAR->isVisible());

        auto *c = t->findChild<QComboBox *>(lista);
        QVERIFY(c);
        t->TABGERAL->setCurrentWidget(t->PAGINA_PESQUISA);
        c->setFocus();
        if (c->lineEdit())
            c->lineEdit()->selectAll();
        QTest::keyClicks(c, digitado);
        t->TXTNR_DESPREC->setFocus();
        QCOMPARE(c->currentText(), texto);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(7));

        servicos().mensagens.limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(c->currentText(), texto);
        QCOMPARE(t->GRIDDADOS->colunas(), colunas);
        QStringList listadas;
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            listadas << QString::number(t->GRIDDADOS->texto(r, 0).toInt());
        listadas.sort();
        QCOMPARE(listadas.join(u'|'), linhas);
    }

    // The invoice-note model is only picked: Enter and Backspace stop at the list too.
    void modeloNaoPassaTeclas()
    {
        Tela *t = abrir(u"DETALHAR FATURA"_s);
        QVERIFY(t->CMBMODELO_NFFATURA->count() > 0);
        TeclasQueChegam fora;
        t->CMBMODELO_NFFATURA->parentWidget()->installEventFilter(&fora);
        const QString antes = t->CMBMODELO_NFFATURA->currentText();
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Backspace, Qt::Key_A})
            QTest::keyClick(t->CMBMODELO_NFFATURA, k);
        QCOMPARE(fora.vistas, 0);
        QCOMPARE(t->CMBMODELO_NFFATURA->currentText(), antes);
    }
};

ARV_TEST_MAIN(tst_DetalheDuplifatRegras)
#include "tst_detalhe_duplifat_regras.moc"
