// The payment forecast screen driven through its widgets: its steps and pages, the
// search with its checks, the marks and totals, the spreadsheet for the customer,
// the customer's position on the report and the closing, and the invoice statement.
#include "finance/postings/forecast/financeiro_frmprevisaopag_receita.h"
#include "finance/postings/forecast/previsao_dados.h"

#include "core/sheet/leitor_planilha.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "parties/painel_parte.h"
#include "parties/sis_subfrmfilial.h"

#include "fixture_previsao.h"
#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::teste::previsao;
using namespace Qt::StringLiterals;
using Tela = FINANCEIRO_FRMPREVISAOPAG_RECEITA;
namespace pv = arv::lancamentos::previsao;

namespace {

const QString kPosicao = QStringLiteral("POSICAO DO CLIENTE - RELATORIO");
const QString kPlanilha = QStringLiteral("PLANILHA FATURA - ENVIAR AO CLIENTE");
const QString kExtrato = QStringLiteral("EXTRATO DA FATURA");

class AbridorGravador final : public ui::AbridorArquivo {
public:
    bool abrir(const QString &caminho) override
    {
        abertos.append(caminho);
        return true;
    }
    QStringList abertos;
};

std::unique_ptr<Tela> abrir()
{
    auto t = std::make_unique<Tela>(sessao());
    t->INICIAR_TELA();
    t->show();
    return t;
}

// The step chosen and, when given, the customer.
std::unique_ptr<Tela> abrirNoPasso(const QString &passo, const QString &cliente = QString())
{
    auto t = abrir();
    teste::escolher(t->CMBSEL, passo);
    if (!cliente.isEmpty())
        teste::escolher(t->CMBRAZAOSOCIAL, cliente);
    return t;
}

void sair(QWidget *caixa)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(caixa, &e);
}

// A receivable 200 of customer 901 with so many invoices in one status, due after the fixture's.
void faturasEmMassa(int quantas, int sps)
{
    rodar(QStringLiteral(
          "INSERT INTO fin_receita (NR_RECEITA, IDtRS, cRS, cMZ, vOrig, vDESC, vRECEITA, DOCUMENTO, nFAT, SPS, "
          "SIT_REG) VALUES (200, 1, 901, 901, 10.00, 0, 10.00, 'DOC 200', NULL, %2, 'E');"
          "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, DT_EM, cMO, vFATURA, SPS, "
          "SIT_REG) SELECT 5000 + a.d + 10 * b.d + 100 * c.d + 1000 * e.d, 200, '001/001', '2024-12-01', "
          "'2024-06-01', 1, 10.00, %2, 'E' FROM "
          "(SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION "
          "SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) a, "
          "(SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION "
          "SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) b, "
          "(SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION "
          "SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) c, (SELECT 0 d UNION SELECT 1) e "
          "WHERE a.d + 10 * b.d + 100 * c.d + 1000 * e.d < %1;")
          .arg(quantas).arg(sps));
}

QStringList visiveis(const QTabWidget *abas)
{
    QStringList r;
    for (int i = 0; i < abas->count(); ++i)
        if (abas->isTabVisible(i))
            r << abas->tabText(i);
    return r;
}

QStringList coluna(const ui::Grade *g, int c)
{
    QStringList r;
    for (int i = 1; i < g->linhas(); ++i)
        r << g->texto(i, c);
    return r;
}

} // namespace

class tst_FinanceiroFrmPrevisaoPagReceita : public QObject {
    Q_OBJECT

