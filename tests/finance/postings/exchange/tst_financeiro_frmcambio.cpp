#include "core/print/escritor_gravador.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "core/db/conexao.h"
#include "core/text/datas.h"
#include "core/text/decimal.h"
#include "core/records/calendario.h"
#include "finance/postings/exchange/abertura_cambio.h"
#include "finance/postings/exchange/cambio_bordero.h"
#include "finance/postings/exchange/financeiro_frmcambio.h"
#include "finance/postings/exchange/financeiro_subfrmcalculo_txjuros.h"
#include "finance/registrations/currencies/financeiro_frmcadastro_moeda.h"
#include "parties/painel_parte.h"

#include "fixture_cambio_tela.h"
#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <algorithm>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::teste::lancamentos;
using namespace arv::teste::cambio;
using namespace Qt::Literals::StringLiterals;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

QStringList itens(const QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

QStringList abasVisiveis(const FINANCEIRO_FRMCAMBIO &t)
{
    QStringList r;
    for (int a = 0; a < t.TABGERAL->count(); ++a)
        if (t.abaVisivel(a))
            r << t.TABGERAL->tabText(a);
    return r;
}

QStringList botoesVisiveis(const FINANCEIRO_FRMCAMBIO &t)
{
    QStringList r;
    for (QPushButton *b : {t.BtAbortar, t.BTSAIR, t.BTCANCELAR, t.BtConcluir, t.BTENCERRAR, t.BTPESQUISAR,
                           t.BtConfirmar, t.BTMOEDA, t.BTDESCONTO, t.BTFACTORYNG, t.BTCONTA, t.BTEXCEL, t.BTIMPRIMIR,
                           t.BTCOTACAO, t.BTESTORNAR, t.BTAJUDA})
        if (b->isVisibleTo(const_cast<FINANCEIRO_FRMCAMBIO *>(&t)))
            r << b->objectName();
    return r;
}

void enter(QWidget *w)
{
    QTest::keyClick(w, Qt::Key_Return);
}

// Each column of a list as "heading|width in twips|alignment code".
QStringList colunasDaGrade(const ui::Grade &g)
{
    QStringList r;
    for (int c = 0; c < g.colunas(); ++c)
        r << g.texto(0, c) + u'|' + QString::number(g.larguraColuna(c)) + u'|'
                + QString::number(static_cast<int>(g.alinhamentoColuna(c)));
    return r;
}

// The bordero list's layout: the bordero number and the quotation centred (4),
// every other column left-centre (1).
const QStringList kColunasBordero{
    u"NR BORDERO|1200|4"_s,     u"FATURA|900|1"_s,         u"VENCTO|1200|1"_s,        u"VL.FATURA|1500|1"_s,
    u"VALOR FACE|2000|1"_s,     u"DIAS_DEPO|1000|1"_s,     u"TxJuros %|1000|1"_s,     u"Jr.Oper %|1000|1"_s,
    u"Vl.JUROS|2000|1"_s,       u"Vl.COMPRA|2000|1"_s,     u"TxServ %|1000|1"_s,      u"Vl.ADVALOREM|2000|1"_s,
    u"DespesaServ|2000|1"_s,    u"Outras Despesa|2000|1"_s, u"pISS %|1000|1"_s,       u"VALOR ISS|2000|1"_s,
    u"pIOF %|1000|1"_s,         u"VALOR IOF|2000|1"_s,     u"Vl.LIQUIDO|2000|1"_s,    u"SACADO DEVEDOR|5000|1"_s,
    u"NR NFFATURA|1500|1"_s,    u"DT NFFATURA|1500|1"_s,   u"NR DF|1500|1"_s,         u"DT DF|1500|1"_s,
    u"TIPO COBRANÇA|2000|1"_s,  u"FORMA COBRANÇA|2000|1"_s, u"COBRANCA|2000|1"_s,     u"MOEDA ORIGINAL|1800|1"_s,
    u"CFMO|800|4"_s,            u"NR RECEITA|1200|1"_s,    u"PARCELA|1000|1"_s,       u"Nr do Titulo|1300|1"_s,
    u"Especie Titulo|2500|1"_s, u"VALOR TARIFA|2000|1"_s,  u"VALOR IMPOSTO|2000|1"_s, u"Vl.Faturização|2000|1"_s,
    u"TOT.Desconto|2000|1"_s,   u"DIAS COMP|2000|1"_s,     u"DIAS PAG|2000|1"_s,      u"STATUS|10000|1"_s,
};

// The filled cells of a list that do not stand as the bordero's layout puts
// them: the bordero number and the quotation in the middle, the rest on the
// left, money and counts included.
QStringList foraDoAlinhamentoBordero(const ui::Grade &g)
{
    QStringList r;
    for (int l = 1; l <= g.linhasDados(); ++l)
        for (int c = 0; c < g.colunas(); ++c) {
            const int esperado = c == 0 || c == 28 ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
            const int exibido = teste::alinhamentoExibido(g, l, c);
            if (!g.texto(l, c).isEmpty() && exibido != esperado)
                r << u"%1,%2 \"%3\": %4"_s.arg(l).arg(c).arg(g.texto(l, c)).arg(exibido);
        }
    return r;
}

// The texts printed on the line of the first text equal to `marca`, each as
// "print column:text".
QStringList linhaImpressa(const impressao::EscritorGravador &g, const QString &marca)
{
    const std::vector<impressao::EscritorGravador::Operacao> textos = g.textos();
    const auto m = std::find_if(textos.begin(), textos.end(), [&](const auto &o) { return o.texto == marca; });
    QStringList r;
    if (m == textos.end())
        return r;
    for (const auto &o : textos)
        if (o.pagina == m->pagina && o.y == m->y && !o.texto.isEmpty())
            r << QString::number(g.coluna(o.x)) + u':' + o.texto;
    return r;
}

// A bound value from a test table's text: empty as NULL.
db::Valor valorOuNulo(const QString &t)
{
    return t.isEmpty() ? db::Valor(std::nullopt) : db::Valor(t);
}

using Preparo = std::function<void(FINANCEIRO_FRMCAMBIO &)>;

} // namespace

Q_DECLARE_METATYPE(Preparo)

