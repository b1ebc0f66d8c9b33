#include "core/sheet/leitor_planilha.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "parties/painel_parte.h"
#include "parties/sis_subfrmfilial.h"
#include "reports/finance/financeiro_frmcstrelest_fin.h"

#include "fixture_consulta.h"
#include "registro_teste.h"
#include "servicos_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

using namespace arv;
using namespace arv::relatorios;
using namespace Qt::Literals::StringLiterals;
using Tela = FINANCEIRO_FRMCSTRELEST_FIN;
using C = ui::ColunaParcela;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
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

QStringList abasVisiveis(const QTabWidget *t)
{
    QStringList r;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i))
            r << t->tabText(i);
    return r;
}

QStringList itens(const QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// The first control Tab reaches on a window.
QString primeiroDaOrdem(QWidget *janela)
{
    for (QWidget *w = janela->nextInFocusChain(); w != janela; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus && !w->focusProxy())
            return w->objectName();
    return {};
}

QStringList visiveis(std::initializer_list<QWidget *> controles)
{
    QStringList r;
    for (QWidget *w : controles)
        if (w->isVisible())
            r << w->objectName();
    return r;
}

const QString kLimite = u"LIMITE DE PESQUISA POR USUARIO 2000 ITEMS ,EXISTEM MAIS ITEMS PENDENTES ,UTILIZE OUTRAS FORMAS "
                        "DE CONSULTA PARA ESTES ITEM"_s;

} // namespace