    AbridorGravador abridor_;

private Q_SLOTS:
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
        auto t = abrir();
        QCOMPARE(teste::tituloDaAjuda(ajuda, t->BTAJUDA, ultimo), ultimo);
    }

    void initTestCase() { ui::AbridorArquivo::instalar(&abridor_); }
    void cleanupTestCase() { ui::AbridorArquivo::instalar(nullptr); }
    void init()
    {
        teste::Servicos::atual().limpar();
        abridor_.abertos.clear();
        sessao();
        carregar();
    }
    void cleanup()
    {
        // The workbooks the exports wrote go with the test that wrote them.
        for (const QString &c : std::as_const(abridor_.abertos))
            QFile::remove(c);
        abridor_.abertos.clear();
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    void abreNoInicio()
    {
        auto t = abrir();
        QCOMPARE(t->windowTitle(), QStringLiteral("Prev Pag -RECEITA"));
        QVERIFY(t->TABGERAL->isHidden());
        QVERIFY(!t->FRADADOS->isHidden());
        QCOMPARE(t->LBLAJUDA->text(),
                 QStringLiteral("SELECIONE UMA DAS OPÇOES DE PREVISAO DE PAGAMENTO E SIGA A TELA DE AJUDA"));
        QCOMPARE(t->CMBSEL->count(), 5);
        QVERIFY(!t->BTSAIR->isHidden());
        QVERIFY(!t->BTAJUSTAR->isHidden());
        for (QPushButton *b : {t->BTCANCELAR, t->BTPESQUISAR, t->BTEXCEL, t->BTENVIAR, t->BTIMPORTAR, t->BtConcluir,
                               t->BTENCERRAR, t->BtConfirmar})
            QVERIFY2(b->isHidden(), qPrintable(b->objectName()));
    }

    // Every button's caption and tip; the picture buttons carry a tip where they have one.
    void legendasEDicas_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("dica");
        const auto linha = [](const char *nome, const char *legenda, const char *dica = "") {
            QTest::newRow(nome) << QString::fromLatin1(nome) << QString::fromUtf8(legenda) << QString::fromUtf8(dica);
        };
        linha("BTAJUSTAR", "Ajustar Fatura");
        linha("BTAJUDA", "AJUDA");
        linha("BTSAIR", "&Sair");
        linha("BTCANCELAR", "&Cancelar");
        linha("BTIMPORTAR", "&Importar");
        linha("BTENCERRAR", "Encerrar", "PERMITE FINALIZAR O SERVIÇO");
        linha("BTPESQUISAR", "&Pesquisar");
        linha("BtConfirmar", "Confirmar");
        linha("BTEXCEL", "&Exportar");
        linha("BtConcluir", "Conclui&r");
        linha("BTENVIAR", "Confirmar PrevPag");
        linha("BTMARCAR", "MARCAR TODOS");
        linha("BTDETALHAR", "");
        linha("BTANULARSEL", "", "TECLE ANULAR PARA ANULAR A OPERAÇÃO EM ANDAMENTO");
        linha("BTCONFIRMASEL", "", "TECLE CONFIRMAR PARA CONFIRMAR OS DADOS DE PREVISAO DE PAGTO DA FATURA");
        linha("BTANULA", "", "ANULA A SELEÇÃO DA FATURA SELECIONADA");
        linha("BTDESMARCAR", "", "TICAR-TECLE ESTA TECLA PARA DESMARCAR ESTE ITEM");
    }
    void legendasEDicas()
    {
        QFETCH(QString, nome);
        QFETCH(QString, legenda);
        QFETCH(QString, dica);
        auto t = abrir();
        auto *b = t->findChild<QPushButton *>(nome);
        QVERIFY(b);
        QCOMPARE(b->text(), legenda);
        QCOMPARE(b->toolTip(), dica);
    }

    // "Ajustar Fatura" opens the title adjustment as the invoice adjustment.
    void ajustarFatura()
    {
        auto t = abrir();
        t->BTAJUSTAR->click();
        QDialog *aberta = teste::Servicos::atual().navegador.ultima();
        QVERIFY(aberta);
        QCOMPARE(QString::fromLatin1(aberta->metaObject()->className()),
                 QStringLiteral("arv::lancamentos::FINANCEIRO_FRMAJUSTE_FINANCEIRO"));
        QCOMPARE(aberta->windowTitle(), QStringLiteral("Ajuste de Fatura"));
        aberta->close();
    }

    void passosMostramSuasPaginas_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QStringList>("paginas");
        QTest::newRow("946") << kPlanilha << QStringList{"Pesquisar", "+Filtros Pesq", "Planilhia"};
        QTest::newRow("947") << QStringLiteral("PREVISAO DO CLIENTE")
                             << QStringList{"Pesquisar", "+Filtros Pesq", "Planilhia"};
        QTest::newRow("948") << QStringLiteral("IMPORTAR PLANILHA DO CLIENTE") << QStringList{"Importar Arquivo"};
        QTest::newRow("949") << kPosicao << QStringList{"Pesquisar", "+Filtros Pesq"};
        QTest::newRow("950") << kExtrato << QStringList{"Pesquisar"};
    }
    void passosMostramSuasPaginas()
    {
        QFETCH(QString, passo);
        QFETCH(QStringList, paginas);
        auto t = abrirNoPasso(passo);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QCOMPARE(visiveis(t->TABGERAL), paginas);
        QVERIFY(!t->FRARAZAOSOCIAL->isHidden());
        QCOMPARE(t->CMBRAZAOSOCIAL->count(), 3); // the customers that take part in forecasts
        QCOMPARE(t->CMBORDENAR->currentText(), passo.startsWith(u"IMPORTAR") ? QString() : QStringLiteral("Data Vencto"));
        // Beside the order, the grid choice: nothing in it, and nothing typed reaches it.
        auto *grade = t->FRAOPCAO_CSTA_REL->findChild<QComboBox *>(QStringLiteral("CMBGRID"));
        QVERIFY(grade);
        QCOMPARE(grade->count(), 0);
        QTest::keyClicks(grade, QStringLiteral("ABC1"));
        QCOMPARE(grade->currentText(), QString());
        teste::retratar(*t, QStringLiteral("previsao_") + passo);
        QVERIFY(!t->BTCANCELAR->isHidden());
        QVERIFY(t->BTPESQUISAR->isHidden());
    }

    // An action chosen again starts the search lists over: the order and the date
    // field back at "Data Vencto", no date kind and no customer left from before.
    void acaoEscolhidaDeNovoRecomecaAsListas_data()
    {
        QTest::addColumn<QString>("depois");
        QTest::addColumn<QStringList>("paginas");
        QTest::newRow("same step") << kPlanilha << QStringList{"Pesquisar", "+Filtros Pesq", "Planilhia"};
        QTest::newRow("statement") << kExtrato << QStringList{"Pesquisar"};
    }
    void acaoEscolhidaDeNovoRecomecaAsListas()
    {
        QFETCH(QString, depois);
        QFETCH(QStringList, paginas);
        auto t = abrirNoPasso(kPlanilha, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        QVERIFY(!t->PAINEL->parte.CRS.isEmpty());
        teste::escolher(t->CMBORDENAR, u"NOME"_s);
        teste::escolher(t->CMBFILTRO, u"Data NF"_s);
        teste::escolher(t->CMBDATA, u"ANO"_s);
        teste::escolher(t->CMBSEL, depois);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(visiveis(t->TABGERAL), paginas);
        QCOMPARE(t->TABGERAL->currentIndex(), 0);
        QCOMPARE(t->CMBORDENAR->currentText(), u"Data Vencto"_s);
        QCOMPARE(t->CMBFILTRO->currentText(), u"Data Vencto"_s);
        QCOMPARE(t->CMBDATA->currentText(), QString());
        QCOMPARE(t->CMBDATA->count(), 6);
        QCOMPARE(t->CMBTIPORAZAO->currentText(), u"CLIENTE"_s);
        QCOMPARE(t->CMBRAZAOSOCIAL->currentText(), QString());
        QVERIFY(t->PAINEL->parte.CRS.isEmpty());
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE OS FILTROS DE PESQUISA PARA LOCALIZAR AS DUPLICATAS QUE DESEJA "
                                      "ALTERAR A PREVISAO DE PAGAMENTO"_s);
        // The action list is chosen from, never typed into.
        t->CMBSEL->setFocus();
        QTest::keyClicks(t->CMBSEL, u"EX"_s);
        QCOMPARE(t->CMBSEL->currentText(), depois);
        QCOMPARE(visiveis(t->TABGERAL), paginas);
    }

    // The import step: its page alone, the workbook type preselected.
    void passoDeImportacao()
    {
        auto t = abrirNoPasso(u"IMPORTAR PLANILHA DO CLIENTE"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), 2);
        QCOMPARE(t->CMBTIPODEARQUIVO->currentText(), u"*.XLS"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE O ARQUIVO PADRAO PARA REALIZAR A ATUALIZAÇÃO"_s);
        QVERIFY(!t->BTCANCELAR->isHidden() && !t->BTSAIR->isHidden());
        QVERIFY(t->BTIMPORTAR->isHidden() && t->BTAJUSTAR->isHidden());
        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(t->TABGERAL->isHidden());
        QVERIFY(!t->BTAJUSTAR->isHidden());
        QCOMPARE(t->CMBSEL->currentText(), QString());
    }

    // Marks: totals count each invoice once; one mark shows the detail button, two hide
    // it; the step decides between "Confirmar" and "Confirmar PrevPag".
    // A letter typed into the order list, where the key reaches the list itself (its
    // line box is the list's), arrives as a capital as in every box of the screen.
    void letrasNaListaDaOrdem()
    {
        auto t = abrirNoPasso(kPosicao);
        t->CMBORDENAR->setCurrentIndex(-1);
        t->CMBORDENAR->setEditText(QString());
        QTest::keyClicks(t->CMBORDENAR, QStringLiteral("ab"));
        QCOMPARE(t->CMBORDENAR->currentText(), QStringLiteral("AB"));
    }

    // A caption that empties a filter of the order or the exit control, after a search,
    // offers the search again, as a filter changed does.
    // The customer given up after a search, by its name or by the type's caption,
    // offers the search again: the customer narrowed the list shown.
    void clienteLargadoOferecePesquisa_data()
    {
        QTest::addColumn<bool>("tipo");
        QTest::newRow("name") << false;
        QTest::newRow("type caption") << true;
    }
    void clienteLargadoOferecePesquisa()
    {
        QFETCH(bool, tipo);
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        QVERIFY(t->BTPESQUISAR->isHidden());
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        QVERIFY(!t->FRARAZAOSOCIAL->isHidden());
        QVERIFY(!t->BTPESQUISAR->isHidden());
        if (tipo) {
            // Searched without the customer, then the type's caption clicked.
            t->BTPESQUISAR->click();
            QVERIFY(t->BTPESQUISAR->isHidden());
            QTest::mouseClick(t->PAINEL->LBLMTIPORAZAO, Qt::LeftButton);
            QVERIFY(!t->BTPESQUISAR->isHidden());
        }
    }

    void legendaQueEsvaziaOferecePesquisa_data()
    {
        QTest::addColumn<QString>("legenda");
        for (const char *l : {"LBLMPESQUISA_OC", "LBLmItemOCC", "LBLMTIPO_OC", "LBLMCTRLS", "LBLMNRCTRLS", "LBLMERM"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    void legendaQueEsvaziaOferecePesquisa()
    {
        QFETCH(QString, legenda);
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        QVERIFY(t->BTPESQUISAR->isHidden());
        auto *l = t->findChild<QLabel *>(legenda);
        QVERIFY(l);
        Q_EMIT l->linkActivated(QStringLiteral("#"));
        QVERIFY(!t->BTPESQUISAR->isHidden());
    }

    // An issue date accepted after a search offers the search again: with the button
    // hidden the new date could not be searched.
    void emissaoDeixadaOferecePesquisa()
    {
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        QVERIFY(t->BTPESQUISAR->isHidden());
        t->MSKDT_EM->setText(QStringLiteral("01012020"));
        teste::Servicos::atual().mensagens.limpar();
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(t->MSKDT_EM, &saida);
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList());
        QVERIFY(!t->BTPESQUISAR->isHidden());
    }

    // A date typed into the date filter after a search is offered for a search: with the
    // button hidden the new date could not be searched.
    void dataDoFiltroDigitadaOferecePesquisa_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::newRow("mes e ano") << u"MES/ANO"_s << u"MSKDATA"_s << u"082024"_s;
        QTest::newRow("inicio do periodo") << u"PERIODO"_s << u"MSKDATAINICIO"_s << u"02072024"_s;
        QTest::newRow("fim do periodo") << u"PERIODO"_s << u"MSKDATAFIM"_s << u"30072024"_s;
    }
    void dataDoFiltroDigitadaOferecePesquisa()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        teste::escolher(t->CMBDATA, tipo);
        if (tipo == u"PERIODO") {
            t->MSKDATAINICIO->setText(u"01072024"_s);
            t->MSKDATAFIM->setText(u"31072024"_s);
        } else {
            t->MSKDATA->setText(u"072024"_s);
        }
        t->BTPESQUISAR->click();
        QVERIFY(t->BTPESQUISAR->isHidden());
        auto *m = t->findChild<ui::CaixaMascara *>(caixa);
        QVERIFY(m);
        m->setFocus();
        m->selectAll();
        QTest::keyClicks(m, digitado);
        QVERIFY(!t->BTPESQUISAR->isHidden());
    }

    // Another date field picked after a dated search empties the kind: the search is
    // offered again, or a list without that date could not be asked for.
    void campoDeDataEscolhidoOferecePesquisa()
    {
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        t->MSKDATA->setText(u"072024"_s);
        t->BTPESQUISAR->click();
        QVERIFY(t->BTPESQUISAR->isHidden());
        teste::escolher(t->CMBFILTRO, u"Data Emissão"_s);
        QCOMPARE(t->CMBDATA->currentText(), QString());
        QVERIFY(!t->BTPESQUISAR->isHidden());
    }

    // Leaving a date box: only a full date is checked, and a wrong one is told twice;
    // a period box is emptied, the single date stays for the search's own check.
    void dataDeixadaNaCaixa_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("recusada");
        QTest::addColumn<QString>("fica");
        QTest::newRow("mes e ano") << u"MES/ANO"_s << u"MSKDATA"_s << u"032021"_s << false << u"03/2021"_s;
        QTest::newRow("dia e mes nao conferidos") << u"DIA/MES"_s << u"MSKDATA"_s << u"3102"_s << false
                                                  << u"31/02"_s;
        QTest::newRow("data errada fica") << u"DIA/MES/ANO"_s << u"MSKDATA"_s << u"31022021"_s << true
                                          << u"31/02/2021"_s;
        QTest::newRow("data intocada") << u"DIA/MES/ANO"_s << u"MSKDATA"_s << QString() << false
                                       << u"__/__/____"_s;
        QTest::newRow("fim errado esvaziado") << u"PERIODO"_s << u"MSKDATAFIM"_s << u"32012021"_s << true
                                              << u"__/__/____"_s;
        QTest::newRow("inicio errado esvaziado") << u"PERIODO"_s << u"MSKDATAINICIO"_s << u"29022021"_s << true
                                                 << u"__/__/____"_s;
        QTest::newRow("inicio certo") << u"PERIODO"_s << u"MSKDATAINICIO"_s << u"29022024"_s << false
                                      << u"29/02/2024"_s;
        QTest::newRow("fim intocado") << u"PERIODO"_s << u"MSKDATAFIM"_s << QString() << false << u"__/__/____"_s;
    }
    void dataDeixadaNaCaixa()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(bool, recusada);
        QFETCH(QString, fica);
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        teste::escolher(t->CMBDATA, tipo);
        auto *m = t->findChild<ui::CaixaMascara *>(caixa);
        QVERIFY(m);
        QVERIFY(m->isVisible());
        m->setFocus();
        m->setCursorPosition(0);
        // A letter, a comma, a point or a minus never get in.
        QTest::keyClicks(m, u"a,.-"_s + digitado);
        teste::Servicos::atual().mensagens.limpar();
        sair(m);
        const QStringList ditas = teste::Servicos::atual().mensagens.textos();
        if (recusada) {
            QCOMPARE(ditas.size(), 2);
            QCOMPARE(ditas.last(), u"POR FAVOR INFORME A DATA CORRETA"_s);
        } else {
            QCOMPARE(ditas, QStringList());
        }
        QCOMPARE(m->texto(), fica);
    }

    // Each kind shapes its box, which starts empty; the reset and another field hide
    // the boxes and empty the kind; the lists take no typed key.
    void tiposDeData()
    {
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        QCOMPARE(t->CMBFILTRO->currentText(), u"Data Vencto"_s);
        QCOMPARE(t->CMBDATA->currentText(), QString());
        QStringList tipos;
        for (int i = 0; i < t->CMBDATA->count(); ++i)
            tipos << t->CMBDATA->itemText(i);
        QCOMPARE(tipos, QStringList({u"ANO"_s, u"DIA/MES/ANO"_s, u"DIA/MES"_s, u"DIA/ANO"_s, u"MES/ANO"_s,
                                     u"PERIODO"_s}));
        const QList<QWidget *> caixas = {t->MSKDATA, t->MSKDATAINICIO, t->MSKDATAFIM, t->LBLMDATA, t->LBLINICIO,
                                         t->LBLFIM};
        for (QWidget *w : caixas)
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        const QList<std::pair<QString, std::pair<QString, QString>>> formas = {
            {u"ANO"_s, {u"____"_s, u"ANO"_s}},           {u"DIA/MES/ANO"_s, {u"__/__/____"_s, u"DATA(DIA)"_s}},
            {u"DIA/MES"_s, {u"__/__"_s, u"DIA/MES"_s}}, {u"DIA/ANO"_s, {u"__/____"_s, u"DIA/ANO"_s}},
            {u"MES/ANO"_s, {u"__/____"_s, u"MES/ANO"_s}}};
        for (const auto &[tipo, forma] : formas) {
            t->MSKDATA->setText(u"12345678"_s);
            teste::escolher(t->CMBDATA, tipo);
            QCOMPARE(t->MSKDATA->texto(), forma.first);
            QCOMPARE(t->LBLMDATA->text().contains(forma.second), true);
            QVERIFY(!t->MSKDATA->isHidden());
            QVERIFY(t->MSKDATAINICIO->isHidden());
        }
        t->MSKDATAINICIO->setText(u"01012024"_s);
        teste::escolher(t->CMBDATA, u"PERIODO"_s);
        QCOMPARE(t->MSKDATAINICIO->texto(), u"__/__/____"_s);
        QVERIFY(t->MSKDATA->isHidden());
        QVERIFY(t->LBLMDATA->isHidden());
        QVERIFY(!t->MSKDATAFIM->isHidden());
        Q_EMIT t->LBLMFILTRAR->linkActivated(u"#"_s);
        QCOMPARE(t->CMBDATA->currentText(), QString());
        QCOMPARE(t->CMBDATA->count(), 6);
        for (QWidget *w : caixas)
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        teste::escolher(t->CMBDATA, u"ANO"_s);
        teste::escolher(t->CMBFILTRO, u"Data NF"_s);
        QCOMPARE(t->CMBDATA->currentText(), QString());
        QVERIFY(t->MSKDATA->isHidden());
        for (QComboBox *c : {t->CMBFILTRO, t->CMBDATA}) {
            const QString antes = c->currentText();
            c->setFocus();
            QTest::keyClicks(c, u"D"_s);
            QCOMPARE(c->currentText(), antes);
        }
    }

    // Another order typed after a search is offered for a search without Enter.
    void pedidoDigitadoOferecePesquisa()
    {
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        QVERIFY(t->BTPESQUISAR->isHidden());
        t->TXTOC->setFocus();
        QTest::keyClicks(t->TXTOC, QStringLiteral("9"));
        QCOMPARE(t->TXTOC->text(), QStringLiteral("9"));
        sair(t->TXTOC);
        QVERIFY(!t->BTPESQUISAR->isHidden());
    }

    // A note accepted on leaving its box after a search offers the search again: with
    // the button hidden the note could not be searched.
    void notaDeixadaOferecePesquisa()
    {
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        QVERIFY(t->BTPESQUISAR->isHidden());
        t->TXTNR_NFFAT->setText(QStringLiteral("7001"));
        teste::Servicos::atual().mensagens.limpar();
        sair(t->TXTNR_NFFAT);
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(t->TXTNR_NFFAT->text(), QStringLiteral("7001"));
        QVERIFY(!t->BTPESQUISAR->isHidden());
    }

    // A filter box emptied by hand after a search narrows the next search no more:
    // the search is offered again, as for a value accepted there.
    void filtroEsvaziadoOferecePesquisa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::newRow("emissao") << u"MSKDT_EM"_s << u"01012020"_s;
        QTest::newRow("data da nota") << u"MSKDT_NFFAT"_s << u"01012020"_s;
        QTest::newRow("controle de saida") << u"TXTNR_CTRLS"_s << u"61"_s;
        QTest::newRow("nota") << u"TXTNR_NFFAT"_s << u"4711"_s;
        QTest::newRow("protocolo") << u"TXTNR_ERM"_s << u"77"_s;
        QTest::newRow("pedido") << u"TXTOC"_s << u"9"_s;
    }
    void filtroEsvaziadoOferecePesquisa()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        QVERIFY(t->BTPESQUISAR->isHidden());
        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        box->setFocus();
        box->setCursorPosition(0);
        QTest::keyClicks(box, digitado);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        teste::Servicos::atual().mensagens.limpar();
        sair(box);
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList());
        QVERIFY(!t->BTPESQUISAR->isHidden());
    }

    // An entry refused on leaving empties its box: where the last search read a value
    // there, the invoices on show were narrowed by what the box no longer holds, and
    // the search is offered again; a box the search found empty keeps it hidden.
    void entradaRecusadaOferecePesquisa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("pesquisado");
        QTest::addColumn<QString>("recusado");
        QTest::addColumn<bool>("oferece");
        QTest::newRow("nota") << u"TXTNR_NFFAT"_s << u"7001"_s << u"4444"_s << true;
        QTest::newRow("data da nota") << u"MSKDT_NFFAT"_s << u"01062024"_s << u"31022024"_s << true;
        QTest::newRow("emissao") << u"MSKDT_EM"_s << u"01062024"_s << u"31022024"_s << true;
        QTest::newRow("controle de saida") << u"TXTNR_CTRLS"_s << u"71"_s << u"72"_s << true;
        QTest::newRow("protocolo") << u"TXTNR_ERM"_s << u"77"_s << u"78"_s << true;
        QTest::newRow("nota que a pesquisa nao leu") << u"TXTNR_NFFAT"_s << QString() << u"4444"_s << false;
        QTest::newRow("data que a pesquisa nao leu") << u"MSKDT_NFFAT"_s << QString() << u"31022024"_s << false;
    }
    void entradaRecusadaOferecePesquisa()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, pesquisado);
        QFETCH(QString, recusado);
        QFETCH(bool, oferece);
        rodar(u"UPDATE fin_receita_nffatura SET NR_CTRLS = 71, NR_ERM = 77 WHERE NR_RECEITA = 100"_s);
        const auto volta = qScopeGuard(
            [] { rodar(u"UPDATE fin_receita_nffatura SET NR_CTRLS = NULL, NR_ERM = NULL WHERE NR_RECEITA = 100"_s); });
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        if (caixa == u"TXTNR_ERM")
            t->TXTNR_CTRLS->setText(u"71"_s);
        box->setText(pesquisado);
        t->BTPESQUISAR->click();
        QVERIFY(t->GRIDDADOS->linhasDados() >= 1);
        QVERIFY(t->BTPESQUISAR->isHidden());
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, recusado);
        teste::Servicos::atual().mensagens.limpar();
        sair(box);
        QVERIFY(!teste::Servicos::atual().mensagens.textos().isEmpty());
        if (auto *m = qobject_cast<ui::CaixaMascara *>(box))
            QVERIFY(m->vazia());
        else
            QCOMPARE(box->text(), QString());
        QCOMPARE(!t->BTPESQUISAR->isHidden(), oferece);
    }

    void marcasETotais()
    {
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        QVERIFY(!t->BTPESQUISAR->isHidden());
        t->BTPESQUISAR->click();
        // One line per invoice, though each has two pre-invoice references.
        QCOMPARE(coluna(t->GRIDDADOS, 1), (QStringList{"000000100", "000000101"}));
        QCOMPARE(t->LBLvDISPO->text(), QStringLiteral("3.500,50"));
        QCOMPARE(t->LBLvPdte->text(), QStringLiteral("3.500,50"));
        QCOMPARE(t->LBLvSELECIONADO->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLITENSELECIONADOS->text(), QStringLiteral("Foram selecionados >> 2 Items"));
        QCOMPARE(t->TABGERAL->currentIndex(), 4);
        QVERIFY(t->BTPESQUISAR->isHidden());

        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLvSELECIONADO->text(), QStringLiteral("1.000,00"));
        QVERIFY(!t->BTDETALHAR->isHidden());
        QVERIFY(!t->BtConfirmar->isHidden());
        QVERIFY(t->BTENVIAR->isHidden());
        teste::clicarLinha(t->GRIDDADOS, 2);
        QCOMPARE(t->LBLvSELECIONADO->text(), QStringLiteral("3.500,50"));
        QCOMPARE(t->LBLvPdte->text(), QStringLiteral("0,00"));
        QVERIFY(t->BTDETALHAR->isHidden());
        teste::clicarLinha(t->GRIDDADOS, 1);
        teste::clicarLinha(t->GRIDDADOS, 2);
        QCOMPARE(t->LBLvSELECIONADO->text(), QStringLiteral("0,00"));
        QVERIFY(t->BtConfirmar->isHidden());

        t->BTMARCAR->click();
        QCOMPARE(t->BTMARCAR->text(), QStringLiteral("DESMARCAR TODOS"));
        QCOMPARE(coluna(t->GRIDDADOS, 0), (QStringList{"SIM", "SIM"}));
        QCOMPARE(t->LBLvSELECIONADO->text(), QStringLiteral("3.500,50"));
        QCOMPARE(t->LBLvPdte->text(), QStringLiteral("0,00"));
        t->BTMARCAR->click();
        QCOMPARE(t->BTMARCAR->text(), QStringLiteral("MARCAR TODOS"));
        QCOMPARE(t->LBLvPdte->text(), QStringLiteral("3.500,50"));
    }

    // An invoice without a value is listed and counted, with its value cells empty;
    // it adds nothing to the available, selected or open value, marked or not.
    void faturaSemValor()
    {
        rodar(u"UPDATE fin_receita_fatura SET vFATURA = NULL WHERE NR_FATURA = 101"_s);
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        QCOMPARE(coluna(t->GRIDDADOS, 1), (QStringList{"000000100", "000000101"}));
        QCOMPARE(t->GRIDDADOS->texto(2, 4), QString());
        QCOMPARE(t->GRIDDADOS->texto(2, 7), QString());
        QCOMPARE(t->GRIDDADOS->texto(1, 7), QStringLiteral("1.000,00"));
        QCOMPARE((QStringList{t->LBLvDISPO->text(), t->LBLvSELECIONADO->text(), t->LBLvPdte->text(),
                              t->LBLITENSELECIONADOS->text()}),
                 (QStringList{"1.000,00", "0,00", "1.000,00", "Foram selecionados >> 2 Items"}));
        teste::clicarLinha(t->GRIDDADOS, 2);
        QCOMPARE(t->LBLvSELECIONADO->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLvPdte->text(), QStringLiteral("1.000,00"));
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLvSELECIONADO->text(), QStringLiteral("1.000,00"));
        QCOMPARE(t->LBLvPdte->text(), QStringLiteral("0,00"));
        t->BTMARCAR->click();
        QCOMPARE(t->LBLvSELECIONADO->text(), QStringLiteral("1.000,00"));
        QCOMPARE(t->LBLvPdte->text(), QStringLiteral("0,00"));
    }

    // After a check that failed a row can be unmarked but not marked; the next
    // check that passes lets marks in again.
    void marcaRecusadaAposChecagemFalha()
    {
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->TXTvDuplFat->setText(QStringLiteral("12A"));
        t->BTPESQUISAR->show();
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        teste::Servicos::atual().mensagens.limpar();

        t->BTPESQUISAR->show();
        teste::clicarLinha(t->GRIDDADOS, 2);
        const auto &vistas = teste::Servicos::atual().mensagens.vistas();
        QCOMPARE(vistas.size(), size_t(1));
        QCOMPARE(vistas[0].texto, QStringLiteral("JA EXISTE REGISTROS DE UMA CONTA ,POR FAVOR SELECIONE SOMENTE "
                                                 "DADOS DE UMA CONTA CORRENTE ,EXEMPLO NAO PODE SELECIONAR "
                                                 "CHEQUE DE VARIAS CONTAS"));
        QCOMPARE(vistas[0].icone, ui::Mensagens::Icone::Nenhum);
        QCOMPARE(vistas[0].botoes, ui::Mensagens::Botoes::Ok);
        QCOMPARE(coluna(t->GRIDDADOS, 0), (QStringList{"SIM", ""}));
        QCOMPARE(t->LBLvSELECIONADO->text(), QStringLiteral("1.000,00"));
        QVERIFY(t->BTPESQUISAR->isHidden());
        QVERIFY(!t->BTDETALHAR->isHidden());

        // Unmarking still works.
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(coluna(t->GRIDDADOS, 0), (QStringList{"", ""}));
        QCOMPARE(t->LBLvSELECIONADO->text(), QStringLiteral("0,00"));
        QCOMPARE(vistas.size(), size_t(1));

        // A search that passes its check clears the flag.
        t->TXTvDuplFat->clear();
        t->BTPESQUISAR->show();
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDDADOS, 2);
        QCOMPARE(coluna(t->GRIDDADOS, 0), (QStringList{"", "SIM"}));
    }

    // Text pasted into a number box that reads as no number narrows the search to
    // nothing, never to every invoice; so does a value with a third decimal, which no
    // invoice holds, never to the invoices of the value rounded.
    void numeroColadoNaoListaTudo_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::newRow("invoice number") << QStringLiteral("TXTNR_DUPLFAT") << QStringLiteral("7a1");
        QTest::newRow("control number") << QStringLiteral("TXTNR_CTRLS") << QStringLiteral("7a1");
        QTest::newRow("protocol number") << QStringLiteral("TXTNR_ERM") << QStringLiteral("7a1");
        QTest::newRow("value, third decimal") << QStringLiteral("TXTvDuplFat") << QStringLiteral("1000,004");
    }
    void numeroColadoNaoListaTudo()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        c->setText(digitado);
        t->BTPESQUISAR->show();
        auto &msg = teste::Servicos::atual().mensagens;
        msg.limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(msg.textos(), QStringList{QStringLiteral("Não Ocorreu Seleção de registros !")});
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
    }

    // A search that finds nothing keeps none of the last search's count and totals
    // beside the empty list, and "MARCAR TODOS" on it selects nothing.
    void marcarTodosNaListaVazia()
    {
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        QCOMPARE(t->LBLvDISPO->text(), QStringLiteral("3.500,50"));
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLvSELECIONADO->text(), QStringLiteral("1.000,00"));
        t->TXTNR_DUPLFAT->setText(QStringLiteral("999999"));
        t->BTPESQUISAR->show();
        auto &msg = teste::Servicos::atual().mensagens;
        msg.limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(msg.textos(), QStringList{QStringLiteral("Não Ocorreu Seleção de registros !")});
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QCOMPARE((QStringList{t->LBLvDISPO->text(), t->LBLvSELECIONADO->text(), t->LBLvPdte->text(),
                              t->LBLITENSELECIONADOS->text()}),
                 (QStringList{QString(), QString(), QString(), QString()}));
        QVERIFY(t->LBLITENSELECIONADOS->isHidden());
        // The mark went with the list, and with it what a mark offers.
        QVERIFY(t->BtConfirmar->isHidden());
        QVERIFY(t->BTDETALHAR->isHidden());
        t->BTMARCAR->click();
        QCOMPARE(t->BTMARCAR->text(), QStringLiteral("DESMARCAR TODOS"));
        QCOMPARE(t->LBLvSELECIONADO->text(), QString());
        QCOMPARE(t->LBLvPdte->text(), QStringLiteral("0,00"));
        QVERIFY(t->BTDETALHAR->isHidden());
        t->BTMARCAR->click();
        QCOMPARE(t->LBLvSELECIONADO->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLvPdte->text(), QString());
    }

    // Every date box is checked before a search; a value that is no amount is told.
    void pesquisaRecusaEntradas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("mes/ano vazio") << "MES/ANO" << "" << ""
                                       << "FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO";
        QTest::newRow("mes/ano pela metade") << "MES/ANO" << "07/20" << ""
                                             << "NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO";
        QTest::newRow("dia/ano vazio") << "DIA/ANO" << "" << "" << "FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO";
        QTest::newRow("periodo vazio") << "PERIODO" << "" << ""
                                       << "FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO";
        QTest::newRow("valor") << "" << "" << "12A"
                               << "VALOR INVALIDO ,DIGITE SOMENTE NUMEROS COM UMA UNICA VIRGULA ANTES DAS CASAS "
                                  "DECIMAIS !";
    }
    void pesquisaRecusaEntradas()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, data);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        auto t = abrirNoPasso(kPlanilha);
        if (!tipo.isEmpty())
            teste::escolher(t->CMBDATA, tipo);
        if (!data.isEmpty())
            t->MSKDATA->setText(data);
        t->TXTvDuplFat->setText(valor);
        t->BTPESQUISAR->show();
        t->BTPESQUISAR->click();
        QVERIFY(teste::Servicos::atual().mensagens.textos().contains(mensagem));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
    }

    // A failure inside the date check is recorded under the check's own tag, and the
    // search goes no further: the list is not shown.
    void falhaNaChecagemDeDatas()
    {
        auto t = abrirNoPasso(kPlanilha);
        teste::escolher(t->CMBDATA, QStringLiteral("DIA/MES/ANO"));
        t->MSKDATA->setText(QStringLiteral("15/05/2024"));
        t->GRIDDADOS->hide();
        t->BTPESQUISAR->show();
        teste::limparRegistroErros();
        rodar(QStringLiteral("RENAME TABLE ARVENTIS_ANOS TO tst_fora_ARVENTIS_ANOS"));
        const auto voltar = qScopeGuard([] {
            rodar(QStringLiteral("RENAME TABLE tst_fora_ARVENTIS_ANOS TO ARVENTIS_ANOS"));
            teste::Servicos::atual().encerramento.limpar();
        });
        t->BTPESQUISAR->click();
        QVERIFY(teste::Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), QStringLiteral("F-0509-00550"));
        QCOMPARE(r[0].texto(u"ERRO"), QStringLiteral("CONSISTE_TEMPO"));
        QVERIFY(t->GRIDDADOS->isHidden());
    }

    // The dates typed as a user types them into the boxes the screen empties and gives
    // the focus to: the kind chosen, and each caption clicked while its box still has
    // the focus.
    void datasDigitadas()
    {
        auto t = abrirNoPasso(kPlanilha);
        QApplication::setActiveWindow(t.get());
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        auto digitar = [](const QString &teclas) { QTest::keyClicks(QApplication::focusWidget(), teclas); };
        t->CMBDATA->setFocus(Qt::MouseFocusReason);
        teste::escolher(t->CMBDATA, QStringLiteral("PERIODO"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(t->MSKDATAINICIO));
        digitar(QStringLiteral("0107"));
        Q_EMIT t->LBLINICIO->linkActivated(QStringLiteral("#"));
        digitar(QStringLiteral("01012024"));
        QCOMPARE(t->MSKDATAINICIO->texto(), QStringLiteral("01/01/2024"));
        t->MSKDATAFIM->setFocus(Qt::MouseFocusReason);
        digitar(QStringLiteral("3103"));
        Q_EMIT t->LBLFIM->linkActivated(QStringLiteral("#"));
        digitar(QStringLiteral("31032024"));
        QCOMPARE(t->MSKDATAFIM->texto(), QStringLiteral("31/03/2024"));
        teste::escolher(t->CMBDATA, QStringLiteral("DIA/MES/ANO"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(t->MSKDATA));
        digitar(QStringLiteral("1505"));
        Q_EMIT t->LBLMDATA->linkActivated(QStringLiteral("#"));
        digitar(QStringLiteral("15052024"));
        QCOMPARE(t->MSKDATA->texto(), QStringLiteral("15/05/2024"));
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList());
    }

    // The customer-order box: digits alone while the order is named by its number,
    // any sign but a comma or a point while it is named by its text.
    void teclasDaOrdem()
    {
        auto t = abrirNoPasso(kPlanilha);
        t->OPTNR_OC->click();
        QTest::keyClicks(t->TXTOC, QStringLiteral("A1,.-/2"));
        QCOMPARE(t->TXTOC->text(), QStringLiteral("12"));
        t->OPTOC->click();
        QCOMPARE(t->TXTOC->text(), QString());
        QTest::keyClicks(t->TXTOC, QStringLiteral("A1,.-b"));
        QCOMPARE(t->TXTOC->text(), QStringLiteral("A1-B"));
    }

    // The order's type and item beside the order: the item box takes the order box's
    // keys and leaving it offers the search; each caption empties its control.
    void tipoEItemDaOrdem()
    {
        auto t = abrirNoPasso(kPlanilha);
        QVERIFY(t->FRAOC->isAncestorOf(t->TXTItemOC));
        QVERIFY(t->FRAOC->isAncestorOf(t->CMBTIPO_OC));
        QCOMPARE(t->LBLmItemOCC->text(), QStringLiteral("Item:"));
        QCOMPARE(t->LBLMTIPO_OC->text(), QStringLiteral("TIPO DE OCC .:"));
        QCOMPARE(t->CMBTIPO_OC->count(), 0);
        QTest::keyClicks(t->CMBTIPO_OC, QStringLiteral("AB1"));
        QCOMPARE(t->CMBTIPO_OC->currentText(), QString());

        t->OPTNR_OC->click();
        QTest::keyClicks(t->TXTItemOC, QStringLiteral("A1,.-/2"));
        QCOMPARE(t->TXTItemOC->text(), QStringLiteral("12"));
        // The option already offered the search: hidden again, leaving the item offers it.
        t->BTPESQUISAR->hide();
        sair(t->TXTItemOC);
        QVERIFY(!t->BTPESQUISAR->isHidden());
        t->OPTOC->click();
        QCOMPARE(t->TXTItemOC->text(), QStringLiteral("12"));
        Q_EMIT t->LBLmItemOCC->linkActivated(QStringLiteral("#"));
        QCOMPARE(t->TXTItemOC->text(), QString());
        QTest::keyClicks(t->TXTItemOC, QStringLiteral("a1,.-b"));
        QCOMPARE(t->TXTItemOC->text(), QStringLiteral("A1-B"));

        t->LBLIDtOC = QStringLiteral("3");
        Q_EMIT t->LBLMTIPO_OC->linkActivated(QStringLiteral("#"));
        QCOMPARE(t->LBLIDtOC, QString());
        QCOMPARE(t->CMBTIPO_OC->currentText(), QString());
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList());
    }

    // A letter typed in small case into any box of the screen arrives in capitals.
    void letrasEmMaiusculas()
    {
        auto t = abrirNoPasso(kPlanilha);
        QStringList minusculas;
        for (int pagina = 0; pagina < t->TABGERAL->count(); ++pagina) {
            if (!t->TABGERAL->isTabVisible(pagina))
                continue;
            t->TABGERAL->setCurrentIndex(pagina);
            for (QLineEdit *e : t->findChildren<QLineEdit *>()) {
                if (!e->isVisible() || !e->isEnabled() || e->isReadOnly())
                    continue;
                e->clear();
                QTest::keyClicks(e, QStringLiteral("b"));
                if (e->text().contains(u'b'))
                    minusculas << (e->objectName().isEmpty() ? e->parentWidget()->objectName() : e->objectName());
                e->clear();
            }
        }
        QVERIFY2(minusculas.isEmpty(), qPrintable(minusculas.join(u", ")));
    }

    // The invoice note's number and date take digits alone and Enter offers the search;
    // the customer's document takes anything but a comma or a point.
    void teclasDaNotaEDoDocumento()
    {
        auto t = abrirNoPasso(kPlanilha);
        QTest::keyClicks(t->TXTNR_NFFAT, QStringLiteral("7a0,.0-1"));
        QCOMPARE(t->TXTNR_NFFAT->text(), QStringLiteral("7001"));
        QTest::keyClicks(t->MSKDT_NFFAT, QStringLiteral("01a/06b2024"));
        QCOMPARE(t->MSKDT_NFFAT->texto(), QStringLiteral("01/06/2024"));
        for (QWidget *caixa : {static_cast<QWidget *>(t->TXTNR_NFFAT), static_cast<QWidget *>(t->MSKDT_NFFAT)}) {
            t->BTPESQUISAR->hide();
            QTest::keyClick(caixa, Qt::Key_Return);
            QVERIFY(!t->BTPESQUISAR->isHidden());
        }
        QCOMPARE(t->TXTNR_NFFAT->text(), QStringLiteral("7001"));
        QTest::keyClicks(t->TXTIR_CLIENTE, QStringLiteral("ir,.-9/x"));
        QCOMPARE(t->TXTIR_CLIENTE->text(), QStringLiteral("IR-9/X"));
        QTest::keyClick(t->TXTIR_CLIENTE, Qt::Key_Return);
        QCOMPARE(t->TXTIR_CLIENTE->text(), QStringLiteral("IR-9/X"));
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
        // The record count of the import takes digits and backspace alone.
        QTest::keyClicks(t->TXTQTDE, QStringLiteral("1a-,.2"));
        QTest::keyClick(t->TXTQTDE, Qt::Key_Return);
        QCOMPARE(t->TXTQTDE->text(), QStringLiteral("12"));
        QTest::keyClick(t->TXTQTDE, Qt::Key_Backspace);
        QCOMPARE(t->TXTQTDE->text(), QStringLiteral("1"));
    }

    // The exit control: a number left without a type is told and still checked,
    // one no live control has is told and emptied; a type chosen or its caption
    // clicked empties the number; the protocol is checked only beside a number.
    void controleDeSaida()
    {
        const QString limpar = QStringLiteral(
            "DELETE FROM derec_ctrls WHERE NR_CTRLS = 71; DELETE FROM derec_ctrls_protocolo WHERE NR_ERM = 81;"
            "DELETE FROM derec_ctrls_idtipo WHERE IDtCTRLS = 61;");
        rodar(limpar + QStringLiteral(
                  "INSERT INTO derec_ctrls_idtipo (IDtCTRLS, TIPO_CTRLS, SIT_REG) VALUES (61, 'ENTREGA PREVISAO', 'E');"
                  "INSERT INTO derec_ctrls_protocolo (NR_ERM, SIT_REG) VALUES (81, 'E');"
                  "INSERT INTO derec_ctrls (NR_CTRLS, NR_ERM, IDtCTRLS, IDtRS, CRS, SPS, SIT_REG) VALUES "
                  "(71, 81, 61, NULL, NULL, 597, 'E');"));
        const auto volta = qScopeGuard([&] { rodar(limpar); });
        const QString naoLocalizado = QStringLiteral(
            "PROTOCOLO CTRLS NÃO FOI LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O "
            "PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ");
        auto &s = teste::Servicos::atual();
        auto t = abrirNoPasso(kPlanilha);

        // Without a type, and with no customer chosen.
        t->BTPESQUISAR->hide();
        t->TXTNR_CTRLS->setText(QStringLiteral("71"));
        sair(t->TXTNR_CTRLS);
        QCOMPARE(s.mensagens.textos(), QStringList{QStringLiteral("Por Favor Informe O tipo do Controle de Saida")});
        QCOMPARE(t->TXTNR_CTRLS->text(), QStringLiteral("71"));
        QVERIFY(!t->BTPESQUISAR->isHidden());
        s.mensagens.limpar();
        t->TXTNR_CTRLS->setText(QStringLiteral("72"));
        sair(t->TXTNR_CTRLS);
        QCOMPARE(s.mensagens.textos(),
                 (QStringList{QStringLiteral("Por Favor Informe O tipo do Controle de Saida"), naoLocalizado}));
        QCOMPARE(t->TXTNR_CTRLS->text(), QString());

        // A type chosen: its code kept, the number emptied, the search offered (the
        // list reads the type).
        t->TXTNR_CTRLS->setText(QStringLiteral("71"));
        t->BTPESQUISAR->hide();
        teste::escolher(t->CMBTIPO_CTRLS, QStringLiteral("ENTREGA PREVISAO"));
        QCOMPARE(t->LBLIDtCTRLS, QStringLiteral("61"));
        QCOMPARE(t->TXTNR_CTRLS->text(), QString());
        QVERIFY(!t->BTPESQUISAR->isHidden());

        // A protocol without a control number is not checked; beside one it is.
        s.mensagens.limpar();
        t->TXTNR_ERM->setText(QStringLiteral("99"));
        sair(t->TXTNR_ERM);
        QCOMPARE(s.mensagens.textos(), QStringList());
        QCOMPARE(t->TXTNR_ERM->text(), QStringLiteral("99"));
        t->TXTNR_CTRLS->setText(QStringLiteral("71"));
        sair(t->TXTNR_CTRLS);
        QCOMPARE(s.mensagens.textos(), QStringList());
        sair(t->TXTNR_ERM);
        QCOMPARE(s.mensagens.textos(), QStringList{QStringLiteral(
                     "PROTOCOLO CTRLS NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE "
                     "SE O PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ")});
        QCOMPARE(t->TXTNR_ERM->text(), QString());
        s.mensagens.limpar();
        t->BTPESQUISAR->hide();
        t->TXTNR_ERM->setText(QStringLiteral("81"));
        sair(t->TXTNR_ERM);
        QCOMPARE(s.mensagens.textos(), QStringList());
        QCOMPARE(t->TXTNR_ERM->text(), QStringLiteral("81"));
        // An accepted protocol narrows the next search: it is offered.
        QVERIFY(!t->BTPESQUISAR->isHidden());

        // The type's caption empties the type and the number; the protocol's its box.
        Q_EMIT t->LBLMCTRLS->linkActivated(QStringLiteral("#"));
        QCOMPARE(t->CMBTIPO_CTRLS->currentText(), QString());
        QCOMPARE(t->LBLIDtCTRLS, QString());
        QCOMPARE(t->TXTNR_CTRLS->text(), QString());
        QCOMPARE(t->TXTNR_ERM->text(), QStringLiteral("81"));
        Q_EMIT t->LBLMERM->linkActivated(QStringLiteral("#"));
        QCOMPARE(t->TXTNR_ERM->text(), QString());
    }

    // Text pasted into the exit control or its protocol that reads as no number names
    // neither: told not found and emptied, even where a control and a protocol are
    // numbered 0.
    void controleDeSaidaColado_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("control") << QStringLiteral("TXTNR_CTRLS")
                                 << QStringLiteral("PROTOCOLO CTRLS NÃO FOI LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI "
                                                   "LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA "
                                                   "CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ");
        QTest::newRow("protocol") << QStringLiteral("TXTNR_ERM")
                                  << QStringLiteral("PROTOCOLO CTRLS NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI "
                                                    "LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA "
                                                    "CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ");
    }
    void controleDeSaidaColado()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, mensagem);
        const QString limpar = QStringLiteral(
            "DELETE FROM derec_ctrls WHERE NR_CTRLS IN (0, 71); DELETE FROM derec_ctrls_protocolo WHERE NR_ERM = 0;");
        rodar(limpar + QStringLiteral("INSERT INTO derec_ctrls_protocolo (NR_ERM, SIT_REG) VALUES (0, 'E');"
                                      "INSERT INTO derec_ctrls (NR_CTRLS, NR_ERM, IDtCTRLS, IDtRS, CRS, SPS, SIT_REG) "
                                      "VALUES (0, 0, 1, NULL, NULL, 597, 'E'), (71, NULL, 1, NULL, NULL, 597, 'E');"));
        const auto volta = qScopeGuard([&] { rodar(limpar); });
        auto t = abrirNoPasso(kPlanilha);
        // The protocol is checked with a control number in its box.
        t->TXTNR_CTRLS->setText(QStringLiteral("71"));
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        auto &s = teste::Servicos::atual();
        s.mensagens.limpar();
        c->setText(QStringLiteral("7a1"));
        sair(c);
        // No type chosen: leaving the control asks for one first.
        QStringList mensagens{mensagem};
        if (c == t->TXTNR_CTRLS)
            mensagens.prepend(QStringLiteral("Por Favor Informe O tipo do Controle de Saida"));
        QCOMPARE(s.mensagens.textos(), mensagens);
        QCOMPARE(c->text(), QString());
    }

    // A failing check of the exit control or its protocol is recorded under its
    // box's tag and name, and the program ends.
    void controleDeSaidaFalha_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::newRow("control") << QStringLiteral("derec_ctrls") << QStringLiteral("F-0248-05038");
        QTest::newRow("protocol") << QStringLiteral("derec_ctrls_protocolo") << QStringLiteral("F-0248-05041");
    }
    void controleDeSaidaFalha()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        auto t = abrirNoPasso(kPlanilha);
        const bool protocolo = tabela == u"derec_ctrls_protocolo";
        if (protocolo) {
            rodar(QStringLiteral("DELETE FROM derec_ctrls WHERE NR_CTRLS = 71;"
                                 "INSERT INTO derec_ctrls (NR_CTRLS, IDtRS, CRS, SIT_REG) VALUES (71, NULL, NULL, 'E');"));
            t->TXTNR_CTRLS->setText(QStringLiteral("71"));
            sair(t->TXTNR_CTRLS);
        }
        teste::limparRegistroErros();
        rodar(QStringLiteral("RENAME TABLE %1 TO tst_fora_de_lugar").arg(tabela));
        {
            QLineEdit *caixa = protocolo ? t->TXTNR_ERM : t->TXTNR_CTRLS;
            caixa->setText(QStringLiteral("71"));
            sair(caixa);
        }
        rodar(QStringLiteral("RENAME TABLE tst_fora_de_lugar TO %1; DELETE FROM derec_ctrls WHERE NR_CTRLS = 71;")
                  .arg(tabela));
        const bool encerrada = teste::Servicos::atual().encerramento.encerrada();
        teste::Servicos::atual().encerramento.limpar();
        QVERIFY(encerrada);
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), QStringLiteral("TXTNR_CTRLS_LostFocus "));
    }

    // A name that its type's register does not have: told, and no earlier customer stays.
    void clienteNaoLocalizado()
    {
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO DOIS LTDA"));
        QCOMPARE(t->cliente().CRS, std::optional<qint32>(902));
        // Back to the lists: a click on the name chosen.
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        QVERIFY(!t->FRARAZAOSOCIAL->isHidden());
        teste::escolher(t->CMBTIPORAZAO, QStringLiteral("FUNCIONARIO"));
        teste::escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        QCOMPARE(teste::Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("A RAZÃO SOCIAL CLIENTE PREVISAO UM LTDA NÃO FOI LOCALIZADA NO CADASTRO DE FUNCIONARIO !"));
        QVERIFY(!t->cliente().CRS);
        QCOMPARE(t->CMBRAZAOSOCIAL->currentText(), QString());
        QVERIFY(!t->FRARAZAOSOCIAL->isHidden());
    }

    // The customer-specific flag is the name's own party's, the head office, whatever
    // the branch picker then takes; a cancelled picker leaves none.
    void clienteEspecificoDaMatriz_data()
    {
        QTest::addColumn<QString>("filial"); // the branch picked; empty: the picker cancelled
        QTest::addColumn<QString>("crs");
        QTest::addColumn<QString>("kuv");
        QTest::newRow("branch") << "FILIAL NORTE" << "904" << "S";
        QTest::newRow("cancelled") << "" << "" << "";
    }
    void clienteEspecificoDaMatriz()
    {
        QFETCH(QString, filial);
        rodar(QStringLiteral("INSERT INTO sis_rs_cliente_especifico_kuv (CRS, KUV) VALUES (903, 'S');"));
        auto t = abrirNoPasso(kPlanilha);
        teste::Servicos::atual().navegador.aoAbrir([filial](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return 0;
            if (filial.isEmpty()) {
                f->BtCancela->click();
                return 0;
            }
            teste::escolher(f->CMBRAZAO, filial);
            f->BtConfirma->click();
            return 1;
        });
        teste::escolher(t->CMBRAZAOSOCIAL, QStringLiteral("GRUPO PREVISAO MATRIZ SA"));
        QTEST(t->PAINEL->parte.CRS, "crs");
        QTEST(t->LBLKUV, "kuv");
    }

    // The chosen customer shows by its name alone; the type list's caption, like the
    // name, gives the choice up: the name list is read again and the name box emptied.
    void legendaDoTipoVoltaAEscolher()
    {
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO DOIS LTDA"));
        QVERIFY(!t->FRAMOSTRARRS->isHidden());
        QVERIFY(t->PAINEL->LBLTIPORAZAO->isHidden());
        QCOMPARE(t->LBLRAZAOSOCIAL->toolTip(), QString());
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        QVERIFY(!t->FRARAZAOSOCIAL->isHidden());
        QLabel *tipo = t->PAINEL->LBLMTIPORAZAO;
        QCOMPARE(tipo->objectName(), QStringLiteral("LBLTIPORS"));
        QCOMPARE(tipo->text(), QStringLiteral("TIPO RAZÃO :."));
        QVERIFY(tipo->isVisible());
        const int nomes = t->CMBRAZAOSOCIAL->count();
        QVERIFY(nomes > 0);
        t->CMBRAZAOSOCIAL->setCurrentIndex(0);
        t->CMBRAZAOSOCIAL->addItem(QStringLiteral("SOBRA DE OUTRA LISTA"));
        QTest::mouseClick(tipo, Qt::LeftButton);
        QCOMPARE(t->CMBRAZAOSOCIAL->currentText(), QString());
        QCOMPARE(t->CMBRAZAOSOCIAL->count(), nomes);
        QVERIFY(!t->cliente().CRS);
        QVERIFY(!t->FRARAZAOSOCIAL->isHidden());
        QVERIFY(t->FRAMOSTRARRS->isHidden());
    }

    // The whole road of two invoices: searched and confirmed, positioned on the report
    // (one kept on its due date, one moved), closed: 794 and 793, batches closed.
    void confirmarPosicionarEncerrar()
    {
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        t->BTMARCAR->click();
        t->BtConfirmar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("CARPGTO"));
        QCOMPARE(visiveis(t->TABGERAL), QStringList{"Enviar Relatorio"});
        // The customer's frames belong to the search: the report shows neither.
        QVERIFY(!t->FRARAZAOSOCIAL->isVisible() && !t->FRAMOSTRARRS->isVisible());
        QCOMPARE(fatura(100), QStringLiteral("777|2024-07-10"));
        QCOMPARE(fatura(101), QStringLiteral("777|2024-08-10"));
        QCOMPARE(coluna(t->GRIDRELATORIO, 0), (QStringList{"000000100", "000000101"}));
        QCOMPARE(t->GRIDRELATORIO->corFundo(1, 0), QColor(255, 192, 192));
        QVERIFY(t->BTENCERRAR->isHidden());

        // The first keeps its due date.
        teste::clicarLinha(t->GRIDRELATORIO, 1);
        QVERIFY(!t->FRAPREVISAO_POSICAO->isHidden());
        QCOMPARE(t->LBLNR_FATURA->text(), QStringLiteral("000000100"));
        QCOMPARE(t->MSKDT_PPGTO->texto(), QStringLiteral("10/07/2024"));
        // The document is asked for.
        t->BTCONFIRMASEL->click();
        QCOMPARE(teste::Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("POR FAVOR INFORMAR O DOCUMENTO DE INFORMAÇÃO DE RECEBIMENTO DO CLIENTE !"));
        t->TXTIR_CLIENTE->setText(QStringLiteral("IR-100"));
        t->BTCONFIRMASEL->click();
        QVERIFY(t->FRAPREVISAO_POSICAO->isHidden());
        QCOMPARE(t->GRIDRELATORIO->texto(1, 5), QStringLiteral("IR-100"));
        QCOMPARE(t->GRIDRELATORIO->corFundo(1, 0), QColor(0, 255, 0));

        // The second is moved; a past date is refused on leaving the box.
        teste::clicarLinha(t->GRIDRELATORIO, 2);
        t->MSKDT_PPGTO->setText(QStringLiteral("01/05/2024"));
        sair(t->MSKDT_PPGTO);
        QCOMPARE(t->MSKDT_PPGTO->texto(), QStringLiteral("__/__/____"));
        t->TXTIR_CLIENTE->setText(QStringLiteral("IR-101"));
        t->MSKDT_PPGTO->setText(QStringLiteral("25/08/2024"));
        sair(t->MSKDT_PPGTO);
        t->BTCONFIRMASEL->click();
        QCOMPARE(coluna(t->GRIDRELATORIO, 6), (QStringList{"10/07/2024", "25/08/2024"}));
        QVERIFY(!t->BTENCERRAR->isHidden());

        t->BTENCERRAR->click();
        QCOMPARE(fatura(100), QStringLiteral("794|2024-07-10"));
        QCOMPARE(fatura(101), QStringLiteral("793|2024-08-25"));
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*), MIN(SPS), MAX(SPS) FROM fin_prevpag")),
                 QStringLiteral("2|999|999"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_FATURA, DT_VCTO, DT_PrevPag, IR_CLIENTE FROM "
                                      "fin_prevpag_arqdados_receita ORDER BY NR_FATURA")),
                 QStringLiteral("100|2024-07-10|2024-07-10|IR-100;101|2024-08-10|2024-08-25|IR-101"));
        QVERIFY(t->BTENCERRAR->isHidden());
        QVERIFY(!t->BTEXCEL->isHidden());
        QCOMPARE(t->LBLAJUDA->text(), QStringLiteral("TECLE O BOTAO EXCELL PARA EXPORTAR OS DADOS"));
        t->BTEXCEL->click();
        QCOMPARE(abridor_.abertos.size(), 1);
        QVERIFY(t->BTEXCEL->isHidden());
    }

    // Confirming one ticked invoice of two: only it takes 777; a row whose mark reads
    // otherwise than exactly "SIM" is not ticked and keeps its status.
    void confirmarSoAMarcada()
    {
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        const QString antes = fatura(101);
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->GRIDDADOS->definirTexto(2, 0, QStringLiteral("sim"));
        QVERIFY(!t->BtConfirmar->isHidden());
        t->BtConfirmar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("CARPGTO"));
        QCOMPARE(fatura(100), QStringLiteral("777|2024-07-10"));
        QCOMPARE(fatura(101), antes);
        QCOMPARE(coluna(t->GRIDRELATORIO, 0), QStringList{"000000100"});
    }

    // An invoice of the report closed at another workstation since the report was
    // read: closing the report closes nothing, names the invoice and reads the report
    // again; the invoice still awaiting its position keeps its status and batch.
    void encerrarComFaturaEncerradaPorOutraEstacao()
    {
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        t->BTMARCAR->click();
        t->BtConfirmar->click();
        for (int linha : {1, 2}) {
            teste::clicarLinha(t->GRIDRELATORIO, linha);
            t->TXTIR_CLIENTE->setText(QStringLiteral("IR-%1").arg(linha));
            t->BTCONFIRMASEL->click();
        }
        QVERIFY(!t->BTENCERRAR->isHidden());
        rodar(u"UPDATE fin_receita_fatura SET SPS = 794 WHERE NR_FATURA = 100"_s);

        t->BTENCERRAR->click();
        QCOMPARE(teste::Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("A FATURA 000000100 NÃO ESTA AGUARDANDO A POSIÇÃO DO CLIENTE ,NENHUMA PREVISÃO FOI "
                                "ENCERRADA !"));
        QCOMPARE(fatura(101), QStringLiteral("777|2024-08-10"));
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM fin_prevpag WHERE SPS = 999")), QStringLiteral("0"));
        QCOMPARE(coluna(t->GRIDRELATORIO, 0), QStringList{"000000101"});
        QVERIFY(t->BTEXCEL->isHidden());
    }

    // The checks before a search or a position is written: each message titled
    // "ATENÇÃO" with the warning icon, the cursor in the box at fault, nothing written.
    void checagemDasAcoes_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("statement without a customer")
            << "extrato sem cliente" << "POR FAVOR INFORMAR A RAZÃO SOCIAL E O TIPO DE RAZAO !" << "CMBRAZAOSOCIAL";
        QTest::newRow("statement without a note")
            << "extrato sem nota" << "POR FAVOR INFORMAR O NUMERO DA NOTA FISCAL DE FATURA !" << "TXTNR_NFFAT";
        QTest::newRow("position without a forecast date")
            << "posicao sem data" << "POR FAVOR INFORMAR A DATA DE PREVISAO DE PAGAMENTO !" << "MSKDT_PPGTO";
    }
    void checagemDasAcoes()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        std::unique_ptr<Tela> t;
        if (caso.startsWith(u"extrato")) {
            t = caso == u"extrato sem cliente" ? abrirNoPasso(kExtrato)
                                                : abrirNoPasso(kExtrato, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
            teste::Servicos::atual().mensagens.limpar();
            t->BTPESQUISAR->show();
            t->BTPESQUISAR->click();
            QVERIFY(t->TABGERAL->currentIndex() != 8);
        } else {
            t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
            t->BTPESQUISAR->click();
            t->BTMARCAR->click();
            t->BtConfirmar->click();
            teste::clicarLinha(t->GRIDRELATORIO, 1);
            t->TXTIR_CLIENTE->setText(QStringLiteral("IR-100"));
            t->MSKDT_PPGTO->setText(QStringLiteral("__/__/____"));
            teste::Servicos::atual().mensagens.limpar();
            t->BTCONFIRMASEL->click();
            QVERIFY(!t->FRAPREVISAO_POSICAO->isHidden());
            QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM fin_prevpag_arqdados_receita")), QStringLiteral("0"));
        }
        const auto &vistas = teste::Servicos::atual().mensagens.vistas();
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{mensagem});
        QCOMPARE(vistas.back().titulo, QStringLiteral("ATENÇÃO"));
        QCOMPARE(vistas.back().icone, ui::Mensagens::Icone::Alerta);
        QCOMPARE(vistas.back().botoes, ui::Mensagens::Botoes::Ok);
        QApplication::processEvents();
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), foco);
    }

    // A failing writer of "Confirmar" reaches the error registry under that writer's
    // tag and name, not the button's, and the program ends; nothing is written.
    void confirmarFalhaNoEscritor()
    {
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        t->BTMARCAR->click();
        rodar(QStringLiteral("CREATE TRIGGER tst_previsao_tela_falha BEFORE UPDATE ON fin_receita_fatura "
                             "FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"));
        teste::limparRegistroErros();
        t->BtConfirmar->click();
        rodar(QStringLiteral("DROP TRIGGER tst_previsao_tela_falha"));
        QVERIFY(teste::Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{QStringLiteral("F-0509-00088"), QStringLiteral("GRAVAR_FIN_RECEITA_FATURA")}));
        QCOMPARE(fatura(100), QStringLiteral("790|2024-07-10"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("CARPGTO"));
        teste::Servicos::atual().limpar();
    }

    // With no customer chosen the search lists every customer's open invoices, and
    // "Confirmar" takes every ticked one: nothing asks for a customer first.
    void confirmarSemClienteEscolhido()
    {
        auto t = abrirNoPasso(kPosicao);
        t->BTPESQUISAR->click();
        QCOMPARE(coluna(t->GRIDDADOS, 1).contains(QStringLiteral("000000103")), true);
        t->BTMARCAR->click();
        auto &msg = teste::Servicos::atual().mensagens;
        msg.limpar();
        t->BtConfirmar->click();
        QCOMPARE(msg.textos(), QStringList());
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("CARPGTO"));
        QCOMPARE(fatura(100), QStringLiteral("777|2024-07-10"));
        QCOMPARE(fatura(103), QStringLiteral("777|2024-07-20"));
        QCOMPARE(coluna(t->GRIDRELATORIO, 0).contains(QStringLiteral("000000103")), true);
    }

    // The report lists every customer's invoices awaiting a position, in due-date order,
    // whoever is chosen; a row of another customer is positioned into a batch of its own
    // customer, and "Encerrar" closes every listed forecast.
    void relatorioDeTodosOsClientes()
    {
        rodar(QStringLiteral("UPDATE fin_receita_fatura SET SPS = 777 WHERE NR_FATURA = 103"));
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        t->BTMARCAR->click();
        t->BtConfirmar->click();
        QCOMPARE(coluna(t->GRIDRELATORIO, 0), (QStringList{"000000100", "000000103", "000000101"}));
        QCOMPARE(t->LBLITENSELECIONADOS_RELATORIO->text(), QStringLiteral("Foram selecionados >> 3 Items"));

        teste::clicarLinha(t->GRIDRELATORIO, 2);
        QCOMPARE(t->LBLNR_FATURA->text(), QStringLiteral("000000103"));
        QCOMPARE(t->LBLRAZAO_SOCIAL->text(), QStringLiteral("CLIENTE PREVISAO DOIS LTDA"));
        t->TXTIR_CLIENTE->setText(QStringLiteral("IR-103"));
        t->BTCONFIRMASEL->click();
        QVERIFY(t->FRAPREVISAO_POSICAO->isHidden());
        QCOMPARE(t->GRIDRELATORIO->texto(2, 5), QStringLiteral("IR-103"));
        QCOMPARE(lista(QStringLiteral("SELECT P.IDtRS, P.CRS, P.CMZ FROM fin_prevpag P JOIN "
                                      "fin_prevpag_arqdados_receita A ON A.NR_PRevPag = P.NR_PrevPag "
                                      "WHERE A.NR_FATURA = 103")),
                 QStringLiteral("1|902|902"));
        for (int linha : {1, 3}) {
            teste::clicarLinha(t->GRIDRELATORIO, linha);
            QCOMPARE(t->LBLRAZAO_SOCIAL->text(), QStringLiteral("CLIENTE PREVISAO UM LTDA"));
            t->TXTIR_CLIENTE->setText(QStringLiteral("IR-%1").arg(linha));
            t->BTCONFIRMASEL->click();
        }
        QVERIFY(!t->BTENCERRAR->isHidden());
        t->BTENCERRAR->click();
        QCOMPARE(fatura(100), QStringLiteral("794|2024-07-10"));
        QCOMPARE(fatura(101), QStringLiteral("794|2024-08-10"));
        QCOMPARE(fatura(103), QStringLiteral("794|2024-07-20"));
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*), MIN(SPS), MAX(SPS) FROM fin_prevpag")),
                 QStringLiteral("3|999|999"));
        QVERIFY(t->BTENCERRAR->isHidden());
    }

    // The remove button asks nothing: the invoice goes back to 791 with its batch
    // deleted, the report is reloaded (now empty, which it says) and the panel closed.
    void retirarSemPergunta()
    {
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BtConfirmar->click();
        teste::clicarLinha(t->GRIDRELATORIO, 1);
        t->TXTIR_CLIENTE->setText(QStringLiteral("IR-1"));
        t->BTCONFIRMASEL->click();
        teste::clicarLinha(t->GRIDRELATORIO, 1);
        auto &msg = teste::Servicos::atual().mensagens;
        msg.limpar();
        msg.responder(ui::Mensagens::Resposta::Nao);
        t->BTDESMARCAR->click();
        // Only the reloaded report's word that nothing awaits a position.
        QCOMPARE(msg.textos(), QStringList{QStringLiteral("Não Ocorreu Seleção de registros !")});
        QCOMPARE(fatura(100), QStringLiteral("791|2024-07-10"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM fin_prevpag")), QStringLiteral("0"));
        QCOMPARE(t->GRIDRELATORIO->linhasDados(), 0);
        // The empty report keeps no count of the one it replaced.
        QCOMPARE(t->LBLITENSELECIONADOS_RELATORIO->text(), QString());
        QVERIFY(t->LBLITENSELECIONADOS_RELATORIO->isHidden());
        QVERIFY(t->FRAPREVISAO_POSICAO->isHidden());
        QVERIFY(t->LBLNR_FATURA->text().isEmpty());
    }

    // The report shows the invoice in a batch another workstation has since removed,
    // and the invoice has been positioned into a new batch: the remove button takes
    // the batch the invoice is in now, so no forecast stays behind an invoice at 791.
    void retirarLoteMudadoPorOutraEstacao()
    {
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BtConfirmar->click();
        teste::clicarLinha(t->GRIDRELATORIO, 1);
        t->TXTIR_CLIENTE->setText(QStringLiteral("IR-1"));
        t->BTCONFIRMASEL->click();
        const QString mostrado = t->GRIDRELATORIO->texto(1, 13);
        QVERIFY(!mostrado.isEmpty());

        pv::ContextoPrevisao outra;
        outra.pse = pv::PASSO_POSICAO;
        outra.cliente.IDtRS = 1;
        outra.cliente.CRS = 901;
        outra.CUS = 7;
        QVERIFY(pv::retirarFatura(outra, 100).ok());
        QVERIFY(pv::confirmarFaturas(outra, {100}).ok());
        pv::PosicaoFatura p;
        p.NR_FATURA = 100;
        p.previsao = QDate(2024, 7, 25);
        p.IR_CLIENTE = QStringLiteral("IR-2");
        const auto novo = pv::gravarPosicao(outra, p).loteCriado;
        QVERIFY(novo && QString::number(*novo) != mostrado);

        teste::clicarLinha(t->GRIDRELATORIO, 1);
        QCOMPARE(t->LBLNR_PrevPag, mostrado);
        t->BTDESMARCAR->click();
        QCOMPARE(fatura(100).section(u'|', 0, 0), QStringLiteral("791"));
        QCOMPARE(lista(QStringLiteral("SELECT (SELECT COUNT(*) FROM fin_prevpag), "
                                      "(SELECT COUNT(*) FROM fin_prevpag_arqdados_receita), "
                                      "(SELECT COUNT(*) FROM fin_receita_fatura_prevpag)")),
                 QStringLiteral("0|0|0"));
    }

    // The report shows an invoice without a batch, and another workstation positions it
    // into one meanwhile; the position confirmed here goes into that batch, so no second,
    // empty batch is made and the invoice's forecast and its batch row name one batch.
    // A row naming a batch another workstation removed, the invoice since put into a new
    // one, is confirmed into the new one.
    void confirmarPosicaoComLoteDeOutraEstacao()
    {
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BtConfirmar->click();
        teste::clicarLinha(t->GRIDRELATORIO, 1);
        QCOMPARE(t->LBLNR_FATURA->text(), QStringLiteral("000000100"));
        QCOMPARE(t->LBLNR_PrevPag, QString());

        pv::ContextoPrevisao outra;
        outra.pse = pv::PASSO_POSICAO;
        outra.cliente.IDtRS = 1;
        outra.cliente.CRS = 901;
        outra.CUS = 7;
        pv::PosicaoFatura p;
        p.NR_FATURA = 100;
        p.previsao = QDate(2024, 7, 25);
        p.IR_CLIENTE = QStringLiteral("IR-OUTRA");
        const auto daOutra = pv::gravarPosicao(outra, p).loteCriado;
        QVERIFY(daOutra);

        t->MSKDT_PPGTO->setText(QStringLiteral("28/07/2024"));
        t->TXTIR_CLIENTE->setText(QStringLiteral("IR-AQUI"));
        t->BTCONFIRMASEL->click();
        const QString lote = QString::number(*daOutra);
        QCOMPARE(lista(QStringLiteral("SELECT NR_PrevPag, SPS FROM fin_prevpag")), lote + QStringLiteral("|777"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_PRevPag, DT_VCTO, DT_PrevPag, IR_CLIENTE FROM "
                                      "fin_prevpag_arqdados_receita")),
                 lote + QStringLiteral("|2024-07-10|2024-07-28|IR-AQUI"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_PrevPag, DT_VCTO, IR_CLIENTE FROM fin_receita_fatura_prevpag")),
                 lote + QStringLiteral("|2024-07-28|IR-OUTRA"));
        QCOMPARE(fatura(100), QStringLiteral("777|2024-07-28"));
        QCOMPARE(t->GRIDRELATORIO->texto(1, 13), lote);

        // The row now names the batch; the other workstation removes it and positions
        // the invoice anew.
        teste::clicarLinha(t->GRIDRELATORIO, 1);
        QCOMPARE(t->LBLNR_PrevPag, lote);
        QVERIFY(pv::retirarFatura(outra, 100).ok());
        QVERIFY(pv::confirmarFaturas(outra, {100}).ok());
        p.IR_CLIENTE = QStringLiteral("IR-NOVA");
        const auto novo = pv::gravarPosicao(outra, p).loteCriado;
        QVERIFY(novo && *novo != *daOutra);
        t->TXTIR_CLIENTE->setText(QStringLiteral("IR-DEPOIS"));
        t->BTCONFIRMASEL->click();
        const QString loteNovo = QString::number(*novo);
        QCOMPARE(lista(QStringLiteral("SELECT NR_PrevPag FROM fin_prevpag")), loteNovo);
        QCOMPARE(lista(QStringLiteral("SELECT NR_PRevPag, IR_CLIENTE FROM fin_prevpag_arqdados_receita")),
                 loteNovo + QStringLiteral("|IR-DEPOIS"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_PrevPag, IR_CLIENTE FROM fin_receita_fatura_prevpag")),
                 loteNovo + QStringLiteral("|IR-NOVA"));
        QVERIFY(t->FRAPREVISAO_POSICAO->isHidden());
    }

    // The ordering after a search: a choice offers the search again and keeps the
    // list; a typed text the search does not know orders nothing and says nothing;
    // its caption empties the choice and leaves the list as it is.
    void ordemDepoisDaPesquisa()
    {
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        const int achadas = t->GRIDDADOS->linhasDados();
        QVERIFY(achadas > 0);
        QVERIFY(t->BTPESQUISAR->isHidden());
        teste::escolher(t->CMBORDENAR, QStringLiteral("NOME"));
        QVERIFY(!t->BTPESQUISAR->isHidden());
        QCOMPARE(t->GRIDDADOS->linhasDados(), achadas);

        auto &msg = teste::Servicos::atual().mensagens;
        msg.limpar();
        t->CMBORDENAR->setEditText(QString());
        QTest::keyClicks(t->CMBORDENAR, QStringLiteral("qualquer"));
        t->BTPESQUISAR->click();
        QCOMPARE(t->CMBORDENAR->currentText(), QStringLiteral("QUALQUER"));
        QCOMPARE(msg.textos(), QStringList());
        QCOMPARE(t->GRIDDADOS->linhasDados(), achadas);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("PESQUISAR"));

        Q_EMIT t->LBLMORDENAR->linkActivated(QStringLiteral("#"));
        QCOMPARE(t->CMBORDENAR->currentText(), QString());
        QCOMPARE(t->GRIDDADOS->linhasDados(), achadas);
        QVERIFY(t->BTPESQUISAR->isHidden());
        t->BTPESQUISAR->show();
        t->BTPESQUISAR->click();
        QCOMPARE(msg.textos(), QStringList());
        QCOMPARE(t->GRIDDADOS->linhasDados(), achadas);
    }

    // A search that finds more than 2000 rows shows the first 2000 and its warning,
    // and leaves the counter, the totals, the pages and the search button as they were.
    void pesquisaNoLimite_data()
    {
        QTest::addColumn<int>("achadas");
        QTest::newRow("2000") << 2000;
        QTest::newRow("2001") << 2001;
    }
    void pesquisaNoLimite()
    {
        QFETCH(int, achadas);
        const bool limite = achadas > 2000;
        // A first search, complete, leaves its count and totals on screen.
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        const int doCliente = t->GRIDDADOS->linhasDados();
        QVERIFY(!t->LBLvDISPO->text().isEmpty());
        faturasEmMassa(achadas - doCliente, 790);
        t->LBLITENSELECIONADOS->setText(QStringLiteral("ANTES"));
        t->LBLvDISPO->setText(QStringLiteral("ANTES"));
        auto &msg = teste::Servicos::atual().mensagens;
        msg.limpar();
        t->BTPESQUISAR->show();
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2000);
        QCOMPARE(msg.textos().contains(ui::Grade::textoLimite(2000)), limite);
        // A cut load gives no summary, and keeps none of the last search's beside its rows.
        QCOMPARE(t->LBLITENSELECIONADOS->text(),
                 limite ? QString() : QStringLiteral("Foram selecionados >> 2000 Items"));
        QCOMPARE(t->LBLITENSELECIONADOS->isHidden(), limite);
        QCOMPARE(t->LBLvDISPO->text().isEmpty(), limite);
        QCOMPARE(t->LBLvDISPO->text() == QStringLiteral("ANTES"), false);
        QCOMPARE(t->BTPESQUISAR->isHidden(), !limite);
        if (!limite)
            return;
        // A mark then shows the marked row's value, and no total of another search.
        const QString valor = t->GRIDDADOS->texto(1, 7);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLvSELECIONADO->text(), valor);
        QVERIFY(t->LBLvDISPO->text().isEmpty());
    }

    // The report stops at 2000 invoices when more await: no count and no colours, and
    // "Encerrar", hidden before, is not offered. Exactly 2000 invoices are a complete report.
    void relatorioNoLimite_data()
    {
        QTest::addColumn<int>("aguardando");
        QTest::addColumn<bool>("limite");
        QTest::newRow("1999") << 1998 << false;
        QTest::newRow("2000") << 1999 << false;
        QTest::newRow("2001") << 2000 << true;
    }
    void relatorioNoLimite()
    {
        QFETCH(int, aguardando);
        QFETCH(bool, limite);
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BtConfirmar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("CARPGTO"));
        // Invoices of another receivable of the same customer, already awaiting its position:
        // the report reloads with them once the first invoice's position is recorded.
        faturasEmMassa(aguardando, 777);
        t->LBLITENSELECIONADOS_RELATORIO->setText(QStringLiteral("ANTES"));
        auto &msg = teste::Servicos::atual().mensagens;
        msg.limpar();
        teste::clicarLinha(t->GRIDRELATORIO, 1);
        t->TXTIR_CLIENTE->setText(QStringLiteral("IR-1"));
        t->BTCONFIRMASEL->click();
        QCOMPARE(t->GRIDRELATORIO->linhasDados(), std::min(aguardando + 1, 2000));
        const QString aviso = QStringLiteral(
            "LIMITE DE LANÇAMENTO POR PREVPAG 2000 ,ENCERRE ESTE PROCESSO E ABRA OUTRO NOVAMENTE");
        QCOMPARE(msg.textos().contains(aviso), limite);
        // Cut short, no count, nor the earlier one's.
        QCOMPARE(t->LBLITENSELECIONADOS_RELATORIO->text(),
                 limite ? QString() : ui::Grade::textoContagem(t->GRIDRELATORIO->linhasDados()));
        const int ultima = t->GRIDRELATORIO->linhasDados();
        QCOMPARE(t->GRIDRELATORIO->corFundo(ultima, 0) == QColor(255, 192, 192), !limite);
        // Hidden while a row lacks its document; a load cut short never shows it.
        QVERIFY(t->BTENCERRAR->isHidden());
    }

    // "Encerrar" offered by a complete report stays through a reload cut at the limit,
    // whose rows go uncoloured; closing then reaches invoices without the customer's
    // document, and the save refuses them all: no forecast is closed.
    void encerrarAposRelatorioNoLimite()
    {
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        t->BTMARCAR->click();
        t->BtConfirmar->click();
        for (int linha : {1, 2}) {
            teste::clicarLinha(t->GRIDRELATORIO, linha);
            t->TXTIR_CLIENTE->setText(QStringLiteral("IR-%1").arg(linha));
            t->BTCONFIRMASEL->click();
        }
        QVERIFY(!t->BTENCERRAR->isHidden());
        // Meanwhile 2000 invoices of another receivable came to await their position.
        faturasEmMassa(2000, 777);
        auto &msg = teste::Servicos::atual().mensagens;
        msg.limpar();
        teste::clicarLinha(t->GRIDRELATORIO, 1);
        t->TXTIR_CLIENTE->setText(QStringLiteral("IR-1B"));
        t->BTCONFIRMASEL->click();
        QCOMPARE(t->GRIDRELATORIO->linhasDados(), 2000);
        QVERIFY(msg.textos().contains(QStringLiteral(
            "LIMITE DE LANÇAMENTO POR PREVPAG 2000 ,ENCERRE ESTE PROCESSO E ABRA OUTRO NOVAMENTE")));
        QCOMPARE(t->GRIDRELATORIO->texto(2000, 5), QString());
        QVERIFY(t->GRIDRELATORIO->corFundo(2000, 0) != QColor(255, 192, 192));
        QVERIFY(!t->BTENCERRAR->isHidden());

        msg.limpar();
        t->BTENCERRAR->click();
        // Refused, then the report read again, cut again.
        QCOMPARE(msg.textos().size(), 2);
        QVERIFY2(msg.textos().constFirst().endsWith(QStringLiteral(
                     " NÃO TEM O DOCUMENTO DO CLIENTE ,NENHUMA PREVISÃO FOI ENCERRADA !")),
                 qPrintable(msg.textos().constFirst()));
        QCOMPARE(msg.textos().constLast(), QStringLiteral(
            "LIMITE DE LANÇAMENTO POR PREVPAG 2000 ,ENCERRE ESTE PROCESSO E ABRA OUTRO NOVAMENTE"));
        QCOMPARE(fatura(100), QStringLiteral("777|2024-07-10"));
        QCOMPARE(fatura(101), QStringLiteral("777|2024-08-10"));
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM fin_receita_fatura WHERE SPS <> 777 AND NR_FATURA >= 5000")),
                 QStringLiteral("0"));
        // The batches stay open.
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM fin_prevpag WHERE SPS = 999")), QStringLiteral("0"));
        QVERIFY(t->BTEXCEL->isHidden());
    }

    // "Confirmar PrevPag": the marked rows in the standard model, or in the KUV layout
    // for the customer that has it, each invoice once; one marked invoice copies nothing.
    void planilhaParaOCliente_data()
    {
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<int>("colunas");
        QTest::addColumn<QString>("primeira");
        QTest::addColumn<int>("linhas");
        QTest::newRow("padrao") << "CLIENTE PREVISAO UM LTDA" << 50 << "1|000000100|CLIENTE PREVISAO UM LTDA" << 2;
        QTest::newRow("kuv") << "CLIENTE PREVISAO DOIS LTDA" << 14 << "000007002||" << 2;
    }
    void planilhaParaOCliente()
    {
        QFETCH(QString, cliente);
        QFETCH(int, colunas);
        QFETCH(QString, primeira);
        QFETCH(int, linhas);
        auto t = abrirNoPasso(kPlanilha, cliente);
        t->BTPESQUISAR->click();
        t->BTMARCAR->click();
        t->BTENVIAR->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ENVIAR"));
        QCOMPARE(visiveis(t->TABGERAL), QStringList{"Previsão Pag"});
        QVERIFY(!t->FRARAZAOSOCIAL->isVisible() && !t->FRAMOSTRARRS->isVisible());
        QCOMPARE(t->GRIDRELDADOS->colunas(), colunas);
        QCOMPARE(t->GRIDRELDADOS->textosLinha(1).mid(0, 3).join(u'|'), primeira);
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), linhas);
        QVERIFY(!t->BTEXCEL->isHidden());
        t->BTEXCEL->click();
        QCOMPARE(abridor_.abertos.size(), 1);

        // Back, with exactly one invoice marked: nothing is copied and there is no export.
        t->BTCANCELAR->click();
        teste::escolher(t->CMBSEL, kPlanilha);
        teste::escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE PREVISAO DOIS LTDA"));
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BTENVIAR->click();
        QVERIFY(t->BTEXCEL->isHidden());
        // Nor does the page go on showing the earlier copy, another customer's.
        QVERIFY(t->GRIDRELDADOS->isVisible());
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 0);
    }

    // The KUV sheet: each of its fourteen cells is the text its selection column shows,
    // the three columns it has no source for empty, the rows in the selection's order.
    void planilhaKuvCelulaACelula()
    {
        auto t = abrirNoPasso(kPlanilha, QStringLiteral("CLIENTE PREVISAO DOIS LTDA"));
        t->BTPESQUISAR->click();
        t->BTMARCAR->click();
        t->BTENVIAR->click();
        QCOMPARE(t->GRIDRELDADOS->colunas(), 14);
        const QStringList titulos{"NF ENVIO", "NF ENTRADA", "IR", "STATUS", "ORDEM COMPRA", "DT.NFS", "DT.SAIDA",
                                  "PN CLIENTE", "QTDE", "VL.OCC", "VL.TOTAL", "VL.NF", "DT PPGTO", "STATUS DEV"};
        QCOMPARE(t->GRIDRELDADOS->textosLinha(0), titulos);
        const int origem[] = {10, 33, -1, -1, 15, 11, 26, 16, 39, 38, 48, 47, -1, 49};
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), t->GRIDDADOS->linhasDados());
        for (int r = 1; r < t->GRIDRELDADOS->linhas(); ++r)
            for (int c = 0; c < 14; ++c)
                QCOMPARE(t->GRIDRELDADOS->texto(r, c), origem[c] < 0 ? QString() : t->GRIDDADOS->texto(r, origem[c]));
        QVERIFY(!t->GRIDRELDADOS->texto(1, 10).isEmpty());
    }

    // The customised model holds the marked invoices' receivable, the column its legend
    // names, and never the rows of a copy made before it.
    void planilhaPersonalizadaNaoLevaCopiaAnterior()
    {
        auto t = abrirNoPasso(kPlanilha, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        t->BTMARCAR->click();
        t->BTENVIAR->click();
        QCOMPARE(t->GRIDRELDADOS->colunas(), 50);
        t->BTCANCELAR->click();
        teste::escolher(t->CMBSEL, kPlanilha);
        t->OPTPERSONALIZADO->click();
        teste::escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        t->BTMARCAR->click();
        t->BTENVIAR->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ENVIAR"));
        QCOMPARE(t->GRIDRELDADOS->colunas(), 1);
        QCOMPARE(t->GRIDRELDADOS->texto(0, 0), QStringLiteral("NR RECEITA"));
        QVERIFY(t->GRIDDADOS->linhasDados() > 1);
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), t->GRIDDADOS->linhasDados());
        for (int r = 1; r < t->GRIDRELDADOS->linhas(); ++r)
            QCOMPARE(t->GRIDRELDADOS->texto(r, 0), t->GRIDDADOS->texto(r, 37));
        QCOMPARE(t->GRIDRELDADOS->texto(1, 0), QStringLiteral("100"));
    }

    // The statement of one invoice: its header and the items of its billing.
    void extratoDaFatura()
    {
        auto t = abrirNoPasso(kExtrato, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->show();
        t->BTPESQUISAR->click();
        QCOMPARE(teste::Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("POR FAVOR INFORMAR O NUMERO DA NOTA FISCAL DE FATURA !"));
        // A note that no receivable has is refused as the box is left.
        t->TXTNR_NFFAT->setText(QStringLiteral("4444"));
        sair(t->TXTNR_NFFAT);
        QVERIFY(teste::Servicos::atual().mensagens.ultimoTexto().startsWith(
            QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais")));
        QCOMPARE(t->TXTNR_NFFAT->text(), QString());
        t->TXTNR_NFFAT->setText(QStringLiteral("7001"));
        sair(t->TXTNR_NFFAT);
        t->BTPESQUISAR->click();
        QCOMPARE(t->TABGERAL->currentIndex(), 8);
        QCOMPARE(t->LBLnFAT->text(), QStringLiteral("100"));
        QCOMPARE(t->LBLCLIENTE->text(), QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        QCOMPARE(t->LBLNFFATURA->text(), QStringLiteral("NFe .: 000007001-01/06/2024"));
        QCOMPARE(t->LBLOCC->text(), QStringLiteral("OC-100"));
        QCOMPARE(t->LBLNR_FAT->text(), QStringLiteral("100"));
        QCOMPARE(t->LBLvFATURA->text(), QStringLiteral("0,00"));
        QCOMPARE(t->GRIDRELFAT->textosLinha(1),
                 (QStringList{"100", "PRODUTO DA PREVISAO", "", "000088001", "01/06/2024", "SERIAL-100",
                              "3.500,50", "000005501", "01/06/2024"}));
        QVERIFY(!t->BTEXCEL->isHidden());
        t->BTEXCEL->click();
        QCOMPARE(abridor_.abertos.size(), 1);
        // The workbook's title: customer, note, order and document, whatever the
        // document holds; the export is then withdrawn.
        const auto p = planilha::LeitorXlsx::ler(abridor_.abertos.first());
        QVERIFY(p);
        QCOMPARE(p->texto(1, 2), QStringLiteral("CLIENTE PREVISAO UM LTDA - NFe .: 000007001-01/06/2024 - OCC.: OC-100"
                                                " - DOCUMENTO.: ")
                                     + t->LBLIRCLIENTE->text());
        QVERIFY(t->BTEXCEL->isHidden());
    }

    // The exit-control and protocol boxes sit on "+Filtros Pesq", which the statement
    // step does not show: numbers left there under another step narrow no statement.
    void extratoSemControleDeOutroPasso_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::newRow("exit control") << u"TXTNR_CTRLS"_s;
        QTest::newRow("protocol") << u"TXTNR_ERM"_s;
    }
    void extratoSemControleDeOutroPasso()
    {
        QFETCH(QString, caixa);
        auto t = abrirNoPasso(kPlanilha, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        auto *numero = t->findChild<QLineEdit *>(caixa);
        QVERIFY(numero);
        t->TABGERAL->setCurrentIndex(1);
        QVERIFY(numero->isVisible());
        numero->setText(u"99"_s);
        teste::escolher(t->CMBSEL, kExtrato);
        QCOMPARE(visiveis(t->TABGERAL), QStringList{"Pesquisar"});
        QCOMPARE(numero->text(), QString());
        teste::escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->TXTNR_NFFAT->setText(QStringLiteral("7001"));
        sair(t->TXTNR_NFFAT);
        teste::Servicos::atual().mensagens.limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(t->TABGERAL->currentIndex(), 8);
        QCOMPARE(t->LBLnFAT->text(), QStringLiteral("100"));
        // Back on a step that shows the page, the boxes are there to be typed again.
        teste::escolher(t->CMBSEL, kPlanilha);
        t->TABGERAL->setCurrentIndex(1);
        QVERIFY(numero->isVisible());
        QCOMPARE(numero->text(), QString());
    }

    // A model chosen narrows the note while it is shown; the step chosen again shows
    // the model list empty, and a number is then taken under any model.
    void modeloEsquecidoComALista()
    {
        auto t = abrirNoPasso(kExtrato, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        teste::escolher(t->CMBMODELO_NFFATURA, QStringLiteral("NOTA FISCAL DE SERVIÇO - NFSe"));
        t->TXTNR_NFFAT->setText(QStringLiteral("7001"));
        sair(t->TXTNR_NFFAT);
        QVERIFY(teste::Servicos::atual().mensagens.ultimoTexto().startsWith(
            QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais"))); // 7001 is of model 1
        QCOMPARE(t->TXTNR_NFFAT->text(), QString());
        teste::Servicos::atual().mensagens.limpar();

        t->BTCANCELAR->click();
        teste::escolher(t->CMBSEL, kExtrato);
        teste::escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        QCOMPARE(t->CMBMODELO_NFFATURA->currentText(), QString());
        t->TXTNR_NFFAT->setText(QStringLiteral("7001"));
        sair(t->TXTNR_NFFAT);
        QVERIFY(teste::Servicos::atual().mensagens.textos().isEmpty());
        QCOMPARE(t->TXTNR_NFFAT->text(), QStringLiteral("7001"));
        t->BTPESQUISAR->show();
        t->BTPESQUISAR->click();
        QCOMPARE(t->LBLnFAT->text(), QStringLiteral("100"));
    }

    // The step chosen again shows the model list empty: a number typed under the model
    // then given up goes with it, as it does when another model is chosen, and the
    // box shows no number the search no longer narrows by. One typed with no model
    // stands as it did.
    void notaDoModeloEsquecidoVaiComEle_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("numeroDepois");
        QTest::newRow("typed under a model") << QStringLiteral("NOTA FISCAL ELETRONICA - NFe") << QString();
        QTest::newRow("typed with no model") << QString() << QStringLiteral("7001");
    }

    void notaDoModeloEsquecidoVaiComEle()
    {
        QFETCH(QString, modelo);
        QFETCH(QString, numeroDepois);
        auto t = abrirNoPasso(kPosicao);
        t->BTPESQUISAR->click();
        const QStringList todas = coluna(t->GRIDDADOS, 1);
        if (!modelo.isEmpty())
            teste::escolher(t->CMBMODELO_NFFATURA, modelo);
        t->TXTNR_NFFAT->setText(QStringLiteral("7001"));
        sair(t->TXTNR_NFFAT);
        QCOMPARE(t->TXTNR_NFFAT->text(), QStringLiteral("7001"));
        t->BTPESQUISAR->click();
        if (!modelo.isEmpty())
            QCOMPARE(coluna(t->GRIDDADOS, 1), (QStringList{QStringLiteral("000000100"), QStringLiteral("000000101")}));
        else
            QCOMPARE(coluna(t->GRIDDADOS, 1), todas);

        t->BTCANCELAR->click();
        teste::escolher(t->CMBSEL, kPosicao);
        QCOMPARE(t->CMBMODELO_NFFATURA->currentText(), QString());
        QCOMPARE(t->LBLmDFat, QString());
        QCOMPARE(t->TXTNR_NFFAT->text(), numeroDepois);
        t->BTPESQUISAR->show();
        t->BTPESQUISAR->click();
        QCOMPARE(coluna(t->GRIDDADOS, 1), todas);
    }

    // A control type chosen narrows the list while it is shown; the step chosen again
    // shows the type list empty, and the list is no longer narrowed by it.
    void tipoDeControleEsquecidoComALista()
    {
        const QString limpar = QStringLiteral("DELETE FROM derec_ctrls_idtipo WHERE IDtCTRLS = 61;");
        rodar(limpar + QStringLiteral("INSERT INTO derec_ctrls_idtipo (IDtCTRLS, TIPO_CTRLS, SIT_REG) VALUES "
                                      "(61, 'ENTREGA PREVISAO', 'E');"));
        const auto volta = qScopeGuard([&] { rodar(limpar); });
        auto t = abrirNoPasso(kPosicao, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTPESQUISAR->click();
        const QStringList todas = coluna(t->GRIDDADOS, 1);
        QVERIFY(!todas.isEmpty());
        teste::escolher(t->CMBTIPO_CTRLS, QStringLiteral("ENTREGA PREVISAO"));
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0); // no note is of that control type
        teste::Servicos::atual().mensagens.limpar();

        t->BTCANCELAR->click();
        teste::escolher(t->CMBSEL, kPosicao);
        teste::escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        QCOMPARE(t->CMBTIPO_CTRLS->currentText(), QString());
        QCOMPARE(t->LBLIDtCTRLS, QString());
        t->BTPESQUISAR->show();
        t->BTPESQUISAR->click();
        QCOMPARE(coluna(t->GRIDDADOS, 1), todas);
    }

    // A model or control type chosen from its list (live rows only) narrows by the
    // live row's code: a deleted namesake with a lower code does not give its own.
    void codigoDoTipoVivo_data()
    {
        QTest::addColumn<QString>("preparar");
        QTest::addColumn<QString>("limpar");
        QTest::addColumn<bool>("modelo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("note model")
            << QStringLiteral("INSERT INTO fiscalztr_modelodocfiscal_fatura (mDFat, MODELO_NFFATURA, SIT_REG) VALUES "
                              "(9840, 'MODELO PREVISAO VIVO', 'X'), (9841, 'MODELO PREVISAO VIVO', 'E');")
            << QStringLiteral("DELETE FROM fiscalztr_modelodocfiscal_fatura WHERE mDFat IN (9840, 9841);") << true
            << QStringLiteral("MODELO PREVISAO VIVO") << QStringLiteral("9841");
        QTest::newRow("exit-control type")
            << QStringLiteral("INSERT INTO derec_ctrls_idtipo (IDtCTRLS, TIPO_CTRLS, SIT_REG) VALUES "
                              "(60, 'ENTREGA PREVISAO', 'X'), (61, 'ENTREGA PREVISAO', 'E');")
            << QStringLiteral("DELETE FROM derec_ctrls_idtipo WHERE IDtCTRLS IN (60, 61);") << false
            << QStringLiteral("ENTREGA PREVISAO") << QStringLiteral("61");
    }

    void codigoDoTipoVivo()
    {
        QFETCH(QString, preparar);
        QFETCH(QString, limpar);
        QFETCH(bool, modelo);
        QFETCH(QString, texto);
        QFETCH(QString, codigo);
        rodar(limpar + preparar);
        const auto volta = qScopeGuard([&] { rodar(limpar); });
        auto t = abrirNoPasso(kPosicao);
        QComboBox *lista = modelo ? t->CMBMODELO_NFFATURA : t->CMBTIPO_CTRLS;
        QVERIFY(lista->findText(texto) >= 0);
        teste::escolher(lista, texto);
        QCOMPARE(modelo ? t->LBLmDFat : t->LBLIDtCTRLS, codigo);
    }

    // The statement lists every combination of the rows behind an item: a fiscal record
    // under two shipping controls, a product with two customer part numbers.
    void extratoUmaLinhaPorCombinacao_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QStringList>("pns");
        QTest::newRow("uma") << QString() << QStringList{QString()};
        QTest::newRow("dois controles")
            << u"INSERT INTO DEREC_CTRLS_ARQPEDIDO (NR_CTRLS, NR_FISCAL, SIT_REG) VALUES (61, 100, 'E'), (62, 100, 'E');"_s
            << QStringList{QString(), QString()};
        QTest::newRow("dois PN")
            << u"INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD, SIT_REG) VALUES ('PN-X', 901, 'E'), "
               "('PN-Y', 901, 'E');"_s
            << QStringList{u"PN-X"_s, u"PN-Y"_s};
        // A part number the product register deleted gives no line.
        QTest::newRow("PN apagado")
            << u"INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD, SIT_REG) VALUES ('PN-MORTO', 901, 'X'), "
               "('PN-X', 901, 'E');"_s
            << QStringList{u"PN-X"_s};
    }
    void extratoUmaLinhaPorCombinacao()
    {
        QFETCH(QString, extra);
        QFETCH(QStringList, pns);
        const QString limpar = u"DELETE FROM DEREC_CTRLS_ARQPEDIDO WHERE NR_FISCAL = 100;"
                               "DELETE FROM SIS_PRODUTO_PNCLIENTE WHERE CODPROD = 901;"_s;
        rodar(limpar + extra);
        auto t = abrirNoPasso(kExtrato, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->TXTNR_NFFAT->setText(QStringLiteral("7001"));
        sair(t->TXTNR_NFFAT);
        t->BTPESQUISAR->show();
        t->BTPESQUISAR->click();
        rodar(limpar);
        QCOMPARE(t->GRIDRELFAT->linhas() - 1, pns.size());
        QCOMPARE(coluna(t->GRIDRELFAT, 2), pns);
        for (int r = 1; r < t->GRIDRELFAT->linhas(); ++r)
            QCOMPARE(t->GRIDRELFAT->texto(r, 0), u"100"_s);
    }

    // A search that finds no billing file, or a billing file with nothing to list,
    // leaves the tabs and the statement frame as they were.
    void extratoSemItensNaoMudaAbas_data()
    {
        QTest::addColumn<QString>("mudar");
        QTest::addColumn<QString>("desfazer");
        QTest::newRow("sem faturamento") << u"UPDATE fatlog_faturamento SET NR_RECEITA = 999 WHERE nFat = 100"_s
                                         << u"UPDATE fatlog_faturamento SET NR_RECEITA = 100 WHERE nFat = 100"_s;
        QTest::newRow("faturamento excluido") << u"UPDATE fatlog_faturamento SET SIT_REG = 'X' WHERE nFat = 100"_s
                                              << u"UPDATE fatlog_faturamento SET SIT_REG = 'E' WHERE nFat = 100"_s;
    }
    void extratoSemItensNaoMudaAbas()
    {
        QFETCH(QString, mudar);
        QFETCH(QString, desfazer);
        auto t = abrirNoPasso(kExtrato, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->TXTNR_NFFAT->setText(QStringLiteral("7001"));
        sair(t->TXTNR_NFFAT);
        const int aba = t->TABGERAL->currentIndex();
        const QStringList abas = visiveis(t->TABGERAL);
        const bool quadro = t->FRAEXTRATO->isHidden();
        rodar(mudar);
        auto restaurar = qScopeGuard([&] { rodar(desfazer); });
        t->BTPESQUISAR->show();
        t->BTPESQUISAR->click();
        QCOMPARE(t->TABGERAL->currentIndex(), aba);
        QCOMPARE(visiveis(t->TABGERAL), abas);
        QCOMPARE(t->FRAEXTRATO->isHidden(), quadro);
        QVERIFY(!t->BTPESQUISAR->isHidden());
        QCOMPARE(t->GRIDRELFAT->linhas() <= 1, true);
    }

    // An invoice found without a billing file shows its header over an empty statement,
    // not over the items of the invoice searched before it; an invoice not found shows
    // neither the header nor the items of the one before. The tabs stay as they were,
    // and the export of the items no longer listed is not offered.
    void extratoSemFaturamentoNaoMostraItensDoAnterior_data()
    {
        QTest::addColumn<QString>("mudar");
        QTest::addColumn<QString>("desfazer");
        QTest::addColumn<bool>("achada");
        QTest::newRow("sem faturamento") << u"UPDATE fatlog_faturamento SET NR_RECEITA = 999 WHERE nFat = 100"_s
                                         << u"UPDATE fatlog_faturamento SET NR_RECEITA = 100 WHERE nFat = 100"_s
                                         << true;
        QTest::newRow("nao encontrada") << u"UPDATE fin_receita SET SIT_REG = 'X' WHERE NR_RECEITA = 100"_s
                                        << u"UPDATE fin_receita SET SIT_REG = 'E' WHERE NR_RECEITA = 100"_s << false;
    }
    void extratoSemFaturamentoNaoMostraItensDoAnterior()
    {
        QFETCH(QString, mudar);
        QFETCH(QString, desfazer);
        QFETCH(bool, achada);
        auto t = abrirNoPasso(kExtrato, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->TXTNR_NFFAT->setText(QStringLiteral("7001"));
        sair(t->TXTNR_NFFAT);
        t->BTPESQUISAR->show();
        t->BTPESQUISAR->click();
        QCOMPARE(t->LBLnFAT->text(), QStringLiteral("100"));
        QCOMPARE(t->GRIDRELFAT->linhas(), 2);
        const QStringList abas = visiveis(t->TABGERAL);
        QVERIFY(!t->LBLVL_FATEXTRATO->text().isEmpty());
        QVERIFY(!t->BTEXCEL->isHidden());
        rodar(mudar);
        auto restaurar = qScopeGuard([&] { rodar(desfazer); });
        auto &msg = teste::Servicos::atual().mensagens;
        msg.limpar();
        t->BTPESQUISAR->show();
        t->BTPESQUISAR->click();
        QCOMPARE(msg.textos(), achada ? QStringList() : QStringList{QStringLiteral("Não Ocorreu Seleção de registros !")});
        QCOMPARE(t->LBLnFAT->text(), QString());
        // Found, its own header; not found, none of the last one's.
        if (achada)
            QVERIFY(!t->LBLVL_FATEXTRATO->text().isEmpty());
        else
            QCOMPARE((QStringList{t->LBLVL_FATEXTRATO->text(), t->LBLNFFATURA->text(), t->LBLOCC->text()}),
                     QStringList(3, QString()));
        QCOMPARE(t->GRIDRELFAT->linhas(), 1);
        QCOMPARE(t->GRIDRELFAT->colunas(), 9);
        QCOMPARE(t->GRIDRELFAT->texto(0, 0), QStringLiteral("OS"));
        QCOMPARE(visiveis(t->TABGERAL), abas);
        QCOMPARE(t->TABGERAL->currentIndex(), 8);
        // The items the export would send are gone: it is offered again by a load with items.
        QVERIFY(t->BTEXCEL->isHidden());
    }

    // The header's figures: the billing total per item, rounded to the cent, "0,00"
    // without a count or a total; the note's prefix by its model, none for model 3.
    void cabecalhoDoExtratoEmNumeros_data()
    {
        QTest::addColumn<QString>("mudar");
        QTest::addColumn<QString>("porItem");
        QTest::addColumn<QString>("nota");
        const QString nfe = u"NFe .: 000007001-01/06/2024"_s;
        QTest::newRow("3500,50 in 3") << u"UPDATE fatlog_fatfiscal SET QTD_ITEM = 3 WHERE NR_Fat = 100"_s
                                      << u"1.166,83"_s << nfe;
        QTest::newRow("half cent up") << u"UPDATE fatlog_fatfiscal SET QTD_ITEM = 2, vTotFat = 0.05 WHERE NR_Fat = 100"_s
                                      << u"0,03"_s << nfe;
        QTest::newRow("millions in 1")
            << u"UPDATE fatlog_fatfiscal SET QTD_ITEM = 1, vTotFat = 1234567.89 WHERE NR_Fat = 100"_s
            << u"1.234.567,89"_s << nfe;
        QTest::newRow("null count") << u"UPDATE fatlog_fatfiscal SET QTD_ITEM = NULL WHERE NR_Fat = 100"_s << u"0,00"_s
                                    << nfe;
        QTest::newRow("null total") << u"UPDATE fatlog_fatfiscal SET QTD_ITEM = 4, vTotFat = NULL WHERE NR_Fat = 100"_s
                                    << u"0,00"_s << nfe;
        QTest::newRow("service note") << u"UPDATE fin_receita_nffatura SET mDFat = '2' WHERE NR_RECEITA = 100"_s
                                      << u"0,00"_s << u"NFSe .: 000007001-01/06/2024"_s;
        QTest::newRow("model 3") << u"UPDATE fin_receita_nffatura SET mDFat = '3' WHERE NR_RECEITA = 100"_s
                                 << u"0,00"_s << u"000007001-01/06/2024"_s;
    }
    void cabecalhoDoExtratoEmNumeros()
    {
        QFETCH(QString, mudar);
        QFETCH(QString, porItem);
        QFETCH(QString, nota);
        auto t = abrirNoPasso(kExtrato, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->TXTNR_NFFAT->setText(QStringLiteral("7001"));
        sair(t->TXTNR_NFFAT);
        rodar(mudar);
        auto restaurar = qScopeGuard([] {
            rodar(u"UPDATE fatlog_fatfiscal SET QTD_ITEM = 0, vTotFat = 3500.50 WHERE NR_Fat = 100"_s);
            rodar(u"UPDATE fin_receita_nffatura SET mDFat = '1' WHERE NR_RECEITA = 100"_s);
        });
        t->BTPESQUISAR->show();
        t->BTPESQUISAR->click();
        QCOMPARE(t->LBLnFAT->text(), QStringLiteral("100"));
        QCOMPARE(t->LBLvFATURA->text(), porItem);
        QCOMPARE(t->LBLNFFATURA->text(), nota);
    }

    // The header reads the receivable's invoices through an outer join: a deleted
    // invoice still shows under its live receivable, and a receivable without any
    // invoice row shows its note and billing with the invoice's labels empty.
    void extratoSemFaturaDaReceita_data()
    {
        QTest::addColumn<QString>("mudar");
        QTest::addColumn<QString>("desfazer");
        QTest::addColumn<bool>("comFatura");
        QTest::newRow("fatura excluida")
            << u"UPDATE fin_receita_fatura SET SIT_REG = 'X' WHERE NR_RECEITA = 100"_s
            << u"UPDATE fin_receita_fatura SET SIT_REG = 'E' WHERE NR_RECEITA = 100"_s << true;
        QTest::newRow("receita sem fatura")
            << u"UPDATE fin_receita_fatura SET NR_RECEITA = 99100 WHERE NR_RECEITA = 100"_s
            << u"UPDATE fin_receita_fatura SET NR_RECEITA = 100 WHERE NR_RECEITA = 99100"_s << false;
    }
    void extratoSemFaturaDaReceita()
    {
        QFETCH(QString, mudar);
        QFETCH(QString, desfazer);
        QFETCH(bool, comFatura);
        auto t = abrirNoPasso(kExtrato, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->TXTNR_NFFAT->setText(QStringLiteral("7001"));
        sair(t->TXTNR_NFFAT);
        rodar(mudar);
        auto restaurar = qScopeGuard([&] { rodar(desfazer); });
        auto &msg = teste::Servicos::atual().mensagens;
        msg.limpar();
        t->BTPESQUISAR->show();
        t->BTPESQUISAR->click();
        QCOMPARE(msg.textos(), QStringList());
        QCOMPARE(t->LBLnFAT->text(), QStringLiteral("100"));
        QCOMPARE(t->LBLNFFATURA->text(), QStringLiteral("NFe .: 000007001-01/06/2024"));
        QCOMPARE(t->LBLOCC->text(), QStringLiteral("OC-100"));
        QCOMPARE(t->LBLVL_FATEXTRATO->text().isEmpty(), !comFatura);
        QCOMPARE(t->LBLDT_VENCTO->text().isEmpty(), !comFatura);
        QCOMPARE(t->GRIDRELFAT->linhas(), 2);
        QCOMPARE(t->TABGERAL->currentIndex(), 8);
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmPrevisaoPagReceita)
#include "tst_financeiro_frmprevisaopag_receita.moc"