class tst_FinanceiroFrmCambio : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    FINANCEIRO_FRMCAMBIO *abrir(const QString &contexto = u"RELATORIO"_s) { return abrirCambio(sessao_, contexto); }

    // The customer order PC-1 (number 9, kind 1) of party 100, on receivable 2 with
    // its open title 21.
    static void gravarOrdemPc1()
    {
        rodar(u"DELETE FROM fin_occ WHERE NR_OCC = 9; DELETE FROM fin_receita_occ WHERE NR_OCC = 9;"
              "INSERT INTO fin_occ (NR_OCC, OCC, IDtOCC, IDtRS, CRS, SIT_REG) VALUES (9, 'PC-1', 1, 1, 100, 'E');"
              "INSERT INTO fin_receita (NR_RECEITA, IDtRS, cRS, cMZ, CE, SIT_REG) VALUES (2, 1, 100, 100, 1, 'E');"
              "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, cMO, vFATURA, SPS, SIT_REG) "
              "VALUES (21, 2, '001/001', '2021-05-03', 1, 700.00, 790, 'E');"
              "INSERT INTO fin_receita_occ (NR_RECEITA, NR_OCC) VALUES (2, 9);"_s);
    }
    static void apagarOrdemPc1()
    {
        rodar(u"DELETE FROM fin_occ WHERE NR_OCC = 9; DELETE FROM fin_receita_occ WHERE NR_OCC = 9;"
              "DELETE FROM fin_receita_fatura WHERE NR_FATURA = 21; DELETE FROM fin_receita WHERE NR_RECEITA = 2;"_s);
    }

    FINANCEIRO_FRMCAMBIO *novoDesconto() { return novoDescontoCambio(sessao_); }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_ = sessao();
        sessao_.usuario = u"DEMO"_s;
        carregarCambio();
    }
    void init() { servicos().limpar(); }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->close();
        servicos().limpar();
    }

    // "AJUDA" opens the help window with nothing of the screen's own: it gets the
    // last title handed over in the run, and the screen stays as it was.
    void ajuda_data() { teste::linhasDoUltimoTitulo(); }
    void ajuda()
    {
        QFETCH(QString, ultimo);
        const teste::AjudaContada ajuda;
        FINANCEIRO_FRMCAMBIO *t = abrir();
        QVERIFY(t);
        const QString modo = t->LBLPROCESSO;
        QVERIFY(t->BTAJUDA->isVisible() && t->BTAJUDA->isEnabled());
        QCOMPARE(teste::tituloDaAjuda(ajuda, t->BTAJUDA, ultimo), ultimo);
        QCOMPARE(ajuda.aberturas, 1);
        QCOMPARE(t->LBLPROCESSO, modo);
    }

    // ---- Modes ----------------------------------------------------------------------------------

    // From the menu: the consultation process with its mode buttons; a mode button
    // takes the screen to its own process.
    void consultaEModos()
    {
        FINANCEIRO_FRMCAMBIO *t = abrir();
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), u"FACTORY "_s);
        // Top-left, at least 12000 x 9000 twips.
        QCOMPARE(t->pos(), QPoint(0, 0));
        QVERIFY(t->width() >= ui::Grade::twipsParaPixels(12000) && t->height() >= ui::Grade::twipsParaPixels(9000));
        QCOMPARE(t->PRC, std::optional<qint32>(34708));
        QCOMPARE(t->LBLMDADOS, u"CONSULTAS e RELATORIOS "_s);
        QCOMPARE(abasVisiveis(*t), QStringList{u"Informação"_s});
        QCOMPARE(botoesVisiveis(*t), (QStringList{u"BTSAIR"_s, u"BTMOEDA"_s, u"BTDESCONTO"_s, u"BTFACTORYNG"_s,
                                                  u"BTCONTA"_s, u"BTCOTACAO"_s, u"BTAJUDA"_s}));
        QCOMPARE(itens(t->CMBSEL), QStringList{u"PESQUISAR TITULOS"_s});

        t->BTFACTORYNG->click();
        QCOMPARE(t->PRC, std::optional<qint32>(34702));
        QCOMPARE(itens(t->CMBSEL), (QStringList{u"NOVA FACTORYNG"_s, u"PESQUISAR TITULOS FACTORYNG"_s}));
        QCOMPARE(botoesVisiveis(*t), (QStringList{u"BTSAIR"_s, u"BTAJUDA"_s}));

        // A search step opens the filters; the number box belongs to the maintenance contexts.
        teste::escolher(t->CMBSEL, u"PESQUISAR TITULOS FACTORYNG"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(abasVisiveis(*t), QStringList{u"Pesquisa"_s});
        QVERIFY(t->FRANOTAFISCAL_FATURA->isVisibleTo(t));
        QVERIFY(!t->FRACONTROLE->isVisibleTo(t));
        QCOMPARE(t->CMBFILTRO->currentText(), u"Data Vencto"_s);
        QCOMPARE(itens(t->CMBDATA), (QStringList{u"ANO"_s, u"DIA/MES/ANO"_s, u"DIA/MES"_s, u"DIA/ANO"_s,
                                                 u"MES/ANO"_s, u"PERIODO"_s}));
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), u"CLIENTE"_s);
        QCOMPARE(itens(t->CMBEMPRESA).first(), u"TODAS"_s);

        // The pop-up menu's maintenance contexts offer only their own steps.
        QVERIFY(!t->MNU_CADASTRO->isEnabled() && !t->MNU_PARAMETROS->isEnabled() && !t->MNU_REPARO->isEnabled());
        t->MNU_ESTORNAR->trigger();
        QCOMPARE(t->PRC, std::optional<qint32>(34799));
        QCOMPARE(t->LBLMDADOS, u"CMER-CAMBIO"_s);
        QCOMPARE(itens(t->CMBSEL), QStringList{u"ESTORNAR CAMBIO"_s});

        // The quotation button opens the currency screen.
        t->BTCANCELAR->click();
        t->LBLOUTROFORM = u"RELATORIO"_s;
        t->INICIAR_TELA();
        t->BTCOTACAO->click();
        QVERIFY(qobject_cast<cadastros::FINANCEIRO_FRMCADASTRO_MOEDA *>(servicos().navegador.ultima()));
        QCOMPARE(t->LBLPROCESSO, u"INDICE"_s);
    }

    // A redraw in a mode word the layout has no face for hides every tab and the
    // action frame, and leaves the guidance line as it was.
    void redesenhoEmModoSemFace()
    {
        FINANCEIRO_FRMCAMBIO *t = abrir();
        QVERIFY(t);
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE UMA OPÇÃO DE OPERAÇÃO"_s);
        t->LBLPROCESSO = u"ENCERRAR"_s;
        t->INICIAR_TELA();
        QCOMPARE(abasVisiveis(*t), QStringList());
        QVERIFY(t->FRAOPCAO->isHidden());
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE UMA OPÇÃO DE OPERAÇÃO"_s);
    }

    // What each mode checks before it goes on, the first failure only.
    void validacao_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<Preparo>("preparo");
        QTest::addColumn<QString>("mensagem");
        auto titulo = [](FINANCEIRO_FRMCAMBIO &t) {
            t.TXTvFaceFatura->setText(u"1.000,00"_s);
            t.LBLvJurosFatura->setText(u"30,00"_s);
            t.TXTvAdValorFATURA->setText(u"10,00"_s);
        };
        auto motivo = [](FINANCEIRO_FRMCAMBIO &t) {
            t.CMBJUSTIFICATIVA->addItem(u"ERRO DE DIGITAÇÃO"_s);
            t.CMBJUSTIFICATIVA->setCurrentIndex(0);
        };
        QTest::newRow("titulo sem face") << u"AD.BORDERO"_s << Preparo([](FINANCEIRO_FRMCAMBIO &) {}) << u"Valor de Face"_s;
        QTest::newRow("titulo sem juros") << u"AD.BORDERO"_s << Preparo([titulo](FINANCEIRO_FRMCAMBIO &t) {
            titulo(t);
            t.LBLvJurosFatura->clear();
        }) << u"Valor de Juros"_s;
        QTest::newRow("titulo sem ad valorem") << u"AD.BORDERO"_s << Preparo([titulo](FINANCEIRO_FRMCAMBIO &t) {
            titulo(t);
            t.TXTvAdValorFATURA->clear();
        }) << u"Valor de ADVALOREM"_s;
        QTest::newRow("titulo completo") << u"AD.BORDERO"_s << Preparo(titulo) << u""_s;
        QTest::newRow("receita por lancar") << u"ENCERRAR"_s
                                            << Preparo([](FINANCEIRO_FRMCAMBIO &t) { t.LBLNR_RECEITA->setText(u"Nova"_s); })
                                            << u"Por Favor Lance a Receita da Operação !!!!"_s;
        QTest::newRow("receita lancada") << u"ENCERRAR"_s
                                         << Preparo([](FINANCEIRO_FRMCAMBIO &t) { t.LBLNR_RECEITA->setText(u"77"_s); })
                                         << u""_s;
        QTest::newRow("estorno sem motivo") << u"ESTORNAR"_s << Preparo([](FINANCEIRO_FRMCAMBIO &) {})
                                            << u"Motivo do Estorno"_s;
        QTest::newRow("estorno sem justificativa") << u"ESTORNAR"_s << Preparo(motivo) << u"Justificativa do Estorno"_s;
        QTest::newRow("estorno completo") << u"ESTORNAR"_s << Preparo([motivo](FINANCEIRO_FRMCAMBIO &t) {
            motivo(t);
            t.TXTJUSTIFICATIVA->setPlainText(u"TITULO EM DUPLICIDADE"_s);
        }) << u""_s;
        QTest::newRow("tipo sem codigo") << u"DESCONTAR"_s << Preparo([](FINANCEIRO_FRMCAMBIO &t) {
            t.CMBTIPO_CAMBIO->addItem(u"DESCONTO DE CHEQUE"_s);
            t.CMBTIPO_CAMBIO->setCurrentIndex(0);
        }) << u"Tipo de Operação"_s;
        // The value and rate boxes let no sign in from the keys: a pasted negative is
        // no value, and the required ones are told missing.
        QTest::newRow("face negativa") << u"AD.BORDERO"_s << Preparo([titulo](FINANCEIRO_FRMCAMBIO &t) {
            titulo(t);
            t.TXTvFaceFatura->setText(u"-1.000,00"_s);
        }) << u"Valor de Face"_s;
        QTest::newRow("ad valorem negativo") << u"AD.BORDERO"_s << Preparo([titulo](FINANCEIRO_FRMCAMBIO &t) {
            titulo(t);
            t.TXTvAdValorFATURA->setText(u"-10,00"_s);
        }) << u"Valor de ADVALOREM"_s;
        auto operacao = [](FINANCEIRO_FRMCAMBIO &t) {
            t.CMBTIPO_CAMBIO->addItem(u"DESCONTO DE CHEQUE"_s);
            t.CMBTIPO_CAMBIO->setCurrentIndex(0);
            t.LBLIDtCambio = u"1"_s;
            t.MSKDT_OPER->setText(u"01/08/2020"_s);
            t.TXTTxJr->setText(u"3"_s);
            t.TXTTxServ->setText(u"1"_s);
        };
        QTest::newRow("operacao completa") << u"DESCONTAR"_s << Preparo(operacao) << u""_s;
        QTest::newRow("taxa de juros negativa") << u"DESCONTAR"_s << Preparo([operacao](FINANCEIRO_FRMCAMBIO &t) {
            operacao(t);
            t.TXTTxJr->setText(u"-3"_s);
        }) << u"Taxa de Juros Mensal Praticaa"_s;
        QTest::newRow("taxa de servico negativa") << u"AD.FATURA"_s << Preparo([operacao](FINANCEIRO_FRMCAMBIO &t) {
            operacao(t);
            t.TXTTxServ->setText(u"-1"_s);
        }) << u"Taxa de Serviço da Operação"_s;
    }
    void validacao()
    {
        QFETCH(QString, modo);
        QFETCH(Preparo, preparo);
        QFETCH(QString, mensagem);
        FINANCEIRO_FRMCAMBIO *t = abrir();
        preparo(*t);
        t->LBLPROCESSO = modo;
        servicos().limpar();
        t->TXTNUMERO->setFocus(Qt::OtherFocusReason);
        QCOMPARE(t->consistir(), mensagem.isEmpty());
        // A title's missing figure, or a reversal's missing reason, is told without moving the
        // focus; the missing reason comes first in the tab order.
        if (modo == u"AD.BORDERO" || QTest::currentDataTag() == QByteArrayLiteral("estorno sem motivo"))
            QCOMPARE(t->focusWidget(), static_cast<QWidget *>(t->TXTNUMERO));
        if (QTest::currentDataTag() == QByteArrayLiteral("estorno sem motivo")) {
            QWidget *primeiro = t->nextInFocusChain();
            while (primeiro && primeiro != t && !(primeiro->focusPolicy() & Qt::TabFocus))
                primeiro = primeiro->nextInFocusChain();
            QCOMPARE(primeiro, static_cast<QWidget *>(t->CMBJUSTIFICATIVA));
        }
        if (mensagem.isEmpty()) {
            QCOMPARE(servicos().mensagens.textos(), QStringList());
            return;
        }
        QCOMPARE(servicos().mensagens.textos().size(), 1);
        QVERIFY2(servicos().mensagens.ultimoTexto().contains(mensagem), qPrintable(servicos().mensagens.ultimoTexto()));
        QCOMPARE(t->LBLPROCESSO, modo);
        if (modo == u"ENCERRAR")
            QCOMPARE(t->TABGERAL->currentIndex(), 7);
    }

    void status()
    {
        FINANCEIRO_FRMCAMBIO *t = abrir();
        t->LBLPROCESSO = u"FECHAR DESPESA"_s;
        t->ATUALIZAR_STATUS_ARVENTIS();
        QCOMPARE(t->LBLSPS_NEW, u"730"_s);
        t->LBLPROCESSO = u"FECHAR OPERACAO"_s;
        t->ATUALIZAR_STATUS_ARVENTIS();
        QCOMPARE(t->LBLSPS_NEW, u"999"_s);
    }

    // ---- Operation kind, counterparty and account --------------------------------------------

    void contaDoFactor()
    {
        FINANCEIRO_FRMCAMBIO *t = abrir();
        t->BTDESCONTO->click();
        teste::escolher(t->CMBSEL, u"NOVO DESCONTO"_s);
        QCOMPARE(t->LBLPROCESSO, u"DESCONTAR"_s);
        QCOMPARE(abasVisiveis(*t), QStringList{u"Operação"_s});
        QVERIFY(!t->FRAFACTORY_PARAMETROS->isVisibleTo(t));
        QCOMPARE(t->LBLnCambio, u"Novo"_s);
        QVERIFY(t->LBLFC_DT_HR_EM->text().startsWith(u"DEMO - 10/01/2024 - "_s));
        QCOMPARE(itens(t->CMBTIPO_CAMBIO), (QStringList{u"DESCONTO DE CHEQUE"_s, u"DESCONTO DE DUPLICATA"_s}));
        QCOMPARE(itens(t->CMBRAZAO_SOCIAL), (QStringList{u"BANCO SEM CONTA S/A"_s, u"FOMENTO D'OESTE LTDA"_s}));

        teste::escolher(t->CMBTIPO_CAMBIO, u"DESCONTO DE CHEQUE"_s);
        QCOMPARE(t->LBLIDtCambio, u"1"_s);
        QCOMPARE(t->LBLOPER_TROCA, u"CHEQUE"_s);
        QCOMPARE(t->LBLIDtTROCA, u"1"_s);

        // Kind 4: the cheque limits and rate, the general service rate, the IOF as configured.
        teste::escolher(t->CMBRAZAO_SOCIAL, u"FOMENTO D'OESTE LTDA"_s);
        QCOMPARE(t->LBLcFACTOR, u"41"_s);
        QCOMPARE(t->LBLvLimiteCredito->text(), u"200.000,00"_s);
        QCOMPARE(t->LBLvLimiteCredito_Utilizado->text(), u"40.000,00"_s);
        QCOMPARE(t->LBLvLimiteCredito_Disponivel->text(), u"160.000,00"_s);
        QCOMPARE(t->TXTTxJr->text(), u"3,50"_s);
        QCOMPARE(t->TXTTxServ->text(), u"1,00"_s);
        QCOMPARE(t->TXTpIOF->text(), u"0,38"_s);
        QCOMPARE(t->LBLOPFI_Deb->text(), u"3"_s);
        QVERIFY(t->BtConfirmar->isVisibleTo(t));
        QVERIFY(t->FRAFACTORY_PARAMETROS->isVisibleTo(t));

        // A counterparty without an account leaves nothing of the previous one.
        teste::escolher(t->CMBRAZAO_SOCIAL, u"BANCO SEM CONTA S/A"_s);
        QCOMPARE(t->LBLcFACTOR, u"42"_s);
        QCOMPARE(t->LBLvLimiteCredito->text(), QString());
        QCOMPARE(t->TXTTxJr->text(), QString());
        QCOMPARE(t->LBLOPFI_Deb->text(), QString());

        // Confirming checks the kind, the date and the rates, in that order.
        t->BtConfirmar->click();
        QVERIFY(servicos().mensagens.ultimoTexto().contains(u"Data da Operação"_s));
        QCOMPARE(t->LBLPROCESSO, u"DESCONTAR"_s);
        t->MSKDT_OPER->setText(u"01/09/2020"_s);
        t->BtConfirmar->click();
        QVERIFY(servicos().mensagens.ultimoTexto().contains(u"Taxa de Juros Mensal Praticaa"_s));
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        servicos().limpar();
        t->BtConfirmar->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(t->LBLPROCESSO, u"AD.FATURA"_s);
        QCOMPARE(abasVisiveis(*t), (QStringList{u"Pesquisa"_s, u"Operação"_s}));
        QCOMPARE(t->TABGERAL->currentIndex(), 0);
        QVERIFY(!t->FRAFACTORY->isEnabled());
    }

    // A duplicata type chosen after a cheque type: the kind and its code are the
    // duplicata's, not the cheque's left behind; the focus goes on to the date; the
    // account shown under the cheque kind stays as it was read.
    void duplicataDepoisDeCheque()
    {
        FINANCEIRO_FRMCAMBIO *t = abrir();
        t->BTDESCONTO->click();
        teste::escolher(t->CMBSEL, u"NOVO DESCONTO"_s);
        teste::escolher(t->CMBTIPO_CAMBIO, u"DESCONTO DE CHEQUE"_s);
        teste::escolher(t->CMBRAZAO_SOCIAL, u"FOMENTO D'OESTE LTDA"_s);
        QCOMPARE(t->TXTTxJr->text(), u"3,50"_s);
        t->CMBRAZAO_SOCIAL->setFocus();

        teste::escolher(t->CMBTIPO_CAMBIO, u"DESCONTO DE DUPLICATA"_s);
        QCOMPARE(t->LBLIDtCambio, u"2"_s);
        QCOMPARE(t->LBLOPER_TROCA, u"DUPLICATA"_s);
        QCOMPARE(t->LBLIDtTROCA, u"2"_s);
        QCOMPARE(t->focusWidget(), static_cast<QWidget *>(t->MSKDT_OPER));
        QCOMPARE(t->LBLcFACTOR, u"41"_s);
        QCOMPARE(t->TXTTxJr->text(), u"3,50"_s);
        QCOMPARE(t->LBLvLimiteCredito_Disponivel->text(), u"160.000,00"_s);

        // Back to the cheque: its own code again.
        teste::escolher(t->CMBTIPO_CAMBIO, u"DESCONTO DE CHEQUE"_s);
        QCOMPARE(t->LBLOPER_TROCA, u"CHEQUE"_s);
        QCOMPARE(t->LBLIDtTROCA, u"1"_s);
    }

    // The counterparty's account read by the choice of a counterparty fails: recorded
    // under the display's own tag and name, not the choice's.
    void falhaDaContaAoEscolher()
    {
        FINANCEIRO_FRMCAMBIO *t = abrir();
        t->BTDESCONTO->click();
        teste::escolher(t->CMBSEL, u"NOVO DESCONTO"_s);
        teste::escolher(t->CMBTIPO_CAMBIO, u"DESCONTO DE CHEQUE"_s);
        teste::limparRegistroErros();
        rodar(u"RENAME TABLE fin_cambio_conta TO tst_fora_cambio_conta"_s);
        const auto voltar = qScopeGuard([] {
            rodar(u"RENAME TABLE tst_fora_cambio_conta TO fin_cambio_conta"_s);
            servicos().encerramento.limpar();
        });
        teste::escolher(t->CMBRAZAO_SOCIAL, u"FOMENTO D'OESTE LTDA"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"F-0430-00012"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"MOSTRAR_DADOS"_s);
    }

    // The party type's own choice has no tag: a failure while its names are read is
    // recorded under the untagged code with its name, not under the type list's key rule.
    void falhaNaEscolhaDoTipo()
    {
        FINANCEIRO_FRMCAMBIO *t = abrir();
        t->BTFACTORYNG->click();
        teste::escolher(t->CMBSEL, u"PESQUISAR TITULOS FACTORYNG"_s);
        teste::limparRegistroErros();
        rodar(u"RENAME TABLE SIS_RS_IDTIPO TO tst_fora_idtipo"_s);
        const auto voltar = qScopeGuard([] {
            rodar(u"RENAME TABLE tst_fora_idtipo TO SIS_RS_IDTIPO"_s);
            servicos().encerramento.limpar();
        });
        teste::escolher(t->PAINEL->CMBTIPORAZAO, u"CLIENTE"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"999999"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"CMBTIPORAZAO_Click"_s);
    }

    // ---- Search and pricing ----------------------------------------------------------------------

    // A value box holding a third decimal is priced at the cent, as the bordero keeps
    // it: face, purchase and interest, or the settlement and the net amount, add up.
    void terceiraCasaNoPreco_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QStringList>("controles");
        QTest::addColumn<QStringList>("esperado");
        const QStringList titulo{u"LBLvJurosFatura"_s, u"TXTvCompraFatura"_s, u"LBLvLiquidoFatura"_s};
        const QStringList operacao{u"LBLvAcerto"_s, u"LBLvLIQUIDO"_s, u"LBLvReceita"_s};
        QTest::newRow("face") << u"TXTvFaceFatura"_s << u"1000,005"_s << titulo
                              << QStringList{u"30,00"_s, u"970,01"_s, u"921,21"_s};
        QTest::newRow("compra") << u"TXTvCompraFatura"_s << u"970,005"_s << titulo
                                << QStringList{u"29,99"_s, u"970,01"_s, u"921,21"_s};
        QTest::newRow("credito") << u"TXTvAcerto_Credito"_s << u"100,005"_s << operacao
                                 << QStringList{u"100,01"_s, u"821,19"_s, u"821,19"_s};
        QTest::newRow("debito") << u"TXTvAcerto_Debito"_s << u"100,005"_s << operacao
                                << QStringList{u"-100,01"_s, u"821,19"_s, u"821,19"_s};
    }
    void terceiraCasaNoPreco()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QStringList, controles);
        QFETCH(QStringList, esperado);
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->TXTpISS->setText(u"2"_s);
        t->TXTvDespServFatura->setText(u"10,00"_s);
        t->TXTvOutrasDespesaFatura->setText(u"5,00"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLvLiquidoFatura->text(), u"921,20"_s);
        // The operation's totals of that one title.
        t->LBLvCompra->setText(u"970,00"_s);
        t->LBLvADValor->setText(u"10,00"_s);
        t->LBLvISS->setText(u"20,00"_s);
        t->LBLvIOF->setText(u"3,80"_s);
        t->TXTvDespServ->setText(u"10,00"_s);
        t->TXTvOutrasDespesa->setText(u"5,00"_s);

        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        box->setText(digitado);
        if (box == t->TXTvFaceFatura)
            t->MOSTRAR_VALOR_TITULO();
        else if (box == t->TXTvCompraFatura)
            t->MOSTRAR_VALOR_COMPRA();
        else
            t->MOSTRAR_VALOR_OPERACAO();
        QStringList textos;
        for (const QString &nome : controles) {
            if (auto *l = t->findChild<QLabel *>(nome))
                textos << l->text();
            else if (auto *e = t->findChild<QLineEdit *>(nome))
                textos << e->text();
        }
        QCOMPARE(textos, esperado);
    }

    // A value box the user empties counts nothing any more: leaving it works the
    // title's or the operation's figures out again, as for an empty box, so none
    // keeps an amount no box shows.
    void valorApagadoRecalcula_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<char>("calculo");
        QTest::addColumn<QStringList>("controles");
        const QStringList titulo{u"LBLvJurosFatura"_s, u"TXTvCompraFatura"_s, u"LBLvLiquidoFatura"_s};
        const QStringList operacao{u"LBLvAcerto"_s, u"LBLvLIQUIDO"_s, u"LBLvReceita"_s};
        QTest::newRow("outras despesas do titulo") << u"TXTvOutrasDespesaFatura"_s << 'B' << titulo;
        QTest::newRow("servico do titulo") << u"TXTvDespServFatura"_s << 'B' << titulo;
        QTest::newRow("servico da operacao") << u"TXTvDespServ"_s << 'C' << operacao;
        QTest::newRow("acerto credito") << u"TXTvAcerto_Credito"_s << 'C' << operacao;
        QTest::newRow("acerto debito") << u"TXTvAcerto_Debito"_s << 'C' << operacao;
    }
    void valorApagadoRecalcula()
    {
        QFETCH(QString, caixa);
        QFETCH(char, calculo);
        QFETCH(QStringList, controles);
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->TXTpISS->setText(u"2"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->LBLvCompra->setText(u"970,00"_s);
        t->LBLvADValor->setText(u"10,00"_s);
        t->LBLvISS->setText(u"20,00"_s);
        t->LBLvIOF->setText(u"3,80"_s);
        const auto figuras = [&] {
            QStringList r;
            for (const QString &nome : controles) {
                if (auto *l = t->findChild<QLabel *>(nome))
                    r << l->text();
                else if (auto *e = t->findChild<QLineEdit *>(nome))
                    r << e->text();
            }
            return r;
        };
        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        // The figures of an empty box, worked out.
        box->clear();
        if (calculo == 'B')
            t->MOSTRAR_VALOR_COMPRA();
        else
            t->MOSTRAR_VALOR_OPERACAO();
        const QStringList semValor = figuras();
        box->setText(u"7,00"_s);
        QCoreApplication::sendEvent(box, &saida);
        QVERIFY(figuras() != semValor);
        // Erased as a user erases it, and left.
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString());
        QCoreApplication::sendEvent(box, &saida);
        QCOMPARE(figuras(), semValor);
    }

    // The value and rate boxes let no sign in from the keys: a pasted negative counts
    // as no value, as an empty box does, and never turns a charge into a credit.
    void negativoColadoNoPreco_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("colado");
        QTest::addColumn<char>("calculo");
        QTest::addColumn<QStringList>("controles");
        QTest::addColumn<QStringList>("esperado");
        const QStringList titulo{u"LBLvJurosFatura"_s, u"TXTvCompraFatura"_s, u"TXTvAdValorFATURA"_s,
                                 u"LBLvTARIFAFATURA"_s, u"LBLvIMPOSTOSFATURA"_s, u"LBLvLiquidoFatura"_s};
        const QStringList operacao{u"LBLvTARIFA"_s, u"LBLvAcerto"_s, u"LBLvLIQUIDO"_s};
        QTest::newRow("face") << u"TXTvFaceFatura"_s << u"-1.000,00"_s << 'A' << titulo
                              << QStringList{u"0,00"_s, u"0,00"_s, u"0,00"_s, u"15,00"_s, u"0,00"_s, u"-15,00"_s};
        QTest::newRow("taxa de juros") << u"TXTTxJr"_s << u"-3"_s << 'A' << titulo
                                       << QStringList{u"0,00"_s, u"1.000,00"_s, u"10,00"_s, u"15,00"_s, u"23,80"_s,
                                                      u"951,20"_s};
        QTest::newRow("taxa de servico") << u"TXTTxServ"_s << u"-1"_s << 'A' << titulo
                                         << QStringList{u"30,00"_s, u"970,00"_s, u"0,00"_s, u"15,00"_s, u"23,80"_s,
                                                        u"931,20"_s};
        QTest::newRow("iof") << u"TXTpIOF"_s << u"-0,38"_s << 'A' << titulo
                             << QStringList{u"30,00"_s, u"970,00"_s, u"10,00"_s, u"15,00"_s, u"20,00"_s, u"925,00"_s};
        QTest::newRow("iss") << u"TXTpISS"_s << u"-2"_s << 'A' << titulo
                             << QStringList{u"30,00"_s, u"970,00"_s, u"10,00"_s, u"15,00"_s, u"3,80"_s, u"941,20"_s};
        QTest::newRow("compra") << u"TXTvCompraFatura"_s << u"-970,00"_s << 'B' << titulo
                                << QStringList{u"1.000,00"_s, u"0,00"_s, u"10,00"_s, u"15,00"_s, u"23,80"_s,
                                               u"-48,80"_s};
        QTest::newRow("despesa do titulo") << u"TXTvDespServFatura"_s << u"-10,00"_s << 'B' << titulo
                                           << QStringList{u"30,00"_s, u"970,00"_s, u"10,00"_s, u"5,00"_s, u"23,80"_s,
                                                          u"931,20"_s};
        QTest::newRow("outras do titulo") << u"TXTvOutrasDespesaFatura"_s << u"-5,00"_s << 'B' << titulo
                                          << QStringList{u"30,00"_s, u"970,00"_s, u"10,00"_s, u"10,00"_s, u"23,80"_s,
                                                         u"926,20"_s};
        QTest::newRow("despesa da operacao") << u"TXTvDespServ"_s << u"-10,00"_s << 'C' << operacao
                                             << QStringList{u"5,00"_s, u"0,00"_s, u"931,20"_s};
        QTest::newRow("outras da operacao") << u"TXTvOutrasDespesa"_s << u"-5,00"_s << 'C' << operacao
                                            << QStringList{u"10,00"_s, u"0,00"_s, u"926,20"_s};
        QTest::newRow("credito") << u"TXTvAcerto_Credito"_s << u"-100,00"_s << 'C' << operacao
                                 << QStringList{u"15,00"_s, u"0,00"_s, u"921,20"_s};
        QTest::newRow("debito") << u"TXTvAcerto_Debito"_s << u"-100,00"_s << 'C' << operacao
                                << QStringList{u"15,00"_s, u"0,00"_s, u"921,20"_s};
    }
    void negativoColadoNoPreco()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, colado);
        QFETCH(char, calculo);
        QFETCH(QStringList, controles);
        QFETCH(QStringList, esperado);
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->TXTpISS->setText(u"2"_s);
        t->TXTvDespServFatura->setText(u"10,00"_s);
        t->TXTvOutrasDespesaFatura->setText(u"5,00"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLvLiquidoFatura->text(), u"921,20"_s);
        t->LBLvCompra->setText(u"970,00"_s);
        t->LBLvADValor->setText(u"10,00"_s);
        t->LBLvISS->setText(u"20,00"_s);
        t->LBLvIOF->setText(u"3,80"_s);
        t->TXTvDespServ->setText(u"10,00"_s);
        t->TXTvOutrasDespesa->setText(u"5,00"_s);

        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        box->setText(colado);
        if (calculo == 'A')
            t->MOSTRAR_VALOR_TITULO();
        else if (calculo == 'B')
            t->MOSTRAR_VALOR_COMPRA();
        else
            t->MOSTRAR_VALOR_OPERACAO();
        QStringList textos;
        for (const QString &nome : controles) {
            if (auto *l = t->findChild<QLabel *>(nome))
                textos << l->text();
            else if (auto *e = t->findChild<QLineEdit *>(nome))
                textos << e->text();
        }
        QCOMPARE(textos, esperado);
    }

    void pesquisaEPreco()
    {
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->TXTpISS->setText(u"2"_s);
        t->TXTvDespServFatura->setText(u"10,00"_s);
        t->TXTvOutrasDespesaFatura->setText(u"5,00"_s);
        t->BtConfirmar->click();
        QCOMPARE(t->LBLPROCESSO, u"AD.FATURA"_s);

        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QCOMPARE(t->LBLvDisponivel->text(), u"3.500,00"_s);
        QCOMPARE(t->LBLvSelecionado->text(), u"0.00"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 2 Items"_s);
        QVERIFY(t->abaVisivel(1));
        QCOMPARE(t->TABGERAL->currentIndex(), 1);
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t));

        // The first title, deposited on its due date (a Thursday), 30 days after the operation.
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLNR_FATURA->text(), u"000000011"_s);
        QCOMPARE(t->TXTvFaceFatura->text(), u"1.000,00"_s);
        // The detail shows the title's value and its operation's type, form and name.
        QCOMPARE(t->LBLvCAMBIO->text(), u"1.000,00"_s);
        QCOMPARE((QStringList{t->LBLTIPO_OPFI->text(), t->LBLFORMA_OPFI->text(), t->LBLOPERACAO_FINANCEIRA->text(),
                              t->LBLNRPARCELA->text(), t->LBLNR_RECEITA_SEL->text()}),
                 (QStringList{t->GRIDDADOS->texto(1, 13), t->GRIDDADOS->texto(1, 14), t->GRIDDADOS->texto(1, 15),
                              t->GRIDDADOS->texto(1, 1), t->GRIDDADOS->texto(1, 22)}));
        QCOMPARE(t->MSKDTDEPOSITO->texto(), u"01/10/2020"_s);
        QCOMPARE(t->LBLDIAS->text(), u"30"_s);
        QCOMPARE(t->LBLjrOper->text(), u"3,00000000"_s);
        QCOMPARE(t->LBLTxJr_Oper->text(), u"3"_s);
        QCOMPARE(t->LBLvJurosFatura->text(), u"30,00"_s);
        QCOMPARE(t->TXTvCompraFatura->text(), u"970,00"_s);
        QCOMPARE(t->TXTvAdValorFATURA->text(), u"10,00"_s);
        QCOMPARE(t->LBLvIOFFatura->text(), u"3,80"_s);
        QCOMPARE(t->LBLvISSFATURA->text(), u"20,00"_s);
        QCOMPARE(t->LBLvFATURIZACAOFATURA->text(), u"1.008,80"_s);
        QCOMPARE(t->LBLvLiquidoFatura->text(), u"921,20"_s);
        // A cheque below the threshold clears one business day later.
        QCOMPARE(t->LBLDiasComp->text(), u"1"_s);
        QCOMPARE(t->LBLDT_COMPENSACAO->text(), u"02/10/2020"_s);
        QCOMPARE(t->LBLDiasPagto->text(), u"31"_s);
        teste::retratar(*t, u"cambio_titulo"_s);

        // A Saturday deposit moves to the Monday, told; the price follows the first count.
        servicos().limpar();
        t->MSKDTDEPOSITO->setText(u"03/10/2020"_s);
        t->CALCULAR_DIAS();
        t->MOSTRAR_VALOR_TITULO();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u" O DIA INFORMADO PARA DEPOSITO DO CHEQUE E SABADO"_s});
        QCOMPARE(t->MSKDTDEPOSITO->texto(), u"05/10/2020"_s);
        QCOMPARE(t->LBLDIAS->text(), u"34"_s);
        QCOMPARE(t->LBLTxJr_Oper->text(), u"3,2"_s);

        // A deposit before the operation: a negative count, no message, the date kept.
        servicos().limpar();
        t->MSKDTDEPOSITO->setText(u"31/08/2020"_s);
        t->CALCULAR_DIAS();
        QCOMPARE(t->LBLDIAS->text(), u"-1"_s);
        QCOMPARE(t->MSKDTDEPOSITO->texto(), u"31/08/2020"_s);
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        // Nor is the cheque's clearing of the dates before left beside it.
        QCOMPARE((QStringList{t->LBLDiasComp->text(), t->LBLDiasPagto->text(), t->LBLDT_COMPENSACAO->text()}),
                 (QStringList{QString(), QString(), QString()}));

        // The purchase direction: the rate follows the purchase value.
        t->MSKDTDEPOSITO->setText(u"01/10/2020"_s);
        t->CALCULAR_DIAS();
        t->TXTvCompraFatura->setText(u"950"_s);
        t->MOSTRAR_VALOR_COMPRA();
        QCOMPARE(t->LBLTxJr_Oper->text(), u"5,00000000"_s);
        QCOMPARE(t->LBLvJurosFatura->text(), u"50,00"_s);
        QCOMPARE(t->TXTvCompraFatura->text(), u"950,00"_s);
        QCOMPARE(t->TXTTxJr->text(), u"3"_s);

        // The operation's totals: a credit settlement is kept back from the net.
        t->LBLvCompra->setText(u"950,00"_s);
        t->LBLvADValor->setText(u"10"_s);
        t->TXTvAcerto_Credito->setText(u"100"_s);
        t->MOSTRAR_VALOR_OPERACAO();
        QCOMPARE(t->LBLvADValor->text(), u"10,00"_s);
        QCOMPARE(t->LBLvLiqOperacao->text(), u"940,00"_s);
        QCOMPARE(t->LBLvLIQUIDO->text(), u"840,00"_s);
        QCOMPARE(t->LBLvReceita->text(), u"840,00"_s);
        QCOMPARE(t->LBLpDescOper->text(), u"6,00"_s);

        // A changed filter asks for a new search.
        teste::escolher(t->CMBOPCAO_PESQUISA, u"A VENCER"_s);
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t));
        QVERIFY(!t->abaVisivel(1));
        QCOMPARE(t->LBLTEMPO->text(), u"A VENCER"_s);
        QVERIFY(!t->FRADATAS->isVisibleTo(t));
        // The word stands in bold 24 points on yellow where the date frame was.
        QVERIFY(!t->LBLTEMPO->isHidden());
        QVERIFY(t->LBLTEMPO->font().bold());
        QCOMPARE(t->LBLTEMPO->font().pointSize(), 24);
        QVERIFY(t->LBLTEMPO->styleSheet().contains(u"yellow"_s));
        {
            auto *g = qobject_cast<QGridLayout *>(t->FRAPESQUISA->layout());
            QVERIFY(g);
            int l1, c1, a1, b1, l2, c2, a2, b2;
            g->getItemPosition(g->indexOf(t->LBLTEMPO), &l1, &c1, &a1, &b1);
            g->getItemPosition(g->indexOf(t->FRADATAS), &l2, &c2, &a2, &b2);
            QCOMPARE(QList<int>({l1, c1, a1, b1}), QList<int>({l2, c2, a2, b2}));
        }
        t->TABGERAL->setCurrentIndex(0);
        teste::retratar(*t, u"cambio_horizonte"_s);
        // Back to every date: the frame again, the word kept behind it.
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        QVERIFY(!t->FRADATAS->isHidden());
        QVERIFY(t->LBLTEMPO->isHidden());
        QCOMPARE(t->LBLTEMPO->text(), u"A VENCER"_s);
        // The longest word still fits the frame's room.
        teste::escolher(t->CMBOPCAO_PESQUISA, u"VENCENDO + A VENCER"_s);
        QCOMPARE(t->LBLTEMPO->text(), u"VENCENDO + A VENCER"_s);
        teste::retratar(*t, u"cambio_horizonte_longo"_s);
    }

    // Back to "TUDO" after a search under another horizon: that list no longer answers
    // the horizon shown, so it is withdrawn and the search offered again.
    void tudoDepoisDeOutroHorizonte()
    {
        rodar(u"INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, cMO, vFATURA, SPS, SIT_REG) "
              "VALUES (13, 1, '003/003', '2099-01-05', 1, 700.00, 790, 'E')"_s);
        const auto voltar = qScopeGuard([] { rodar(u"DELETE FROM fin_receita_fatura WHERE NR_FATURA = 13"_s); });
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->BtConfirmar->click();
        teste::escolher(t->CMBOPCAO_PESQUISA, u"A VENCER"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QVERIFY(t->abaVisivel(1));
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t));
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        QVERIFY(!t->FRADATAS->isHidden());
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t));
        QVERIFY(!t->abaVisivel(1));
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
    }

    // The rate calculator starts from the operation date and hands its rates back.
    void calculadora()
    {
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        QTest::mouseClick(t->LBLMTXJUROS, Qt::LeftButton);
        auto *c = qobject_cast<FINANCEIRO_SUBFRMCALCULO_TXJUROS *>(servicos().navegador.ultima());
        QVERIFY(c);
        QCOMPARE(c->windowTitle(), u"Calculo da Taxa de Juros da Operação"_s);
        QCOMPARE(c->MSKDT_OPER->texto(), u"01/09/2020"_s);
        QCOMPARE(c->CMBTIPO_JUROS->currentText(), u"Taxa Mensal"_s);
        // The deposit date heads the tab order.
        QWidget *primeiro = c->nextInFocusChain();
        while (primeiro && primeiro != c && (!(primeiro->focusPolicy() & Qt::TabFocus) || primeiro->focusProxy() || primeiro->isHidden()))
            primeiro = primeiro->nextInFocusChain();
        QCOMPARE(primeiro, static_cast<QWidget *>(c->MSKDTDEPOSITO));

        // No deposit date yet: told, and no rate over days.
        c->TXTvFace->setText(u"1000"_s);
        c->TXTvCompra->setText(u"950"_s);
        c->MOSTRAR_VALOR();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"E Necessario Primeiro Informar as Datas"_s});
        QCOMPARE(c->LBLTxJr_Oper->text(), u"5,00000000"_s);
        QCOMPARE(c->LBLJr->text(), QString());

        // 5 % over 3 days: 1,6667 a day, 50,001 a month.
        c->MSKDTDEPOSITO->setText(u"04/09/2020"_s);
        c->TXTvAdValorem->setText(u"1234,5"_s);
        c->TXTvIOF->setText(u"3,8"_s);
        c->MOSTRAR_VALOR();
        QCOMPARE(c->LBLDIAS->text(), u"3"_s);
        QCOMPARE(c->LBLJr->text(), u"50,00100000"_s);
        QCOMPARE(c->TXTvAdValorem->text(), u"1.234,50"_s);
        QCOMPARE(c->LBLTxServ->text(), u"123,45"_s);
        QCOMPARE(c->LBLpIOF->text(), u"0,38"_s);
        QCOMPARE(c->TXTvFace->text(), u"1000"_s);
        teste::retratar(*c, u"cambio_calculadora"_s);
        // The service rate's caption stands above its value.
        QLabel *servico = nullptr;
        for (QLabel *l : c->findChildren<QLabel *>())
            if (l->text() == u"Taxa de Serviço % .:"_s)
                servico = l;
        QVERIFY(servico);
        QVERIFY(servico->parentWidget() == c->LBLTxServ->parentWidget());
        c->show();
        QVERIFY(QTest::qWaitForWindowExposed(c));
        QVERIFY(servico->height() > 0 && c->LBLTxServ->height() > 0);
        QVERIFY(servico->geometry().bottom() < c->LBLTxServ->geometry().top());
        c->BtConfirmar->click();
        QCOMPARE(t->TXTTxJr->text(), u"50,00100000"_s);
        QCOMPARE(t->TXTTxServ->text(), u"123,45"_s);
        QCOMPARE(t->TXTpIOF->text(), u"0,38"_s);
        QCOMPARE(t->TXTpISS->text(), u"0,00"_s);
        QCOMPARE(t->CMBTIPO_JUROS->currentText(), u"Taxa Mensal"_s);

        // A kind typed in the calculator comes back as typed; the rate then prices no period.
        QTest::mouseClick(t->LBLMTXJUROS, Qt::LeftButton);
        c = qobject_cast<FINANCEIRO_SUBFRMCALCULO_TXJUROS *>(servicos().navegador.ultima());
        QVERIFY(c);
        c->CMBTIPO_JUROS->setEditText(u"Taxa Anual"_s);
        c->BtConfirmar->click();
        QCOMPARE(t->CMBTIPO_JUROS->currentText(), u"Taxa Anual"_s);
    }

    // In the calculator too, an amount the user erases counts nothing any more:
    // leaving its box prices the rates and the net value without it.
    void calculadoraValorApagado_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::newRow("ad valorem") << u"TXTvAdValorem"_s;
        QTest::newRow("despesa de servico") << u"TXTvDespServ"_s;
        QTest::newRow("IOF") << u"TXTvIOF"_s;
    }
    void calculadoraValorApagado()
    {
        QFETCH(QString, caixa);
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        QTest::mouseClick(t->LBLMTXJUROS, Qt::LeftButton);
        auto *c = qobject_cast<FINANCEIRO_SUBFRMCALCULO_TXJUROS *>(servicos().navegador.ultima());
        QVERIFY(c);
        c->MSKDTDEPOSITO->setText(u"04/09/2020"_s);
        c->TXTvFace->setText(u"1000"_s);
        c->TXTvCompra->setText(u"950"_s);
        auto *box = c->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        const auto figuras = [c] {
            return QStringList{c->LBLTxServ->text(), c->LBLpIOF->text(), c->LBLvLiqOperacao->text()};
        };
        c->MOSTRAR_VALOR();
        const QStringList semValor = figuras();
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        box->setText(u"7,00"_s);
        QCoreApplication::sendEvent(box, &saida);
        QVERIFY(figuras() != semValor);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString());
        QCoreApplication::sendEvent(box, &saida);
        QCOMPARE(figuras(), semValor);
        c->BtnCancelar->click();
    }

    // An amount the calculator rewrites at the cent, typed with a third decimal,
    // prices the rates and the net value as the box then shows it.
    void calculadoraTerceiraCasa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("reescrito");
        QTest::addColumn<QString>("liquido");
        QTest::newRow("ad valorem") << u"TXTvAdValorem"_s << u"10,005"_s << u"10,01"_s << u"939,99"_s;
        QTest::newRow("ISS") << u"TXTvISS"_s << u"2,005"_s << u"2,01"_s << u"947,99"_s;
        QTest::newRow("IOF") << u"TXTvIOF"_s << u"3,805"_s << u"3,81"_s << u"946,19"_s;
    }
    void calculadoraTerceiraCasa()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, reescrito);
        QFETCH(QString, liquido);
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        QTest::mouseClick(t->LBLMTXJUROS, Qt::LeftButton);
        auto *c = qobject_cast<FINANCEIRO_SUBFRMCALCULO_TXJUROS *>(servicos().navegador.ultima());
        QVERIFY(c);
        c->MSKDTDEPOSITO->setText(u"04/09/2020"_s);
        c->TXTvFace->setText(u"1000"_s);
        c->TXTvCompra->setText(u"950"_s);
        auto *box = c->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        box->setText(digitado);
        c->MOSTRAR_VALOR();
        QCOMPARE(box->text(), reescrito);
        QCOMPARE(c->LBLvLiqOperacao->text(), liquido);
        // Run again from what the boxes now show: the same figures.
        c->MOSTRAR_VALOR();
        QCOMPARE(c->LBLvLiqOperacao->text(), liquido);
        c->BtnCancelar->click();
    }

    // The calculator's value boxes let no sign in from the keys: a pasted negative is
    // no amount, so no expense or tax raises the net value.
    void calculadoraNegativoColado_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("taxa");
        QTest::addColumn<QString>("liquido");
        QTest::newRow("compra") << u"TXTvCompra"_s << u"-950"_s << u"-950"_s << u"100,00000000"_s << u"0,00"_s;
        QTest::newRow("ad valorem") << u"TXTvAdValorem"_s << u"-10,00"_s << u"0,00"_s << u"5,00000000"_s
                                    << u"950,00"_s;
        QTest::newRow("despesa") << u"TXTvDespServ"_s << u"-10,00"_s << u"-10,00"_s << u"5,00000000"_s
                                 << u"950,00"_s;
        QTest::newRow("outras") << u"TXTvOutrasDespesa"_s << u"-10,00"_s << u"-10,00"_s << u"5,00000000"_s
                                << u"950,00"_s;
        QTest::newRow("iss") << u"TXTvISS"_s << u"-5,00"_s << u"0,00"_s << u"5,00000000"_s << u"950,00"_s;
        QTest::newRow("iof") << u"TXTvIOF"_s << u"-3,80"_s << u"0,00"_s << u"5,00000000"_s << u"950,00"_s;
    }
    void calculadoraNegativoColado()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, colado);
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        QTest::mouseClick(t->LBLMTXJUROS, Qt::LeftButton);
        auto *c = qobject_cast<FINANCEIRO_SUBFRMCALCULO_TXJUROS *>(servicos().navegador.ultima());
        QVERIFY(c);
        c->MSKDTDEPOSITO->setText(u"04/09/2020"_s);
        c->TXTvFace->setText(u"1000"_s);
        c->TXTvCompra->setText(u"950"_s);
        auto *box = c->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        box->setText(colado);
        c->MOSTRAR_VALOR();
        QTEST(box->text(), "mostrado");
        QTEST(c->LBLTxJr_Oper->text(), "taxa");
        QTEST(c->LBLvLiqOperacao->text(), "liquido");
    }

    // The deposit day counted from the operation date: a weekend moves it to the Monday
    // and adds the days, told once; a day before the operation counts back and moves
    // nothing. The daily rate is taken at four decimals, the month as thirty days.
    void calculadoraPrazoDeDeposito_data()
    {
        QTest::addColumn<QString>("deposito");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("dias");
        QTest::addColumn<QString>("depositoFinal");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("juros");
        const QString sabado = u" O DIA INFORMADO PARA DEPOSITO DO CHEQUE E SABADO"_s;
        const QString domingo = u" O DIA INFORMADO PARA DEPOSITO DO CHEQUE E DOMINGO"_s;
        QTest::newRow("sexta, mensal") << u"25/09/2020"_s << u"Taxa Mensal"_s << u"24"_s << u"25/09/2020"_s
                                       << QStringList{} << u"6,24900000"_s;
        QTest::newRow("sexta, diaria") << u"25/09/2020"_s << u"Taxa Diaria"_s << u"24"_s << u"25/09/2020"_s
                                       << QStringList{} << u"0,20830000"_s;
        QTest::newRow("sabado") << u"05/09/2020"_s << u"Taxa Mensal"_s << u"6"_s << u"07/09/2020"_s
                                << QStringList{sabado} << u"24,99900000"_s;
        QTest::newRow("domingo") << u"06/09/2020"_s << u"Taxa Mensal"_s << u"6"_s << u"07/09/2020"_s
                                 << QStringList{domingo} << u"24,99900000"_s;
        QTest::newRow("antes da operacao") << u"27/08/2020"_s << u"Taxa Mensal"_s << u"-5"_s << u"27/08/2020"_s
                                           << QStringList{} << u"-30,00000000"_s;
        QTest::newRow("sabado 30 de dezembro") << u"30/12/2023"_s << u"Taxa Diaria"_s << u"1217"_s
                                               << u"01/01/2024"_s << QStringList{sabado} << u"0,00410000"_s;
        QTest::newRow("domingo 31 de dezembro") << u"31/12/2023"_s << u"Taxa Diaria"_s << u"1217"_s
                                                << u"01/01/2024"_s << QStringList{domingo} << u"0,00410000"_s;
    }
    void calculadoraPrazoDeDeposito()
    {
        QFETCH(QString, deposito);
        QFETCH(QString, tipo);
        QFETCH(QString, dias);
        QFETCH(QString, depositoFinal);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, juros);
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        QTest::mouseClick(t->LBLMTXJUROS, Qt::LeftButton);
        auto *c = qobject_cast<FINANCEIRO_SUBFRMCALCULO_TXJUROS *>(servicos().navegador.ultima());
        QVERIFY(c);
        QCOMPARE(c->MSKDT_OPER->texto(), u"01/09/2020"_s);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        c->MSKDTDEPOSITO->setText(deposito);
        QCoreApplication::sendEvent(c->MSKDTDEPOSITO, &saida);
        QCOMPARE(c->LBLDIAS->text(), dias);
        QCOMPARE(c->MSKDTDEPOSITO->texto(), depositoFinal);
        c->CMBTIPO_JUROS->setCurrentText(tipo);
        // Every amount typed and left: the second count finds the moved day and tells nothing.
        const std::pair<QLineEdit *, QString> valores[] = {
            {c->TXTvFace, u"1000"_s},     {c->TXTvCompra, u"950"_s},       {c->TXTvAdValorem, u"10"_s},
            {c->TXTvDespServ, u"5"_s},    {c->TXTvOutrasDespesa, u"2,5"_s}, {c->TXTvISS, u"3"_s},
            {c->TXTvIOF, u"3,8"_s}};
        for (const auto &[caixa, valor] : valores) {
            caixa->setText(valor);
            QCoreApplication::sendEvent(caixa, &saida);
        }
        QCOMPARE(servicos().mensagens.textos(), mensagens);
        QCOMPARE(c->LBLDIAS->text(), dias);
        QCOMPARE(c->MSKDTDEPOSITO->texto(), depositoFinal);
        QCOMPARE(c->LBLTxJr_Oper->text(), u"5,00000000"_s);
        QCOMPARE(c->LBLJr->text(), juros);
        QCOMPARE(c->LBLTxServ->text(), u"1,00"_s);
        QCOMPARE(c->LBLpISS->text(), u"0,30"_s);
        QCOMPARE(c->LBLpIOF->text(), u"0,38"_s);
        // 1000 less interest 50, ad valorem 10, expenses 5 and 2,50, ISS 3 and IOF 3,80.
        QCOMPARE(c->LBLvLiqOperacao->text(), u"925,70"_s);
        QCOMPARE(c->TXTvFace->text(), u"1000"_s);
        QCOMPARE(c->TXTvDespServ->text(), u"5"_s);
        QCOMPARE(c->TXTvISS->text(), u"3,00"_s);
        c->BtConfirmar->click();
        QCOMPARE(t->TXTTxJr->text(), juros);
        QCOMPARE(t->TXTTxServ->text(), u"1,00"_s);
        QCOMPARE(t->TXTpISS->text(), u"0,30"_s);
        QCOMPARE(t->TXTpIOF->text(), u"0,38"_s);
        QCOMPARE(t->CMBTIPO_JUROS->currentText(), tipo);
    }

    // Opened with no operation date and a deposit date typed but not left: the first
    // amount left tells the dates are missing, sends the cursor to the operation date,
    // and counts the days from the session date, which the box then shows.
    void calculadoraSemDataDaOperacao()
    {
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->MSKDT_OPER->setText(u"__/__/____"_s);
        QTest::mouseClick(t->LBLMTXJUROS, Qt::LeftButton);
        auto *c = qobject_cast<FINANCEIRO_SUBFRMCALCULO_TXJUROS *>(servicos().navegador.ultima());
        QVERIFY(c);
        QCOMPARE(c->MSKDT_OPER->texto(), u"__/__/____"_s);
        // A Wednesday some two weeks on, clear of the weekend moves.
        const db::LeitorCalendario calendario = db::leitorCalendario();
        QDate deposito = sessao_.data.addDays(14);
        while (deposito.dayOfWeek() != 3 || (calendario(deposito) && calendario(deposito)->feriado()))
            deposito = deposito.addDays(1);
        const qint64 dias = sessao_.data.daysTo(deposito);
        c->show();
        QVERIFY(QTest::qWaitForWindowExposed(c));
        c->MSKDTDEPOSITO->setText(texto::FORMATAR_DATA(deposito));
        c->TXTvFace->setText(u"1000"_s);
        c->TXTvCompra->setText(u"950"_s);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(c->TXTvCompra, &saida);
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"E Necessario Primeiro Informar as Datas"_s});
        QCOMPARE(c->focusWidget(), static_cast<QWidget *>(c->MSKDT_OPER));
        QCOMPARE(c->MSKDT_OPER->texto(), texto::FORMATAR_DATA(sessao_.data));
        QCOMPARE(c->LBLDIAS->text(), QString::number(dias));
        QCOMPARE(c->MSKDTDEPOSITO->texto(), texto::FORMATAR_DATA(deposito));
        // 5 % over the days, at four decimals a day, thirty days a month.
        const texto::Decimal diaria = texto::Decimal::deInteiro(5)
                                          .dividido(texto::Decimal::deInteiro(dias), texto::Arredondamento::MetadeParaPar)
                                          .arredondado(4, texto::Arredondamento::MetadeParaPar);
        QCOMPARE(c->LBLJr->text(), (diaria * 30).formatar(8));
        QCOMPARE(c->LBLTxJr_Oper->text(), u"5,00000000"_s);
        // The second amount finds both dates: nothing more is told.
        c->TXTvAdValorem->setText(u"10"_s);
        QCoreApplication::sendEvent(c->TXTvAdValorem, &saida);
        QCOMPARE(servicos().mensagens.textos().size(), 1);
        QCOMPARE(c->LBLvLiqOperacao->text(), u"940,00"_s);
        c->BtnCancelar->click();
    }

    // The deposit date left while the calendar cannot be read: recorded under the day
    // count's own tag and name, not the box's.
    void calculadoraFalhaDoCalendario()
    {
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        QTest::mouseClick(t->LBLMTXJUROS, Qt::LeftButton);
        auto *c = qobject_cast<FINANCEIRO_SUBFRMCALCULO_TXJUROS *>(servicos().navegador.ultima());
        QVERIFY(c);
        c->MSKDTDEPOSITO->setText(u"04/09/2020"_s);
        teste::limparRegistroErros();
        rodar(u"RENAME TABLE ZTR_CALENDARIO TO tst_fora_calendario"_s);
        const auto voltar = qScopeGuard([] {
            rodar(u"RENAME TABLE tst_fora_calendario TO ZTR_CALENDARIO"_s);
            servicos().encerramento.limpar();
        });
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(c->MSKDTDEPOSITO, &saida);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"F-0430-00029"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"CALCULAR_DIAS "_s);
    }

    // The party narrows the search; a party with no open title finds nothing, and says so.
    void parteDaPesquisa()
    {
        rodar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS = 101;"
              "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (101, 'CLIENTE SEM TITULO', 1, 1, 'E');"_s);
        FINANCEIRO_FRMCAMBIO *t = abrir();
        teste::escolher(t->CMBSEL, u"PESQUISAR TITULOS"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE TESTE"_s);
        QCOMPARE(t->PAINEL->parte.CRS, u"100"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        t->PAINEL->reiniciarEscolha();
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE SEM TITULO"_s);
        servicos().limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"Não Ocorreu Seleção de registros !"_s});
        QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s);
    }

    // A type gone from the list of party types since the list was read is type 0: the
    // search finds nothing rather than the titles of the type chosen before.
    void tipoDesconhecidoNaoFiltraPeloAnterior()
    {
        FINANCEIRO_FRMCAMBIO *t = abrir();
        teste::escolher(t->CMBSEL, u"PESQUISAR TITULOS"_s);
        QCOMPARE(t->PAINEL->parte.IDtRS, u"1"_s);
        rodar(u"UPDATE SIS_RS_IDTIPO SET SIT_REG = 'X' WHERE IDtRS = 2"_s);
        const auto voltar = qScopeGuard([] { rodar(u"UPDATE SIS_RS_IDTIPO SET SIT_REG = 'E' WHERE IDtRS = 2"_s); });
        servicos().limpar();
        teste::escolher(t->PAINEL->CMBTIPORAZAO, u"SUBCLIENTE"_s);
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!"_s});
        QCOMPARE(t->PAINEL->parte.IDtRS, u"0"_s);
        servicos().limpar();
        QVERIFY(t->FRARESULTADO->isHidden());
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"Não Ocorreu Seleção de registros !"_s});
        // The result frame comes forward after a search that found nothing, too.
        QVERIFY(!t->FRARESULTADO->isHidden());
    }

    // A click on the chosen name, or on the type's caption, empties both lists and the
    // party; the head office's code stays. The party given up is a filter changed: the
    // search is offered again and the list it narrowed withdrawn.
    void reinicioDaParte()
    {
        teste::limparRegistroErros();
        FINANCEIRO_FRMCAMBIO *t = abrir();
        teste::escolher(t->CMBSEL, u"PESQUISAR TITULOS"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE TESTE"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QVERIFY(!t->PAINEL->FRAMOSTRARRS->isHidden());
        // The chosen party by its name alone.
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), u"CLIENTE TESTE"_s);
        QVERIFY(t->PAINEL->LBLTIPORAZAO->isHidden());
        QVERIFY(t->BTPESQUISAR->isHidden());
        t->PAINEL->parte.CMZ = u"100"_s;
        t->PAINEL->parte.IDcRS = u"1"_s;
        // The chosen name carries no hint on this screen.
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->toolTip(), QString());

        QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), QString());
        QCOMPARE(t->PAINEL->CMBRAZAOSOCIAL->currentText(), QString());
        QCOMPARE(t->PAINEL->parte.CRS, QString());
        QCOMPARE(t->PAINEL->parte.IDtRS, QString());
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), QString());
        QCOMPARE(t->PAINEL->parte.CMZ, u"100"_s);
        QCOMPARE(t->PAINEL->parte.IDcRS, u"1"_s);
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isHidden());
        QVERIFY(!t->PAINEL->FRARAZAO->isHidden());
        QVERIFY(!t->BTPESQUISAR->isHidden());
        QVERIFY(!t->TABGERAL->isTabVisible(1));

        // The type's caption while choosing: both lists emptied again.
        teste::escolher(t->PAINEL->CMBTIPORAZAO, u"CLIENTE"_s);
        t->PAINEL->CMBRAZAOSOCIAL->setCurrentIndex(0);
        QTest::mouseClick(t->PAINEL->LBLMTIPORAZAO, Qt::LeftButton);
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), QString());
        QCOMPARE(t->PAINEL->CMBRAZAOSOCIAL->currentText(), QString());
        QCOMPARE(t->PAINEL->parte.IDtRS, QString());
        QVERIFY(teste::registroErros().vazio());
    }

    // A note number not on file, or one no note can carry, is told, emptied and keeps
    // the focus; one on file stays.
    void numeroDaNotaFiscal_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("fica");
        QTest::newRow("no arquivo") << u"7001"_s << true;
        QTest::newRow("fora do arquivo") << u"7002"_s << false;
        QTest::newRow("acima de 32 bits") << u"9999997001"_s << false;
    }
    void numeroDaNotaFiscal()
    {
        QFETCH(QString, numero);
        QFETCH(bool, fica);
        rodar(u"DELETE FROM fin_receita_nffatura WHERE NR_RECEITA = 9901;"
              "INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
              "VALUES (9901, 7001, '2020-09-01', 1, 'E')"_s);
        const auto limpar = qScopeGuard([] { rodar(u"DELETE FROM fin_receita_nffatura WHERE NR_RECEITA = 9901"_s); });
        FINANCEIRO_FRMCAMBIO *t = abrir();
        teste::escolher(t->CMBSEL, u"PESQUISAR TITULOS"_s);
        t->TXTNR_NFFAT->setText(numero);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(t->TXTNR_NFFAT, &saida);
        QCOMPARE(t->TXTNR_NFFAT->text(), fica ? numero : QString());
        QCOMPARE(servicos().mensagens.vistas().size(), size_t(fica ? 0 : 1));
        if (!fica)
            QVERIFY(servicos().mensagens.ultimoTexto().startsWith(
                u"Documento Fiscal Não Localizado nos Arquivos Fiscais-Informaçoes Atualizadas"_s));
    }

    // A date typed in part is refused before the search runs.
    void dataParcialRecusada()
    {
        FINANCEIRO_FRMCAMBIO *t = abrir();
        teste::escolher(t->CMBSEL, u"PESQUISAR TITULOS"_s);
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        QCOMPARE(t->MSKDATA->texto(), u"__/____"_s);
        t->MSKDATA->setText(u"10/20"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"POR FAVOR INFORME A DATA CORRETA"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        t->MSKDATA->setText(u"10/2020"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        // A number box whose text is no number is refused the same way.
        t->TXTNR_DESPREC->setText(u"0"_s);
        servicos().limpar();
        t->BTPESQUISAR->click();
        QVERIFY(servicos().mensagens.ultimoTexto().startsWith(u"O NUMERO INFORMADO EM NUMERO REC"_s));
    }

    // A date box left: the date check's own refusal first, then the screen's; a period box
    // is emptied, the single box keeps what was typed; a kind's empty box is left alone.
    void saidaDasDatas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("fica");
        const QStringList recusa{u"O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"_s, u"POR FAVOR INFORME A DATA CORRETA"_s};
        QTest::newRow("dia/mes/ano") << u"DIA/MES/ANO"_s << u"MSKDATA"_s << u"31022024"_s << recusa << u"31/02/2024"_s;
        QTest::newRow("inicio") << u"PERIODO"_s << u"MSKDATAINICIO"_s << u"31022024"_s << recusa << u"__/__/____"_s;
        QTest::newRow("fim") << u"PERIODO"_s << u"MSKDATAFIM"_s << u"31022024"_s << recusa << u"__/__/____"_s;
        QTest::newRow("mes/ano vazio") << u"MES/ANO"_s << u"MSKDATA"_s << u""_s << QStringList() << u"__/____"_s;
        QTest::newRow("inicio vazio") << u"PERIODO"_s << u"MSKDATAINICIO"_s << u""_s << QStringList() << u"__/__/____"_s;
    }
    void saidaDasDatas()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        FINANCEIRO_FRMCAMBIO *t = abrir();
        teste::escolher(t->CMBSEL, u"PESQUISAR TITULOS"_s);
        teste::escolher(t->CMBDATA, tipo);
        auto *box = t->findChild<ui::CaixaMascara *>(caixa);
        QVERIFY(box);
        if (!digitado.isEmpty())
            box->setText(digitado);
        servicos().limpar();
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &saida);
        QTEST(servicos().mensagens.textos(), "mensagens");
        QTEST(box->texto(), "fica");
    }

    // A note number, issue date or due date accepted after a search takes that list
    // away and offers the search again: the hidden button would leave the new value
    // unsearchable beside a list that no longer answers the filters shown.
    void filtroDeixadoDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::newRow("nota") << u"TXTNR_NFFAT"_s << u"7001"_s;
        QTest::newRow("emissao") << u"MSKDT_EM"_s << u"01092020"_s;
        QTest::newRow("vencimento") << u"MSKDT_VENCTO"_s << u"05012099"_s;
    }
    void filtroDeixadoDepoisDaPesquisa()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        rodar(u"DELETE FROM fin_receita_nffatura WHERE NR_RECEITA = 9901;"
              "INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
              "VALUES (9901, 7001, '2020-09-01', 1, 'E')"_s);
        const auto limpar = qScopeGuard([] { rodar(u"DELETE FROM fin_receita_nffatura WHERE NR_RECEITA = 9901"_s); });
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        QVERIFY(t->abaVisivel(1));
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t));
        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        box->setText(digitado);
        servicos().limpar();
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &saida);
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t));
        QVERIFY(!t->abaVisivel(1));
    }

    // Open and paid: the last box cleared is told and checked again; each click
    // offers the search again in place of the list shown.
    void pagasEAPagar()
    {
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->BtConfirmar->click();
        QVERIFY(t->CHKPENDENTE->isChecked());
        QVERIFY(!t->CHKPAGO->isChecked());
        QCOMPARE(t->CHKPENDENTE->text(), u"A Pagar"_s);
        QCOMPARE(t->CHKPAGO->text(), u"Pagas"_s);
        t->BTPESQUISAR->click();
        QVERIFY(t->abaVisivel(1));
        servicos().limpar();
        t->CHKPENDENTE->click();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"Una das Opçoes de Tipo de Pagamento deve estar Ativa-Para Desativar Esta Opção Ative a "
                             "Opção Pagas"_s});
        QVERIFY(t->CHKPENDENTE->isChecked());
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t));
        QVERIFY(!t->abaVisivel(1));
        servicos().limpar();
        t->CHKPAGO->click();
        t->CHKPENDENTE->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QVERIFY(t->CHKPAGO->isChecked());
        QVERIFY(!t->CHKPENDENTE->isChecked());
        t->CHKPAGO->click();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"Una das Opçoes de Tipo de Pagamento deve estar Ativa-Para Desativar Esta Opção Ative a "
                             "Opção A Pagar "_s});
        QVERIFY(t->CHKPAGO->isChecked());
    }

    // The kinds of date: the list, each kind's box and caption, the period's boxes and
    // the reset by the captions.
    void tiposDeData()
    {
        FINANCEIRO_FRMCAMBIO *t = abrir();
        teste::escolher(t->CMBSEL, u"PESQUISAR TITULOS"_s);
        QCOMPARE(t->CMBFILTRO->currentText(), u"Data Vencto"_s);
        QCOMPARE(itens(t->CMBDATA), (QStringList{u"ANO"_s, u"DIA/MES/ANO"_s, u"DIA/MES"_s, u"DIA/ANO"_s, u"MES/ANO"_s,
                                                 u"PERIODO"_s}));
        QCOMPARE(t->CMBDATA->currentText(), QString());
        for (QWidget *w : {static_cast<QWidget *>(t->MSKDATA), static_cast<QWidget *>(t->MSKDATAINICIO),
                           static_cast<QWidget *>(t->MSKDATAFIM)})
            QVERIFY(!w->isVisibleTo(t));
        const std::pair<QString, std::pair<QString, QString>> tipos[] = {
            {u"ANO"_s, {u"____"_s, u"ANO"_s}},         {u"DIA/MES/ANO"_s, {u"__/__/____"_s, u"DATA(DIA)"_s}},
            {u"DIA/MES"_s, {u"__/__"_s, u"DIA/MES"_s}}, {u"DIA/ANO"_s, {u"__/____"_s, u"DIA/ANO"_s}},
            {u"MES/ANO"_s, {u"__/____"_s, u"MES/ANO"_s}}};
        for (const auto &tipo : tipos) {
            t->MSKDATA->setText(u"1234"_s);
            teste::escolher(t->CMBDATA, tipo.first);
            QCOMPARE(t->MSKDATA->texto(), tipo.second.first);
            QCOMPARE(t->LBLMDATA->text(), tipo.second.second);
            QVERIFY(t->MSKDATA->isVisibleTo(t));
            QVERIFY(!t->MSKDATAINICIO->isVisibleTo(t));
        }
        teste::escolher(t->CMBDATA, u"PERIODO"_s);
        QVERIFY(!t->MSKDATA->isVisibleTo(t));
        QVERIFY(!t->LBLMDATA->isVisibleTo(t));
        QVERIFY(t->MSKDATAINICIO->isVisibleTo(t) && t->MSKDATAFIM->isVisibleTo(t));
        QCOMPARE(t->MSKDATAINICIO->texto(), u"__/__/____"_s);
        QCOMPARE(t->MSKDATAFIM->texto(), u"__/__/____"_s);
        QTest::mouseClick(t->LBLMFILTRAR, Qt::LeftButton);
        QCOMPARE(t->CMBDATA->currentText(), QString());
        QCOMPARE(t->CMBDATA->count(), 6);
        QVERIFY(!t->MSKDATAINICIO->isVisibleTo(t));
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t));
    }

    // The value filter searches by the amount typed: a third decimal is a number that
    // no title holds, so it lists none; a text that is no amount is refused.
    void valorDaPesquisa_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("lista");
        QTest::addColumn<bool>("recusado");
        QTest::newRow("centavos") << u"1000,00"_s << true << false;
        QTest::newRow("terceira casa") << u"1000,004"_s << false << false;
        QTest::newRow("sem valor") << u"mil"_s << false << true;
    }
    void valorDaPesquisa()
    {
        QFETCH(QString, digitado);
        QFETCH(bool, lista);
        QFETCH(bool, recusado);
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->BtConfirmar->click();
        t->TXTvDuplFat->setText(digitado);
        servicos().limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos().contains(u"O VALOR INFORMADO NÃO E VALIDO"_s), recusado);
        QCOMPARE(t->GRIDDADOS->linhasDados() > 0, lista);
        if (!lista)
            QVERIFY(!t->abaVisivel(1));
    }

    // The emission, due and note dates of the title row as the search reads them: a
    // search run by its key (Alt+P) leaves the box unchecked, and a date typed in part
    // or past the calendar names no day a title holds: it lists none, never every title.
    void dataDoTituloDaPesquisa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("lista");
        QTest::newRow("nenhuma data") << u"MSKDT_EM"_s << u"__/__/____"_s << true;
        QTest::newRow("emissao pela metade") << u"MSKDT_EM"_s << u"01/09/____"_s << false;
        QTest::newRow("vencimento fora do calendario") << u"MSKDT_VENCTO"_s << u"31/02/2099"_s << false;
        QTest::newRow("data da nota pela metade") << u"MSKDT_NFFAT"_s << u"01/__/2020"_s << false;
    }
    void dataDoTituloDaPesquisa()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(bool, lista);
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->BtConfirmar->click();
        auto *c = t->findChild<ui::CaixaMascara *>(caixa);
        QVERIFY(c);
        c->setText(digitado);
        servicos().limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados() > 0, lista);
    }

    // A filter box typed, searched and then emptied by hand takes that list away and
    // offers the search again; searched without it, passing through the empty box
    // changes nothing. The order's captions, emptying a filter the search reads, do so too.
    void filtroEsvaziadoDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        // Typed over the searched value and refused on leaving, instead of erased.
        QTest::addColumn<QString>("recusado");
        QTest::newRow("nota") << u"TXTNR_NFFAT"_s << u"7003"_s << QString();
        QTest::newRow("emissao") << u"MSKDT_EM"_s << u"03082020"_s << QString();
        QTest::newRow("vencimento") << u"MSKDT_VENCTO"_s << u"01102020"_s << QString();
        QTest::newRow("lancamento") << u"TXTNR_DESPREC"_s << u"1"_s << QString();
        QTest::newRow("fatura") << u"TXTNR_DUPLFAT"_s << u"11"_s << QString();
        QTest::newRow("valor") << u"TXTvDuplFat"_s << u"1000,00"_s << QString();
        QTest::newRow("ordem") << u"TXTOC"_s << QString() << QString();
        QTest::newRow("legenda da ordem") << u"LBLMPESQUISA_OC"_s << QString() << QString();
        QTest::newRow("legenda do tipo da ordem") << u"LBLMTIPO_OC"_s << QString() << QString();
        QTest::newRow("nota recusada") << u"TXTNR_NFFAT"_s << u"7003"_s << u"9999991"_s;
        QTest::newRow("emissao recusada") << u"MSKDT_EM"_s << u"03082020"_s << u"31022020"_s;
    }
    void filtroEsvaziadoDepoisDaPesquisa()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, recusado);
        rodar(u"DELETE FROM fin_receita_nffatura WHERE NR_RECEITA = 1;"
              "INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
              "VALUES (1, 7003, '2020-08-03', 1, 'E');"
              "UPDATE fin_receita_fatura SET DT_EM = '2020-08-03' WHERE NR_FATURA = 11;"
              "DELETE FROM fin_occ WHERE NR_OCC = 9; DELETE FROM fin_receita_occ WHERE NR_OCC = 9;"
              "INSERT INTO fin_occ (NR_OCC, OCC, IDtOCC, IDtRS, CRS, SIT_REG) VALUES (9, 'PC-1', 1, 1, 100, 'E');"
              "INSERT INTO fin_receita_occ (NR_RECEITA, NR_OCC) VALUES (1, 9);"_s);
        const auto limpar = qScopeGuard([] {
            rodar(u"DELETE FROM fin_receita_nffatura WHERE NR_RECEITA = 1;"
                  "UPDATE fin_receita_fatura SET DT_EM = NULL WHERE NR_FATURA = 11;"
                  "DELETE FROM fin_occ WHERE NR_OCC = 9; DELETE FROM fin_receita_occ WHERE NR_OCC = 9;"_s);
        });
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->BtConfirmar->click();
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        auto *box = t->findChild<QLineEdit *>(caixa);
        if (box && caixa != u"TXTOC") {
            QTest::keyClicks(box, digitado);
        } else {
            // Searched by the order's number.
            t->OPTNR_OC->click();
            QTest::keyClicks(t->TXTOC, u"9"_s);
        }
        t->BTPESQUISAR->click();
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            QCOMPARE(t->GRIDDADOS->texto(r, ui::ColunaParcela::TIPO_RAZAO).left(7), u"0000000"_s);
        QVERIFY(t->abaVisivel(1));
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t));
        servicos().limpar();
        if (box) {
            box->setFocus();
            box->selectAll();
            if (recusado.isEmpty())
                QTest::keyClick(box, Qt::Key_Backspace);
            else
                QTest::keyClicks(box, recusado);
            QCoreApplication::sendEvent(box, &saida);
        } else {
            auto *legenda = t->findChild<QLabel *>(caixa);
            QVERIFY(legenda);
            QTest::mouseClick(legenda, Qt::LeftButton);
        }
        QCOMPARE(servicos().mensagens.textos().isEmpty(), recusado.isEmpty());
        // A refused entry leaves the box empty.
        QVERIFY(!box || !box->text().contains(QRegularExpression(QStringLiteral("[0-9]"))));
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t));
        QVERIFY(!t->abaVisivel(1));
        if (!box)
            return;
        t->BTPESQUISAR->click();
        QVERIFY(t->abaVisivel(1));
        box->setFocus();
        QCoreApplication::sendEvent(box, &saida);
        QVERIFY(t->abaVisivel(1));
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t));
    }

    // The customer order: "OCC" finds the party's live order by its text, "NR OCC" takes its number.
    void ordemDoCliente()
    {
        gravarOrdemPc1();
        FINANCEIRO_FRMCAMBIO *t = abrir();
        teste::escolher(t->CMBSEL, u"PESQUISAR TITULOS"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        t->TXTOC->setText(u"PC-1"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(t->LBLNR_OC, u"9"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, ui::ColunaParcela::TIPO_RAZAO), u"000000021"_s);
        t->TXTOC->setText(u"PC-9"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(t->LBLNR_OC, u"0"_s);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Não Ocorreu Seleção de registros !"_s);
        t->OPTNR_OC->click();
        QCOMPARE(t->TXTOC->text(), QString());
        t->TXTOC->setText(u"9"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        apagarOrdemPc1();
    }

    // The order is looked up under the kind the list shows, whether it was chosen
    // before the first search (when the kind code stays empty) or after it.
    void ordemPeloTipoMostrado_data()
    {
        QTest::addColumn<bool>("pesquisadoAntes");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("linhas");
        QTest::newRow("before a search, another kind") << false << u"CONTRATO"_s << 0;
        QTest::newRow("before a search, the order's kind") << false << u"PEDIDO DE COMPRA"_s << 1;
        QTest::newRow("before a search, no kind") << false << QString() << 1;
        QTest::newRow("after a search, another kind") << true << u"CONTRATO"_s << 0;
        QTest::newRow("after a search, the order's kind") << true << u"PEDIDO DE COMPRA"_s << 1;
    }

    void ordemPeloTipoMostrado()
    {
        QFETCH(bool, pesquisadoAntes);
        QFETCH(QString, tipo);
        QFETCH(int, linhas);
        gravarOrdemPc1();
        const auto voltar = qScopeGuard([] {
            apagarOrdemPc1();
        });
        FINANCEIRO_FRMCAMBIO *t = abrir();
        teste::escolher(t->CMBSEL, u"PESQUISAR TITULOS"_s);
        if (pesquisadoAntes)
            t->BTPESQUISAR->click();
        if (!tipo.isEmpty())
            teste::escolher(t->CMBTIPO_OC, tipo);
        QCOMPARE(t->CMBTIPO_OC->currentText(), tipo);
        t->TXTOC->setText(u"PC-1"_s);
        servicos().mensagens.limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), linhas);
        if (linhas == 0)
            QCOMPARE(servicos().mensagens.ultimoTexto(), u"Não Ocorreu Seleção de registros !"_s);
    }

    // The order's kind and the box's caption belong to the side searched: before the
    // first search a choice leaves the kind code and the caption as they were.
    void tipoDaOrdemAntesDaPesquisa()
    {
        FINANCEIRO_FRMCAMBIO *t = abrir();
        teste::escolher(t->CMBSEL, u"PESQUISAR TITULOS"_s);
        const QString legenda = t->LBLMPESQUISA_OC->text();
        teste::escolher(t->CMBTIPO_OC, u"CONTRATO"_s);
        QVERIFY(!t->LBLIDtOC.has_value());
        t->OPTNR_OC->click();
        QCOMPARE(t->LBLMPESQUISA_OC->text(), legenda);
        t->BTPESQUISAR->click();
        teste::escolher(t->CMBTIPO_OC, u"CONTRATO"_s);
        QCOMPARE(t->LBLIDtOC, std::optional<qint64>(3));
        t->OPTNR_OC->click();
        QCOMPARE(t->LBLMPESQUISA_OC->text(), u"NR OCC .:"_s);
        t->OPTOC->click();
        QCOMPARE(t->LBLMPESQUISA_OC->text(), u"OCC .:"_s);
    }

    // ---- A stored operation by its number ---------------------------------------------------------

    void operacaoGravada()
    {
        FINANCEIRO_FRMCAMBIO *t = abrir();
        t->MNU_REIMPRIMIR->trigger();
        QCOMPARE(itens(t->CMBSEL), QStringList{u"REIMPRIMIR CAMBIO"_s});
        teste::escolher(t->CMBSEL, u"REIMPRIMIR CAMBIO"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(t->FRACONTROLE->isVisibleTo(t));
        QCOMPARE(t->LBLMSELECAO->text(), u"Nr.Cambio .:"_s);

        // Empty: nothing; a number with no live operation: told, and the screen stays.
        enter(t->TXTNUMERO);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        t->TXTNUMERO->setText(u"4302"_s);
        enter(t->TXTNUMERO);
        QVERIFY(servicos().mensagens.ultimoTexto().startsWith(u"CAMBIO NÃO LOCALIZADO-O PROTOCOLO INFORMADO"_s));
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(abasVisiveis(*t), QStringList{u"Pesquisa"_s});
        // Pasted text that is no number names no operation either: told the same.
        servicos().mensagens.limpar();
        t->TXTNUMERO->setText(u"43O1"_s);
        enter(t->TXTNUMERO);
        QVERIFY(servicos().mensagens.ultimoTexto().startsWith(u"CAMBIO NÃO LOCALIZADO-O PROTOCOLO INFORMADO"_s));
        QCOMPARE(abasVisiveis(*t), QStringList{u"Pesquisa"_s});

        t->TXTNUMERO->setText(u"4301"_s);
        enter(t->TXTNUMERO);
        QCOMPARE(t->LBLnCambio, u"4301"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), 3);
        QCOMPARE(t->CMBRAZAO_SOCIAL->currentText(), u"FOMENTO D'OESTE LTDA"_s);
        QCOMPARE(t->MSKDT_OPER->texto(), u"01/09/2020"_s);
        QCOMPARE(t->TXTTxJr->text(), u"2,80000000"_s);
        QCOMPARE(t->TXTpISS->text(), u"1,23456000"_s);
        QCOMPARE(t->TXTpIOF->text(), u"0,38"_s);
        QCOMPARE(t->TXTTxServ->text(), u"0,90"_s);
        QCOMPARE(t->LBLTxJr_Oper->text(), u"2,80"_s);
        QCOMPARE(t->LBLvFace->text(), u"3.000,00"_s);
        QCOMPARE(t->LBLvLIQUIDO->text(), u"2.862,60"_s);
        QCOMPARE(t->LBLvReceita->text(), u"2.862,60"_s);
        QCOMPARE(t->LBLvCompra->text(), QString());
        QCOMPARE(t->LBLnTroca, u"12"_s);
        QCOMPARE(t->LBLFC_DT_HR_EM->text(), u"OPERADOR CAMBIO - 01/09/2020 - 11:30:00"_s);
        QVERIFY(!t->BTADRECEITA->isVisibleTo(t));
        QVERIFY(t->BTIMPRIMIR->isVisibleTo(t));
        QCOMPARE(t->BTIMPRIMIR->text(), u"Reimprimir"_s);
        teste::retratar(*t, u"cambio_operacao"_s);
        QCOMPARE(t->LBLQtde_Titulo->text(), u"1"_s);

        // A new discount starts without the statistics of the operation shown.
        t->BTCANCELAR->click();
        t->LBLOUTROFORM = u"DESCONTO"_s;
        t->INICIAR_TELA();
        teste::escolher(t->CMBSEL, u"NOVO DESCONTO"_s);
        QCOMPARE(t->LBLQtde_Titulo->text(), QString());
        QCOMPARE(t->LBLnCambio, u"Novo"_s);
    }

    // The reprint asks first, under its own title; No prints nothing, and either
    // answer returns the screen to its start with the button hidden.
    void reimpressaoRecusada()
    {
        FINANCEIRO_FRMCAMBIO *t = abrir();
        t->MNU_REIMPRIMIR->trigger();
        teste::escolher(t->CMBSEL, u"REIMPRIMIR CAMBIO"_s);
        t->TXTNUMERO->setText(u"4301"_s);
        enter(t->TXTNUMERO);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QVERIFY(t->BTIMPRIMIR->isVisibleTo(t));
        auto gravador = std::make_shared<impressao::EscritorGravador>();
        t->definirEscritor([gravador] { return gravador; });
        servicos().limpar();
        servicos().mensagens.responder(ui::Mensagens::Resposta::Nao);
        t->BTIMPRIMIR->click();
        QCOMPARE(servicos().mensagens.vistas().size(), size_t(1));
        const teste::MensagemVista &v = servicos().mensagens.vistas().front();
        QCOMPARE(v.texto, u"ATENÇÃO !!!!!!!! Por Favor Muita Atenção !!!! Prepare a Impressora para Impressão do  "
                          "Documento - Apos Tecle Sim Para Confirmar a Impressão"_s);
        QCOMPARE(v.titulo, u"Atenção Selecione a Impressora para a Impressão do Documento"_s);
        QCOMPARE(v.botoes, ui::Mensagens::Botoes::SimNao);
        QVERIFY(gravador->operacoes().empty());
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(!t->BTIMPRIMIR->isVisibleTo(t));
    }

    // An operation whose creator has no user row, shown after another one, names no
    // creator: the one of the operation shown before is not left over it.
    void criadorDeOutraOperacao()
    {
        const auto restaurar = qScopeGuard([] { rodar(u"DELETE FROM fin_cambio WHERE nCAMBIO = 4303"_s); });
        rodar(u"INSERT INTO fin_cambio (nCAMBIO, IDtCambio, nTroca, CRS, DT_OPER, vFACE, QTDE_TITULOS, CUS, DT_EM, "
              "HR_EM, SPS, SIT_REG) VALUES (4303, 4, 14, 41, '2020-09-02', 500.00, 1, 8, '2020-09-02', '09:00:00', "
              "999, 'E')"_s);
        FINANCEIRO_FRMCAMBIO *t = abrir();
        t->MNU_REIMPRIMIR->trigger();
        teste::escolher(t->CMBSEL, u"REIMPRIMIR CAMBIO"_s);
        t->TXTNUMERO->setText(u"4301"_s);
        enter(t->TXTNUMERO);
        QCOMPARE(t->LBLFC_DT_HR_EM->text(), u"OPERADOR CAMBIO - 01/09/2020 - 11:30:00"_s);
        t->BTCANCELAR->click();
        t->MNU_REIMPRIMIR->trigger();
        teste::escolher(t->CMBSEL, u"REIMPRIMIR CAMBIO"_s);
        t->TXTNUMERO->setText(u"4303"_s);
        enter(t->TXTNUMERO);
        QCOMPARE(t->LBLnCambio, u"4303"_s);
        QCOMPARE(t->LBLvFace->text(), u"500,00"_s);
        QCOMPARE(t->LBLFC_DT_HR_EM->text(), QString());
    }

    // The reason's code is read back by its text: the first row with that text, of
    // whatever step, is the one kept; a reason removed after the list was filled
    // gives 0, and the register row stores the code kept.
    void codigoDoMotivoPeloTexto()
    {
        const auto restaurar = qScopeGuard([] {
            rodar(u"DELETE FROM ZTR_ESTORNO WHERE CES IN (9876, 9877, 9878); DELETE FROM SIS_REG_ESTORNO"_s);
            carregarCambio();
        });
        rodar(u"INSERT INTO ZTR_ESTORNO (CES, STATUS, PSE, SIT_REG) VALUES (9876, 'MOTIVO DE TESTE REPETIDO', 7503, "
              "'E'), (9877, 'MOTIVO DE TESTE REPETIDO', 4119, 'E'), (9878, 'MOTIVO DE TESTE RETIRADO', 4119, 'E')"_s);
        FINANCEIRO_FRMCAMBIO *t = abrir();
        QCOMPARE(t->CES_ESTORNO, 0);
        t->MNU_ESTORNAR->trigger();
        teste::escolher(t->CMBSEL, u"ESTORNAR CAMBIO"_s);
        t->TXTNUMERO->setText(u"4301"_s);
        enter(t->TXTNUMERO);
        QVERIFY(t->abaVisivel(8));
        teste::escolher(t->CMBJUSTIFICATIVA, u"MOTIVO DE TESTE REPETIDO"_s);
        QCOMPARE(t->CES_ESTORNO, 9876);

        rodar(u"DELETE FROM ZTR_ESTORNO WHERE CES = 9878"_s);
        teste::escolher(t->CMBJUSTIFICATIVA, u"MOTIVO DE TESTE RETIRADO"_s);
        QCOMPARE(t->CES_ESTORNO, 0);
        t->TXTJUSTIFICATIVA->setPlainText(u"MOTIVO RETIRADO"_s);
        t->CHKESTORNO->click();
        servicos().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->BTESTORNAR->click();
        QCOMPARE(lista(u"SELECT PSE, CTRL, CES, JUSTIFICATIVA FROM SIS_REG_ESTORNO WHERE NR_CTRL = 4301"_s),
                 u"4119|CAMBIO|0|MOTIVO RETIRADO"_s);
        QCOMPARE(um(u"SELECT COUNT(*) FROM fin_cambio WHERE NCAMBIO = 4301"_s), u"0"_s);
    }

    // Two reversals in a row on one screen: after the first the box stays ticked and
    // the justification typed while the button hides; the second operation's list is
    // filled afresh, so the first one's reason is not taken for it, and its register
    // row carries the reason picked for it.
    void doisEstornosSeguidos()
    {
        const auto restaurar = qScopeGuard([] {
            rodar(u"DELETE FROM SIS_REG_ESTORNO"_s);
            carregarCambio();
        });
        rodar(u"INSERT INTO fin_cambio (nCAMBIO, IDtCambio, nTroca, CRS, DT_OPER, vFACE, QTDE_TITULOS, SPS, SIT_REG) "
              "VALUES (4305, 4, 15, 41, '2020-09-02', 800.00, 1, 999, 'E')"_s);
        FINANCEIRO_FRMCAMBIO *t = abrir();
        t->MNU_ESTORNAR->trigger();
        teste::escolher(t->CMBSEL, u"ESTORNAR CAMBIO"_s);
        t->TXTNUMERO->setText(u"4301"_s);
        enter(t->TXTNUMERO);
        teste::escolher(t->CMBJUSTIFICATIVA, u"OPERACAO DE CAMBIO COM VALOR INCORRETO"_s);
        t->TXTJUSTIFICATIVA->setPlainText(u"TAXA D'ORIGEM ERRADA"_s);
        t->CHKESTORNO->click();
        servicos().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->BTESTORNAR->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(t->CHKESTORNO->isChecked());
        QVERIFY(!t->BTESTORNAR->isVisibleTo(t));
        QCOMPARE(t->TXTJUSTIFICATIVA->toPlainText(), u"TAXA D'ORIGEM ERRADA"_s);

        t->MNU_ESTORNAR->trigger();
        teste::escolher(t->CMBSEL, u"ESTORNAR CAMBIO"_s);
        t->TXTNUMERO->setText(u"4305"_s);
        enter(t->TXTNUMERO);
        QVERIFY(t->abaVisivel(8));
        QCOMPARE(t->CMBJUSTIFICATIVA->currentText(), QString());
        QVERIFY(!t->BTESTORNAR->isVisibleTo(t));
        t->CHKESTORNO->click();
        QVERIFY(!t->BTESTORNAR->isVisibleTo(t));
        t->CHKESTORNO->click();
        QVERIFY(t->BTESTORNAR->isVisibleTo(t));
        servicos().limpar();
        t->BTESTORNAR->click();
        QCOMPARE(servicos().mensagens.textos().size(), 1);
        QVERIFY(servicos().mensagens.ultimoTexto().contains(u"Motivo do Estorno"_s));
        QCOMPARE(um(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO WHERE NR_CTRL = 4305"_s), u"0"_s);
        QCOMPARE(um(u"SELECT COUNT(*) FROM fin_cambio WHERE NCAMBIO = 4305"_s), u"1"_s);

        teste::escolher(t->CMBJUSTIFICATIVA, u"OPERACAO DE CAMBIO CANCELADA PELA CONTRAPARTE"_s);
        servicos().limpar();
        servicos().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->BTESTORNAR->click();
        QCOMPARE(lista(u"SELECT NR_CTRL, PSE, CTRL, CES, JUSTIFICATIVA FROM SIS_REG_ESTORNO ORDER BY NR_REGEST"_s),
                 u"4301|4119|CAMBIO|4120|TAXA D'ORIGEM ERRADA;4305|4119|CAMBIO|4121|TAXA D'ORIGEM ERRADA"_s);
        QCOMPARE(um(u"SELECT COUNT(*) FROM fin_cambio WHERE NCAMBIO IN (4301, 4305)"_s), u"0"_s);
    }

    // The reversal answered "No" writes nothing, not even the register row, and the
    // screen goes back to its start.
    void estornoRecusadoNaoGrava()
    {
        const auto restaurar = qScopeGuard([] { servicos().limpar(); });
        FINANCEIRO_FRMCAMBIO *t = abrir();
        t->MNU_ESTORNAR->trigger();
        teste::escolher(t->CMBSEL, u"ESTORNAR CAMBIO"_s);
        t->TXTNUMERO->setText(u"4301"_s);
        enter(t->TXTNUMERO);
        QVERIFY(t->abaVisivel(8));
        QVERIFY(!t->BTESTORNAR->isVisibleTo(t));
        teste::escolher(t->CMBJUSTIFICATIVA, t->CMBJUSTIFICATIVA->itemText(0));
        t->TXTJUSTIFICATIVA->setPlainText(u"OPERACAO EM DUPLICIDADE"_s);
        t->CHKESTORNO->click();
        QVERIFY(t->BTESTORNAR->isVisibleTo(t));
        servicos().limpar();
        servicos().mensagens.responder(ui::Mensagens::Resposta::Nao);
        t->BTESTORNAR->click();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"Confirma o Estorno da Operação de Cambio ? NR.: 4301 Atenção Confirma o Numero do Cambio "_s});
        QCOMPARE(um(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO WHERE NR_CTRL = 4301"_s), u"0"_s);
        QCOMPARE(um(u"SELECT COUNT(*) FROM fin_cambio WHERE NCAMBIO = 4301"_s), u"1"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    // The register row's writer has a trap of its own: its failure is recorded under
    // its tag and name, not the reversal button's, and nothing of the operation goes.
    void registroDoEstornoFalha()
    {
        const auto restaurar = qScopeGuard([] {
            rodar(u"DROP TRIGGER IF EXISTS tst_reg_estorno_falha"_s);
            servicos().limpar();
        });
        FINANCEIRO_FRMCAMBIO *t = abrir();
        t->MNU_ESTORNAR->trigger();
        teste::escolher(t->CMBSEL, u"ESTORNAR CAMBIO"_s);
        t->TXTNUMERO->setText(u"4301"_s);
        enter(t->TXTNUMERO);
        teste::escolher(t->CMBJUSTIFICATIVA, t->CMBJUSTIFICATIVA->itemText(0));
        t->TXTJUSTIFICATIVA->setPlainText(u"OPERACAO EM DUPLICIDADE"_s);
        t->CHKESTORNO->click();
        rodar(u"CREATE TRIGGER tst_reg_estorno_falha BEFORE INSERT ON SIS_REG_ESTORNO FOR EACH ROW "
              "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s);
        teste::limparRegistroErros();
        servicos().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->BTESTORNAR->click();
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{u"Y-0454-00042"_s, u"GRAVAR_REG_ESTORNO"_s}));
        QCOMPARE(um(u"SELECT COUNT(*) FROM fin_cambio WHERE NCAMBIO = 4301"_s), u"1"_s);
    }

    // ---- Bordero, revenue and closing ------------------------------------------------------------

    // A listed title clicked is marked: "SIM" in its first cell, which becomes the
    // grid's current one, the row painted as a selection, the pending total down
    // and the selected one up. Clicked again it is unmarked and keeps its colours.
    void marcaDoTituloClicado()
    {
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QCOMPARE(t->LBLvPDTE->text(), u"3.500,00"_s);
        const auto clicar = [t](int coluna) {
            const QModelIndex i = t->GRIDDADOS->model()->index(0, coluna);
            t->GRIDDADOS->scrollTo(i);
            QTest::mouseClick(t->GRIDDADOS->viewport(), Qt::LeftButton, {}, t->GRIDDADOS->visualRect(i).center());
        };
        clicar(4);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), u"SIM"_s);
        QCOMPARE(t->GRIDDADOS->colunaAtual(), 0);
        QCOMPARE(t->GRIDDADOS->corFundo(1, 3), t->palette().color(QPalette::Highlight));
        QCOMPARE(t->GRIDDADOS->corTexto(1, 3), t->palette().color(QPalette::Window));
        QCOMPARE(t->LBLvPDTE->text(), u"2.500,00"_s);
        QCOMPARE(t->LBLvSelecionado->text(), u"1.000,00"_s);

        t->BTCANCELASEL->click();
        clicar(4);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), QString());
        QCOMPARE(t->GRIDDADOS->corTexto(1, 3), t->palette().color(QPalette::Window));
        QCOMPARE(t->LBLvPDTE->text(), u"3.500,00"_s);
        QCOMPARE(t->LBLvSelecionado->text(), u"0,00"_s);
    }

    // Concluding keeps the bordero as built: costs typed on the result tab after
    // staging are not put back to the computed ones.
    void concluirMantemOBordero()
    {
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BTADICIONAR->click();
        QCOMPARE(t->GRIDFATURA->linhasDados(), 1);
        QVERIFY(!t->TXTvOutrasDespesa->isReadOnly());
        t->TXTvOutrasDespesa->setText(u"12,34"_s);
        servicos().limpar();
        t->BtConcluir->click();
        QCOMPARE(t->LBLPROCESSO, u"CONCLUIR"_s);
        QCOMPARE(t->TXTvOutrasDespesa->text(), u"12,34"_s);
        QCOMPARE(t->GRIDFATURA->linhasDados(), 1);
        QCOMPARE(t->TABGERAL->currentIndex(), 7);
    }

    // A rate or fee pasted with a minus is never stored as a negative charge: a fee
    // as no value; a rate pasted after the title was priced takes effect at the next
    // pricing, the title keeping the rate its amounts were worked at.
    void negativoColadoNaoGravado()
    {
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->TXTpISS->setText(u"-2"_s);
        t->TXTpIOF->setText(u"-0,38"_s);
        t->TXTvDespServFatura->setText(u"-10,00"_s);
        t->TXTvOutrasDespesaFatura->setText(u"-5,00"_s);
        t->BTADICIONAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(lista(u"SELECT COALESCE(pISS, 'nulo'), COALESCE(pIOF, 'nulo'), COALESCE(vDespServ, 'nulo'), "
                       "COALESCE(vOutros, 'nulo') FROM zxtemp_cambio_bordero WHERE nTroca = ?"_s,
                       {t->LBLnTroca.toLongLong()}),
                 u"nulo|0.3800|nulo|nulo"_s);
        // Pasted before the next title is priced, a negative rate counts as none there
        // and is stored as none beside the amounts it gave.
        teste::clicarLinha(t->GRIDDADOS, 2);
        servicos().limpar();
        t->BTADICIONAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(lista(u"SELECT COALESCE(pISS, 'nulo'), COALESCE(pIOF, 'nulo'), vISS, vIOF FROM zxtemp_cambio_bordero "
                       "WHERE nTroca = ? ORDER BY nBordero DESC LIMIT 1"_s,
                       {t->LBLnTroca.toLongLong()}),
                 u"nulo|nulo|0.00|0.00"_s);
    }

    // Two titles staged from the screen, the revenue handed back, the closing.
    // A title whose addition is refused leaves the bordero being built: a title of
    // it still opens for removal.
    void borderoAbertoAposAdicaoRecusada()
    {
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BTADICIONAR->click();
        QCOMPARE(t->GRIDFATURA->linhasDados(), 1);
        teste::clicarLinha(t->GRIDDADOS, 2);
        t->TXTvFaceFatura->clear();
        servicos().limpar();
        t->BTADICIONAR->click();
        QCOMPARE(servicos().mensagens.textos().size(), 1);
        QVERIFY2(servicos().mensagens.ultimoTexto().contains(u"Valor de Face"_s),
                 qPrintable(servicos().mensagens.ultimoTexto()));
        QCOMPARE(t->GRIDFATURA->linhasDados(), 1);

        teste::clicarLinha(t->GRIDFATURA, 1);
        QCOMPARE(t->LBLPROCESSO, u"REMOVER_BORDERO"_s);
        QCOMPARE(t->LBLNR_FATURA->text(), t->GRIDFATURA->texto(1, 1));
        QVERIFY(t->BTDESMARCAR->isVisibleTo(t));
        t->BTDESMARCAR->click();
        QCOMPARE(t->GRIDFATURA->linhasDados(), 0);
        QCOMPARE(t->LBLPROCESSO, u"AD.FATURA"_s);
    }

    // The mark only shows the choice: a title clicked twice (unmarked) still enters
    // the bordero from its detail, and taking it out leaves the list's mark as it is.
    void tituloDesmarcadoEntraPeloDetalhe()
    {
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BTCANCELASEL->click();
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), QString());
        QCOMPARE(t->LBLvSelecionado->text(), u"0,00"_s);
        t->BTADICIONAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        const QString troca = t->LBLnTroca;
        QCOMPARE(lista(u"SELECT NR_FATURA, vFACE FROM zxtemp_cambio_bordero WHERE nTroca = ?"_s, {troca.toLongLong()}),
                 u"11|1000.00"_s);

        teste::clicarLinha(t->GRIDDADOS, 2);
        QCOMPARE(t->GRIDDADOS->texto(2, 0), u"SIM"_s);
        t->BTADICIONAR->click();
        QCOMPARE(t->GRIDFATURA->linhasDados(), 2);
        teste::clicarLinha(t->GRIDFATURA, 2);
        t->BTDESMARCAR->click();
        QCOMPARE(lista(u"SELECT NR_FATURA FROM zxtemp_cambio_bordero WHERE nTroca = ? ORDER BY nBordero"_s,
                       {troca.toLongLong()}),
                 u"11"_s);
        QCOMPARE(t->GRIDDADOS->texto(2, 0), u"SIM"_s);
        QCOMPARE(t->LBLvSelecionado->text(), u"2.500,00"_s);
    }

    void borderoReceitaEEncerramento()
    {
        // The client's invoices come from NF-e 5102: the stored bordero keeps its number.
        rodar(u"INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
              "VALUES (1, 5102, '2020-08-20', 1, 'E')"_s);
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QVERIFY(!t->BtConcluir->isVisibleTo(t));

        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BTADICIONAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QVERIFY(t->LBLnTroca != u"Novo"_s);
        const QString troca = t->LBLnTroca;
        QCOMPARE(t->LBLPROCESSO, u"AD.FATURA"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), 2);
        teste::clicarLinha(t->GRIDDADOS, 2);
        t->BTADICIONAR->click();
        QCOMPARE(t->LBLnTroca, troca);
        QCOMPARE(lista(u"SELECT NR_FATURA, DT_VCTO, vFACE, vJUROS, vTotDescOper FROM zxtemp_cambio_bordero "
                       "WHERE nTroca = ? ORDER BY nBordero"_s, {troca.toLongLong()}),
                 u"11|2020-10-01|1000.00|30.00|43.80;12|2020-11-02|2500.00|155.00|189.50"_s);
        QCOMPARE(t->GRIDFATURA->linhasDados(), 2);
        QCOMPARE(t->GRIDFATURA->texto(1, 1), u"000000011"_s);
        QCOMPARE(colunasDaGrade(*t->GRIDFATURA), kColunasBordero);
        QVERIFY(!t->GRIDFATURA->texto(1, 0).isEmpty() && !t->GRIDFATURA->texto(1, 28).isEmpty());
        QCOMPARE(foraDoAlinhamentoBordero(*t->GRIDFATURA), QStringList());
        // The nine-digit numbers show whole, wider than their twips if need be.
        for (const int c : {0, 1})
            QVERIFY2(t->GRIDFATURA->columnWidth(c)
                         > t->GRIDFATURA->fontMetrics().horizontalAdvance(t->GRIDFATURA->texto(1, c)),
                     qPrintable(t->GRIDFATURA->texto(0, c)));
        QCOMPARE(t->LBLvFace->text(), u"3.500,00"_s);
        // Interest, ad valorem and IOF of both titles.
        QCOMPARE(t->LBLvTotDescOper->text(), u"233,30"_s);
        QCOMPARE(t->LBLQtde_Titulo->text(), u"2"_s);
        QVERIFY(t->BtConcluir->isVisibleTo(t));
        // The operation's statistics as it is built: term (1 000 x 30 + 2 500 x 62) / 3 500,
        // each cheque clearing in a day, interest (1 000 x 3 + 2 500 x 6,2) / 3 500 percent.
        QCOMPARE((QStringList{t->LBLPrz_MEDIO->text(), t->LBLFLOAT_MEDIO->text(), t->LBLFLOAT_FACE->text(),
                              t->LBLFLOAT_COMP->text(), t->LBLJUROS_MEDIO->text(), t->LBLMAIORVENC->text(),
                              t->LBLMENORVENC->text()}),
                 (QStringList{u"52,86"_s, u"1,00"_s, u"1,00"_s, u"1,00"_s, u"5,29"_s, u"02/11/2020"_s,
                              u"01/10/2020"_s}));

        // A title clicked in the bordero and taken out, then put back.
        teste::clicarLinha(t->GRIDFATURA, 2);
        QCOMPARE(t->LBLPROCESSO, u"REMOVER_BORDERO"_s);
        t->BTDESMARCAR->click();
        QCOMPARE(t->GRIDFATURA->linhasDados(), 1);
        QCOMPARE(t->LBLvFace->text(), u"1.000,00"_s);
        teste::clicarLinha(t->GRIDDADOS, 2);
        t->BTADICIONAR->click();
        QCOMPARE(t->GRIDFATURA->linhasDados(), 2);

        t->BtConcluir->click();
        QCOMPARE(t->LBLPROCESSO, u"CONCLUIR"_s);
        // Concluding, the statistics tab shows them before the operation is closed.
        QVERIFY(t->abaVisivel(5));
        QCOMPARE(t->LBLPrz_MEDIO->text(), u"52,86"_s);
        t->TABGERAL->setCurrentIndex(5);
        teste::retratar(*t, u"cambio_estatisticas"_s);
        QCOMPARE(t->GridDebito->linhasDados(), 2);
        QCOMPARE(t->GridDebito->texto(1, 3), u"1.000,00"_s);
        QCOMPARE(t->GridDebito->texto(1, 4), u"01/10/2020"_s);
        QCOMPARE(t->LBLNR_RECEITA->text(), u"Nova"_s);

        // No revenue yet: nothing closes.
        servicos().limpar();
        t->BTENCERRAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"Por Favor Lance a Receita da Operação !!!!"_s});
        QCOMPARE(contar(u"fin_cambio_bordero"_s), 0);

        // The posting screen hands the new revenue back.
        rodar(u"INSERT INTO FIN_RECEITA (NR_RECEITA, IDtRS, CRS, vReceita, SPS, SIT_REG) VALUES (77, 47, 41, 3276.67, 790, 'E');"
              "INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, cMO, vFATURA, SPS, SIT_REG) "
              "VALUES (71, 77, '001/001', '2020-09-01', 1, 3276.67, 790, 'E');"_s);
        t->LBLPROCESSO = u"CONCLUIR"_s;
        t->lancamentoConcluido(u"77"_s);
        QCOMPARE(t->LBLNR_RECEITA->text(), u"77"_s);
        QCOMPARE(t->GRIDCREDITO->linhasDados(), 1);
        QVERIFY(t->TXTvDespServ->isReadOnly());
        teste::retratar(*t, u"cambio_concluir"_s);

        auto gravador = std::make_shared<impressao::EscritorGravador>();
        t->definirEscritor([gravador] { return gravador; });
        servicos().limpar();
        t->BTENCERRAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"Cambio Efetuado Com Sucesso!!!"_s});
        QVERIFY(!gravador->operacoes().empty());
        QCOMPARE(gravador->operacoes().back().tipo, impressao::EscritorGravador::Operacao::Tipo::FimDocumento);
        QStringList impressos;
        for (const auto &o : gravador->textos())
            impressos << o.texto;
        QVERIFY(impressos.contains(u"DETALHES DO DEBITO(S)- DESPESA >>.:"_s + um(u"SELECT NR_DESPESA FROM FIN_DESPESA"_s)));
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->LBLnTroca, u"Novo"_s);
        QCOMPARE(lista(u"SELECT nTroca, NR_RECEITA, vFACE, QTDE_TITULOS, SPS FROM fin_cambio WHERE SIT_REG = 'E' "
                       "AND nTroca IS NOT NULL AND nCAMBIO NOT IN (4301)"_s),
                 troca + u"|77|3500.00|2|999"_s);
        // The statistics stored as they were shown, with the monthly rate's kind.
        QCOMPARE(lista(u"SELECT IDtTxJuros, Prz_MEDIO, FLOAT_MEDIO, FLOAT_FACE, FLOAT_COMP, Juros_Medio, MAIOR_VCTO, "
                       "MENOR_VCTO FROM fin_cambio WHERE NR_RECEITA = 77"_s),
                 u"1|52.8600|1.0000|1.0000|1.0000|5.2900|2020-11-02|2020-10-01"_s);
        QCOMPARE(lista(u"SELECT NR_FATURA, DT_VCTO, NR_NFFat, DT_NFFat FROM fin_cambio_bordero ORDER BY nBordero"_s),
                 u"11|2020-10-01|5102|2020-08-20;12|2020-11-02|5102|2020-08-20"_s);
        QCOMPARE(lista(u"SELECT NR_PAR, vDUPLICATA, SPS FROM FIN_DESPESA_DUPLICATA ORDER BY NR_DUPLICATA"_s),
                 u"001/002|1000.00|730;002/002|2500.00|730"_s);
        QCOMPARE(um(u"SELECT COUNT(*) FROM fin_receita_arqlancamento WHERE nr_receita = 77"_s), u"1"_s);
        // The payable's bills, as the document printed them.
        QCOMPARE(t->GRIDDADOS->colunas(), 14);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QCOMPARE(t->GRIDDADOS->texto(1, 1), u"001/002"_s);
        QCOMPARE(t->GRIDDADOS->texto(1, 2), u"FOMENTO D'OESTE LTDA"_s);
        QCOMPARE(t->GRIDDADOS->texto(2, 7), u"2.500,00"_s);
        // A payable with a fiscal document names it on its bills' rows.
        rodar(u"UPDATE FIN_DESPESA_ARQLDESP SET NR_DF = 8332, DT_DF = '2020-09-05' "
              "WHERE nLDesp = (SELECT nLDesp FROM FIN_DESPESA)"_s);
        t->CARREGAR_GRIDDUPLICATA();
        QCOMPARE(t->GRIDDADOS->texto(1, 8), u"NFe- 000008332 - 05/09/2020"_s);
        QCOMPARE(t->GRIDDADOS->texto(2, 8), u"NFe- 000008332 - 05/09/2020"_s);
        rodar(u"UPDATE FIN_DESPESA_ARQLDESP SET NR_DF = NULL, DT_DF = NULL"_s);
        t->CARREGAR_GRIDDUPLICATA();
        const QString nCambio = um(u"SELECT nCAMBIO FROM fin_cambio WHERE NR_RECEITA = 77"_s);

        // Reprinted from the maintenance context, step 4118.
        gravador->limpar();
        t->GridDebito->limpar();
        t->MNU_REIMPRIMIR->trigger();
        teste::escolher(t->CMBSEL, u"REIMPRIMIR CAMBIO"_s);
        t->TXTNUMERO->setText(nCambio);
        enter(t->TXTNUMERO);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->GRIDFATURA->linhasDados(), 2);
        // The stored bordero is laid out as the one being built.
        QCOMPARE(colunasDaGrade(*t->GRIDFATURA), kColunasBordero);
        QCOMPARE(foraDoAlinhamentoBordero(*t->GRIDFATURA), QStringList());
        QCOMPARE((QStringList{t->GRIDFATURA->texto(1, 20), t->GRIDFATURA->texto(1, 31)}),
                 (QStringList{u"000005102"_s, u"000005102"_s}));
        QCOMPARE(t->GRIDCREDITO->linhasDados(), 1);
        // So is the payable's title list, from the trade's work rows.
        QCOMPARE(t->GridDebito->linhasDados(), 2);
        QCOMPARE(t->GridDebito->texto(1, 3), u"1.000,00"_s);
        QCOMPARE((QStringList{t->LBLPrz_MEDIO->text(), t->LBLJUROS_MEDIO->text(), t->LBLMAIORVENC->text()}),
                 (QStringList{u"52,86"_s, u"5,29"_s, u"02/11/2020"_s}));
        servicos().limpar();
        servicos().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->BTIMPRIMIR->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Documento Impresso Com Sucesso"_s);
        QVERIFY(!gravador->operacoes().empty());
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);

        // Reversed from the maintenance context, step 4119, with its reason.
        t->MNU_ESTORNAR->trigger();
        teste::escolher(t->CMBSEL, u"ESTORNAR CAMBIO"_s);
        t->TXTNUMERO->setText(nCambio);
        enter(t->TXTNUMERO);
        QVERIFY(t->abaVisivel(8));
        teste::escolher(t->CMBJUSTIFICATIVA, u"OPERACAO DE CAMBIO COM VALOR INCORRETO"_s);
        t->TXTJUSTIFICATIVA->setPlainText(u"TAXA ERRADA"_s);
        t->CHKESTORNO->click();
        QVERIFY(t->BTESTORNAR->isVisibleTo(t));
        servicos().limpar();
        servicos().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->BTESTORNAR->click();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"Confirma o Estorno da Operação de Cambio ? NR.: "_s + nCambio
                             + u" Atenção Confirma o Numero do Cambio "_s});
        QCOMPARE(lista(u"SELECT PSE, CTRL, CES, JUSTIFICATIVA FROM SIS_REG_ESTORNO WHERE NR_CTRL = ?"_s,
                       {nCambio.toLongLong()}),
                 u"4119|CAMBIO|4120|TAXA ERRADA"_s);
        QCOMPARE(um(u"SELECT COUNT(*) FROM fin_cambio WHERE NCAMBIO = ?"_s, {nCambio.toLongLong()}), u"0"_s);
        QCOMPARE(um(u"SELECT COUNT(*) FROM FIN_RECEITA WHERE NR_RECEITA = 77"_s), u"0"_s);
        QCOMPARE(contar(u"FIN_DESPESA"_s), 0);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);

        rodar(u"DELETE FROM fin_cambio WHERE nCAMBIO NOT IN (4301, 4302); DELETE FROM fin_cambio_bordero;"
              "DELETE FROM FIN_RECEITA WHERE NR_RECEITA = 77; DELETE FROM FIN_RECEITA_FATURA WHERE NR_RECEITA = 77;"
              "DELETE FROM FIN_DESPESA; DELETE FROM FIN_DESPESA_DUPLICATA; DELETE FROM FIN_DESPESA_ARQLDESP;"
              "DELETE FROM fin_receita_arqlancamento; DELETE FROM SIS_REG_ESTORNO; DELETE FROM fin_receita_nffatura;"_s);
    }

    // The title number is the fiscal note's, marked "-P" when the title goes for other
    // than its invoice's value; the quotation shows three decimals. The document
    // prints the title number as the list shows it.
    void numeroDoTituloECotacao_data()
    {
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("fatura");
        QTest::addColumn<QString>("indice");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("cotacao");
        QTest::addColumn<bool>("comFatura"); // the invoice row exists
        QTest::newRow("face igual a fatura")
            << u"1234"_s << u"1000.00"_s << u"1000.00"_s << u"1.0000"_s << u"000001234"_s << u"1,000"_s << true;
        QTest::newRow("face menor") << u"1234"_s << u"990.00"_s << u"1000.00"_s << u"5.4315"_s << u"000001234-P"_s
                                    << u"5,432"_s << true;
        QTest::newRow("um centavo a mais") << u"987654321"_s << u"1000.01"_s << u"1000.00"_s << u"0.0055"_s
                                           << u"987654321-P"_s << u"0,006"_s << true;
        QTest::newRow("face nula") << u"1234"_s << QString() << u"1000.00"_s << u"1234.5000"_s << u"000001234-P"_s
                                   << u"1234,500"_s << true;
        QTest::newRow("fatura nula") << u"1234"_s << u"1000.00"_s << QString() << u"0.0004"_s << u"000001234-P"_s
                                     << u"0,000"_s << true;
        QTest::newRow("sem nota") << QString() << u"990.00"_s << u"1000.00"_s << QString() << QString() << QString()
                                  << true;
        QTest::newRow("sem fatura") << u"1234"_s << u"1000.00"_s << u"1000.00"_s << u"1.0000"_s << u"000001234"_s
                                    << QString() << false;
    }
    void numeroDoTituloECotacao()
    {
        QFETCH(QString, nota);
        QFETCH(QString, face);
        QFETCH(QString, fatura);
        QFETCH(QString, indice);
        QFETCH(QString, titulo);
        QFETCH(QString, cotacao);
        QFETCH(bool, comFatura);
        const QString limpeza = u"DELETE FROM fin_cambio_bordero; DELETE FROM fin_receita_fatura WHERE NR_FATURA = 31;"
                                "DELETE FROM fin_moeda WHERE cMO = 93;"_s;
        rodar(limpeza);
        {
            db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            c.executar(u"INSERT INTO fin_moeda (cMO, MOEDA_ORIGINAL, SIGLA, INDICE, SIT_REG) "
                       "VALUES (93, 'MOEDA TESTE', 'MT', ?, 'E')"_s,
                       {valorOuNulo(indice)});
            if (comFatura)
                c.executar(u"INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, cMO, vFATURA, SPS, "
                           "SIT_REG) VALUES (31, 1, '001/001', '2020-10-05', 93, 1000.00, 790, 'E')"_s);
            // Deposited two days after the invoice's due date.
            c.executar(u"INSERT INTO fin_cambio_bordero (nCAMBIO, NR_FATURA, DT_VCTO, vFATURA, vFACE, NR_NFFat, "
                       "SACADO, Especie_Titulo, SIT_REG) VALUES (4301, 31, '2020-10-07', ?, ?, ?, 'SACADO TESTE', "
                       "'ESPECIE TESTE', 'E')"_s,
                       {valorOuNulo(fatura), valorOuNulo(face), valorOuNulo(nota)});
        }
        FINANCEIRO_FRMCAMBIO *t = abrir();
        t->MNU_REIMPRIMIR->trigger();
        teste::escolher(t->CMBSEL, u"REIMPRIMIR CAMBIO"_s);
        t->TXTNUMERO->setText(u"4301"_s);
        enter(t->TXTNUMERO);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->GRIDFATURA->linhasDados(), 1);
        const ui::Grade &g = *t->GRIDFATURA;
        QCOMPARE(g.texto(1, 31), titulo);
        QCOMPARE(g.texto(1, 28), cotacao);
        // The rest of the row as it was: the invoice, its note and its money.
        const auto dinheiro = [](const QString &v) {
            return v.isEmpty() ? QString() : texto::Decimal::doBanco(v)->formatar(2);
        };
        QCOMPARE((QStringList{g.texto(1, 1), g.texto(1, 3), g.texto(1, 4), g.texto(1, 20), g.texto(1, 27)}),
                 (QStringList{u"000000031"_s, dinheiro(fatura), dinheiro(face),
                              nota.isEmpty() ? QString() : nota.rightJustified(9, u'0'),
                              comFatura ? u"MOEDA TESTE"_s : QString()}));
        // The due date is the invoice's, none without its row; so are its number, instalment and status.
        QCOMPARE((QStringList{g.texto(1, 2), g.texto(1, 29), g.texto(1, 30)}),
                 (comFatura ? QStringList{u"05/10/2020"_s, u"1"_s, u"001/001"_s} : QStringList{{}, {}, {}}));
        QCOMPARE(foraDoAlinhamentoBordero(g), QStringList());
        // Beside the stored list too: its count, the purchase total shown, the invoices' total.
        QVERIFY(!t->LBLITENSELECIONADOS_SEL->isHidden() && t->abaVisivel(2));
        QCOMPARE((QStringList{t->LBLITENSELECIONADOS_SEL->text(), t->LBLvTOTsel_COMPRA->text(),
                              t->LBLvTOTsel_FATURA->text()}),
                 (QStringList{u"Foram selecionados >> 1 Items"_s, t->LBLvCompra->text(),
                              fatura.isEmpty() ? u"0,00"_s : dinheiro(fatura)}));

        auto gravador = std::make_shared<impressao::EscritorGravador>();
        t->definirEscritor([gravador] { return gravador; });
        servicos().limpar();
        servicos().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->BTIMPRIMIR->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Documento Impresso Com Sucesso"_s);
        const QStringList impressa = linhaImpressa(*gravador, u"ESPECIE TESTE"_s);
        QVERIFY2(impressa.contains(u"30:05/10/2020"_s) == comFatura, qPrintable(impressa.join(u" / "_s)));
        QStringList naColuna15;
        for (const QString &i : impressa)
            if (i.startsWith(u"15:"_s))
                naColuna15 << i.mid(3);
        QCOMPARE(naColuna15, titulo.isEmpty() ? QStringList() : QStringList{titulo});

        rodar(limpeza);
    }

    // Nothing leaves a bordero once the operation is concluding (its revenue is posted
    // on it) or stored (shown for a reprint or a reversal): a click on one of its
    // titles offers no removal, and the removal itself takes nothing, neither from
    // this screen's work rows nor from another workstation's that share a row number.
    void borderoSemRemocao_data()
    {
        QTest::addColumn<bool>("gravada");
        QTest::newRow("concluindo") << false;
        QTest::newRow("gravada") << true;
    }
    void borderoSemRemocao()
    {
        QFETCH(bool, gravada);
        FINANCEIRO_FRMCAMBIO *t = nullptr;
        // Another workstation's trade, building its own bordero on its own connection.
        db::Conexao outra = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        const cambio::Encenacao deOutra = cambio::encenarTitulo(
            outra, std::nullopt, {{u"CRS"_s, 41}, {u"SIT_REG"_s, u"E"_s}}, 12,
            {{u"vFACE"_s, u"2500.00"_s}, {u"DT_VCTO"_s, u"2020-11-02"_s}, {u"SIT_REG"_s, u"E"_s}});
        QVERIFY(!deOutra.recusa);
        QString troca;
        if (gravada) {
            // The stored operation's bordero row carries the other trade's row number.
            outra.executar(u"INSERT INTO fin_cambio_bordero (nBordero, nCAMBIO, NR_FATURA, vFATURA, DT_VCTO, vFACE, "
                           "SIT_REG) VALUES (?, 4301, 11, 3000.00, '2020-10-01', 3000.00, 'E')"_s,
                           {deOutra.nBordero});
            t = abrir();
            t->MNU_ESTORNAR->trigger();
            teste::escolher(t->CMBSEL, u"ESTORNAR CAMBIO"_s);
            t->TXTNUMERO->setText(u"4301"_s);
            enter(t->TXTNUMERO);
            QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
            // The reversal's frame: reason, justification, the warning, the consent, top to bottom.
            QVERIFY(!t->FRAESTORNAR->isHidden());
            QVERIFY(t->LBLMSGESTORNO->text().startsWith(u"MUITO CUIDADO AO ESTORNAR UMA OPERAÇÃO,TENHA CERTEZA"_s));
            QVERIFY(t->LBLMSGESTORNO->text().endsWith(u"ACEITE OS TERMOS DE ESTORNO E TECLE ESTORNAR"_s));
            t->TABGERAL->setCurrentIndex(8);
            QCoreApplication::processEvents();
            QVERIFY(t->TXTJUSTIFICATIVA->geometry().bottom() < t->LBLMSGESTORNO->geometry().top());
            QVERIFY(t->LBLMSGESTORNO->geometry().bottom() < t->CHKESTORNO->geometry().top());
        } else {
            t = novoDesconto();
            t->TXTTxJr->setText(u"3"_s);
            t->TXTTxServ->setText(u"1"_s);
            t->BtConfirmar->click();
            t->BTPESQUISAR->click();
            teste::clicarLinha(t->GRIDDADOS, 1);
            t->BTADICIONAR->click();
            troca = t->LBLnTroca;
            t->BtConcluir->click();
            t->lancamentoConcluido(u"78"_s);
            QCOMPARE(t->LBLPROCESSO, u"CONCLUIR"_s);
        }
        const QString modo = t->LBLPROCESSO;
        const QString trabalho = lista(u"SELECT nTroca, NR_FATURA FROM zxtemp_cambio_bordero ORDER BY nBordero"_s);
        QCOMPARE(t->GRIDFATURA->linhasDados(), 1);
        teste::clicarLinha(t->GRIDFATURA, 1);
        QCOMPARE(t->LBLPROCESSO, modo);
        QVERIFY(!t->BTDESMARCAR->isVisibleTo(t));
        t->BTDESMARCAR_Click();
        QCOMPARE(lista(u"SELECT nTroca, NR_FATURA FROM zxtemp_cambio_bordero ORDER BY nBordero"_s), trabalho);
        QCOMPARE(um(u"SELECT COUNT(*) FROM zxtemp_cambio_bordero WHERE nBordero = ?"_s, {deOutra.nBordero}), u"1"_s);
        if (!gravada) {
            // The posted revenue stays the operation's, and the closing takes it.
            QCOMPARE(t->LBLNR_RECEITA->text(), u"78"_s);
            QVERIFY(t->BTENCERRAR->isVisibleTo(t));
            QVERIFY(!t->BTADRECEITA->isVisibleTo(t));
            QCOMPARE(um(u"SELECT COUNT(*) FROM zxtemp_cambio_bordero WHERE nTroca = ?"_s, {troca.toLongLong()}),
                     u"1"_s);
        }
        rodar(u"DELETE FROM fin_cambio_bordero; DELETE FROM zxtemp_cambio_bordero; DELETE FROM zxtemp_cambio;"_s);
    }

    // A printer that fails after the commit: the operation stays closed, the user is told.
    void encerramentoComFalhaDeImpressao()
    {
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BTADICIONAR->click();
        t->BtConcluir->click();
        t->lancamentoConcluido(u"79"_s);
        t->definirEscritor([]() -> std::shared_ptr<impressao::EscritorPagina> {
            throw std::runtime_error("impressora desligada");
        });
        servicos().limpar();
        t->BTENCERRAR->click();
        const QString nCambio = um(u"SELECT nCAMBIO FROM fin_cambio WHERE NR_RECEITA = 79"_s);
        QCOMPARE(servicos().mensagens.textos(),
                 (QStringList{u"Não Foi Possível Imprimir o Documento do Cambio "_s + nCambio
                                  + u", Reimprima-o Pelo Menu REMPRIMIR"_s,
                              u"Cambio Efetuado Com Sucesso!!!"_s}));
        QCOMPARE(um(u"SELECT COUNT(*) FROM fin_cambio_bordero WHERE nCAMBIO = ?"_s, {nCambio.toLongLong()}), u"1"_s);
        rodar(u"DELETE FROM fin_cambio WHERE nCAMBIO NOT IN (4301, 4302); DELETE FROM fin_cambio_bordero;"
              "DELETE FROM FIN_DESPESA; DELETE FROM FIN_DESPESA_DUPLICATA; DELETE FROM FIN_DESPESA_ARQLDESP;"
              "DELETE FROM fin_receita_arqlancamento;"_s);
    }

    // Abort after the revenue was posted: only the question is asked; the revenue,
    // the trade's staging rows and the posting stay untouched.
    void abortoDepoisDaReceita()
    {
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BTADICIONAR->click();
        t->BtConcluir->click();
        t->lancamentoConcluido(u"78"_s);
        servicos().limpar();
        servicos().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->BtAbortar->click();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"Voce Esta Prestes a Sair do Processo  !!!! Atenção Deseja Abortar o Processo "_s});
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(contar(u"zxtemp_cambio_bordero"_s) > 0, true);
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmCambio)
#include "tst_financeiro_frmcambio.moc"
