// The collections desk driven through its widgets: opened from both sides of the
// control hub, its modes and buttons, a search with its totals and count, the date
// check, the limit, the choice of a title, the notice, "Acordo", "Prostestar" and
// "Relatorio DCC".
#include "finance/postings/collections/financeiro_frmdcc.h"

#include "core/ui/autorizacao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "finance/postings/panels/financeiro_frmctrle_recdesp.h"
#include "parties/painel_parte.h"
#include "parties/sis_subfrmfilial.h"

#include "banco_teste.h"
#include "fixture_dcc.h"
#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::teste::lancamentos;
using namespace Qt::Literals::StringLiterals;
using Tela = FINANCEIRO_FRMDCC;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

class AutorizadorTeste final : public ui::Autorizador {
public:
    bool autorizar(QWidget *, const QString &perfil, qint32 *) override
    {
        perfis << perfil;
        return concede;
    }
    QStringList perfis;
    bool concede = true;
};

QStringList visiveis(const QList<QPushButton *> &botoes)
{
    QStringList r;
    for (QPushButton *b : botoes)
        if (b->isVisible())
            r << b->objectName();
    return r;
}

void sair(QWidget *w)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

QStringList itens(const QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

} // namespace

class tst_FinanceiroFrmDcc : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    AutorizadorTeste autorizador_;

    // The desk as the control hub opens it on one side.
    Tela *pelaCentral(bool receita)
    {
        auto *h = new FINANCEIRO_FRMCTRLE_RECDESP(sessao_, u"REAL"_s, receita ? u"CTRLE RECEITA"_s : u"CTRLE DESPESA"_s);
        h->setAttribute(Qt::WA_DeleteOnClose);
        h->iniciar();
        h->show();
        servicos().navegador.limpar();
        [&] { QVERIFY(h->BTDCC->isVisible() && h->BTDCC->isEnabled()); }();
        h->BTDCC->click();
        auto *t = qobject_cast<Tela *>(servicos().navegador.ultima());
        if (t) {
            t->show();
            t->moedaPadrao = u"REAL"_s;
        }
        return t;
    }

    // The side's list step chosen: the filters shown.
    Tela *nosFiltros(bool receita)
    {
        Tela *t = pelaCentral(receita);
        teste::escolher(t->CMBSEL, receita ? u"FATURAS VENCIDAS"_s : u"DUPLICATAS VENCIDAS"_s);
        return t;
    }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_ = teste::dcc::prepararTeste();
        ui::Autorizador::instalar(&autorizador_);
    }
    void cleanupTestCase()
    {
        ui::Autorizador::instalar(nullptr);
        db::definirRelogio({});
    }
    void init()
    {
        teste::dcc::prepararCaso();
        autorizador_.perfis.clear();
        autorizador_.concede = true;
    }
    void cleanup() { teste::dcc::fecharTelas(); }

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
        Tela *t = pelaCentral(true);
        QVERIFY(t);
        QCOMPARE(teste::tituloDaAjuda(ajuda, t->BTAJUDA, ultimo), ultimo);
    }

    // "Prostestar" hands the side's protest step to the step list's own procedure:
    // a failed step look-up is recorded under that procedure's tag, not the button's.
    void protestarFalhaNoPassoDaLista()
    {
        Tela *t = pelaCentral(true);
        QVERIFY(t);
        teste::limparRegistroErros();
        auto &b = teste::BancoTeste::atual();
        // The step's text is still found by its number; only the look-up by text fails.
        b.executarScript(u"arventis_doc"_s,
                         u"ALTER TABLE arventis_doc_pse_processo RENAME COLUMN PRC TO tst_prc_fora"_s);
        t->BTPROTESTAR->click();
        b.executarScript(u"arventis_doc"_s,
                         u"ALTER TABLE arventis_doc_pse_processo RENAME COLUMN tst_prc_fora TO PRC"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{u"F-0054-00009"_s, u"CMBSEL_Click"_s}));
    }

    // Each side of the hub opens the desk on that side; the start shows the
    // information page and its three buttons; a step leads to the filters.
    void lados_data()
    {
        QTest::addColumn<bool>("receita");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("prc");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("primeiraOrdem");
        QTest::newRow("receita") << true << u"DCC Receita"_s << 34101 << u"CREDITO"_s << u"Nr Fatura"_s;
        QTest::newRow("despesa") << false << u"DCC Despesa"_s << 34102 << u"DEBITO"_s << u"Nr Duplicata"_s;
    }
    void lados()
    {
        QFETCH(bool, receita);
        QFETCH(QString, titulo);
        QFETCH(int, prc);
        QFETCH(QString, tipo);
        QFETCH(QString, primeiraOrdem);
        Tela *t = pelaCentral(receita);
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), titulo);
        QCOMPARE(t->PRC.value_or(0), prc);
        QCOMPARE(t->LBLTIPO, tipo);
        QCOMPARE(t->LBLOUTROFORM, receita ? u"RECEITA"_s : u"DESPESA"_s);
        QCOMPARE(t->LBLCARGRID, QString());
        const QList<QPushButton *> botoes = {t->BTPESQUISAR, t->BTPROTESTAR, t->BTRELATORIO, t->BtAviso,
                                             t->BtAlterar,   t->BTCANCELAR,  t->BtSair};
        QCOMPARE(visiveis(botoes), (QStringList{u"BTPROTESTAR"_s, u"BTRELATORIO"_s, u"BtSair"_s}));
        QCOMPARE(t->TABGERAL->currentWidget(), t->PAGINA_INFORMA);
        QCOMPARE(t->TABGERAL->count(), 7); // with the agreement, protest and debt pages
        QVERIFY(!t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_PESQUISA)));

        teste::escolher(t->CMBSEL, receita ? u"FATURAS VENCIDAS"_s : u"DUPLICATAS VENCIDAS"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(t->TABGERAL->currentWidget(), t->PAGINA_PESQUISA);
        QCOMPARE(visiveis(botoes), (QStringList{u"BTCANCELAR"_s, u"BtSair"_s}));
        QCOMPARE(t->CMBORDENAR->itemText(0), primeiraOrdem);
        QCOMPARE(t->CMBORDENAR->currentText(), u"Data de Vencto"_s);
        QCOMPARE(t->CMBGRID->currentText(), u"NORMAL"_s);
        QCOMPARE(t->CMBFILTRO->currentText(), u"Data Vencto"_s);
        QCOMPARE(t->CMBDATA->count(), 6);
        QCOMPARE(t->CMBDATA->currentIndex(), -1);
        QVERIFY(!t->MSKDATA->isVisible());
        QVERIFY(t->PAINEL->CMBTIPORAZAO->count() > 0);
        // The receivables' status and window, and the invoice note, are the invoice list's own.
        QCOMPARE(t->CHKPENDENTE->isVisible(), receita);
        QCOMPARE(t->FRANOTAFISCAL_FATURA->isVisible(), receita);
        if (receita) {
            QVERIFY(t->CHKPENDENTE->isChecked() && !t->CHKPAGO->isChecked());
            QCOMPARE(t->CMBOPCAO_PESQUISA->currentText(), u"VENCIDAS"_s);
            QVERIFY(!t->FRADATAS->isEnabled());
        } else {
            QVERIFY(t->FRADATAS->isEnabled());
        }

        // "&Cancelar" goes back to the start.
        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->TABGERAL->currentWidget(), t->PAGINA_INFORMA);
    }

    // "&Cancelar" empties the note number and the title's entries; the title
    // filters typed on the search page stay for the next step.
    void cancelarEsvaziaSoOsCampos()
    {
        Tela *t = nosFiltros(true);
        QVERIFY(t);
        t->TXTNR_NFFAT->setText(u"123"_s);
        t->TXTNR_DUPLFAT->setText(u"501"_s);
        t->TXTNR_DESPREC->setText(u"91"_s);
        t->TXTPROTOCOLO->setText(u"77"_s);
        t->TXTJUSTIFICATIVA->setText(u"ACORDO ANTIGO"_s);
        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->TABGERAL->currentWidget(), t->PAGINA_INFORMA);
        for (QLineEdit *c : {t->TXTNR_NFFAT, t->TXTPROTOCOLO, t->TXTJUSTIFICATIVA, t->TXTvCustas, t->TXTENCARGO,
                             t->TXTENCARGOS, t->TXTNOVOVALOR})
            QVERIFY2(c->text().isEmpty(), qPrintable(c->objectName()));
        QCOMPARE(t->CMBTIPO_ACORDO->currentText(), QString());
        QCOMPARE(t->TXTNR_DUPLFAT->text(), u"501"_s);
        QCOMPARE(t->TXTNR_DESPREC->text(), u"91"_s);
    }

    // A search lists the overdue titles with their count and totals; a filter
    // change asks for the next one.
    void pesquisa_data()
    {
        QTest::addColumn<bool>("receita");
        QTest::addColumn<QStringList>("numeros");
        QTest::addColumn<QString>("total");
        QTest::newRow("receita") << true << QStringList{u"000000905"_s, u"000000906"_s, u"000000901"_s} << u"600,60"_s;
        QTest::newRow("despesa") << false << QStringList{u"000000913"_s, u"000000917"_s, u"000000911"_s}
                                 << u"60,06"_s;
    }
    void pesquisa()
    {
        QFETCH(bool, receita);
        QFETCH(QStringList, numeros);
        QFETCH(QString, total);
        teste::dcc::faturas();
        teste::dcc::duplicatas();
        Tela *t = nosFiltros(receita);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        teste::escolher(t->CMBORDENAR, u"Data de Vencto"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        t->BTPESQUISAR->click();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        QCOMPARE(t->GRIDDADOS->colunas(), receita ? 33 : 17);
        QStringList lidos;
        for (int r = 1; r < t->GRIDDADOS->linhas(); ++r)
            lidos << t->GRIDDADOS->texto(r, 0);
        QCOMPARE(lidos, numeros);
        QCOMPARE(t->QTDE_ITENS, 3);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 3 Items"_s);
        QCOMPARE(t->LBLTOTAL->text(), total);
        QCOMPARE(t->LBLABERTO->text(), total);
        QCOMPARE(t->LBLPAGO->text(), u"0,00"_s);
        QCOMPARE(t->TABGERAL->currentWidget(), t->PAGINA_RESULTADO);
        QVERIFY(!t->BTPESQUISAR->isVisible());

        // Nothing typed reaches the layout list, not even its own initial.
        for (Qt::Key k : {Qt::Key_D, Qt::Key_Backspace, Qt::Key_Return})
            QTest::keyClick(t->CMBGRID, k);
        QCOMPARE(t->CMBGRID->currentText(), u"NORMAL"_s);

        // The detailed layout at the next search.
        teste::escolher(t->CMBGRID, u"DETALHADA"_s);
        QCOMPARE(t->GRIDDADOS->colunas(), receita ? 33 : 17);
        // The layout picked offers that next search: the button is back, the list
        // of the other layout withdrawn.
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_RESULTADO)));
        teste::escolher(t->CMBORDENAR, receita ? u"Nr Fatura"_s : u"Nr Duplicata"_s);
        QVERIFY(!t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_RESULTADO)));
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->colunas(), receita ? 54 : 36);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), receita ? u"000000901"_s : u"000000911"_s);
    }

    // The note number and the issue, due and note dates as the invoice search reads
    // them: a search run by its key (Alt+P) leaves the box unchecked, and pasted text
    // that is no number, or a date typed in part or past the calendar, names nothing an
    // invoice holds: it lists none, never every invoice.
    void caixaIlegivelNaPesquisa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<int>("linhas");
        QTest::newRow("nothing typed") << u"MSKDT_EM"_s << u"__/__/____"_s << 3;
        QTest::newRow("note pasted with a letter") << u"TXTNR_NFFAT"_s << u"70A"_s << 0;
        QTest::newRow("note past 32 bits") << u"TXTNR_NFFAT"_s << u"9999999999"_s << 0;
        QTest::newRow("issue date in part") << u"MSKDT_EM"_s << u"01/01/____"_s << 0;
        QTest::newRow("due date past the calendar") << u"MSKDT_VENCTO"_s << u"31/02/2020"_s << 0;
        QTest::newRow("note date in part") << u"MSKDT_NFFAT"_s << u"01/__/2020"_s << 0;
    }
    void caixaIlegivelNaPesquisa()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(int, linhas);
        teste::dcc::faturas();
        Tela *t = nosFiltros(true);
        teste::escolher(t->CMBORDENAR, u"Data de Vencto"_s);
        if (auto *data = t->findChild<ui::CaixaMascara *>(caixa))
            data->setText(digitado);
        else if (auto *numero = t->findChild<QLineEdit *>(caixa))
            numero->setText(digitado);
        else
            QFAIL("no such box");
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), linhas);
    }

    // A note number or issue date accepted after a search takes that list away and
    // offers the search again: with the button hidden the new value could not be searched.
    void filtroDeixadoDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::newRow("nota") << u"TXTNR_NFFAT"_s << u"7001"_s;
        QTest::newRow("emissao") << u"MSKDT_EM"_s << u"01012020"_s;
    }
    void filtroDeixadoDepoisDaPesquisa()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        rodar(u"DELETE FROM fin_receita_nffatura WHERE NR_RECEITA = 9901;"
              "INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
              "VALUES (9901, 7001, '2020-09-01', 1, 'E')"_s);
        const auto limpar = qScopeGuard([] { rodar(u"DELETE FROM fin_receita_nffatura WHERE NR_RECEITA = 9901"_s); });
        teste::dcc::faturas();
        Tela *t = nosFiltros(true);
        teste::escolher(t->CMBORDENAR, u"Data de Vencto"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(t->TABGERAL->currentWidget(), t->PAGINA_RESULTADO);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        box->setText(digitado);
        servicos().limpar();
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &saida);
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_RESULTADO)));
    }

    // A filter box emptied by hand after a search takes that list away and offers the
    // search again: the titles on show were narrowed by what the box held, and with
    // the button hidden the wider list could not be looked for.
    void filtroEsvaziadoDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        // Typed over the searched value and refused on leaving, instead of erased.
        QTest::addColumn<QString>("recusado");
        QTest::newRow("lancamento") << u"TXTNR_DESPREC"_s << u"91"_s << QString();
        QTest::newRow("fatura") << u"TXTNR_DUPLFAT"_s << u"901"_s << QString();
        QTest::newRow("valor") << u"TXTvDuplFat"_s << u"100,10"_s << QString();
        QTest::newRow("vencimento") << u"MSKDT_VENCTO"_s << u"21012024"_s << QString();
        QTest::newRow("emissao") << u"MSKDT_EM"_s << u"20122023"_s << QString();
        QTest::newRow("nota") << u"TXTNR_NFFAT"_s << u"4521"_s << QString();
        QTest::newRow("data da nota") << u"MSKDT_NFFAT"_s << u"20122023"_s << QString();
        QTest::newRow("nota recusada") << u"TXTNR_NFFAT"_s << u"4521"_s << u"9999991"_s;
        QTest::newRow("emissao recusada") << u"MSKDT_EM"_s << u"20122023"_s << u"31022023"_s;
        QTest::newRow("vencimento recusado") << u"MSKDT_VENCTO"_s << u"21012024"_s << u"31022024"_s;
        QTest::newRow("data da nota recusada") << u"MSKDT_NFFAT"_s << u"20122023"_s << u"31022023"_s;
    }
    void filtroEsvaziadoDepoisDaPesquisa()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, recusado);
        teste::dcc::faturas();
        Tela *t = nosFiltros(true);
        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        box->setFocus();
        box->setCursorPosition(0);
        QTest::keyClicks(box, digitado);
        sair(box);
        t->BTPESQUISAR->click();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        const int resultado = t->TABGERAL->indexOf(t->PAGINA_RESULTADO);
        QVERIFY(t->TABGERAL->isTabVisible(resultado));
        QCOMPARE(t->GRIDDADOS->texto(1, 0), u"000000901"_s);
        QVERIFY(t->BTPESQUISAR->isHidden());
        box->setFocus();
        box->selectAll();
        if (recusado.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, recusado);
        sair(box);
        QCOMPARE(servicos().mensagens.textos().isEmpty(), recusado.isEmpty());
        // A refused entry leaves the box empty.
        QVERIFY(!box->text().contains(QRegularExpression(QStringLiteral("[0-9]"))));
        QVERIFY(!t->BTPESQUISAR->isHidden());
        QVERIFY(!t->TABGERAL->isTabVisible(resultado));
        // Searched without it, the box left empty again changes nothing.
        t->BTPESQUISAR->click();
        QVERIFY(t->TABGERAL->isTabVisible(resultado));
        box->setFocus();
        sair(box);
        QVERIFY(t->BTPESQUISAR->isHidden());
        QVERIFY(t->TABGERAL->isTabVisible(resultado));
    }

    // The receivable list's header row by kind: 33 columns, or 54 for the detailed
    // kind; titles, widths in twips and alignments (1 left, 4 centred, 7 right).
    // Back to the normal kind, nothing of the detailed columns is left.
    void leiauteFaturas()
    {
        const QStringList detalhada{
            u"FATURA|1000|4"_s, u"PARCELA|900|1"_s, u"RAZAO SOCIAL|5000|1"_s, u"VENCTO|1200|1"_s,
            u"VL.FATURAMO|1500|1"_s, u"MOEDA ORIGINAL|1800|1"_s, u"CFMO|800|4"_s, u"VL.FATURA|1500|1"_s,
            u"NR NFFATURA|1500|1"_s, u"DT NFFATURA|1500|1"_s, u"NR DF|1500|1"_s, u"DT DF|1500|1"_s,
            u"TIPO COBRANÇA|2000|1"_s, u"FORMA COBRANÇA|2000|1"_s, u"COBRANCA|2000|1"_s,
            u"ORDEM DE COMPRA|2500|1"_s, u"PN CLIENTE|2500|1"_s, u"QTDE ITEMS|1500|1"_s, u"DATA PGTO|1500|1"_s,
            u"VALOR PGTO|1500|1"_s, u"CTRL|1000|1"_s, u"NR CTRL|1200|1"_s, u"DT CTRL|1500|1"_s, u"CTRLS|1200|1"_s,
            u"NR CTRLS|1200|1"_s, u"NR ERM|1200|1"_s, u"DT ERM|1500|1"_s, u"PRC ERM|1500|1"_s,
            u"OBSERVAÇÃO DA FATURA|8000|1"_s, u"DT PPGTO|1500|1"_s, u"IR CLIENTE|2500|1"_s, u"CCSP|10000|1"_s,
            u"STATUS|10000|1"_s, u"CONTA CORRENTE|1800|1"_s, u"NR.CHEQUE|1200|1"_s, u"NOME DO BANCO|2500|1"_s,
            u"DATA CHEQUE|1300|1"_s, u"TEL CHEQUE|1200|1"_s, u"NR BOLETO|1500|1"_s, u"ADMINISTRADORA|2500|1"_s,
            u"NR.ORPAG|1200|1"_s, u"CARTAO CREDITO|1500|1"_s, u"CAIXA|1200|1"_s, u"FUNCIONARIO|1800|1"_s,
            u"CONTA INTERNA|1200|1"_s, u"PERMUTA|2000|7"_s, u"CONVENIO|2500|1"_s, u"PENDENCIA|1200|1"_s,
            u"ACERTO|1200|1"_s, u"ACORDO|1200|1"_s, u"OBSERVACAO FATURA|2000|1"_s, u"EMISSAO|900|4"_s,
            u"NF COMPL|1500|4"_s, u"PREV.PAGTO|1500|4"_s};
        const auto leiaute = [](const ui::Grade *g) {
            QStringList r;
            for (int c = 0; c < g->colunas(); ++c)
                r << g->texto(0, c) + u'|' + QString::number(g->larguraColuna(c)) + u'|'
                        + QString::number(static_cast<int>(g->alinhamentoColuna(c)));
            return r;
        };
        Tela *t = nosFiltros(true);
        teste::escolher(t->CMBGRID, u"DETALHADA"_s);
        t->AJUSTAR_GRIDFATURA();
        QCOMPARE(t->GRIDDADOS->linhas(), 1);
        QCOMPARE(leiaute(t->GRIDDADOS), detalhada);
        for (QLabel *l : {t->LBLTOTAL, t->LBLABERTO, t->LBLPAGO})
            QCOMPARE(l->text(), QString());
        QCOMPARE(t->QTDE_ITENS, 0);
        teste::escolher(t->CMBGRID, u"NORMAL"_s);
        t->AJUSTAR_GRIDFATURA();
        QCOMPARE(t->GRIDDADOS->linhas(), 1);
        QCOMPARE(leiaute(t->GRIDDADOS), detalhada.mid(0, 33));
    }

    // A head office picked opens the branch picker, which knows the desk by no
    // title: whatever the user does there, the desk keeps the head office it
    // chose, shows its name alone and searches its own invoices only.
    void matrizFicaEscolhida_data()
    {
        QTest::addColumn<bool>("confirma");
        QTest::newRow("matriz e filiais confirmada") << true;
        QTest::newRow("cancelada") << false;
    }
    void matrizFicaEscolhida()
    {
        QFETCH(bool, confirma);
        teste::dcc::faturas();
        Tela *t = nosFiltros(true);
        QString titulo = u"?"_s;
        int listadas = -1;
        servicos().navegador.aoAbrir([&](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return -1;
            titulo = f->LBLOUTROFORM;
            listadas = f->CMBRAZAO->count();
            if (confirma) {
                f->OPTMATRIZFILIAL->click();
                f->BtConfirma->click();
            } else {
                f->BtCancela->click();
            }
            return d->result();
        });
        teste::escolher(t->PAINEL->CMBTIPORAZAO, u"CLIENTE"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE MATRIZ"_s);
        QCOMPARE(titulo, QString()); // opened, with no title
        QCOMPARE(listadas, 0);
        QCOMPARE(t->PAINEL->parte.CRS, u"110"_s);
        QCOMPARE(t->PAINEL->parte.IDcRS, u"3"_s);
        QCOMPARE(t->PAINEL->parte.tipoEscolha, QString());
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), u"CLIENTE MATRIZ"_s);
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isVisible());
        QVERIFY(!t->PAINEL->FRARAZAO->isVisible());
        QVERIFY(t->BTCANCELAR->isVisible());
        QVERIFY(!t->PAINEL->LBLTIPORAZAO->isVisible());
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->toolTip(), QString());
        t->BTPESQUISAR_Click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), u"000000901"_s);
        QCOMPARE(t->LBLTOTAL->text(), u"100,10"_s);
    }

    // A head office given up, then a name deleted at another workstation since the
    // list was read: nothing is chosen, no picker opens for the head office kept in
    // the class, and the search narrows by the type alone, never by the party given up.
    void nomeApagadoDepoisDeDesistir()
    {
        teste::dcc::faturas();
        Tela *t = nosFiltros(true);
        int seletores = 0;
        servicos().navegador.aoAbrir([&](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return -1;
            ++seletores;
            f->BtCancela->click();
            return d->result();
        });
        teste::escolher(t->PAINEL->CMBTIPORAZAO, u"CLIENTE"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE MATRIZ"_s);
        QCOMPARE(seletores, 1);
        QCOMPARE(t->PAINEL->parte.CRS, u"110"_s);
        QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        QCOMPARE(t->PAINEL->parte.CRS, QString());
        QCOMPARE(t->PAINEL->parte.IDcRS, u"3"_s); // kept when the name is given up
        rodar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS = 120"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"OUTRO CLIENTE"_s);
        QCOMPARE(seletores, 1);
        QCOMPARE(t->PAINEL->parte.CRS, QString());
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), QString());
        QVERIFY(t->PAINEL->FRARAZAO->isVisible());
        QVERIFY(!t->PAINEL->FRAMOSTRARRS->isVisible());
        QVERIFY(t->BTPESQUISAR->isVisible());
        t->BTPESQUISAR->click();
        QStringList lidos;
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            lidos << t->GRIDDADOS->texto(r, 0);
        lidos.sort();
        QCOMPARE(lidos, (QStringList{u"000000901"_s, u"000000905"_s, u"000000906"_s}));
        QCOMPARE(t->LBLTOTAL->text(), u"600,60"_s);
    }

    // A type lists its names; on the receivables, which a type alone does not narrow, the
    // list on show stays; the payables, narrowed by the type alone, have it withdrawn and
    // the search offered. A name picked asks for a new search.
    void tipoSoListaNomes_data()
    {
        QTest::addColumn<bool>("receita");
        QTest::newRow("receita") << true;
        QTest::newRow("despesa") << false;
    }
    void tipoSoListaNomes()
    {
        QFETCH(bool, receita);
        const bool tipoFiltra = !receita;
        teste::dcc::faturas();
        teste::dcc::duplicatas();
        Tela *t = nosFiltros(receita);
        t->BTPESQUISAR->click();
        QVERIFY(!t->BTPESQUISAR->isVisible());
        const int resultado = t->TABGERAL->indexOf(t->PAGINA_RESULTADO);
        QVERIFY(t->TABGERAL->isTabVisible(resultado));
        const QString tipo = receita ? u"CLIENTE"_s : u"FORNECEDOR"_s;
        teste::escolher(t->PAINEL->CMBTIPORAZAO, tipo);
        QVERIFY(t->PAINEL->CMBRAZAOSOCIAL->count() > 0);
        QCOMPARE(t->PAINEL->parte.IDtRS, receita ? u"1"_s : u"4"_s);
        QCOMPARE(t->BTPESQUISAR->isVisible(), tipoFiltra);
        QCOMPARE(t->TABGERAL->isTabVisible(resultado), !tipoFiltra);
        if (tipoFiltra) {
            t->BTPESQUISAR->click();
            QVERIFY(!t->BTPESQUISAR->isVisible());
            QVERIFY(t->TABGERAL->isTabVisible(resultado));
        }
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, t->PAINEL->CMBRAZAOSOCIAL->itemText(0));
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(resultado));
        // Giving the party up asks for a new search too: otherwise the titles of every
        // party could not be looked for again.
        t->BTPESQUISAR->click();
        QVERIFY(!t->BTPESQUISAR->isVisible());
        t->TABGERAL->setCurrentWidget(t->PAGINA_PESQUISA);
        QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        QCOMPARE(t->PAINEL->parte.CRS, QString());
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(resultado));
    }

    // The payables' type alone narrows the next search: the bills of every party are
    // withdrawn when another type is picked, and that type's search lists only its own.
    void tipoSozinhoNasDuplicatas()
    {
        teste::dcc::duplicatas();
        Tela *t = nosFiltros(false);
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        const int resultado = t->TABGERAL->indexOf(t->PAGINA_RESULTADO);
        teste::escolher(t->PAINEL->CMBTIPORAZAO, u"FUNCIONARIO"_s);
        QCOMPARE(t->PAINEL->parte.IDtRS, u"3"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(resultado));
        servicos().limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        teste::escolher(t->PAINEL->CMBTIPORAZAO, u"FORNECEDOR"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
    }

    // A party picked by its name: the live row, whatever the apostrophe in the name.
    void parteComApostrofo()
    {
        rodar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
              "(129, 'D''AVILA LTDA', 1, 1, 129, 'X'), (130, 'D''AVILA LTDA', 1, 1, 130, 'E');"
              "INSERT INTO fin_receita (NR_RECEITA, IDtRS, cRS, cMZ, SIT_REG) VALUES (96, 1, 130, 130, 'E');"
              "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, DT_VCTO, vFATURA, SPS, SIT_REG) VALUES "
              "(960, 96, '2024-01-19', 12.34, 790, 'E');"_s);
        teste::dcc::faturas();
        Tela *t = nosFiltros(true);
        teste::escolher(t->PAINEL->CMBTIPORAZAO, u"CLIENTE"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"D'AVILA LTDA"_s);
        QCOMPARE(t->PAINEL->parte.CRS, u"130"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), u"000000960"_s);
        QCOMPARE(t->GRIDDADOS->texto(1, 2), u"D'AVILA LTDA"_s);
    }

    // Nothing found, and the limit: a 2,001st title is told and ends the load, with no
    // count or totals written and the tabs and the search button as they were. On the
    // bills side nothing found also hides the debt tab.
    void vazioELimite_data()
    {
        QTest::addColumn<bool>("receita");
        QTest::addColumn<int>("quantos");
        QTest::newRow("receita vazia") << true << 0;
        QTest::newRow("despesa vazia") << false << 0;
        QTest::newRow("receita 2000") << true << 2000;
        QTest::newRow("receita 2001") << true << 2001;
        QTest::newRow("despesa 2000") << false << 2000;
        QTest::newRow("despesa 2001") << false << 2001;
    }
    void vazioELimite()
    {
        QFETCH(bool, receita);
        QFETCH(int, quantos);
        if (quantos > 0)
            teste::dcc::muitos(!receita, quantos);
        Tela *t = nosFiltros(receita);
        const auto visivel = [t](QWidget *pagina) { return t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(pagina)); };
        // The debt tab in sight, as a debt agreement leaves it.
        t->TABGERAL->setTabVisible(t->TABGERAL->indexOf(t->PAGINA_DIVIDA), true);
        QWidget *const antes = t->TABGERAL->currentWidget();
        QVERIFY(antes != t->PAGINA_RESULTADO);
        QVERIFY(!visivel(t->PAGINA_RESULTADO));
        const bool pesquisar = !t->BTPESQUISAR->isHidden();
        t->BTPESQUISAR_Click();
        const auto &vistas = servicos().mensagens.vistas();
        if (quantos == 0) {
            QCOMPARE(servicos().mensagens.textos(), QStringList{u"Não Ocorreu Seleção de registros !"_s});
            QCOMPARE(vistas.front().titulo, u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s);
            QCOMPARE(vistas.front().icone, ui::Mensagens::Icone::Informacao);
            QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
            QCOMPARE(t->LBLTOTAL->text(), QString());
            QCOMPARE(visivel(t->PAGINA_DIVIDA), receita);
            return;
        }
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2000);
        if (quantos == 2000) {
            QVERIFY(servicos().mensagens.textos().isEmpty());
            QCOMPARE(t->TABGERAL->currentWidget(), t->PAGINA_RESULTADO);
            QVERIFY(t->BTPESQUISAR->isHidden());
            QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 2000 Items"_s);
            QCOMPARE(t->LBLTOTAL->text(), u"2.000,00"_s);
        } else {
            QCOMPARE(servicos().mensagens.textos(), QStringList{ui::Grade::textoLimite(2000)});
            QCOMPARE(t->LBLITENSELECIONADOS->text(), QString());
            QCOMPARE(t->LBLTOTAL->text(), QString());
            QCOMPARE(t->TABGERAL->currentWidget(), antes);
            QVERIFY(!visivel(t->PAGINA_RESULTADO));
            QCOMPARE(!t->BTPESQUISAR->isHidden(), pesquisar);
        }
    }

    // A list cut at its limit after a smaller one: no count of the earlier list stays
    // beside the first 2000 rows.
    void limiteAposListaMenor_data()
    {
        QTest::addColumn<bool>("receita");
        QTest::newRow("receita") << true;
        QTest::newRow("despesa") << false;
    }
    void limiteAposListaMenor()
    {
        QFETCH(bool, receita);
        teste::dcc::muitos(!receita, 1);
        Tela *t = nosFiltros(receita);
        t->BTPESQUISAR_Click();
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 1 Items"_s);
        rodar(receita ? u"INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, DT_VCTO, vFATURA, SPS, SIT_REG) "
                        "SELECT 100001 + seq, 95, '2024-01-20', 1.00, 790, 'E' FROM seq_1_to_2000"_s
                      : u"INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, DT_VCTO, vDUPLICATA, SPS, "
                        "SIT_REG) SELECT 100001 + seq, 85, '2024-01-20', 1.00, 730, 'E' FROM seq_1_to_2000"_s);
        servicos().limpar();
        t->BTPESQUISAR_Click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{ui::Grade::textoLimite(2000)});
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2000);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), QString());
        QVERIFY(t->LBLITENSELECIONADOS->isHidden());
        QCOMPARE(t->LBLTOTAL->text(), QString());
    }

    // A failure inside the date check is recorded under the check's own tag, and the
    // search goes no further.
    void falhaNaChecagemDeDatas()
    {
        teste::dcc::faturas();
        Tela *t = nosFiltros(true);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        teste::escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
        t->MSKDATA->setText(u"15/01/2024"_s);
        teste::limparRegistroErros();
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s, u"RENAME TABLE ARVENTIS_ANOS TO tst_fora_ARVENTIS_ANOS"_s);
        const auto voltar = qScopeGuard([&b] {
            b.executarScript(u"arventis"_s, u"RENAME TABLE tst_fora_ARVENTIS_ANOS TO ARVENTIS_ANOS"_s);
            servicos().encerramento.limpar();
        });
        t->BTPESQUISAR->click();
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"F-0248-00550"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"CONSISTE_TEMPO"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
    }

    // The date block is checked first, kind by kind; a refused period loads nothing.
    void checaDatas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("ano vazio") << u"ANO"_s << u"____"_s << QString() << QString()
                                   << u"FAVOR INFORMAR O ANO DA PESQUISA"_s;
        QTest::newRow("data vazia") << u"DIA/MES/ANO"_s << u"__/__/____"_s << QString() << QString()
                                    << u"FAVOR INFORMAR A DATA A SER PESQUISADO"_s;
        QTest::newRow("mes/ano vazio") << u"MES/ANO"_s << u"__/____"_s << QString() << QString()
                                       << u"FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO"_s;
        QTest::newRow("dia/mes vazio") << u"DIA/MES"_s << u"__/__"_s << QString() << QString()
                                       << u"FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"_s;
        // The day of a year left untouched is asked for as a day and month are.
        QTest::newRow("dia/ano vazio") << u"DIA/ANO"_s << u"__/____"_s << QString() << QString()
                                       << u"FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"_s;
        QTest::newRow("periodo sem fim") << u"PERIODO"_s << QString() << u"01/01/2024"_s << u"__/__/____"_s
                                         << u"FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO"_s;
        QTest::newRow("periodo sem inicio") << u"PERIODO"_s << QString() << u"__/__/____"_s << u"01/01/2024"_s
                                            << u"FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO"_s;
        QTest::newRow("periodo invertido") << u"PERIODO"_s << QString() << u"15/01/2024"_s << u"01/01/2024"_s
                                           << QString();
        QTest::newRow("periodo certo") << u"PERIODO"_s << QString() << u"01/01/2024"_s << u"15/01/2024"_s
                                       << QString();
    }
    void checaDatas()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, valor);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, mensagem);
        teste::dcc::faturas();
        Tela *t = nosFiltros(true);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        QVERIFY(t->FRADATAS->isEnabled());
        teste::escolher(t->CMBDATA, tipo);
        if (tipo == u"PERIODO") {
            t->MSKDATAINICIO->setText(inicio);
            t->MSKDATAFIM->setText(fim);
        } else {
            t->MSKDATA->setText(valor);
        }
        t->BTPESQUISAR->click();
        const bool certo = fim == u"15/01/2024";
        if (certo) {
            QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
            QCOMPARE(t->GRIDDADOS->linhasDados(), 2); // 905 and 906
            return;
        }
        QVERIFY(!servicos().mensagens.textos().isEmpty());
        if (!mensagem.isEmpty()) {
            QCOMPARE(servicos().mensagens.textos(), QStringList{mensagem});
            QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s);
            QCOMPARE(servicos().mensagens.vistas().back().icone, ui::Mensagens::Icone::Informacao);
        }
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QCOMPARE(t->TABGERAL->currentWidget(), t->PAGINA_PESQUISA);
    }

    // A date typed after a search withdraws the result and offers the search again:
    // the titles on show were found with the date before.
    void dataDigitadaOfereceBusca_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::newRow("inicio") << u"MSKDATAINICIO"_s;
        QTest::newRow("fim") << u"MSKDATAFIM"_s;
    }
    void dataDigitadaOfereceBusca()
    {
        QFETCH(QString, caixa);
        teste::dcc::faturas();
        Tela *t = nosFiltros(true);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        teste::escolher(t->CMBDATA, u"PERIODO"_s);
        t->MSKDATAINICIO->setText(u"01/01/2024"_s);
        t->MSKDATAFIM->setText(u"15/01/2024"_s);
        t->BTPESQUISAR->click();
        const int resultado = t->TABGERAL->indexOf(t->PAGINA_RESULTADO);
        QVERIFY(t->TABGERAL->isTabVisible(resultado));
        QVERIFY(t->BTPESQUISAR->isHidden());
        auto *box = t->findChild<ui::CaixaMascara *>(caixa);
        QVERIFY(box);
        box->setCursorPosition(0);
        QTest::keyClicks(box, u"02"_s);
        QVERIFY(!t->BTPESQUISAR->isHidden());
        QVERIFY(!t->TABGERAL->isTabVisible(resultado));
    }

    // Number and value boxes: a note number beyond 32 bits is an unknown note; a value
    // that is not money is refused, one with a third decimal finds nothing.
    void caixasRecusadas()
    {
        teste::dcc::faturas();
        Tela *t = nosFiltros(true);
        t->TXTNR_NFFAT->setText(u"99999999999"_s);
        sair(t->TXTNR_NFFAT);
        QCOMPARE(servicos().mensagens.textos().size(), 1);
        QVERIFY(servicos().mensagens.textos().front().startsWith(u"Documento Fiscal Não Localizado"_s));
        QCOMPARE(t->TXTNR_NFFAT->text(), QString());
        servicos().mensagens.limpar();
        t->TXTNR_NFFAT->setText(u"4521"_s);
        sair(t->TXTNR_NFFAT);
        QVERIFY(servicos().mensagens.textos().isEmpty());
        QCOMPARE(t->TXTNR_NFFAT->text(), u"4521"_s);

        t->TXTvDuplFat->setText(u","_s);
        t->BTPESQUISAR_Click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"O VALOR INFORMADO NÃO E VALIDO"_s});
        QCOMPARE(t->TXTvDuplFat->text(), QString());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        servicos().mensagens.limpar();
        t->BTPESQUISAR_Click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1); // the note's invoice

        // A value with a third decimal is searched, and no invoice holds it.
        t->TXTvDuplFat->setText(u"100,10"_s);
        t->BTPESQUISAR_Click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        t->TXTvDuplFat->setText(u"100,104"_s);
        t->BTPESQUISAR_Click();
        QVERIFY(servicos().mensagens.textos().filter(u"O VALOR INFORMADO"_s).isEmpty());
        QCOMPARE(t->TXTvDuplFat->text(), u"100,104"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
    }

    // A minus pasted past the keys is searched as typed: no invoice carries a
    // negative number or value, so the list finds none instead of dropping the filter.
    void menosColadoNaoAlarga_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("valido");
        QTest::newRow("lancamento") << u"TXTNR_DESPREC"_s << u"91"_s;
        QTest::newRow("fatura") << u"TXTNR_DUPLFAT"_s << u"901"_s;
        QTest::newRow("valor") << u"TXTvDuplFat"_s << u"100,10"_s;
    }
    void menosColadoNaoAlarga()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, valido);
        teste::dcc::faturas();
        Tela *t = nosFiltros(true);
        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        box->setText(valido);
        t->BTPESQUISAR_Click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), u"000000901"_s);
        servicos().mensagens.limpar();
        box->setText(u"-"_s + valido);
        t->BTPESQUISAR_Click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"Não Ocorreu Seleção de registros !"_s});
    }

    // A model chosen narrows the note's number while it is shown; once the search
    // starts over with an empty model list, a number is taken under any model.
    void modeloEsquecidoComALista()
    {
        teste::dcc::faturas();
        Tela *t = nosFiltros(true);
        teste::escolher(t->CMBMODELO_NFFATURA, u"NOTA FISCAL DE SERVIÇO - NFSe"_s);
        t->TXTNR_NFFAT->setText(u"4521"_s);
        sair(t->TXTNR_NFFAT);
        QCOMPARE(servicos().mensagens.textos().size(), 1); // note 4521 is of another model
        QCOMPARE(t->TXTNR_NFFAT->text(), QString());
        servicos().mensagens.limpar();

        t->BTCANCELAR->click();
        teste::escolher(t->CMBSEL, u"FATURAS VENCIDAS"_s);
        QCOMPARE(t->CMBMODELO_NFFATURA->currentText(), QString());
        t->TXTNR_NFFAT->setText(u"4521"_s);
        sair(t->TXTNR_NFFAT);
        QVERIFY(servicos().mensagens.textos().isEmpty());
        QCOMPARE(t->TXTNR_NFFAT->text(), u"4521"_s);
        t->BTPESQUISAR_Click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1); // the note's invoice
    }

    // A double-click puts the title's number in the side's label and enters "SEL".
    void escolhaDoTitulo_data()
    {
        QTest::addColumn<bool>("receita");
        QTest::newRow("receita") << true;
        QTest::newRow("despesa") << false;
    }
    void escolhaDoTitulo()
    {
        QFETCH(bool, receita);
        teste::dcc::faturas();
        teste::dcc::duplicatas();
        Tela *t = nosFiltros(receita);
        t->BTPESQUISAR_Click();
        QVERIFY(QTest::qWaitForWindowExposed(t));
        const QRect celula = t->GRIDDADOS->visualRect(t->GRIDDADOS->model()->index(1, 0));
        // A double-click is a click and the second press on the same cell.
        QTest::mouseClick(t->GRIDDADOS->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(t->GRIDDADOS->viewport(), Qt::LeftButton, {}, celula.center());
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QLabel *numero = receita ? t->LBLNR_FATURA : t->LBLNR_DUPLICATA;
        QCOMPARE(numero->text(), receita ? u"000000906"_s : u"000000917"_s);
        QVERIFY(numero->isVisible());
        QCOMPARE(t->TABGERAL->currentWidget(), t->PAGINA_DUPLIFAT);
        QCOMPARE(t->TABGERAL->tabText(t->TABGERAL->indexOf(t->PAGINA_DUPLIFAT)),
                 receita ? u"Fatura"_s : u"Duplicata"_s);
        QCOMPARE(t->LBLMDUPLIFAT->text(), receita ? u"NR FATURA"_s : u"NR DUPLICATA"_s);
        QCOMPARE(visiveis({t->BTPESQUISAR, t->BTCANCELAR, t->BtSair}), (QStringList{u"BTCANCELAR"_s, u"BtSair"_s}));
    }

    // The notice asks by the text of the step list ("RECEITA" or "DESPESA"), writes
    // the status given on the chosen title (nothing without one, nothing on "No")
    // and goes back to the start; any other step text asks nothing.
    void aviso_data()
    {
        QTest::addColumn<bool>("receita");
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("sim");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("receita com status") << true << u"RECEITA"_s << u"798"_s << true << u"798"_s;
        QTest::newRow("receita sem status") << true << u"RECEITA"_s << QString() << true << u"790"_s;
        QTest::newRow("receita recusado") << true << u"RECEITA"_s << u"798"_s << false << u"790"_s;
        QTest::newRow("despesa com status") << false << u"DESPESA"_s << u"733"_s << true << u"733"_s;
        QTest::newRow("despesa sem status") << false << u"DESPESA"_s << QString() << true << u"730"_s;
        QTest::newRow("receita, passo comum") << true << QString() << u"798"_s << true << u"790"_s;
        QTest::newRow("despesa, passo comum") << false << QString() << u"733"_s << true << u"730"_s;
        // The word of the other side is what the step list says: it is asked by it.
        QTest::newRow("despesa, texto RECEITA") << false << u"RECEITA"_s << u"733"_s << true << u"730"_s;
    }
    void aviso()
    {
        QFETCH(bool, receita);
        QFETCH(QString, passo);
        QFETCH(QString, status);
        QFETCH(bool, sim);
        QFETCH(QString, gravado);
        teste::dcc::faturas();
        teste::dcc::duplicatas();
        Tela *t = nosFiltros(receita);
        QVERIFY(!t->BtAviso->isVisible());
        if (!passo.isEmpty()) {
            t->CMBSEL->addItem(passo);
            t->CMBSEL->setCurrentIndex(t->CMBSEL->count() - 1);
        }
        (receita ? t->LBLNR_FATURA : t->LBLNR_DUPLICATA)->setText(receita ? u"000000901"_s : u"000000911"_s);
        t->LBLSPS_NEW = status;
        servicos().mensagens.responder(sim ? ui::Mensagens::Resposta::Sim : ui::Mensagens::Resposta::Nao);
        t->BtAviso->click();
        if (passo.isEmpty()) {
            QVERIFY(servicos().mensagens.textos().isEmpty());
        } else {
            QCOMPARE(servicos().mensagens.textos(),
                     QStringList{passo == u"RECEITA" ? u"Confirma o Aviso de DCC Para o Cliente Selecionado ?"_s
                                                     : u"Confirma a Notificação do Titulo?"_s});
            QCOMPARE(servicos().mensagens.vistas().front().titulo, u"ATENÇÃO"_s);
        }
        QCOMPARE(um(receita ? u"SELECT SPS FROM fin_receita_fatura WHERE NR_FATURA = 901"_s
                            : u"SELECT SPS FROM fin_despesa_duplicata WHERE NR_DUPLICATA = 911"_s),
                 gravado);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    // "Acordo" asks a manager; with the consent the desk enters "ACORDO", without it nothing changes.
    void acordo_data()
    {
        QTest::addColumn<bool>("concede");
        QTest::newRow("concedido") << true;
        QTest::newRow("recusado") << false;
    }
    void acordo()
    {
        QFETCH(bool, concede);
        autorizador_.concede = concede;
        Tela *t = nosFiltros(false);
        t->BtAlterar->click();
        QCOMPARE(autorizador_.perfis, QStringList{u"GERENTE"_s});
        QCOMPARE(t->LBLPROCESSO, concede ? u"ACORDO"_s : u"INFORMAR"_s);
        QCOMPARE(t->TABGERAL->isVisible(), !concede);
        QCOMPARE(visiveis({t->BTPESQUISAR, t->BTPROTESTAR, t->BTRELATORIO, t->BTCANCELAR, t->BtSair}),
                 (QStringList{u"BTCANCELAR"_s, u"BtSair"_s}));
    }

    // The older-layout loader appends its wide rows with the paid amounts; an empty statement is told.
    void leiauteAntigo()
    {
        rodar(u"INSERT INTO FIN_CTACC (NR_FATURA, vDEPO, SIT_REG) VALUES (901, 25.00, 'E');"_s);
        Tela *t = nosFiltros(true);
        t->LBLCARGRID = u"RECEITA"_s;
        t->CARREGAR_GRIDDADOS(db::Consulta(u"SELECT 1 FROM DUAL WHERE 1 = 0"_s));
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"NÃO FOI SELECIONADO NENHUM REGISTRO !"_s});
        QVERIFY(!t->FRATOTAL->isVisibleTo(t));
        servicos().mensagens.limpar();
        QStringList campos;
        for (const char *c : {"NR_PAR", "RAZAO_SOCIAL", "TIPO_RS", "CRS", "DT_EM", "DT_AR", "DT_VCTO", "MOEDA_ORIGINAL",
                              "CFMO", "TIPO_OPFI", "FORMA_OPFI", "DOCUMENTO", "CONTA_INTERNA", "SIT_CXA",
                              "CONTA_CORRENTE", "NR_CHQ", "NR_ORPAG", "DT_PAGO", "vPAGO", "MOEDA_PAGO", "CFMPAGO",
                              "NR_PDCIA", "NR_AF", "DT_AF", "NR_ACORDO", "DT_ACORDO", "POSICAO_FINANCEIRA", "vACRE",
                              "vDESC", "SIT_TITULO", "SIT_REG", "REGISTRO", "PR_BOL", "NR_BOLETO", "NR_AUTO",
                              "CONTA_CONV", "NR_CONV", "NR_DUPLICATA", "DT_DUPLICATA"})
            campos << u"NULL AS "_s + QString::fromLatin1(c);
        const QString sql = u"SELECT 901 AS NR_FATURA, 100.00 AS vFATURA, 100.00 AS vFATURAMO, 3 AS OPFI, "_s
            + campos.join(u", "_s);
        t->CARREGAR_GRIDDADOS(db::Consulta(sql));
        t->CARREGAR_GRIDDADOS(db::Consulta(sql));
        QVERIFY(servicos().mensagens.textos().isEmpty());
        QCOMPARE(t->GRIDDADOS->colunas(), 73);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QCOMPARE(t->GRIDDADOS->texto(2, 71), u"75,00"_s);
        QCOMPARE(t->QTDE_ITENS, 2);
        QCOMPARE(t->LBLPAGO->text(), u"50,00"_s); // the two loads add up
        QCOMPARE(t->faturaAtual, u"901"_s);
    }

    // "Prostestar" chooses the side's protest step; "Relatorio DCC" records its title and opens nothing.
    void protestarERelatorio_data()
    {
        QTest::addColumn<bool>("receita");
        QTest::addColumn<QString>("passo");
        QTest::addColumn<int>("pse");
        QTest::newRow("receita") << true << u"PROTESTAR FATURA"_s << 4207;
        QTest::newRow("despesa") << false << u"PROTESTAR DUPLICATA"_s << 4217;
    }
    void protestarERelatorio()
    {
        QFETCH(bool, receita);
        QFETCH(QString, passo);
        QFETCH(int, pse);
        Tela *t = pelaCentral(receita);
        t->BTRELATORIO->click();
        QCOMPARE(t->OUTRO_FORM, u"RELATORIO DCC"_s);
        QCOMPARE(servicos().navegador.abertas().size(), 1); // the desk alone
        t->BTPROTESTAR->click();
        QCOMPARE(t->CMBSEL->currentText(), passo);
        QCOMPARE(t->PSE.value_or(0), pse);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(itens(t->CMBSEL).contains(passo));
    }

    // A protest step missing from the process table: the step list shows the
    // lookup's own text and the filters open without a step of their own.
    void protestarSemPasso_data()
    {
        QTest::addColumn<bool>("receita");
        QTest::addColumn<int>("pse");
        QTest::newRow("receita") << true << 4207;
        QTest::newRow("despesa") << false << 4217;
    }
    void protestarSemPasso()
    {
        QFETCH(bool, receita);
        QFETCH(int, pse);
        auto &b = teste::BancoTeste::atual();
        const QString onde = u" WHERE PSE = "_s + QString::number(pse);
        const auto restaurar = qScopeGuard([&] {
            b.executarScript(u"arventis_doc"_s, u"UPDATE arventis_doc_pse_processo SET SIT_REG = 'E'"_s + onde);
        });
        b.executarScript(u"arventis_doc"_s, u"UPDATE arventis_doc_pse_processo SET SIT_REG = 'X'"_s + onde);
        Tela *t = pelaCentral(receita);
        QVERIFY(t);
        t->BTPROTESTAR->click();
        QCOMPARE(t->CMBSEL->currentText(), u"SEM PSE"_s);
        QCOMPARE(t->PSE.value_or(-1), 0);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(t->FRAPESQUISA->isVisible());
        // Back at the start the list holds the procedure's steps again.
        t->BTCANCELAR->click();
        QVERIFY(!itens(t->CMBSEL).contains(u"SEM PSE"_s));
    }
    // The invoice-note model is only picked: Enter and Backspace stop at the list too.
    void modeloNaoPassaTeclas()
    {
        Tela *t = nosFiltros(true);
        QVERIFY(t->CMBMODELO_NFFATURA->count() > 0);
        struct Contador : QObject {
            int vistas = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::KeyPress)
                    ++vistas;
                return false;
            }
        } fora;
        t->CMBMODELO_NFFATURA->parentWidget()->installEventFilter(&fora);
        const QString antes = t->CMBMODELO_NFFATURA->currentText();
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Backspace, Qt::Key_A})
            QTest::keyClick(t->CMBMODELO_NFFATURA, k);
        QCOMPARE(fora.vistas, 0);
        QCOMPARE(t->CMBMODELO_NFFATURA->currentText(), antes);
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmDcc)
#include "tst_financeiro_frmdcc.moc"