class tst_FinanceiroFrmcstrelestFin : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    AbridorGravador abridor_;

    Tela *abrir(const QString &titulo)
    {
        auto *t = new Tela(sessao_, titulo);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        return t;
    }

    // The query of a mode at a step, on its filters.
    Tela *consultar(const QString &titulo, const QString &passo)
    {
        Tela *t = abrir(titulo);
        teste::escolher(t->CMBSEL, passo);
        return t;
    }

    // A search by due window: the screen's date filter stays out of it.
    void pesquisar(Tela *t, const QString &janela)
    {
        teste::escolher(t->CMBOPCAO_PESQUISA, janela);
        QVERIFY(t->BTPESQUISAR->isVisible());
        t->BTPESQUISAR->click();
    }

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
        Tela *t = abrir(u"CONSULTAR DUPLICATA"_s);
        QCOMPARE(teste::tituloDaAjuda(ajuda, t->BTAJUDA, ultimo), ultimo);
    }

    void initTestCase()
    {
        sessao_ = teste::consulta::sessao();
        ui::AbridorArquivo::instalar(&abridor_);
    }
    void cleanupTestCase() { ui::AbridorArquivo::instalar(nullptr); }
    void init()
    {
        teste::consulta::escreverLivro();
        servicos().limpar();
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->close();
        for (const QString &c : std::as_const(abridor_.abertos))
            QFile::remove(c);
        abridor_.abertos.clear();
        QVERIFY(!servicos().encerramento.encerrada());
        servicos().limpar();
    }

    // ---- Modes --------------------------------------------------------------------------------

    void modos_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("prc");
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("dados");
        QTest::addColumn<QStringList>("passos");
        QTest::newRow("consultar duplicata") << u"CONSULTAR DUPLICATA"_s << 90901 << u"Consultar Despesa/Duplicata"_s
                                             << u"CONSULTAR DESPESA -DUPLICATA"_s
                                             << QStringList{u"CONSULTAR DESPESA"_s, u"CONSULTAR DUPLICATA"_s};
        QTest::newRow("consultar fatura") << u"CONSULTAR FATURA"_s << 90902 << u"Consultar Receita/Fatura"_s
                                          << u"CONSULTAR RECEITA -FATURA"_s << QStringList{u"CONSULTAR FATURA"_s};
        QTest::newRow("relatorio despesa") << u"RELATORIO DESPESA"_s << 91001 << u"Relatorio Despesa/Duplicata"_s
                                           << u"RELATORIO DE DESPESA"_s << QStringList{u"RELATORIO DESPESA"_s};
        QTest::newRow("relatorio receita") << u"RELATORIO RECEITA"_s << 91002 << u"Relatorio Receita/Fatura"_s
                                           << u"RELATORIO DE RECEITA"_s
                                           << QStringList{u"PENDENCIA DE FATURAMENTO"_s, u"SELECAO DE FATURAS"_s};
        QTest::newRow("estatistica") << u"ESTATISTICA"_s << 91101 << u"Estatisticas Financeiras"_s
                                     << u"ESTATISTICA FINANCEIRA"_s << QStringList{u"ESTATISTICA FINANCEIRA"_s};
    }
    void modos()
    {
        QFETCH(QString, titulo);
        QFETCH(int, prc);
        QFETCH(QString, janela);
        QFETCH(QString, dados);
        QFETCH(QStringList, passos);
        Tela *t = abrir(titulo);
        QCOMPARE(t->PRC, std::optional<qint32>(prc));
        QCOMPARE(t->windowTitle(), janela);
        QCOMPARE(t->LBLMDADOS->text(), dados);
        QStringList vistos = itens(t->CMBSEL);
        vistos.sort();
        QCOMPARE(vistos, passos);
        // A mode without steps says so once and stays at its start.
        QCOMPARE(servicos().mensagens.textos().size(), passos.isEmpty() ? 1 : 0);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES DE CONSULTA"_s);
        QCOMPARE(abasVisiveis(t->TABGERAL), QStringList{u"Informação"_s});
        QCOMPARE(visiveis({t->BTCANCELAR, t->BTPESQUISAR, t->BtImp, t->BTSAIR, t->BTEXCEL}), QStringList{u"BTSAIR"_s});
    }

    // A query's step opens its filters at once, by its side.
    void passoDeConsulta_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("abas");
        QTest::addColumn<QStringList>("ordens");
        QTest::newRow("duplicatas") << u"CONSULTAR DUPLICATA"_s << u"CONSULTAR DUPLICATA"_s << u"DEBITO"_s
                                    << QStringList{u"Pesquisar"_s, u"Arquivo"_s, u"OPFI"_s, u"Estatistica"_s}
                                    << QStringList{u"Nr Duplicata"_s, u"Nr da NF Fatura"_s, u"Razão Social"_s,
                                                   u"Data de Emissão"_s, u"Data de Vencto"_s};
        QTest::newRow("despesas") << u"CONSULTAR DUPLICATA"_s << u"CONSULTAR DESPESA"_s << u"DEBITO"_s
                                  << QStringList{u"Pesquisar"_s, u"Arquivo"_s, u"OPFI"_s, u"Estatistica"_s}
                                  << QStringList{u"Nr Despesa"_s, u"Nr da NF Fatura"_s, u"Razão Social"_s,
                                                 u"Data de Emissão"_s, u"Data de Vencto"_s};
        QTest::newRow("faturas") << u"CONSULTAR FATURA"_s << u"CONSULTAR FATURA"_s << u"CREDITO"_s
                                 << QStringList{u"Pesquisar"_s, u"Arquivo"_s, u"OPFI"_s, u"Estatistica"_s,
                                                u"+ Detalhes"_s}
                                 << QStringList{u"Nr Fatura"_s, u"Nr da NF Fatura"_s, u"Razão Social"_s,
                                                u"Data de Emissão"_s, u"Data de Vencto"_s};
    }
    void passoDeConsulta()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, passo);
        QFETCH(QString, tipo);
        QFETCH(QStringList, abas);
        QFETCH(QStringList, ordens);
        Tela *t = consultar(titulo, passo);
        QCOMPARE(t->LBLPROCESSO, u"CONSULTAR"_s);
        QCOMPARE(t->LBLTIPO, tipo);
        QCOMPARE(abasVisiveis(t->TABGERAL), abas);
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::PESQUISAR));
        QCOMPARE(itens(t->CMBOPCAO_PESQUISA).size(), 7);
        QCOMPARE(t->CMBOPCAO_PESQUISA->currentText(), u"TUDO"_s);
        QCOMPARE(itens(t->CMBORDENAR), ordens);
        QCOMPARE(t->CMBORDENAR->currentText(), u"Data de Vencto"_s);
        QCOMPARE(itens(t->CMBGRID), (QStringList{u"NORMAL"_s, u"DETALHADA"_s}));
        QCOMPARE(t->CMBFILTRO->currentText(), u"Data Vencto"_s);
        // "TUDO" waits for a kind of date before it searches.
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QVERIFY(t->BTCANCELAR->isVisible());
        QVERIFY(!t->OPTANALITICO->isVisible());
        // The receivables start on their clients.
        if (tipo == u"CREDITO") {
            QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), u"CLIENTE"_s);
            QVERIFY(t->PAINEL->CMBRAZAOSOCIAL->count() > 0);
            QCOMPARE(t->CMBTIPO_CTRLS->currentText(), u"CM-COLETA MATERIAL"_s);
        }
        // The side comes from the mode; the options keep "Fatura" until one is clicked.
        QVERIFY(t->OPTNFFATURA->isChecked());
        QVERIFY(!t->OPTNFDUPLICATA->isChecked());
        teste::retratar(*t, u"filtros_"_s + QString::fromLatin1(QTest::currentDataTag()));
    }

    // The statistics mode offers its steps only; the payables report its filters, and no search.
    void estatisticaERelatorio()
    {
        Tela *e = consultar(u"ESTATISTICA"_s, u"ESTATISTICA FINANCEIRA"_s);
        QVERIFY(e->FRAOPCAO->isVisible());
        QVERIFY(!e->TABGERAL->isVisible());
        QCOMPARE(visiveis({e->BTCANCELAR, e->BTPESQUISAR, e->BtImp, e->BTSAIR, e->BTEXCEL}),
                 (QStringList{u"BTCANCELAR"_s, u"BTSAIR"_s}));

        Tela *r = consultar(u"RELATORIO DESPESA"_s, u"RELATORIO DESPESA"_s);
        QCOMPARE(r->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(r->CMBNOME_RELATORIO->isVisible());
        teste::escolher(r->CMBNOME_RELATORIO, u"DESPESAS POR ENTRADA E SAIDA"_s);
        QCOMPARE(r->LBLPROCESSO, u"RELATORIO"_s);
        QCOMPARE(r->LBLcREL, std::optional<qint32>(48));
        QCOMPARE(itens(r->CMBRELATORIO), (QStringList{u"PADRÃO"_s, u"SAIDA"_s}));
        QCOMPARE(itens(r->CMBFILTRO), (QStringList{u"Data Emissão"_s, u"NF ENTRADA"_s}));
        QCOMPARE(r->CMBORDENAR->count(), 6);
        QVERIFY(r->OPTSINTETICO->isVisible());
        teste::escolher(r->CMBDATA, u"ANO"_s);
        QVERIFY(!r->BTPESQUISAR->isVisible());
        QVERIFY(!r->BtImp->isVisible());
    }

    // The receivables report's steps wait for a report: with none offered the step
    // says so and stays at its choice; a report chosen opens the filters, its code kept.
    void relatorioReceita_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::newRow("pendencia") << u"PENDENCIA DE FATURAMENTO"_s;
        QTest::newRow("selecao") << u"SELECAO DE FATURAS"_s;
    }
    void relatorioReceita()
    {
        QFETCH(QString, passo);
        const QStringList botoes{u"BTCANCELAR"_s, u"BTSAIR"_s};
        teste::consulta::desligarRelatoriosReceita(true);
        auto religar = qScopeGuard([] { teste::consulta::desligarRelatoriosReceita(false); });
        Tela *v = consultar(u"RELATORIO RECEITA"_s, passo);
        QCOMPARE(v->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(v->CMBNOME_RELATORIO->isVisible());
        QCOMPARE(v->CMBNOME_RELATORIO->count(), 0);
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
        QCOMPARE(abasVisiveis(v->TABGERAL), QStringList{u"Informação"_s});
        QCOMPARE(visiveis({v->BTCANCELAR, v->BTPESQUISAR, v->BtImp, v->BTSAIR, v->BTEXCEL}), botoes);
        v->close();
        servicos().limpar();

        religar.dismiss();
        teste::consulta::desligarRelatoriosReceita(false);
        Tela *t = consultar(u"RELATORIO RECEITA"_s, passo);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(itens(t->CMBNOME_RELATORIO), QStringList{passo});
        QCOMPARE(abasVisiveis(t->TABGERAL), QStringList{u"Informação"_s});
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::INFORMACAO));
        QCOMPARE(visiveis({t->BTCANCELAR, t->BTPESQUISAR, t->BtImp, t->BTSAIR, t->BTEXCEL}), botoes);
        teste::retratar(*t, u"relatorio_receita_escolha"_s);

        teste::escolher(t->CMBNOME_RELATORIO, passo);
        QCOMPARE(t->LBLPROCESSO, u"RELATORIO"_s);
        QCOMPARE(t->LBLcREL, std::optional<qint32>(teste::consulta::codigoRelatorioReceita(passo)));
        QVERIFY(t->CMBNOME_RELATORIO->isVisible());
        QCOMPARE(t->CMBNOME_RELATORIO->currentText(), passo);
        QCOMPARE(abasVisiveis(t->TABGERAL),
                 (QStringList{u"Pesquisar"_s, u"Arquivo"_s, u"OPFI"_s, u"Estatistica"_s, u"+ Detalhes"_s}));
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::PESQUISAR));
        QCOMPARE(t->LBLTIPO, u"CREDITO"_s);
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        teste::retratar(*t, u"relatorio_receita_filtros"_s);
    }

    // ---- Searches -----------------------------------------------------------------------------------

    // The bills at every status, coloured by their own status; the totals to the cent.
    void duplicatasColoridas()
    {
        Tela *t = consultar(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DUPLICATA"_s);
        t->CHKPAGO->click();
        QVERIFY(t->TABGERAL->isTabVisible(Tela::PAGAMENTO));
        teste::escolher(t->CMBORDENAR, u"Nr Duplicata"_s);
        pesquisar(t, u"A VENCER"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 9);
        QCOMPARE(t->LBLTOTAL->text(), u"450,00"_s);
        QCOMPARE(t->LBLPAGO->text(), u"70,00"_s);
        QCOMPARE(t->LBLABERTO->text(), u"380,00"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 9 Items"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::RESULTADO));
        QCOMPARE(visiveis({t->BTPESQUISAR, t->BtImp, t->BTEXCEL}), (QStringList{u"BtImp"_s, u"BTEXCEL"_s}));
        // 730 to 734, 933, 943, 944, 945 in bill order; the old numbers keep red in the lowest byte.
        const int cores[] = {0xFFFFC0, 0xC0C0FF, 0x8080FF, 0x0000FF, 0x0000C0, 0x00FF00, 0x00FF00, 0x80FF80, 0x00FFFF};
        for (int linha = 1; linha <= 9; ++linha) {
            const int cor = cores[linha - 1];
            const QColor esperada(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
            for (int coluna : {0, int(C::STATUS)})
                QCOMPARE(t->GRIDDADOS->corFundo(linha, coluna), esperada);
        }
    }

    // The invoices of January, by the date filter; receivable rows stay plain.
    void faturasDoMes()
    {
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"012024"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        // Open invoices of clients (the type the screen starts on) due in January.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QCOMPARE(t->GRIDDADOS->texto(1, C::FATURA), u"000005011"_s);
        QCOMPARE(t->GRIDDADOS->texto(2, C::FATURA), u"000005021"_s);
        QCOMPARE(t->LBLTOTAL->text(), u"320,50"_s);
        QVERIFY(!t->GRIDDADOS->corFundo(1, 0).isValid());
    }

    // A date typed over the one searched takes the result away and offers the search
    // again: the rows found under the old date are neither shown nor printed under
    // the new one.
    void dataDigitadaDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("caixa");
        QTest::newRow("month and year") << u"MES/ANO"_s << u"MSKDATA"_s;
        QTest::newRow("period start") << u"PERIODO"_s << u"MSKDATAINICIO"_s;
        QTest::newRow("period end") << u"PERIODO"_s << u"MSKDATAFIM"_s;
    }
    void dataDigitadaDepoisDaPesquisa()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, caixa);
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        teste::escolher(t->CMBDATA, tipo);
        if (tipo == u"PERIODO") {
            QTest::keyClicks(t->MSKDATAINICIO, u"01012024"_s);
            QTest::keyClicks(t->MSKDATAFIM, u"31012024"_s);
        } else {
            QTest::keyClicks(t->MSKDATA, u"012024"_s);
        }
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(!t->BTPESQUISAR->isVisible());

        auto *c = t->findChild<ui::CaixaMascara *>(caixa);
        QVERIFY(c);
        c->setFocus();
        c->setCursorPosition(0);
        QTest::keyClicks(c, u"02"_s);
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->BtImp->isVisible());
        QVERIFY(!t->BTEXCEL->isVisible());
    }

    // Another date field chosen after a search empties the kind: the rows found under
    // the old field are taken away and the search offered again.
    void campoDeDataEscolhidoDepoisDaPesquisa()
    {
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"012024"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        const int outro = t->CMBFILTRO->currentIndex() == 0 ? 1 : 0;
        teste::escolher(t->CMBFILTRO, t->CMBFILTRO->itemText(outro));
        QCOMPARE(t->CMBDATA->currentText(), QString());
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->BtImp->isVisible());
        QVERIFY(!t->BTEXCEL->isVisible());
    }

    // "TUDO" needs a whole date filter: no kind, or a date typed in part, is refused.
    void tudoSemData()
    {
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        t->LBLMSEL->setFocus();
        QTest::mouseClick(t->LBLMSEL, Qt::LeftButton);
        QVERIFY(t->BTPESQUISAR->isVisible());
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 u"FAVOR INFORMAR A OPÇÃO DE FILTRO DA DATA A SER UTILIZADA NA PESQUISA"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
    }

    // "TUDO" with a day of a year left blank asks for it before any search.
    void tudoSemDiaAno()
    {
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        teste::escolher(t->CMBDATA, u"DIA/ANO"_s);
        QCOMPARE(t->MSKDATA->texto(), u"__/____"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"_s});
        QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s);
        QCOMPARE(servicos().mensagens.vistas().back().icone, ui::Mensagens::Icone::Informacao);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
    }

    // The steps, the query option and the grid layout are only picked: nothing typed
    // reaches them, not even an entry's initial, Backspace or Enter.
    void listasSoEscolhidas_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::newRow("passo") << u"CMBSEL"_s;
        QTest::newRow("opcao") << u"CMBOPCAO_PESQUISA"_s;
        QTest::newRow("grade") << u"CMBGRID"_s;
        QTest::newRow("data") << u"CMBFILTRO"_s;
        QTest::newRow("ordem") << u"CMBORDENAR"_s;
    }
    void listasSoEscolhidas()
    {
        QFETCH(QString, lista);
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        auto *c = t->findChild<QComboBox *>(lista);
        QVERIFY(c);
        const QString antes = c->currentText();
        QVERIFY(!antes.isEmpty());
        c->setFocus();
        for (Qt::Key k : {Qt::Key_V, Qt::Key_D, Qt::Key_N, Qt::Key_Backspace, Qt::Key_Return})
            QTest::keyClick(c, k);
        QCOMPARE(c->currentText(), antes);
        QVERIFY(!servicos().encerramento.encerrada());
    }

    // The shipping-protocol kind takes typing, and a letter typed there arrives as a
    // capital, as everywhere on the screen: the key reaches the list itself.
    void tipoDoProtocoloDigitadoEmMaiusculas()
    {
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        QVERIFY(t->CMBTIPO_CTRLS->isEditable());
        t->CMBTIPO_CTRLS->setEnabled(true);
        t->CMBTIPO_CTRLS->setFocus();
        t->CMBTIPO_CTRLS->setEditText(QString());
        QTest::keyClicks(t->CMBTIPO_CTRLS, u"cm"_s);
        QCOMPARE(t->CMBTIPO_CTRLS->currentText(), u"CM"_s);
    }

    // A refused date filter moves the focus only to a period's missing bound: with a
    // single date's kind it stays where the user left it.
    void focoDaDataRecusada_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("ano") << u"ANO"_s << QString() << u"FAVOR INFORMAR O ANO DA PESQUISA"_s << u"CMBORDENAR"_s;
        QTest::newRow("dia/mes/ano") << u"DIA/MES/ANO"_s << QString() << u"FAVOR INFORMAR A DATA A SER PESQUISADO"_s
                                     << u"CMBORDENAR"_s;
        QTest::newRow("dia/ano") << u"DIA/ANO"_s << QString() << u"FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"_s
                                 << u"CMBORDENAR"_s;
        QTest::newRow("inicio") << u"PERIODO"_s << QString()
                                << u"FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO"_s << u"MSKDATAINICIO"_s;
        QTest::newRow("fim") << u"PERIODO"_s << u"01052021"_s
                             << u"FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO"_s << u"MSKDATAFIM"_s;
    }
    void focoDaDataRecusada()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, inicio);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        teste::escolher(t->CMBDATA, tipo);
        if (!inicio.isEmpty()) {
            t->MSKDATAINICIO->setFocus();
            QTest::keyClicks(t->MSKDATAINICIO, inicio);
        }
        t->CMBORDENAR->setFocus();
        servicos().mensagens.limpar();
        QVERIFY(t->BTPESQUISAR->isVisible());
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{mensagem});
        QVERIFY(t->focusWidget());
        QCOMPARE(t->focusWidget()->objectName(), foco);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
    }

    // The date lists keep their width when a kind shows its box beside them.
    void listasDeDataNaLargura_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("ano") << u"ANO"_s;
        QTest::newRow("periodo") << u"PERIODO"_s;
        QTest::newRow("dia") << u"DIA/MES/ANO"_s;
    }
    void listasDeDataNaLargura()
    {
        QFETCH(QString, tipo);
        Tela *t = consultar(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DUPLICATA"_s);
        t->resize(1000, 740);
        QApplication::processEvents();
        const int filtro = t->CMBFILTRO->width();
        const int data = t->CMBDATA->width();
        QVERIFY(filtro > t->CMBFILTRO->sizeHint().width());
        teste::escolher(t->CMBDATA, tipo);
        QApplication::processEvents();
        QCOMPARE(t->CMBFILTRO->width(), filtro);
        QCOMPARE(t->CMBDATA->width(), data);
    }

    // The payables query at a reduced limit, rows left out: the message as worded,
    // the rows up to the limit, and the load cut short there: no count or totals
    // (nor an earlier search's), no result page, print, export or status colours,
    // and the search stays offered.
    void limite_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::newRow("duplicatas") << u"CONSULTAR DUPLICATA"_s;
        QTest::newRow("despesas") << u"CONSULTAR DESPESA"_s;
    }
    void limite()
    {
        QFETCH(QString, passo);
        Tela *t = consultar(u"CONSULTAR DUPLICATA"_s, passo);
        // A complete search first, so that its summary is there to be withdrawn.
        pesquisar(t, u"A VENCER"_s);
        QVERIFY(!t->LBLTOTAL->text().isEmpty());
        t->definirLimites(3, 3);
        pesquisar(t, u"VENCIDAS"_s);
        servicos().mensagens.limpar();
        pesquisar(t, u"A VENCER"_s);
        QCOMPARE(servicos().mensagens.textos(), QStringList{kLimite});
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        for (QLabel *l : {t->LBLITENSELECIONADOS, t->LBLTOTAL, t->LBLPAGO, t->LBLABERTO})
            QCOMPARE(l->text(), QString());
        QVERIFY(!t->LBLITENSELECIONADOS->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QCOMPARE(visiveis({t->BtImp, t->BTEXCEL, t->BTPESQUISAR}), QStringList{u"BTPESQUISAR"_s});
        for (int linha = 1; linha <= 3; ++linha)
            QVERIFY(!t->GRIDDADOS->corFundo(linha, 0).isValid());
    }

    // The payables' bills: the limit is told only when bills were left out; a list
    // that holds exactly its limit is complete. The rows carry no status colours.
    void despesasAteOLimite_data()
    {
        QTest::addColumn<int>("limite");
        QTest::addColumn<QStringList>("mensagens");
        QTest::newRow("cinco de cinco") << 5 << QStringList{};
        QTest::newRow("cinco de seis") << 6 << QStringList{};
    }
    void despesasAteOLimite()
    {
        QFETCH(int, limite);
        QFETCH(QStringList, mensagens);
        Tela *t = consultar(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DESPESA"_s);
        t->definirLimites(limite, limite);
        pesquisar(t, u"A VENCER"_s);
        QCOMPARE(servicos().mensagens.textos(), mensagens);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 5);
        QCOMPARE(t->LBLTOTAL->text(), u"150,00"_s);
        for (int linha = 1; linha <= 5; ++linha)
            QVERIFY(!t->GRIDDADOS->corFundo(linha, 0).isValid());
    }

    // The instalments: the limit is told only when rows were left out; exactly the
    // limit's rows are all of them.
    void duplicatasAteOLimite_data()
    {
        QTest::addColumn<int>("folga");
        QTest::addColumn<QStringList>("mensagens");
        QTest::newRow("no limite") << 0 << QStringList{};
        QTest::newRow("abaixo do limite") << 1 << QStringList{};
    }
    void duplicatasAteOLimite()
    {
        QFETCH(int, folga);
        QFETCH(QStringList, mensagens);
        Tela *t = consultar(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DUPLICATA"_s);
        pesquisar(t, u"A VENCER"_s);
        const int linhas = t->GRIDDADOS->linhasDados();
        QVERIFY(linhas > 1);
        const QString total = t->LBLTOTAL->text();
        t->definirLimites(linhas + folga, linhas + folga);
        pesquisar(t, u"VENCIDAS"_s);
        servicos().mensagens.limpar();
        pesquisar(t, u"A VENCER"_s);
        QCOMPARE(servicos().mensagens.textos(), mensagens);
        QCOMPARE(t->GRIDDADOS->linhasDados(), linhas);
        QCOMPARE(t->LBLTOTAL->text(), total);
    }

    // "DCC" lists the titles with the collections desk, the protested ones, and
    // nothing else of the side.
    void dccListaOsTitulosDaCobranca_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("total");
        QTest::newRow("protested bill") << u"CONSULTAR DUPLICATA"_s << u"40,00"_s;
        QTest::newRow("protested invoice") << u"CONSULTAR FATURA"_s << u"33,00"_s;
    }
    void dccListaOsTitulosDaCobranca()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, total);
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, SPS, SIT_REG, vFATURA, NR_PAR, "
                           "DT_VCTO, DT_EM, cMO, fOPFI, OPFI) VALUES "
                           "(5041, 503, 798, 'E', 33.00, '001/002', '2024-01-06', '2024-01-04', 1, 1, 3);"_s);
        Tela *t = consultar(titulo, titulo);
        pesquisar(t, u"DCC"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->LBLTOTAL->text(), total);
    }

    // ---- Stale results and what a new start clears -----------------------------------------------

    // A side switch takes the result away; the typed title numbers stay for the other
    // side's titles.
    void trocaDeLado()
    {
        Tela *t = consultar(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DUPLICATA"_s);
        pesquisar(t, u"A VENCER"_s);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        t->TXTNR_DESPREC->setText(u"600"_s);
        t->OPTNFFATURA->click();
        QCOMPARE(t->LBLTIPO, u"CREDITO"_s);
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QCOMPARE(visiveis({t->BTPESQUISAR, t->BtImp, t->BTEXCEL}), QStringList{u"BTPESQUISAR"_s});
        QCOMPARE(t->TXTNR_DESPREC->text(), u"600"_s);
        QVERIFY(!t->FRAFAT->isHidden());
        t->TXTNR_DESPREC->clear();
        QCOMPARE(t->LBLMSPS->text(), u"STATUS PROCESSO ARVENTIS-STATUS DA FATURA"_s);
        // The open invoices now, under the same due window (after today, 22/01).
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->texto(0, C::FATURA), u"FATURA"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QCOMPARE(t->GRIDDADOS->texto(1, C::FATURA), u"000005021"_s);
        QCOMPARE(t->LBLTOTAL->text(), u"220,49"_s);
    }

    // A box of the title row left: a wrong value is emptied and the result stays; a
    // right one takes the result away until the next search.
    void linhaDoTituloDeixada_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<bool>("resultadoFica");
        QTest::newRow("emissão passada") << u"MSKDT_EM"_s << u"10/01/2024"_s << u"10/01/2024"_s << false;
        QTest::newRow("emissão futura") << u"MSKDT_EM"_s << u"10/02/2024"_s << u"__/__/____"_s << true;
        QTest::newRow("vencimento") << u"MSKDT_VENCTO"_s << u"10/02/2024"_s << u"10/02/2024"_s << false;
        QTest::newRow("vencimento inexistente") << u"MSKDT_VENCTO"_s << u"31/02/2024"_s << u"__/__/____"_s << true;
        QTest::newRow("duplicata inexistente") << u"TXTNR_DUPLFAT"_s << u"987654"_s << QString() << true;
        QTest::newRow("valor") << u"TXTvDuplFat"_s << u"10,00"_s << u"10,00"_s << false;
        QTest::newRow("parcela") << u"TXTNR_DESPREC"_s << u"2"_s << u"2"_s << false;
    }
    void linhaDoTituloDeixada()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        QFETCH(bool, resultadoFica);
        Tela *t = consultar(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DUPLICATA"_s);
        pesquisar(t, u"A VENCER"_s);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        c->setText(digitado);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(c, &saida);
        QCOMPARE(c->text(), fica);
        QCOMPARE(t->TABGERAL->isTabVisible(Tela::RESULTADO), resultadoFica);
    }

    // The row's caption empties the row and takes the result away.
    void legendaEsvaziaLinhaDoTitulo()
    {
        Tela *t = consultar(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DUPLICATA"_s);
        pesquisar(t, u"A VENCER"_s);
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        t->TXTNR_DESPREC->setText(u"2"_s);
        t->TXTNR_DUPLFAT->setText(u"15"_s);
        t->TXTvDuplFat->setText(u"10,00"_s);
        t->MSKDT_EM->setText(u"10/01/2024"_s);
        t->MSKDT_VENCTO->setText(u"10/02/2024"_s);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QTest::mouseClick(t->LBLMDESPREC, Qt::LeftButton);
        for (const QLineEdit *c : {t->TXTNR_DESPREC, t->TXTNR_DUPLFAT, t->TXTvDuplFat})
            QCOMPARE(c->text(), QString());
        QCOMPARE(t->MSKDT_EM->texto(), u"__/__/____"_s);
        QCOMPARE(t->MSKDT_VENCTO->texto(), u"__/__/____"_s);
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
    }

    // The payment type "A PRAZO" offers its terms, the term list first for Tab.
    void prazoPrimeiroParaTab()
    {
        Tela *t = consultar(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DUPLICATA"_s);
        QVERIFY(primeiroDaOrdem(t) != u"CMBFORMA_OPFI"_s);
        teste::escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
        QVERIFY(t->CMBFORMA_OPFI->isEnabled());
        QCOMPARE(primeiroDaOrdem(t), u"CMBFORMA_OPFI"_s);
    }

    // The payment list and the payment-means cascade share one operation code: the
    // last choice narrows the search and the other list no longer shows its own; the
    // payment list's caption empties the shared code, whichever list gave it.
    void operacaoDoPagamentoOuDaCascata_data()
    {
        QTest::addColumn<QString>("passos");
        QTest::addColumn<int>("opfi"); // 0: none
        QTest::addColumn<QString>("pagamento");
        QTest::addColumn<QString>("operacao");
        QTest::newRow("payment, then the cascade") << u"pagamento tipo"_s << 6 << QString() << u"CHEQUE"_s;
        QTest::newRow("the cascade, then payment") << u"tipo pagamento"_s << 3 << u"BOLETO BANCARIO"_s << QString();
        QTest::newRow("payment cleared by its caption") << u"pagamento limpar"_s << 0 << QString() << QString();
        QTest::newRow("cascade's operation emptied by the payment caption") << u"tipo limpar"_s << 0 << QString()
                                                                            << QString();
    }
    void operacaoDoPagamentoOuDaCascata()
    {
        QFETCH(QString, passos);
        QFETCH(int, opfi);
        QFETCH(QString, pagamento);
        QFETCH(QString, operacao);
        Tela *t = consultar(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DUPLICATA"_s);
        for (const QString &p : passos.split(u' ')) {
            if (p == u"pagamento")
                teste::escolher(t->CMBPAGAMENTO, u"BOLETO BANCARIO"_s);
            else if (p == u"tipo")
                teste::escolher(t->CMBTIPO_OPFI, u"CHEQUE"_s);
            else
                QTest::mouseClick(t->LBLMPAGTO, Qt::LeftButton);
        }
        QCOMPARE(t->CMBPAGAMENTO->currentText(), pagamento);
        const auto f = t->filtroDaTela();
        QVERIFY(f);
        QCOMPARE(f->opfi, opfi ? std::optional<qint32>(opfi) : std::nullopt);
        QCOMPARE(t->CMBOPERACAO_FINANCEIRA->currentText(), operacao);
    }

    // "Cancelar" clears every code with its list: a new start searches without them.
    void cancelarLimpaCodigos()
    {
        Tela *t = consultar(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DUPLICATA"_s);
        teste::escolher(t->CMBSTATUS, u"DUPLICATA EM ABERTO"_s);
        teste::escolher(t->CMBPAGAMENTO, u"BOLETO BANCARIO"_s);
        teste::escolher(t->CMBTIPO_OPFI, u"CHEQUE"_s);
        QCOMPARE(t->CMBOPERACAO_FINANCEIRA->currentText(), u"CHEQUE"_s);
        teste::escolher(t->CMBMODELO_NFFATURA, t->CMBMODELO_NFFATURA->itemText(0));
        {
            const auto f = t->filtroDaTela();
            QVERIFY(f);
            QCOMPARE(f->status, std::optional<qint32>(730));
            QCOMPARE(f->opfi, std::optional<qint32>(6)); // the cheque, chosen last
            QCOMPARE(f->tipoOpfi, std::optional<qint32>(6));
            QVERIFY(f->modeloNota);
        }
        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        for (QComboBox *c : {t->CMBSTATUS, t->CMBPAGAMENTO, t->CMBTIPO_OPFI, t->CMBOPERACAO_FINANCEIRA,
                             t->CMBMODELO_NFFATURA})
            QCOMPARE(c->currentText(), QString());
        teste::escolher(t->CMBSEL, u"CONSULTAR DUPLICATA"_s);
        const auto f = t->filtroDaTela();
        QVERIFY(f);
        QVERIFY(!f->status && !f->opfi && !f->tipoOpfi && !f->formaOpfi && !f->modeloNota);
    }

    // A filter box emptied by hand after a search withdraws the result and offers the
    // search again; searched without it, passing through the empty box changes nothing.
    void caixaEsvaziadaDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::newRow("invoice note") << u"TXTNR_NFFAT"_s << u"89"_s;
        QTest::newRow("note date") << u"MSKDT_NFFAT"_s << u"06012024"_s;
        QTest::newRow("receivable") << u"TXTNR_DESPREC"_s << u"501"_s;
        QTest::newRow("value") << u"TXTvDuplFat"_s << u"200,00"_s;
        QTest::newRow("billing") << u"TXTnFat"_s << u"301"_s;
    }
    void caixaEsvaziadaDepoisDaPesquisa()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        // An open invoice of January with a note and a billing record of its own.
        teste::consulta::rodar(u"INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
                               "VALUES (501, 89, '2024-01-06', 2, 'E');"
                               "INSERT INTO fatlog_faturamento (nFat, NR_RECEITA, IDtFat, SIT_REG) "
                               "VALUES (301, 501, 1, 'E')"_s);
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"012024"_s);
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        c->setFocus();
        c->setCursorPosition(0);
        QTest::keyClicks(c, digitado);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(c, &saida);
        t->BTPESQUISAR->click();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(!t->BTPESQUISAR->isVisible());
        c->setFocus();
        c->selectAll();
        QTest::keyClick(c, Qt::Key_Backspace);
        QCoreApplication::sendEvent(c, &saida);
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(t->BTPESQUISAR->isVisible());
        t->BTPESQUISAR->click();
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        c->setFocus();
        QCoreApplication::sendEvent(c, &saida);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(!t->BTPESQUISAR->isVisible());
    }

    // The value boxes search by the amount typed: a third decimal is a number no
    // title or settlement holds, so it lists nothing, and is not told as invalid.
    void valorComTerceiraCasa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("pagas");
        QTest::addColumn<bool>("lista");
        QTest::newRow("value") << u"TXTvDuplFat"_s << u"200,00"_s << false << true;
        QTest::newRow("value, third decimal") << u"TXTvDuplFat"_s << u"200,004"_s << false << false;
        QTest::newRow("paid value") << u"TXTvPago"_s << u"400,00"_s << true << true;
        QTest::newRow("paid value, third decimal") << u"TXTvPago"_s << u"400,004"_s << true << false;
    }
    void valorComTerceiraCasa()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(bool, pagas);
        QFETCH(bool, lista);
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        if (pagas)
            t->CHKPAGO->click();
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"012024"_s);
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        c->setText(digitado);
        t->BTPESQUISAR->click();
        QVERIFY2(servicos().mensagens.textos().filter(u"O VALOR INFORMADO"_s).isEmpty(),
                 qPrintable(servicos().mensagens.textos().join(u'|')));
        QCOMPARE(t->GRIDDADOS->linhasDados() > 0, lista);
    }

    // The exit control, its protocol and the paid value, typed and searched at once and
    // then emptied by hand, take that result away and offer the search again; searched
    // without them, passing through the empty box changes nothing.
    void controleEsvaziadoDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("pagas");
        // Typed over the searched number and refused on leaving, instead of erased.
        QTest::addColumn<QString>("recusado");
        QTest::newRow("control") << u"TXTNR_CTRLS"_s << u"77"_s << true << QString();
        QTest::newRow("protocol") << u"TXTNR_ERM"_s << u"66"_s << true << QString();
        QTest::newRow("paid value") << u"TXTvPago"_s << u"400,00"_s << true << QString();
        QTest::newRow("control refused") << u"TXTNR_CTRLS"_s << u"77"_s << true << u"9999991"_s;
    }
    void controleEsvaziadoDepoisDaPesquisa()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(bool, pagas);
        QFETCH(QString, recusado);
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        if (pagas)
            t->CHKPAGO->click();
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"012024"_s);
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        t->TABGERAL->setCurrentWidget(c->parentWidget());
        c->setFocus();
        QTest::keyClicks(c, digitado);
        t->BTPESQUISAR->click();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(!t->BTPESQUISAR->isVisible());
        c->setFocus();
        c->selectAll();
        if (recusado.isEmpty())
            QTest::keyClick(c, Qt::Key_Backspace);
        else
            QTest::keyClicks(c, recusado);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(c, &saida);
        QCOMPARE(servicos().mensagens.textos().isEmpty(), recusado.isEmpty());
        QCOMPARE(c->text(), QString());
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(t->BTPESQUISAR->isVisible());
        t->BTPESQUISAR->click();
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        c->setFocus();
        QCoreApplication::sendEvent(c, &saida);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(!t->BTPESQUISAR->isVisible());
    }

    // A protocol typed with no control number is not checked, but it narrows the next
    // search: left after a search, it withdraws the result and offers the search again.
    void protocoloSemControleDepoisDaPesquisa()
    {
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"012024"_s);
        t->BTPESQUISAR->click();
        QVERIFY(t->GRIDDADOS->linhasDados() > 1);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        t->TXTNR_ERM->setFocus();
        QTest::keyClicks(t->TXTNR_ERM, u"66"_s);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(t->TXTNR_ERM, &saida);
        QVERIFY(servicos().mensagens.textos().isEmpty());
        QCOMPARE(t->TXTNR_ERM->text(), u"66"_s);
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // Text pasted into a number box that reads as no number narrows the search to
    // nothing, never to every title.
    void numeroColadoNaoListaTudo_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::newRow("invoice note") << u"TXTNR_NFFAT"_s;
        QTest::newRow("receivable") << u"TXTNR_DESPREC"_s;
        QTest::newRow("invoice") << u"TXTNR_DUPLFAT"_s;
        QTest::newRow("billing") << u"TXTnFat"_s;
        QTest::newRow("control") << u"TXTNR_CTRLS"_s;
        QTest::newRow("protocol") << u"TXTNR_ERM"_s;
    }
    void numeroColadoNaoListaTudo()
    {
        QFETCH(QString, caixa);
        // The two invoices of January, with the box left empty.
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"012024"_s);
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        c->setText(u"7a1"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QCOMPARE(c->text(), u"7a1"_s);
    }

    // "Cancelar" after a search empties its own boxes and totals; the billing and
    // protocol numbers are not among them and keep what was typed.
    void cancelarDeixaOutrasCaixas()
    {
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        pesquisar(t, u"VENCIDAS"_s);
        QVERIFY(!t->LBLTOTAL->text().isEmpty());
        t->TXTnFat->setText(u"8601"_s);
        t->TXTNR_ERM->setText(u"77"_s);
        t->TXTNR_CTRLS->setText(u"5"_s);
        t->TXTvPago->setText(u"10,00"_s);
        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(!t->BTCANCELAR->isVisible());
        for (QLabel *l : {t->LBLTOTAL, t->LBLABERTO, t->LBLPAGO})
            QCOMPARE(l->text(), QString());
        QCOMPARE(t->TXTNR_CTRLS->text(), QString());
        QCOMPARE(t->TXTvPago->text(), QString());
        QCOMPARE(t->TXTnFat->text(), u"8601"_s);
        QCOMPARE(t->TXTNR_ERM->text(), u"77"_s);
    }

    // The exit-control number's caption is a plain label: a click on it keeps the
    // number; only "CTRLS  :" empties the group.
    void legendaDoNumeroDeSaidaNaoLimpa()
    {
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        auto *forma = qobject_cast<QFormLayout *>(t->FRACONTROLE_SAIDA->layout());
        QVERIFY(forma);
        auto *legenda = qobject_cast<QLabel *>(forma->labelForField(t->TXTNR_CTRLS));
        QVERIFY(legenda);
        QCOMPARE(legenda->text(), u"NR CTRLS .:"_s);
        QVERIFY(legenda != t->LBLMNR_CTRLS);
        QVERIFY(!t->LBLMNR_CTRLS->isVisibleTo(t));
        QCOMPARE(t->LBLMNR_CTRLS->text(), u"NR CTRLR .:"_s);
        t->TXTNR_CTRLS->setText(u"5"_s);
        QTest::mouseClick(legenda, Qt::LeftButton);
        QCOMPARE(t->TXTNR_CTRLS->text(), u"5"_s);
        QTest::mouseClick(t->LBLMCTRLS, Qt::LeftButton);
        QCOMPARE(t->TXTNR_CTRLS->text(), QString());
    }

    // The exit-control kind picked and searched, then typed over: the typed text sets
    // no kind, so the search would narrow by none; the result found under the kind
    // picked is withdrawn and the search offered again.
    void tipoDeControleDigitadoDepoisDaPesquisa()
    {
        // Kind 1 is the one the fixture's note carries.
        const QString limpar = u"DELETE FROM derec_ctrls_idtipo WHERE IDtCTRLS = 1;"_s;
        teste::consulta::rodar(limpar + u"INSERT INTO derec_ctrls_idtipo (IDtCTRLS, TIPO_CTRLS, SIT_REG) VALUES "
                                        "(1, 'TESTE SAIDA', 'E');"_s);
        const auto volta = qScopeGuard([&] { teste::consulta::rodar(limpar); });
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        t->CHKPAGO->click();
        teste::escolher(t->CMBTIPO_CTRLS, u"TESTE SAIDA"_s);
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"012024"_s);
        t->BTPESQUISAR->click();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(!t->BTPESQUISAR->isVisible());
        t->TABGERAL->setCurrentWidget(t->FRACONTROLE_SAIDA->parentWidget());
        t->CMBTIPO_CTRLS->setFocus();
        t->CMBTIPO_CTRLS->lineEdit()->selectAll();
        QTest::keyClicks(t->CMBTIPO_CTRLS, u"OUTRO"_s);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(t->CMBTIPO_CTRLS, &saida);
        QCOMPARE(t->CMBTIPO_CTRLS->currentText(), u"OUTRO"_s);
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(t->BTPESQUISAR->isVisible());
        t->close();
    }

    // The exit control left with a number: the kind shown counts as chosen; with no
    // kind it is told and the number still checked; the control is looked for under
    // the party type of the list ("CLIENTE" preset), and with no type at all one of
    // a party type is sent back; the protocol is checked only beside a number.
    void controleDeSaidaAoSair_data()
    {
        QTest::addColumn<bool>("semTipoParte");
        QTest::addColumn<bool>("semTipo");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("protocolo");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("ficaControle");
        QTest::addColumn<QString>("ficaProtocolo");
        const QString semTipo = u"Por Favor Informe O tipo do Controle de Saida"_s;
        const QString naoLocalizado = u"PROTOCOLO CTRLS NÃO FOI LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO "
                                      ",POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO "
                                      "FOI EXCLUIDO "_s;
        const QString protocoloNaoLocalizado =
            u"PROTOCOLO CTRLS NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O "
            "PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO "_s;
        QTest::newRow("kind shown, a client's control") << false << false << "8671" << "" << QStringList{} << "8671"
                                                        << "";
        QTest::newRow("no kind: told, still checked")
            << false << true << "8671" << "" << QStringList{semTipo} << "8671" << "";
        QTest::newRow("no kind, no such control")
            << false << true << "8679" << "" << QStringList{semTipo, naoLocalizado} << "" << "";
        QTest::newRow("a supplier's control under the client type")
            << false << false << "8672" << "" << QStringList{naoLocalizado} << "" << "";
        QTest::newRow("no party type: a client's control sent back")
            << true << false << "8671" << ""
            << QStringList{u"Por Favor Verifique O IDtRS SELECIONADO 0 OU NR DO CTRLS DIGITADO 8671  ,O Tipo de Ctrs "
                           "Obtido Atraves do NR_CTRLS .: 1   E Diferente do IDtRS  0  Portanto o Confira os Dados "
                           "Informados"_s}
            << "" << "";
        QTest::newRow("protocol found") << false << false << "8671" << "8681" << QStringList{} << "8671" << "8681";
        QTest::newRow("no such protocol")
            << false << false << "8671" << "8689" << QStringList{protocoloNaoLocalizado} << "8671" << "";
        QTest::newRow("protocol without a control number")
            << false << false << "" << "8689" << QStringList{} << "" << "8689";
        // Pasted text that reads as no number names nothing: told not found, as the
        // number with no live row.
        QTest::newRow("letters pasted in the control")
            << false << false << "12A" << "" << QStringList{naoLocalizado} << "" << "";
        QTest::newRow("letters pasted in the protocol")
            << false << false << "8671" << "86A1" << QStringList{protocoloNaoLocalizado} << "8671" << "";
    }
    void controleDeSaidaAoSair()
    {
        QFETCH(bool, semTipoParte);
        QFETCH(bool, semTipo);
        QFETCH(QString, controle);
        QFETCH(QString, protocolo);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, ficaControle);
        QFETCH(QString, ficaProtocolo);
        const QString limpar = u"DELETE FROM derec_ctrls WHERE NR_CTRLS IN (8671, 8672);"
                               "DELETE FROM derec_ctrls_protocolo WHERE NR_ERM = 8681;"_s;
        teste::consulta::rodar(limpar + u"INSERT INTO derec_ctrls_protocolo (NR_ERM, SIT_REG) VALUES (8681, 'E');"
                                        "INSERT INTO derec_ctrls (NR_CTRLS, NR_ERM, IDtCTRLS, IDtRS, CRS, SPS, "
                                        "SIT_REG) VALUES (8671, 8681, 1, 1, 901, 597, 'E'), "
                                        "(8672, 8681, 1, 4, 902, 597, 'E');"_s);
        const auto volta = qScopeGuard([&] { teste::consulta::rodar(limpar); });
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), u"CLIENTE"_s);
        QCOMPARE(t->CMBTIPO_CTRLS->currentText(), u"CM-COLETA MATERIAL"_s);
        if (semTipoParte)
            QTest::mouseClick(t->PAINEL->LBLMTIPORAZAO, Qt::LeftButton);
        if (semTipo)
            QTest::mouseClick(t->LBLMCTRLS, Qt::LeftButton);
        auto sair = [](QWidget *caixa) {
            QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(caixa, &e);
        };
        servicos().mensagens.limpar();
        t->TXTNR_CTRLS->setText(controle);
        sair(t->TXTNR_CTRLS);
        t->TXTNR_ERM->setText(protocolo);
        sair(t->TXTNR_ERM);
        QCOMPARE(servicos().mensagens.textos(), mensagens);
        QCOMPARE(t->TXTNR_CTRLS->text(), ficaControle);
        QCOMPARE(t->TXTNR_ERM->text(), ficaProtocolo);
        t->close();
    }

    // Text pasted into the note number that reads as no number names no note: told
    // not found, as a number with no live note, and the box emptied.
    void notaColadaSemNumero()
    {
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        servicos().mensagens.limpar();
        t->TXTNR_NFFAT->setText(u"12A"_s);
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(t->TXTNR_NFFAT, &e);
        QCOMPARE(servicos().mensagens.textos().size(), 1);
        QVERIFY(servicos().mensagens.ultimoTexto().startsWith(u"Documento Fiscal Não Localizado"_s));
        QCOMPARE(t->TXTNR_NFFAT->text(), QString());
        t->close();
    }

    // Text pasted into the bill or invoice number that reads as no number names none:
    // told not found, as a number with no live row, and the box emptied.
    void tituloColadoSemNumero_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("bill") << u"CONSULTAR DUPLICATA"_s << u"Numero Da Duplicata Informada Não Foi Localizada"_s;
        QTest::newRow("invoice") << u"CONSULTAR FATURA"_s << u"O Nr.Fatura Informado Não Foi Localizado"_s;
    }
    void tituloColadoSemNumero()
    {
        QFETCH(QString, passo);
        QFETCH(QString, mensagem);
        Tela *t = consultar(passo, passo);
        servicos().mensagens.limpar();
        t->TXTNR_DUPLFAT->setText(u"12A"_s);
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(t->TXTNR_DUPLFAT, &e);
        QCOMPARE(servicos().mensagens.textos().size(), 1);
        QVERIFY2(servicos().mensagens.ultimoTexto().startsWith(mensagem), qPrintable(servicos().mensagens.ultimoTexto()));
        QCOMPARE(t->TXTNR_DUPLFAT->text(), QString());
        t->close();
    }

    // An expense code is listed from the statistics table; the code a search
    // applies is the expense table's of that name, 0 where it has none.
    void codigoDeDespesaPeloNome_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<qint32>("codigo");
        QTest::newRow("other code in the expense table") << u"DESPCOD DOIS CODIGOS"_s << 9872;
        QTest::newRow("missing from the expense table") << u"DESPCOD SO NA ESTATISTICA"_s << 0;
    }
    void codigoDeDespesaPeloNome()
    {
        QFETCH(QString, nome);
        QFETCH(qint32, codigo);
        teste::BancoTeste::atual().executarScript(u"arventis"_s, uR"(
INSERT INTO adm_estatistica_despesa_despcod (TPD, NOME_DESPCOD) VALUES
  (9871, 'DESPCOD DOIS CODIGOS'), (9873, 'DESPCOD SO NA ESTATISTICA');
INSERT INTO finztr_despesa_despcod (TPD, NOME_DESPCOD, SIT_REG) VALUES (9872, 'DESPCOD DOIS CODIGOS', 'E');
)"_s);
        const auto apagar = qScopeGuard([] {
            teste::BancoTeste::atual().executarScript(u"arventis"_s, uR"(
DELETE FROM adm_estatistica_despesa_despcod WHERE TPD IN (9871, 9873);
DELETE FROM finztr_despesa_despcod WHERE TPD = 9872;
)"_s);
        });
        Tela *t = consultar(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DUPLICATA"_s);
        teste::escolher(t->CMBNOME_DESPCOD, nome);
        const auto f = t->filtroDaTela();
        QVERIFY(f);
        QCOMPARE(f->despcod, std::optional<qint32>(codigo));
        QTest::mouseClick(t->LBLMDESPCOD, Qt::LeftButton);
        const auto g = t->filtroDaTela();
        QVERIFY(g);
        QVERIFY(!g->despcod);
    }

    // A statistics code chosen as a filter is no grouping as well: the grouping
    // option goes out of sight unticked, and comes back unticked when the code is
    // given up, even if it was ticked before the choice. Either step takes the
    // result away and offers the search.
    void estatisticaEscolhidaNaoAgrupa_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::newRow("a pagar") << u"CONSULTAR DUPLICATA"_s;
        QTest::newRow("a receber") << u"CONSULTAR FATURA"_s;
    }
    void estatisticaEscolhidaNaoAgrupa()
    {
        QFETCH(QString, titulo);
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"INSERT INTO adm_estatistica (CCSP, NOME_CCSP, SELR, SIT_REG) "
                           "VALUES (9861, 'CCSP ESCOLHIDA NO FILTRO', 'S', 'E');"_s);
        const auto apagar = qScopeGuard([] {
            teste::BancoTeste::atual().executarScript(u"arventis"_s, u"DELETE FROM adm_estatistica WHERE CCSP = 9861;"_s);
        });
        Tela *t = consultar(titulo, titulo);
        pesquisar(t, u"A VENCER"_s);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::RESULTADO));
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        t->CHKAGRP_CCSP->setChecked(true);
        QVERIFY(!t->CHKAGRP_CCSP->isHidden());

        teste::escolher(t->CMBNOME_CCSP, u"CCSP ESCOLHIDA NO FILTRO"_s);
        QVERIFY(t->CHKAGRP_CCSP->isHidden());
        QVERIFY(!t->CHKAGRP_CCSP->isChecked());
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(t->BTPESQUISAR->isVisible());
        const auto f = t->filtroDaTela();
        QVERIFY(f);
        QCOMPARE(f->ccsp, std::optional<qint32>(9861));

        t->BTPESQUISAR->click();
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        QTest::mouseClick(t->LBLMCCSP, Qt::LeftButton);
        QCOMPARE(t->CMBNOME_CCSP->currentText(), QString());
        QVERIFY(!t->CHKAGRP_CCSP->isHidden());
        QVERIFY(!t->CHKAGRP_CCSP->isChecked());
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(t->BTPESQUISAR->isVisible());
        const auto g = t->filtroDaTela();
        QVERIFY(g);
        QVERIFY(!g->ccsp);
        t->close();
    }

    // The lists filled by a flag of their side tell when none is flagged; the
    // others stay silent.
    void listaSemMarcadosAvisa_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("marca");
        QTest::newRow("tipos de operação a pagar")
            << u"CONSULTAR DUPLICATA"_s << u"FINZTR_OPFI_TIPO"_s << u"tOPFI"_s << u"SELD"_s;
        QTest::newRow("tipos de operação a receber")
            << u"CONSULTAR FATURA"_s << u"FINZTR_OPFI_TIPO"_s << u"tOPFI"_s << u"SELR"_s;
        QTest::newRow("estatísticas a receber") << u"CONSULTAR FATURA"_s << u"adm_estatistica"_s << u"CCSP"_s << u"SELR"_s;
    }
    void listaSemMarcadosAvisa()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, tabela);
        QFETCH(QString, chave);
        QFETCH(QString, marca);
        const QString aviso = u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s;
        Tela *antes = consultar(titulo, titulo);
        QCOMPARE(servicos().mensagens.textos().count(aviso), 0);
        antes->close();
        servicos().limpar();
        teste::consulta::rodar(u"DROP TABLE IF EXISTS marcados_teste; CREATE TABLE marcados_teste AS SELECT %2 FROM %1 "
                               "WHERE %3 = 'S'; UPDATE %1 SET %3 = 'N' WHERE %3 = 'S';"_s.arg(tabela, chave, marca));
        const auto repor = qScopeGuard([&] {
            teste::consulta::rodar(u"UPDATE %1 SET %3 = 'S' WHERE %2 IN (SELECT %2 FROM marcados_teste); "
                                   "DROP TABLE marcados_teste;"_s.arg(tabela, chave, marca));
        });
        Tela *t = consultar(titulo, titulo);
        QCOMPARE(servicos().mensagens.textos().count(aviso), 1);
        t->close();
    }

    // The account shows its bank details and marks the result stale; it narrows nothing.
    void contaNaoFiltra()
    {
        teste::consulta::rodar(u"DELETE FROM FIN_CONTA WHERE cCTA = 801;"
                               "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, DV_CTA, IDtCTA, SPS, SIT_REG) VALUES "
                               "(801, 'CONTA MOVIMENTO', '7', 1, 785, 'E');"_s);
        Tela *t = consultar(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DUPLICATA"_s);
        t->CHKPAGO->click();
        pesquisar(t, u"A VENCER"_s);
        const auto antes = t->filtroDaTela();
        QVERIFY(antes);
        const db::Consulta qAntes = financeiro::consultaDuplFat(*antes);
        t->TABGERAL->setCurrentIndex(Tela::PAGAMENTO);
        teste::escolher(t->CMBNOME_CONTA, u"CONTA MOVIMENTO"_s);
        QCOMPARE(t->LBLNOMECTA_CORRENTE->text(), u"CONTA MOVIMENTO-7"_s);
        QVERIFY(t->FRACONTA_MOVIMENTO_CORRENTE->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        const auto depois = t->filtroDaTela();
        QVERIFY(depois);
        const db::Consulta qDepois = financeiro::consultaDuplFat(*depois);
        QCOMPARE(qDepois.sql(), qAntes.sql());
        QCOMPARE(qDepois.parametros().size(), qAntes.parametros().size());
        teste::consulta::rodar(u"DELETE FROM FIN_CONTA WHERE cCTA = 801;"_s);
    }

    // An account deleted since the list was filled, chosen after another, chooses
    // none: the name, agency and bank of the account shown before do not stand
    // beside it.
    void contaSumidaDepoisDeOutra()
    {
        teste::consulta::rodar(u"DELETE FROM FIN_CONTA WHERE cCTA IN (801, 803);"
                               "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, DV_CTA, IDtCTA, SPS, SIT_REG) VALUES "
                               "(801, 'CONTA MOVIMENTO', '7', 1, 785, 'E'), (803, 'CONTA OUTRA', '4', 1, 785, 'E');"_s);
        const auto apagar =
            qScopeGuard([] { teste::consulta::rodar(u"DELETE FROM FIN_CONTA WHERE cCTA IN (801, 803);"_s); });
        Tela *t = consultar(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DUPLICATA"_s);
        t->CHKPAGO->click();
        t->TABGERAL->setCurrentIndex(Tela::PAGAMENTO);
        teste::escolher(t->CMBNOME_CONTA, u"CONTA MOVIMENTO"_s);
        QCOMPARE(t->LBLNOMECTA_CORRENTE->text(), u"CONTA MOVIMENTO-7"_s);
        QTest::mouseClick(t->LBLNOMECTA_CORRENTE, Qt::LeftButton);
        QVERIFY(t->FRACONTA_MOVIMENTO->isVisible());
        teste::consulta::rodar(u"UPDATE FIN_CONTA SET SIT_REG = 'X' WHERE cCTA = 803;"_s);
        teste::escolher(t->CMBNOME_CONTA, u"CONTA OUTRA"_s);
        for (QLabel *l : {t->LBLNOMECTA_CORRENTE, t->LBLAGENCIA, t->LBLFANTASIABCO})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + u": "_s + l->text()));
        QCOMPARE(t->CMBNOME_CONTA->currentIndex(), -1);
        t->close();
    }

    // A status box clicked with "Pagas" ticked brings the account list back beside a
    // chosen account's details; a new state hides the paid filters, "Pagas" still
    // ticked, until a status box is clicked again.
    void contaEDetalhesJuntos()
    {
        teste::consulta::rodar(u"DELETE FROM FIN_CONTA WHERE cCTA = 801;"
                               "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, DV_CTA, IDtCTA, SPS, SIT_REG) VALUES "
                               "(801, 'CONTA MOVIMENTO', '7', 1, 785, 'E');"_s);
        const auto apagar = qScopeGuard([] { teste::consulta::rodar(u"DELETE FROM FIN_CONTA WHERE cCTA = 801;"_s); });
        Tela *t = consultar(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DUPLICATA"_s);
        auto quadros = [t] {
            t->TABGERAL->setCurrentIndex(Tela::PAGAMENTO);
            return visiveis({t->FRACONTA_MOVIMENTO, t->FRACONTA_MOVIMENTO_CORRENTE});
        };
        t->CHKPAGO->click();
        QVERIFY(t->TABGERAL->isTabVisible(Tela::PAGAMENTO));
        QCOMPARE(quadros(), QStringList{u"FRACONTA_MOVIMENTO"_s});
        teste::escolher(t->CMBNOME_CONTA, u"CONTA MOVIMENTO"_s);
        QCOMPARE(quadros(), QStringList{u"FRACONTA_MOVIMENTO_CORRENTE"_s});
        t->CHKPENDENTE->click();
        QVERIFY(t->CHKPAGO->isChecked() && !t->CHKPENDENTE->isChecked());
        QCOMPARE(quadros(), (QStringList{u"FRACONTA_MOVIMENTO"_s, u"FRACONTA_MOVIMENTO_CORRENTE"_s}));
        teste::retratar(*t, u"consulta_conta_e_detalhes"_s);

        teste::escolher(t->CMBSEL, u"CONSULTAR DUPLICATA"_s);
        QVERIFY(t->CHKPAGO->isChecked());
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::PAGAMENTO));
        t->CHKPENDENTE->click();
        QVERIFY(t->TABGERAL->isTabVisible(Tela::PAGAMENTO));
        QCOMPARE(quadros(), QStringList{u"FRACONTA_MOVIMENTO"_s});
    }

    // The paid date and value narrow the search only while their tab is in sight: a
    // new state hides it with "Pagas" still ticked, and the paid invoices are listed
    // whatever the boxes out of sight hold, until a status box shows them again.
    void pagamentoForaDeVistaNaoFiltra_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::newRow("paid date") << u"MSKDT_PAGO"_s << u"01/01/2001"_s;
        QTest::newRow("paid value") << u"TXTvPago"_s << u"999,00"_s;
    }
    void pagamentoForaDeVistaNaoFiltra()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        t->CHKPAGO->click();
        t->TABGERAL->setCurrentIndex(Tela::PAGAMENTO);
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        c->setText(digitado);
        const auto filtra = [t] {
            const auto f = t->filtroDaTela();
            return f && (f->dataPago || f->valorPago);
        };
        QVERIFY(filtra());
        const auto pesquisarJaneiro = [t] {
            teste::escolher(t->CMBDATA, u"MES/ANO"_s);
            QTest::keyClicks(t->MSKDATA, u"012024"_s);
            t->BTPESQUISAR->click();
            return t->GRIDDADOS->linhasDados();
        };

        teste::escolher(t->CMBSEL, u"CONSULTAR FATURA"_s);
        QVERIFY(t->CHKPAGO->isChecked());
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::PAGAMENTO));
        QCOMPARE(c->text(), digitado);
        QVERIFY(!filtra());
        QVERIFY(pesquisarJaneiro() > 0);

        t->CHKPENDENTE->click();
        QVERIFY(t->TABGERAL->isTabVisible(Tela::PAGAMENTO));
        QVERIFY(filtra());
        QCOMPARE(pesquisarJaneiro(), 0);
        t->close();
    }

    // Another account state lists other accounts; the account chosen keeps its name
    // on show, its code and its details, also where the new list does not hold it.
    void contaFicaAoTrocarSituacao()
    {
        teste::consulta::rodar(u"DELETE FROM FIN_CONTA WHERE cCTA IN (801, 802);"
                               "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, DV_CTA, IDtCTA, SPS, SIT_REG) VALUES "
                               "(801, 'CONTA MOVIMENTO', '7', 1, 785, 'E'), (802, 'CONTA ENCERRADA', '1', 1, 786, 'E');"_s);
        const auto apagar =
            qScopeGuard([] { teste::consulta::rodar(u"DELETE FROM FIN_CONTA WHERE cCTA IN (801, 802);"_s); });
        Tela *t = consultar(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DUPLICATA"_s);
        t->CHKPAGO->click();
        t->TABGERAL->setCurrentIndex(Tela::PAGAMENTO);
        teste::escolher(t->CMBNOME_CONTA, u"CONTA MOVIMENTO"_s);
        t->CHKPENDENTE->click();
        QVERIFY(t->FRACONTA_MOVIMENTO->isVisible());
        // What the list shows: its entry, or the name it keeps without offering it.
        auto mostrado = [t] {
            return t->CMBNOME_CONTA->currentIndex() < 0 ? t->CMBNOME_CONTA->placeholderText()
                                                        : t->CMBNOME_CONTA->currentText();
        };
        for (QRadioButton *o : {t->OPTCCENCERRADA, t->OPTCCTODAS, t->OPTCCENCERRADA, t->OPTCCATIVA}) {
            o->click();
            QCOMPARE(mostrado(), u"CONTA MOVIMENTO"_s);
            QCOMPARE(itens(t->CMBNOME_CONTA).contains(u"CONTA ENCERRADA"_s), o != t->OPTCCATIVA);
            QCOMPARE(itens(t->CMBNOME_CONTA).contains(u"CONTA MOVIMENTO"_s), o != t->OPTCCENCERRADA);
            QVERIFY(t->FRACONTA_MOVIMENTO_CORRENTE->isVisible());
            QCOMPARE(t->LBLNOMECTA_CORRENTE->text(), u"CONTA MOVIMENTO-7"_s);
        }
        t->OPTCCENCERRADA->click();
        teste::retratar(*t, u"consulta_conta_fora_da_lista"_s);
        // The caption gives the choice up: nothing is shown any more, whatever the list.
        QTest::mouseClick(t->LBLMCONTA, Qt::LeftButton);
        QCOMPARE(mostrado(), QString());
        t->OPTCCTODAS->click();
        QCOMPARE(mostrado(), QString());
        QVERIFY(t->FRACONTA_MOVIMENTO_CORRENTE->isVisible());
    }

    // The account list fails under its loader's own tag: loaded with the step, or
    // asked for by an account state clicked, not under the option's tag.
    void contasFalhamComSuaEtiqueta_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::newRow("com o passo") << QString();
        QTest::newRow("ativas") << u"OPTCCATIVA"_s;
        QTest::newRow("encerradas") << u"OPTCCENCERRADA"_s;
        QTest::newRow("todas") << u"OPTCCTODAS"_s;
    }
    void contasFalhamComSuaEtiqueta()
    {
        QFETCH(QString, opcao);
        Tela *t = opcao.isEmpty() ? nullptr : consultar(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DUPLICATA"_s);
        teste::limparRegistroErros();
        teste::consulta::rodar(u"RENAME TABLE FIN_CONTA TO tst_conta_fora;"_s);
        const auto volta = qScopeGuard([] {
            teste::consulta::rodar(u"RENAME TABLE tst_conta_fora TO FIN_CONTA;"_s);
            servicos().limpar();
        });
        if (t)
            t->findChild<QRadioButton *>(opcao)->click();
        else
            consultar(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DUPLICATA"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{u"F-0052-05093"_s, u"CARREGAR_CONTACORRENTE"_s}));
    }

    // The party type's own choice has no tag: a failure while its names are read is
    // recorded under the untagged code with its name.
    void falhaNaEscolhaDoTipo()
    {
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        teste::limparRegistroErros();
        teste::consulta::rodar(u"RENAME TABLE SIS_RS_IDTIPO TO tst_fora_idtipo;"_s);
        const auto volta = qScopeGuard([] {
            teste::consulta::rodar(u"RENAME TABLE tst_fora_idtipo TO SIS_RS_IDTIPO;"_s);
            servicos().limpar();
        });
        teste::escolher(t->PAINEL->CMBTIPORAZAO, u"CLIENTE"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{u"999999"_s, u"CMBTIPORAZAO_Click"_s}));
    }

    // The paid box cannot be the last one unticked.
    void umaSituacaoAoMenos()
    {
        Tela *t = consultar(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DUPLICATA"_s);
        t->CHKPENDENTE->click();
        QVERIFY(t->CHKPENDENTE->isChecked());
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Una das Opçoes de Tipo de Pagamento deve estar Ativa-Para "
                                                     "Desativar Esta Opção Ative a Opção Pagas"_s);
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::PAGAMENTO));
    }

    // The screen opens at the top left corner; a party chosen shows by its name alone.
    void aberturaEParte()
    {
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        QCOMPARE(t->pos(), QPoint(0, 0));
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE BETA"_s);
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isVisible());
        QVERIFY(t->PAINEL->LBLRAZAOSOCIAL->isVisible());
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), u"CLIENTE BETA"_s);
        QVERIFY(!t->PAINEL->LBLTIPORAZAO->isVisible());
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->toolTip(), QString());
        teste::retratar(*t, u"consulta_parte_escolhida"_s);
    }

    // A head office goes through the branch picker under the screen's title: the
    // whole group keeps the head office's code, a cancel leaves no party and the
    // lists in view; giving the party up empties type, name and codes, and the next
    // party carries nothing of the group chosen before.
    void matrizPeloSeletorDeFiliais_data()
    {
        QTest::addColumn<QString>("opcao"); // empty: the picker cancelled
        QTest::addColumn<QString>("tipoEscolha");
        QTest::addColumn<QString>("crs");
        QTest::addColumn<QString>("cmz");
        QTest::newRow("matriz e filiais") << u"OPTMATRIZFILIAL"_s << u"MATRIZ + FILIAL"_s << u"100"_s << u"100"_s;
        QTest::newRow("só a matriz") << u"OPTMATRIZ"_s << u"MATRIZ"_s << u"100"_s << u"100"_s;
        QTest::newRow("cancelado") << QString() << QString() << QString() << QString();
    }
    void matrizPeloSeletorDeFiliais()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, tipoEscolha);
        QFETCH(QString, crs);
        QFETCH(QString, cmz);
        Tela *t = consultar(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        QString titulo;
        servicos().navegador.aoAbrir([&titulo, opcao](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return -1;
            titulo = f->LBLOUTROFORM;
            if (opcao.isEmpty()) {
                f->BtCancela->click();
                return d->result();
            }
            f->findChild<QRadioButton *>(opcao)->click();
            f->BtConfirma->click();
            return d->result();
        });
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"MATRIZ ALFA"_s);
        QCOMPARE(titulo, u"CSTA DUPLICATA"_s);
        const partes::ParteEscolhida &p = t->PAINEL->parte;
        QCOMPARE(p.tipoEscolha, tipoEscolha);
        QCOMPARE(p.CRS, crs);
        QCOMPARE(p.CMZ, cmz);
        QCOMPARE(p.IDcRS, u"3"_s);
        const bool escolhida = !opcao.isEmpty();
        QCOMPARE(p.MATRIZ, escolhida ? u"MATRIZ ALFA"_s : QString());
        QCOMPARE(t->PAINEL->CMBRAZAOSOCIAL->currentText(), escolhida ? u"MATRIZ ALFA"_s : QString());
        QCOMPARE(t->PAINEL->FRAMOSTRARRS->isVisible(), escolhida);
        QCOMPARE(t->PAINEL->FRARAZAO->isVisible(), !escolhida);
        if (escolhida) {
            // Given up: the type and the name go too, with every code of the choice.
            QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
            QVERIFY(t->PAINEL->FRARAZAO->isVisible() && !t->PAINEL->FRAMOSTRARRS->isVisible());
            QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), QString());
            QCOMPARE(t->PAINEL->CMBRAZAOSOCIAL->currentText(), QString());
            QVERIFY(p.CRS.isEmpty() && p.IDtRS.isEmpty() && p.tipoEscolha.isEmpty());
            QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), QString());
            teste::escolher(t->PAINEL->CMBTIPORAZAO, u"CLIENTE"_s);
        }
        // A client that is no head office: no picker, nothing of the group.
        titulo.clear();
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE BETA"_s);
        QCOMPARE(titulo, QString());
        QCOMPARE(p.CRS, u"110"_s);
        QCOMPARE(p.IDtRS, u"1"_s);
        QVERIFY(p.tipoEscolha.isEmpty() && p.CMZ.isEmpty());
        QCOMPARE(p.MATRIZ, u"CLIENTE BETA"_s);
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isVisible() && t->BTCANCELAR->isVisible());
    }

    // What the search of each query step leaves on screen: the payables' bills stand
    // alone, their filter pages gone until a step is chosen again; the instalments
    // keep their filter pages beside the result.
    void paginasDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QStringList>("abas");
        QTest::newRow("despesas") << u"CONSULTAR DESPESA"_s << QStringList{u"Resultado"_s};
        QTest::newRow("duplicatas") << u"CONSULTAR DUPLICATA"_s
                                    << QStringList{u"Pesquisar"_s, u"Arquivo"_s, u"OPFI"_s, u"Estatistica"_s,
                                                   u"Resultado"_s};
    }
    void paginasDepoisDaPesquisa()
    {
        QFETCH(QString, passo);
        QFETCH(QStringList, abas);
        Tela *t = consultar(u"CONSULTAR DUPLICATA"_s, passo);
        pesquisar(t, u"A VENCER"_s);
        QCOMPARE(abasVisiveis(t->TABGERAL), abas);
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::RESULTADO));
        teste::retratar(*t, u"consulta_"_s + QString::fromLatin1(QTest::currentDataTag()));
        // The step chosen again brings the filters back.
        teste::escolher(t->CMBSEL, passo);
        QVERIFY(abasVisiveis(t->TABGERAL).contains(u"Pesquisar"_s));
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::PESQUISAR));
    }

    // The export: the grid's rows in a workbook titled "RELATORIO FINANCEIRO", once per result.
    void exportar()
    {
        Tela *t = consultar(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DESPESA"_s);
        pesquisar(t, u"A VENCER"_s);
        QCOMPARE(t->LBLPAGO->text(), u"0,00"_s);
        t->BTEXCEL->click();
        QCOMPARE(abridor_.abertos.size(), 1);
        QVERIFY(!t->BTEXCEL->isVisible());
        QString erro;
        const auto lida = planilha::lerPlanilha(abridor_.abertos.front(), &erro);
        QVERIFY2(lida, qPrintable(erro));
        QCOMPARE(lida->texto(1, 2), u"RELATORIO FINANCEIRO"_s);
        QCOMPARE(lida->texto(4, 1), u"000006001"_s);
        teste::retratar(*t, u"consulta_financeira"_s);
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmcstrelestFin)
#include "tst_financeiro_frmcstrelest_fin.moc"
