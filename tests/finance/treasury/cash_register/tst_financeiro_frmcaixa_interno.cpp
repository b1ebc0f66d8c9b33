// The cash register screen driven through its widgets: the start by the session
// found, an opening with its amounts (and one refused because another operator took
// the register meanwhile), a cash entry and a cheque entry, the statement, the count
// and the close with a surplus, a shortage and a count that compensates, and the
// pick-up of the older cash box.
#include "teste_main.h"
#include "tela_teste.h"

#include "fixture_caixa.h"
#include "registro_teste.h"

#include "core/db/relogio.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "finance/treasury/cash_register/caixa_interno_dados.h"
#include "finance/treasury/cash_register/financeiro_frmcaixa_interno.h"
#include "finance/treasury/cheques/financeiro_subfrmcheque.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <algorithm>
#include <memory>

using arv::teste::retratar;

using namespace arv;
using namespace arv::tesouraria;
using texto::Dinheiro;

using teste::caixa::kConta;
using teste::caixa::rodar;
using teste::caixa::saldoConta;
using teste::caixa::sessao;

namespace {

// Gives the tests one shared service object: the messages shown, the dialogs opened and the flag
// that the program was ended. init() clears it before each test and each data row, so what is read
// here comes from the running case.
teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// Reads one value from the test database as text, so amounts compare in database form, "150.00",
// while the widgets show "150,00". In two tests a structured binding is also called valor and
// hides this function inside its loop.
QString valor(const QString &sql, const db::Parametros &p = {})
{
    return teste::valor(sql, p);
}

// Builds the screen with the test session, starts it and shows it in an active window. The caller
// owns the result. The activation matters because several tests check which box has the focus and
// what happens when a box is left, and Qt gives keyboard focus only inside the active window. A
// window that stays inactive gives a warning here, not a failure.
std::unique_ptr<FINANCEIRO_FRMCAIXA_INTERNO> abrirTela()
{
    auto t = std::make_unique<FINANCEIRO_FRMCAIXA_INTERNO>(sessao());
    t->iniciar();
    t->show();
    t->activateWindow();
    if (!QTest::qWaitForWindowActive(t.get()))
        qWarning("the screen did not become active");
    return t;
}

// Copies the texts in list order, so comparing with an expected list checks the order and the
// absence of extra choices as well as the texts.
QStringList itens(QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// A session opened on register 001 with 150,00 of cash, outside the screen.
qint32 abrirSessao(const char *dinheiro = "150,00")
{
    // Goes straight to abrirCaixa, so the opening page is not involved and a test can start from
    // an open session. The amount is written in the Brazilian form and dereferenced unchecked, so
    // it must be one that doBrasil can read.
    PedidoAbertura p;
    p.cCTA = kConta;
    p.IDcaixa = 1;
    p.NR_CXA = QStringLiteral("001");
    // Cash alone gets a value and the other three kinds are zero, so the opening total equals the
    // cash: 150,00 in both with the default.
    p.abertura = PorEspecie(*Dinheiro::doBrasil(QString::fromLatin1(dinheiro)), Dinheiro(), Dinheiro(), Dinheiro());
    // Returns the session number and drops the notice that may come with it. Most callers
    // therefore check that the number is above zero before they go on.
    return abrirCaixa(p, sessao()).valor;
}

// Pixels between the end of a caption's text and the start of its value's text, on the
// window; a caption standing with its value keeps this small.
int vaoAteOValor(const QLabel *legenda, const QWidget *valor)
{
    // Both ends are mapped to the window, since the caption and the value may have different
    // parents and their own coordinates could not be compared.
    const QWidget *janela = legenda->window();
    // The caption ends where its text ends, not at the label's right edge, because a layout can
    // stretch a label well past its text. This takes the caption as left-aligned.
    const int fimLegenda = legenda->mapTo(janela, QPoint(legenda->contentsRect().left(), 0)).x()
                           + legenda->fontMetrics().horizontalAdvance(legenda->text());
    // A value's text is taken to begin at the widget's left edge, except in a right-aligned label,
    // where it begins at the right edge less the text's width. With that edge at 300 and a text 40
    // wide the value starts at 260; a caption ending at 200 then gives a gap of 60. An overlap
    // gives a negative number.
    int inicioValor = valor->mapTo(janela, QPoint(0, 0)).x();
    if (const auto *l = qobject_cast<const QLabel *>(valor); l && (l->alignment() & Qt::AlignRight))
        inicioValor = valor->mapTo(janela, QPoint(l->contentsRect().right(), 0)).x()
                      - l->fontMetrics().horizontalAdvance(l->text());
    return inicioValor - fimLegenda;
}

// Searches the frame's labels at any depth for one with exactly this text, spaces and final
// punctuation included. It returns the first match, or nullptr when there is none, so callers test
// the pointer before using it.
QLabel *legenda(QWidget *quadro, const QString &texto)
{
    for (QLabel *l : quadro->findChildren<QLabel *>())
        if (l->text() == texto)
            return l;
    return nullptr;
}

// The buttons the screen shows, by name, left to right.
QStringList botoesVisiveis(QWidget &tela)
{
    // Keeps what the user can really see: isVisible() is false for a button whose parent is
    // hidden, even if the button itself was not hidden.
    QList<QPushButton *> botoes;
    for (QPushButton *b : tela.findChildren<QPushButton *>())
        if (b->isVisible())
            botoes << b;
    // findChildren follows the object tree, not the place on the window, so the buttons are
    // ordered by their left edge. The edges are mapped to the screen first, as buttons under
    // different parents have different origins.
    std::sort(botoes.begin(), botoes.end(), [&tela](QPushButton *a, QPushButton *b) {
        return a->mapTo(&tela, QPoint(0, 0)).x() < b->mapTo(&tela, QPoint(0, 0)).x();
    });
    QStringList nomes;
    for (QPushButton *b : botoes)
        nomes << b->objectName();
    return nomes;
}

// Types as a user would, key by key, so the box's key filter applies. Taking the focus also makes
// the box that had it run its leaving step, which several tests rely on. The tests of pasted text
// use insert() or setText() instead, which send no key events.
void digitar(QLineEdit *caixa, const QString &texto)
{
    caixa->setFocus();
    // Removes what the box held, such as the "0,00" the opening shows, so that the keys do not add
    // to it. With an empty text this call is all that happens, and the box is left blank.
    caixa->clear();
    QTest::keyClicks(caixa, texto);
}

} // namespace

// Each private slot is one test and a slot ending in _data supplies its rows. The registers,
// accounts and vaults are loaded once and shared, while movements, the company switch and the
// services are reset before each case. A test that adds a register or a vault therefore has to
// remove it again.
class tst_FinanceiroFrmcaixaInterno : public QObject {
    Q_OBJECT

    // The cheque sub-screen filled with one issuer's cheque of 80,00 and confirmed.
    static int preencherCheque(QDialog *d)
    {
        // Static, so it can be handed to the navigator as the answer to the next dialog opened.
        // That dialog must be the cheque screen, as the cast result is used unchecked.
        auto *c = qobject_cast<FINANCEIRO_SUBFRMCHEQUE *>(d);
        c->TXTNRCHEQUE->setText(QStringLiteral("850001"));
        teste::escolher(c->CMBBANCO, QStringLiteral("BANCO DO BRASIL"));
        c->MSKCTADESDE->setText(QStringLiteral("03/2015"));
        c->TXTCOMP->setText(QStringLiteral("018"));
        c->TXTCONTA->setText(QStringLiteral("12345-6"));
        c->TXTAGENCIA->setText(QStringLiteral("0001"));
        c->TXTTITULAR->setText(QStringLiteral("PEDRO ALVES"));
        c->MSKCPF->setText(QStringLiteral("123.456.789-09"));
        c->TXTRG->setText(QStringLiteral("12.345.678-9"));
        c->TXTDDD->setText(QStringLiteral("011"));
        c->MSKFONE->setText(QStringLiteral("3333.4444"));
        // The box is ticked before the address is written. The address is followed to the end by
        // entradaDeCheque: first the cash-box row, then the vault.
        c->CHKEND->click();
        c->TXTENDCLI->setText(QStringLiteral("RUA DAS FLORES 10"));
        c->TXTVALOR->setText(QStringLiteral("80,00"));
        c->BtConfirmar->click();
        // Returns what the dialog itself decided after the confirm click, so a cheque it did not
        // accept would not be reported as taken.
        return c->result();
    }

private Q_SLOTS:
    // Runs once before the first test. The records loaded here stay for the whole run.
    void initTestCase()
    {
        teste::caixa::carregarCadastros();
    }

    // Runs before each test and again before each data row. Emptying confarv_financeiro leaves the
    // central-cash switch off, so a test that needs the pick-up step has to insert that row
    // itself, and before the screen reads it.
    void init()
    {
        teste::caixa::limparMovimento();
        teste::BancoTeste::atual().executarScript(QStringLiteral("confarv"),
                                                  QStringLiteral("DELETE FROM confarv_financeiro"));
        servicos().limpar();
    }

    // Starts without an open session, so opening is the one step offered. It then turns the
    // central-cash switch on and checks that the pick-up joins the list.
    void inicioSemCaixaAberto()
    {
        auto t = abrirTela();
        QCOMPARE(t->windowTitle(), QStringLiteral("CONTROLE DE CAIXA"));
        // At the top left corner, 12000 by 9000 twips, larger only where its pages need more.
        QCOMPARE(t->pos(), QPoint(0, 0));
        // At 15 twips to the pixel, 12000 by 9000 is 800 by 600. expandedTo takes the larger value
        // of each side on its own, so a wide page can widen the window without making it taller.
        QCOMPARE(t->size(), QSize(800, 600).expandedTo(t->minimumSizeHint()));
        QCOMPARE(t->PRC, std::optional<qint32>(4501));
        QCOMPARE(t->rotuloSelecao->text(), QStringLiteral("CONTROLE DE CAIXA"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(t->LBLSPS->text().isEmpty());
        QCOMPARE(itens(t->CMBSEL), QStringList{QStringLiteral("ABERTURA DE CAIXA")});
        QCOMPARE(t->LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        QVERIFY(t->FRAOPCAO->isVisible());
        QVERIFY(!t->TABGERAL->isVisible());
        QVERIFY(t->GRIDDADOS->isVisible());
        // Row 0 holds the headings and the data rows start at 1, so a grid with no movement still
        // has its 27 columns and its titles while linhasDados() is 0.
        QCOMPARE(t->GRIDDADOS->colunas(), 27);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QCOMPARE(t->GRIDDADOS->texto(0, 17), QStringLiteral("ENDEREÇO CLIENTE BALCAO"));
        QVERIFY(!t->BtSalvar->isVisible());
        QVERIFY(!t->BTOK->isVisible());
        QVERIFY(t->BTCANCELAR->isVisible());
        QVERIFY(t->BTSAIR->isVisible());
        // The buttons run along the top, over the action panel, left to right, square.
        const QString fora = teste::foraDaLinhaDoAlto(*t, {t->BTCANCELAR, t->BTOK, t->BtSalvar, t->BTAJUDA, t->BTSAIR},
                                                      *t->FRAOPCAO, ui::Grade::twipsParaPixels(1000));
        // The helper answers with text naming what is out of line and with nothing when the row is
        // right, so the text serves as the failure message too.
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        // Both buttons were hidden when the screen started, as checked above. They are put back
        // that way so that the picture shows the start as the user gets it.
        t->BtSalvar->hide();
        t->BTOK->hide();
        QCOMPARE(t->LBLcCTA->text(), QStringLiteral("5"));
        QCOMPARE(t->LBLOPERADOR->text(), QStringLiteral("MARIA CAIXA"));
        retratar(*t, QStringLiteral("caixa_inicio"));

        // The company's central-cash switch offers the pick-up.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("confarv"), QStringLiteral("INSERT INTO confarv_financeiro (cRSS, CxaCtral, SIT_REG) VALUES "
                                                      "(1, 'S', 'E')"));
        // The switch was written while the screen was already open. Cancelling goes back to the
        // start, which builds the list of steps again and now finds it.
        t->BTCANCELAR->click();
        QCOMPARE(itens(t->CMBSEL), (QStringList{QStringLiteral("ABERTURA DE CAIXA"), QStringLiteral("PFC04-SANGRIA CAIXA")}));
    }

    // The start view's movement grid: each heading with its width and alignment;
    // the party, cheque and bank columns keep the grid's own alignment.
    void gradeDoInicio_data()
    {
        using A = ui::Grade::Alinhamento;
        // The grid is described by one row per column: position, heading, width and alignment. A
        // wrong column then fails under its own heading and the others are still checked.
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("largura");
        QTest::addColumn<int>("alinhamento");
        const struct {
            const char16_t *titulo;
            int largura;
            A alinhamento;
        } colunas[] = {
            {u"DATA", 1300, A::CentroCentro},          {u"RAZÃO SOCIAL", 4500, A::Geral},
            {u"ENTRADA", 1500, A::EsquerdaCentro},     {u"SAIDA", 1500, A::EsquerdaCentro},
            {u"OPERAÇÃO", 2000, A::EsquerdaCentro},    {u"NR.CHEQUE", 1700, A::Geral},
            {u"BANCO", 2300, A::Geral},                {u"DOCUMENTO", 2000, A::CentroCentro},
            {u"OBSERVAÇÃO", 4000, A::CentroCentro},    {u"DUPLICATA", 1000, A::CentroCentro},
            {u"FATURA", 1000, A::CentroCentro},        {u"TELCHEQUE", 1500, A::CentroCentro},
            {u"CONTACHEQUE", 2000, A::CentroCentro},   {u"AGENCIACHEQUE", 1500, A::CentroCentro},
            {u"CPFCHEQUE", 1500, A::CentroCentro},     {u"RGCHEQUE", 1400, A::CentroCentro},
            {u"TITULAR CHEQUE", 3000, A::CentroCentro}, {u"ENDEREÇO CLIENTE BALCAO", 3000, A::CentroCentro},
            {u"CARTAO CREDITO", 1500, A::CentroCentro}, {u"NR ORPAG", 1200, A::CentroCentro},
            {u"DATA CHEQUE", 1400, A::CentroCentro},   {u"TP CONTA", 1000, A::CentroCentro},
            {u"NR BANCO", 1200, A::CentroCentro},      {u"PRACA", 900, A::CentroCentro},
            {u"NR BAIXA", 1200, A::CentroCentro},      {u"NR_OPCX", 1200, A::CentroCentro},
            {u"NR_MOVE", 1200, A::CentroCentro},
        };
        // The position comes from the order of the list above, so that order is the grid's column
        // order. A heading added in the middle shifts the ones after it; ENDEREÇO CLIENTE BALCAO
        // must stay at 17 and NR BAIXA at 24, which other tests read by number.
        int c = 0;
        for (const auto &col : colunas) {
            const QString titulo = QString::fromUtf16(col.titulo);
            QTest::newRow(qPrintable(titulo)) << c++ << titulo << col.largura << int(col.alinhamento);
        }
    }
    // Opens a new screen for each of the 27 rows and checks one column of it. The alignment is
    // compared as a number because the data column holds it as one.
    void gradeDoInicio()
    {
        QFETCH(int, coluna);
        QFETCH(QString, titulo);
        QFETCH(int, largura);
        QFETCH(int, alinhamento);
        auto t = abrirTela();
        QCOMPARE(t->GRIDDADOS->colunas(), 27);
        QCOMPARE(t->GRIDDADOS->texto(0, coluna), titulo);
        QCOMPARE(t->GRIDDADOS->larguraColuna(coluna), largura);
        QCOMPARE(int(t->GRIDDADOS->alinhamentoColuna(coluna)), alinhamento);
    }

    // The closing page's figures sit in their frames: the recorded balance by
    // opening, entries, exits and current figures, the count and the settlement.
    void quadrosDoFechamento()
    {
        // Looks at the nesting only, so no session is opened and the closing page is never shown.
        // The frames are already there when the screen starts.
        auto t = abrirTela();
        const std::pair<QWidget *, QString> onde[] = {
            {t->LBLSALDOANTERIOR, QStringLiteral("ABERTURA")}, {t->LBLVALEANTERIOR, QStringLiteral("ABERTURA")},
            {t->LBLTOTENTRADA, QStringLiteral("ENTRADA")},     {t->LBLEVALE, QStringLiteral("ENTRADA")},
            {t->LBLTOTSAIDA, QStringLiteral("SAIDA")},         {t->LBLSVALE, QStringLiteral("SAIDA")},
            {t->LBLSALDOREAL, QStringLiteral("ATUAL")},        {t->LBLVLREAL, QStringLiteral("ATUAL")},
            {t->TXTDINHEIRO, QStringLiteral("APURADO")},       {t->LBLSALDOATUAL, QStringLiteral("APURADO")},
            {t->LBLDHACERTO, QStringLiteral("FECHAMENTO")},    {t->LBLDIFERENCA, QStringLiteral("FECHAMENTO")}};
        // Climbs from each figure through two frames to the closing page: the inner frame's title,
        // then the outer frame's title, then FRAFECHAMENTO itself.
        for (const auto &[w, titulo] : onde) {
            QGroupBox *q = teste::quadroDe(w);
            QVERIFY2(q && q->title() == titulo, qPrintable(w->objectName()));
            QGroupBox *acima = teste::quadroDe(q);
            // APURADO and FECHAMENTO belong to the count, the other four titles to the recorded
            // balance. The outer title "SALDO DO CAIXA " ends in a space and is compared with it.
            const bool saldo = titulo != u"APURADO" && titulo != u"FECHAMENTO";
            QVERIFY2(acima && acima->title() == (saldo ? QStringLiteral("SALDO DO CAIXA ") : QStringLiteral("FECHAMENTO DO CAIXA")),
                     qPrintable(w->objectName()));
            QCOMPARE(teste::quadroDe(acima), t->FRAFECHAMENTO);
        }
    }

    // Follows one opening from the choice in the list to the rows written: first a save with no
    // register, then the amounts, then the start screen with the session open.
    void aberturaPelaTela()
    {
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("ABERTURA DE CAIXA"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ABERTURA"));
        QCOMPARE(t->PSE, std::optional<qint32>(4150));
        QVERIFY(t->TABGERAL->isTabVisible(FINANCEIRO_FRMCAIXA_INTERNO::AbaAbertura));
        QVERIFY(!t->TABGERAL->isTabVisible(FINANCEIRO_FRMCAIXA_INTERNO::AbaFechamento));
        QVERIFY(t->FRAABERTURA_VALOR->isVisible());
        QVERIFY(!t->FRAENTRADA->isVisible());
        // The fixture also has a register 003, but it is in use and so not offered.
        // numeroDeDoisCaixasAbreOLivre adds a free one with the same number to tell the two apart.
        QCOMPARE(itens(t->CMBNR_CXA), (QStringList{QStringLiteral("001"), QStringLiteral("002")}));
        QCOMPARE(t->LBLNR_OPCX->text(), QStringLiteral("NOVO"));
        QCOMPARE(t->LBLDATAABERTURA->text(), QStringLiteral("10/06/2024"));
        QCOMPARE(t->LBLNOME_CONTA->text(), QStringLiteral("CAIXA LOJA"));
        QCOMPARE(t->LBLTIPO_CONTA->text(), QStringLiteral("CAIXA INTERNO"));
        QCOMPARE(t->TXTABERTURADH->text(), QStringLiteral("0,00"));
        retratar(*t, QStringLiteral("caixa_abertura"));
        QVERIFY(t->BtSalvar->isVisible());

        // No register chosen: told, nothing written.
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 QStringLiteral("FAVOR INFORMAR O CAIXA QUE VOCE VAI RELACIONAR COM A SUA CONTA INTERNA !"));
        QCOMPARE(servicos().mensagens.vistas().back().titulo, QStringLiteral("ATENÇÃO"));
        // The refusal must come before the write, so the table is counted as well as the message
        // read.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_conta_opcx")), QStringLiteral("0"));

        // The choice sets the register's number; the header's register name is left as it was.
        const QString nomeAntes = t->LBLNOME_CXA->text();
        teste::escolher(t->CMBNR_CXA, QStringLiteral("001"));
        QCOMPARE(t->LBLNR_CXA->text(), QStringLiteral("001"));
        QCOMPARE(t->LBLNOME_CXA->text(), nomeAntes);
        // Only digits and one comma are typed.
        digitar(t->TXTABERTURADH, QStringLiteral("1a5.0,0,0"));
        // Of the keys 1 a 5 . 0 , 0 , 0 the letter, the point and the second comma are dropped.
        // What stays is 1 5 0 , 0 0, which reads "150,00".
        QCOMPARE(t->TXTABERTURADH->text(), QStringLiteral("150,00"));
        digitar(t->TXTABERTURACH, QStringLiteral("20,5"));
        // The total follows the keys: the cheque box still has the focus and reads "20,5", yet
        // 150,00 + 20,50 already shows as 170,50.
        QCOMPARE(t->LBLABERTURA->text(), QStringLiteral("170,50"));
        retratar(*t, QStringLiteral("caixa_abertura_valores"));
        // Each caption of the opening stands with its value, not a column away.
        const std::pair<const char *, QWidget *> camposAbertura[] = {
            {"NR CAIXA .:", t->CMBNR_CXA},         {"NUMERO OPCXA", t->LBLNR_OPCX},
            {"DATA E HORA  DE ABERTURA", t->LBLDATAABERTURA}, {"NOME DO OPERADOR", t->LBLNOMEOPABERTURA},
            {"TIPO DE CONTA", t->LBLTIPO_CONTA},   {"CONTA .:", t->LBLNOME_CONTA}};
        for (const auto &[texto, valor] : camposAbertura) {
            QLabel *l = legenda(t->FRAABERTURA, QString::fromUtf8(texto));
            QVERIFY2(l && l->isVisible() && valor->isVisible(), texto);
            // A gap of zero or less would mean that the value touches or overlaps its caption;
            // above 140 pixels the two no longer read as a pair.
            const int vao = vaoAteOValor(l, valor);
            QVERIFY2(vao > 0 && vao <= 140, qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(texto)).arg(vao)));
        }
        t->BtSalvar->click();

        // Joins the session with its amounts: state 778, which the screen names CAIXA ABERTO, then
        // account, register, total and the cash and cheque parts. The total is stored as well as
        // the parts, so 170.50 must agree with 150.00 + 20.50.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', A.SPS, A.cCTA, B.NR_CXA, B.ABERTURA, B.ABERTURADH, "
                                      "B.ABERTURACH) FROM fin_conta_opcx A JOIN FIN_CONTA_OPCX_CAIXA B ON "
                                      "B.NR_OPCX = A.NR_OPCX")),
                 QStringLiteral("778|5|001|170.50|150.00|20.50"));
        // Back at the start, now with the session open and its steps.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLSPS->text(), QStringLiteral("778"));
        QCOMPARE(t->LBLSTATUS->text(), QStringLiteral("CAIXA ABERTO"));
        QCOMPARE(t->LBLNR_CXA->text(), QStringLiteral("001"));
        // The register's name is filled in when the open session is loaded, not when the register
        // is picked, which is why it was still unchanged before the save.
        QCOMPARE(t->LBLNOME_CXA->text(), QStringLiteral("CAIXA 01"));
        // The start shows the action panel in the place the session header takes in the other modes.
        QVERIFY(t->FRAOPCAO->isVisible() && !t->FRACAIXA->isVisible());
        QCOMPARE(itens(t->CMBSEL), (QStringList{QStringLiteral("CONSULTAR SALDO DO CAIXA"),
                                                QStringLiteral("ENTRADA DE CAIXA"), QStringLiteral("FECHAMENTO DE CAIXA")}));
    }

    // Text pasted into an opening box (the keys let only digits and one comma in):
    // on leaving, one without an amount, or a negative one, shows 0,00 and the
    // session opens with nothing of that kind, not with a negative drawer.
    void aberturaColada_data()
    {
        // The first column is a position in the array of boxes that the test builds: 0 cash, 1
        // cheque, 2 card, 3 voucher. The last one is the stored row: the total, then the four
        // kinds in that order.
        QTest::addColumn<int>("caixa");
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("dinheiro negativo") << 0 << "-100,00" << "0,00" << "0.00|0.00|0.00|0.00|0.00";
        QTest::newRow("vale negativo") << 3 << "-5" << "0,00" << "0.00|0.00|0.00|0.00|0.00";
        QTest::newRow("dinheiro sem valor") << 0 << "abc" << "0,00" << "0.00|0.00|0.00|0.00|0.00";
        // The point is read as a thousands mark and the comma as the decimal one. "1.234,5" is
        // therefore 1234.50, shown in full as "1.234,50" and stored both as cheque and as total.
        QTest::newRow("cheque com milhar") << 1 << "1.234,5" << "1.234,50" << "1234.50|0.00|1234.50|0.00|0.00";
    }
    void aberturaColada()
    {
        QFETCH(int, caixa);
        QFETCH(QString, colado);
        QFETCH(QString, mostrado);
        QFETCH(QString, gravado);
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("ABERTURA DE CAIXA"));
        teste::escolher(t->CMBNR_CXA, QStringLiteral("001"));
        const std::array<QLineEdit *, 4> caixas{t->TXTABERTURADH, t->TXTABERTURACH, t->TXTABERTURACC,
                                                t->TXTABERTURAVALE};
        QLineEdit *c = caixas[static_cast<size_t>(caixa)];
        c->setFocus();
        c->selectAll();
        // insert() replaces the selected text without key events, as a paste does, so the filter
        // on the keys does not see it. The comparison after it makes sure that the odd text really
        // got into the box.
        c->insert(colado);
        QCOMPARE(c->text(), colado);
        // The leaving event is sent straight to the box, so its clean-up runs without depending on
        // where the window system puts the focus.
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(c, &saida);
        QCOMPARE(c->text(), mostrado);
        // The total on the screen must equal the first field of the expected row, turned from
        // database form to screen form: "1234.50" becomes "1.234,50".
        QCOMPARE(t->LBLABERTURA->text(), Dinheiro::doBanco(gravado.section(u'|', 0, 0))->formatar());
        t->BtSalvar->click();
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', ABERTURA, ABERTURADH, ABERTURACH, ABERTURACC, "
                                      "ABERTURAVALE) FROM FIN_CONTA_OPCX_CAIXA")),
                 gravado);
    }

    // A failure of a writer of the opening, or of the reset of the sales tickets
    // after it, reaches the error registry under that writer's tag and name.
    void falhaDaAberturaRegistrada_data()
    {
        // Each row names the table and the kind of write that is made to fail, the tag and name
        // expected in the registry, and the number of sessions left. A failure on the amounts
        // undoes the whole opening, so 0; a failure on the tickets comes after the opening is
        // stored, so 1.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("sessoes");
        QTest::newRow("valores") << "FIN_CONTA_OPCX_CAIXA" << "INSERT" << "F-0045-00059"
                                 << "GRAVAR_FIN_CONTA_OPCX_CAIXA" << "0";
        QTest::newRow("comandas") << "venda_comanda" << "DELETE" << "F-0045-00065" << "GRAVAR_VENDA_COMANDA" << "1";
    }
    void falhaDaAberturaRegistrada()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        QFETCH(QString, tag);
        QFETCH(QString, nome);
        QFETCH(QString, sessoes);
        // The reset deletes the tickets. One has to exist, or the delete would have no row to fail
        // on.
        rodar(QStringLiteral("INSERT INTO venda_comanda (SIT_REG) VALUES ('E')"));
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("ABERTURA DE CAIXA"));
        teste::escolher(t->CMBNR_CXA, QStringLiteral("001"));
        // Cleared once the screen is up, so that the single registry entry expected below can only
        // come from the save.
        teste::limparRegistroErros();
        servicos().limpar();
        {
            // The failure lasts as long as this object. The inner block ends it right after the
            // click, so the checks below run on a normal database.
            const teste::FalhaNaTabela falha(QStringLiteral("arventis"), tabela, evento);
            t->BtSalvar->click();
        }
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}), (QStringList{tag, nome}));
        // The opening is one unit; the tickets are reset after it, on their own.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_conta_opcx")), sessoes);
        // The ticket is still there in both rows: in one the reset was not reached, in the other
        // its delete failed.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM venda_comanda")), QStringLiteral("1"));
        // Removed by hand, so that the ticket does not stay behind for the tests that follow.
        rodar(QStringLiteral("DELETE FROM venda_comanda"));
        // The failure left the program marked as ended; clearing the services takes that mark
        // away.
        servicos().limpar();
    }

    // Two registers share a number: the list offers it for the free one, and the
    // opening takes that one, not the register in use with the lower key.
    void numeroDeDoisCaixasAbreOLivre()
    {
        // State 781 is what a register goes back to when its session is closed, so number 003 now
        // belongs to a free register with key 4 and to one in use with key 3.
        rodar(QStringLiteral("INSERT INTO FIN_CONTA_CTACXA_ARQUIVO (IDcaixa, NOME_CXA, IDtCXA, NR_CXA, SPS, SIT_REG) "
                             "VALUES (4, 'CAIXA 03 B', 4, '003', 781, 'E')"));
        // The register list is shared by the whole run. The guard removes the extra row even when
        // a check fails and returns early.
        const auto semOCaixa =
            qScopeGuard([] { rodar(QStringLiteral("DELETE FROM FIN_CONTA_CTACXA_ARQUIVO WHERE IDcaixa = 4")); });
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("ABERTURA DE CAIXA"));
        QCOMPARE(itens(t->CMBNR_CXA), (QStringList{QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003")}));
        teste::escolher(t->CMBNR_CXA, QStringLiteral("003"));
        QCOMPARE(t->LBLNR_CXA->text(), QStringLiteral("003"));
        digitar(t->TXTABERTURADH, QStringLiteral("80,00"));
        t->BtSalvar->click();
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.ultimoTexto()));
        // The number alone cannot tell the two registers apart, so the key is read too: it must be
        // 4.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', C.IDcaixa, C.NR_CXA, C.ABERTURA, O.cCTA, O.SPS) "
                                      "FROM FIN_CONTA_OPCX_CAIXA C JOIN fin_conta_opcx O ON O.NR_OPCX = C.NR_OPCX")),
                 QStringLiteral("4|003|80.00|5|778"));
        // Key 3 keeps state 783 and key 4 went from 781 to 780. Had the opening searched by number
        // and taken the first match, key 3 would have changed instead.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(IDcaixa, ':', SPS) ORDER BY IDcaixa) "
                                      "FROM FIN_CONTA_CTACXA_ARQUIVO WHERE NR_CXA = '003'")),
                 QStringLiteral("3:783,4:780"));
    }

    // The list of free registers is read when the mode is entered, so the choice can be out of
    // date by the time of the save. The save has to check again and write nothing if the register
    // is gone.
    void caixaTomadoPorOutroOperador()
    {
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("ABERTURA DE CAIXA"));
        teste::escolher(t->CMBNR_CXA, QStringLiteral("001"));
        // Another workstation opens register 001 first.
        db::Sessao joao = sessao();
        joao.CUS = 8;
        // Account 6 takes register 1 with no amounts, under the second operator's session. Its
        // number is needed below, because the refusal quotes it.
        const db::ComAviso<qint32> outro = abrirCaixa(PedidoAbertura{6, 1, QStringLiteral("001"), {}}, joao);
        QVERIFY(outro.valor > 0);

        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 QStringLiteral("O CAIXA 001 JA FOI ABERTO POR JOAO CAIXA (NR.OPCXA %1) !").arg(outro.valor));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ABERTURA"));
        // After the refusal the screen stays in the opening mode and reads the list again: 001 is
        // gone and 002 can be chosen at once.
        QCOMPARE(itens(t->CMBNR_CXA), QStringList{QStringLiteral("002")});
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_conta_opcx WHERE cCTA = 5")), QStringLiteral("0"));
    }

    // The opening of 150,00 and the entry of 500,00 make a recorded balance of 650,00, and each
    // row counts the drawer differently. The last three columns are the incomes and expenses
    // posted and the account balance after the close.
    void entradaSaldoEFechamento_data()
    {
        QTest::addColumn<QString>("dinheiro");
        QTest::addColumn<QString>("cheque");
        QTest::addColumn<QString>("diferenca");
        QTest::addColumn<QString>("receitas");
        QTest::addColumn<QString>("despesas");
        QTest::addColumn<QString>("saldo");
        QTest::newRow("sem diferenca") << "650" << "0" << "0,00" << "0" << "0" << "500.00";
        QTest::newRow("sobra") << "660,00" << "0" << "10,00" << "1" << "0" << "510.00";
        // 645,50 counted against 650,00 is 4,50 short: one expense is posted and the account goes
        // from 500.00 to 495.50. The surplus above it works the other way, with one income and
        // 510.00.
        QTest::newRow("falta") << "645,5" << "0" << "-4,50" << "0" << "1" << "495.50";
        // Ten short in cash, ten over in cheques: no difference to post.
        QTest::newRow("compensa") << "640" << "10" << "0,00" << "0" << "0" << "500.00";
    }
    // Takes one session through the cash entry, the statement and the close. The modes run in this
    // order because the figures of the later ones depend on the entry made first.
    void entradaSaldoEFechamento()
    {
        QFETCH(QString, dinheiro);
        QFETCH(QString, cheque);
        QFETCH(QString, diferenca);
        QFETCH(QString, receitas);
        QFETCH(QString, despesas);
        QFETCH(QString, saldo);
        QVERIFY(abrirSessao() > 0);
        auto t = abrirTela();

        // A cash entry.
        teste::escolher(t->CMBSEL, QStringLiteral("ENTRADA DE CAIXA"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ENTRADA"));
        QVERIFY(t->FRAENTRADA->isVisible());
        for (const QString &c : {QStringLiteral("OPERAÇÃO:"), QStringLiteral("SALDO ATUAL")})
            QVERIFY2(legenda(t->FRAENTRADA, c), qPrintable(c));
        QVERIFY(!t->BTOK->isVisible());
        teste::escolher(t->CMBOPENTRADA, QStringLiteral("DINHEIRO"));
        QVERIFY(t->FRADINHEIRO->isVisible());
        retratar(*t, QStringLiteral("caixa_entrada_dinheiro"));
        QVERIFY(t->BTOK->isVisible());
        // Confirming with the box empty must be refused, and the frame stays ready for the amount
        // typed next.
        t->BTOK->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("FAVOR INFORMAR O VALOR DA ENTRADA !"));
        digitar(t->TXTENTRADA, QStringLiteral("500"));
        t->BTOK->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // The account shows 500.00 and not 650.00: the drawer's opening cash is not part of the
        // account's balance.
        QCOMPARE(saldoConta(), QStringLiteral("500.00"));

        // The statement: opening plus entries less exits, by kind.
        teste::escolher(t->CMBSEL, QStringLiteral("CONSULTAR SALDO DO CAIXA"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QVERIFY(t->TABGERAL->isTabVisible(FINANCEIRO_FRMCAIXA_INTERNO::AbaSaldo));
        QVERIFY(!t->CMBSEL->isVisible());
        QCOMPARE(t->GRIDCONSULTA->colunas(), 27);
        QCOMPARE(t->GRIDCONSULTA->texto(0, 24), QStringLiteral("NR BAIXA"));
        // Only the entry is listed. The opening has no row of its own and comes in through
        // LBLANTERIORDH, so the balance is 150,00 + 500,00 - 0,00 = 650,00.
        QCOMPARE(t->GRIDCONSULTA->linhasDados(), 1);
        QCOMPARE(t->GRIDCONSULTA->texto(1, 1), QStringLiteral("CLIENTE NÃO IDENTIFICADO"));
        QCOMPARE(t->GRIDCONSULTA->texto(1, 2), QStringLiteral("500,00"));
        QCOMPARE(t->GRIDCONSULTA->texto(1, 3), QStringLiteral("0,00"));
        QCOMPARE(t->GRIDCONSULTA->texto(1, 4), QStringLiteral("14-DINHEIRO"));
        QCOMPARE(t->LBLANTERIORDH->text(), QStringLiteral("150,00"));
        QCOMPARE(t->LBLENTRADADH->text(), QStringLiteral("500,00"));
        QCOMPARE(t->LBLTOTALSAIDA->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLDINHEIRO->text(), QStringLiteral("650,00"));
        QCOMPARE(t->LBLSALDO->text(), QStringLiteral("650,00"));
        // The statement offers no print: the layout of the mode hides the print
        // button again after the load that showed it, and printing has nothing behind it.
        QCOMPARE(botoesVisiveis(*t),
                 (QStringList{QStringLiteral("BTCANCELAR"), QStringLiteral("BTAJUDA"), QStringLiteral("BTSAIR")}));
        retratar(*t, QStringLiteral("caixa_saldo"));
        t->BTCANCELAR->click();

        // The close: the movements, the figures, then the count.
        teste::escolher(t->CMBSEL, QStringLiteral("FECHAMENTO DE CAIXA"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("FECHAR"));
        QVERIFY(t->TABGERAL->isTabVisible(FINANCEIRO_FRMCAIXA_INTERNO::AbaFechamento));
        QVERIFY(t->TABGERAL->isTabVisible(FINANCEIRO_FRMCAIXA_INTERNO::AbaMovimentacao));
        // One column more than the statement's 27. The extra one, at position 5, is headed with
        // the name of the operation, FECHAMENTO here and SANGRIA in the pick-up.
        QCOMPARE(t->GRIDMOVE->colunas(), 28);
        QCOMPARE(t->GRIDMOVE->texto(0, 5), QStringLiteral("FECHAMENTO"));
        QCOMPARE(t->GRIDMOVE->texto(0, 27), QStringLiteral("MOVE"));
        QCOMPARE(t->GRIDMOVE->linhasDados(), 1);
        QCOMPARE(t->LBLDHANTERIOR->text(), QStringLiteral("150,00"));
        QCOMPARE(t->LBLEDH->text(), QStringLiteral("500,00"));
        QCOMPARE(t->LBLDHREAL->text(), QStringLiteral("650,00"));
        QCOMPARE(t->LBLSALDOREAL->text(), QStringLiteral("650,00"));
        QVERIFY(t->TXTDINHEIRO->text().isEmpty());
        // The operation list names the closing, with every kind listed, and takes no pick.
        QCOMPARE(t->CmbOperacao->currentText(), QStringLiteral("FECHAMENTO CAIXA"));
        QCOMPARE(t->CmbOperacao->count(), 5);
        QVERIFY(!t->CmbOperacao->isEnabled());
        retratar(*t, QStringLiteral("caixa_fechamento"));

        // The save checks the boxes in order and stops at the first one not counted. With all of
        // them empty it asks for the cash; with cash and cheque typed it asks for the card.
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("FAVOR INFORMAR O VALOR  DO DINHEIRO"));
        digitar(t->TXTDINHEIRO, dinheiro);
        digitar(t->TXTCHEQUE, cheque);
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("FAVOR INFORMAR O VALOR  DO CARTAO"));
        digitar(t->TXTCARTAO, QStringLiteral("0"));
        digitar(t->TXTVALE, QStringLiteral("0"));
        // The difference is the sum over the four kinds, not cash alone: in the last row -10,00 in
        // cash and +10,00 in cheques give 0,00.
        QCOMPARE(t->LBLDIFERENCA->text(), diferenca);
        QCOMPARE(t->LBLSALDOATUAL->text(),
                 (*Dinheiro::doBrasil(dinheiro) + *Dinheiro::doBrasil(cheque)).formatar());
        // Leaving a box writes the amount in full.
        t->TXTVALE->setFocus();
        // The cash box was left when the cheque was typed, which is when "645,5" became "645,50".
        QCOMPARE(t->TXTDINHEIRO->text(), Dinheiro::doBrasil(dinheiro)->formatar());

        // The earlier refusals are cleared, so an empty list after the save shows that this close
        // raised no message.
        servicos().mensagens.limpar();
        t->BtSalvar->click();
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.ultimoTexto()));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(t->LBLSPS->text().isEmpty());
        QCOMPARE(itens(t->CMBSEL), QStringList{QStringLiteral("ABERTURA DE CAIXA")});
        // The close changes two states: the session goes to 779 and its register to 781, which
        // makes the register free for the next opening.
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM fin_conta_opcx WHERE IDtOPCX = 1")), QStringLiteral("779"));
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM FIN_CONTA_CTACXA_ARQUIVO WHERE IDcaixa = 1")),
                 QStringLiteral("781"));
        // A surplus is posted as income and a shortage as expense, both under the document
        // F.DH.CAIXA. With no net difference neither table gets a row.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_receita WHERE DOCUMENTO = 'F.DH.CAIXA'")), receitas);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa WHERE DOCUMENTO = 'F.DH.CAIXA'")), despesas);
        QCOMPARE(saldoConta(), saldo);
        // FCHTO keeps the recorded balance, 650.00 in all four rows, while the parts keep what was
        // counted. The compensating row is therefore stored as 650.00|640.00|10.00.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', FCHTO, FCHTODH, FCHTOCH) FROM FIN_CONTA_OPCX_CAIXA")),
                 QStringLiteral("650.00|%1|%2")
                     .arg(Dinheiro::doBrasil(dinheiro)->paraBanco(), Dinheiro::doBrasil(cheque)->paraBanco()));
    }

    // The statement of the open session: with no movement it says so and every sum
    // reads nothing; each kind of money is summed on its own, by the settlement's
    // operation, and a load again starts from zero.
    void extratoPorEspecie()
    {
        using namespace Qt::StringLiterals;
        // Opened with nothing, so the sums on the statement come from the movements alone.
        const qint32 nr = abrirSessao("0,00");
        QVERIFY(nr > 0);
        auto t = abrirTela();
        // The order here is the order of the expected figures below: balance, total in, total out,
        // the balance of the four kinds, then the four entries and the four exits.
        const QList<QLabel *> somas = {t->LBLSALDO,     t->LBLTOTALENTRADA,  t->LBLTOTALSAIDA, t->LBLDINHEIRO,
                                       t->LBLCHEQUE,    t->LBLCARTAO,        t->LBLVALE,       t->LBLENTRADADH,
                                       t->LBLENTRADACH, t->LBLENTRADACARTAO, t->LBLENTRADAVL,  t->LBLSDINHEIRO,
                                       t->LBLSCHEQUE,   t->LBLSCARTAO,       t->LBLSVL};
        teste::escolher(t->CMBSEL, QStringLiteral("CONSULTAR SALDO DO CAIXA"));
        // An empty statement is still shown: the message is given, the mode stays open and the
        // sums read "0,00", not blank.
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("NAO HA MOVIMENTO"));
        QCOMPARE(t->GRIDCONSULTA->linhasDados(), 0);
        for (QLabel *l : somas)
            QCOMPARE(l->text(), QStringLiteral("0,00"));
        t->BTCANCELAR->click();

        // Posts entries directly, one per kind of money, and fails the test with the notice's text
        // if one is refused.
        const auto entrar = [nr](Especie e, const char *quanto) {
            PedidoEntrada p;
            p.NR_OPCX = nr;
            p.cCTA = kConta;
            p.contaInterna = QStringLiteral("CAIXA LOJA");
            p.especie = e;
            p.valor = *Dinheiro::doBrasil(QString::fromLatin1(quanto));
            const db::ComAviso<qint32> r = lancarEntrada(p, sessao());
            QVERIFY2(!r.aviso, r.aviso ? qPrintable(r.aviso->texto) : "");
        };
        // Four different amounts, so that a sum put under the wrong kind shows up as a wrong
        // figure.
        entrar(Especie::Dinheiro, "100,00");
        entrar(Especie::Cheque, "50,00");
        entrar(Especie::Cartao, "20,00");
        entrar(Especie::Vale, "5,00");
        // The request names no kind, and the row it leaves carries operation 14, the same as the
        // cash entry. It is thus a cash exit.
        PedidoSangria s;
        s.NR_OPCX = nr;
        s.cCTA = kConta;
        s.contaInterna = QStringLiteral("CAIXA LOJA");
        s.valor = *Dinheiro::doBrasil(QStringLiteral("30,00"));
        s.cofre = QStringLiteral("COFRE LOJA");
        const db::ComAviso<qint32> r = confirmarSangria(s, sessao());
        QVERIFY2(!r.aviso, r.aviso ? qPrintable(r.aviso->texto) : "");

        // The second round repeats the load on the same screen. If the sums were not reset first,
        // the entries would read 350,00 instead of 175,00.
        for (int vez = 0; vez < 2; ++vez) {
            servicos().mensagens.limpar();
            teste::escolher(t->CMBSEL, QStringLiteral("CONSULTAR SALDO DO CAIXA"));
            QCOMPARE(servicos().mensagens.textos(), QStringList());
            QCOMPARE(t->GRIDCONSULTA->linhasDados(), 5);
            QStringList entradas, saidas, operacoes;
            for (int i = 1; i <= 5; ++i) {
                entradas << t->GRIDCONSULTA->texto(i, 2);
                saidas << t->GRIDCONSULTA->texto(i, 3);
                // Keeps what stands before the dash: "14-DINHEIRO" gives "14". The voucher entry
                // has no code there, so an empty text is expected for it.
                operacoes << t->GRIDCONSULTA->texto(i, 4).section(u'-', 0, 0);
            }
            QCOMPARE(entradas, (QStringList{u"100,00"_s, u"50,00"_s, u"20,00"_s, u"5,00"_s, u"0,00"_s}));
            QCOMPARE(saidas, (QStringList{u"0,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s, u"30,00"_s}));
            QCOMPARE(operacoes, (QStringList{u"14"_s, u"6"_s, u"4"_s, QString(), u"14"_s}));
            // 100 + 50 + 20 + 5 is 175,00 in; less the 30,00 taken out, 145,00 is left. The exit
            // comes off cash alone: 100,00 - 30,00 = 70,00.
            const QStringList esperadas = {u"145,00"_s, u"175,00"_s, u"30,00"_s, u"70,00"_s, u"50,00"_s,
                                           u"20,00"_s,  u"5,00"_s,   u"100,00"_s, u"50,00"_s, u"20,00"_s,
                                           u"5,00"_s,   u"30,00"_s,  u"0,00"_s,  u"0,00"_s,  u"0,00"_s};
            QStringList vistas;
            for (QLabel *l : somas)
                vistas << l->text();
            QCOMPARE(vistas, esperadas);
            t->BTCANCELAR->click();
        }
    }

    // The count is held in the screen, not in the database. Entering the close again has to empty
    // the boxes, the difference and the stored count, or an old count could be saved against new
    // figures.
    void contagemRecomecaAoMudarDeModo()
    {
        QVERIFY(abrirSessao() > 0);
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("FECHAMENTO DE CAIXA"));
        // A session without movements can still be closed: the message is shown and the count goes
        // on, against the opening alone.
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("NAO HA MOVIMENTO DE CAIXA P/ESTA OPERAÇÃO"));
        digitar(t->TXTDINHEIRO, QStringLiteral("100"));
        QTest::keyClick(t->TXTDINHEIRO, Qt::Key_Return);
        // 100,00 counted against the opening's 150,00 is 50,00 short.
        QCOMPARE(t->LBLDHACERTO->text(), QStringLiteral("-50,00"));
        QCOMPARE(t->LBLDIFERENCA->text(), QStringLiteral("-50,00"));
        t->BTCANCELAR->click();
        teste::escolher(t->CMBSEL, QStringLiteral("FECHAMENTO DE CAIXA"));
        QVERIFY(t->TXTDINHEIRO->text().isEmpty());
        QVERIFY(t->LBLDIFERENCA->text().isEmpty());
        QCOMPARE(t->apuracao.contado, PorEspecie());
    }

    // A count box given pasted text that holds no amount, or a negative one, was not
    // counted: the close is refused with that box's message, not closed with it.
    void contagemColadaSemValor_data()
    {
        // The number picks the box: 0 cash, 1 cheque, 2 card, 3 voucher. The messages are matched
        // letter for letter, including the two spaces after VALOR.
        QTest::addColumn<int>("caixa");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("dinheiro") << 0 << QStringLiteral("abc") << QStringLiteral("FAVOR INFORMAR O VALOR  DO DINHEIRO");
        QTest::newRow("cheque") << 1 << QStringLiteral("R$") << QStringLiteral("FAVOR INFORMAR O VALOR  DO CHEQUE");
        QTest::newRow("cartao") << 2 << QStringLiteral("x,y") << QStringLiteral("FAVOR INFORMAR O VALOR  DO CARTAO");
        QTest::newRow("vale") << 3 << QStringLiteral(" ") << QStringLiteral("FAVOR INFORMAR O VALOR  DE VALES");
        QTest::newRow("dinheiro negativo") << 0 << QStringLiteral("-380,00")
                                           << QStringLiteral("FAVOR INFORMAR O VALOR  DO DINHEIRO");
    }

    void contagemColadaSemValor()
    {
        QFETCH(int, caixa);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        const qint32 nr = abrirSessao();
        QVERIFY(nr > 0);
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("FECHAMENTO DE CAIXA"));
        const std::array<QLineEdit *, 4> caixas{t->TXTDINHEIRO, t->TXTCHEQUE, t->TXTCARTAO, t->TXTVALE};
        // Each box first gets a valid zero, so the one pasted into is the one box that can stop
        // the close.
        for (QLineEdit *c : caixas)
            digitar(c, QStringLiteral("0"));
        QLineEdit *colada = caixas[static_cast<size_t>(caixa)];
        colada->setFocus();
        colada->selectAll();
        colada->insert(texto);
        servicos().mensagens.limpar();
        // click() does not move the focus to the button by itself, so the save has to judge the
        // pasted text while its box may still be the current one.
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), mensagem);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("FECHAR"));
        // The session must still be in state 778. Had the text been taken as a count of zero, the
        // close would have posted the missing 150,00 as an expense, which the next check rules
        // out.
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM fin_conta_opcx WHERE NR_OPCX = %1").arg(nr)),
                 QStringLiteral("778"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa WHERE DOCUMENTO = 'F.DH.CAIXA'")),
                 QStringLiteral("0"));
    }

    // Only what was counted settles: before any count the close shows the balance
    // as the counted total and no difference; a kind not yet counted adds nothing.
    void tipoNaoContadoNaoSoma()
    {
        // An empty box means not counted, which is not the same as zero. Counting the cash as zero
        // here would show a shortage of 150,00 before the user had typed anything.
        QVERIFY(abrirSessao() > 0);
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("FECHAMENTO DE CAIXA"));
        QCOMPARE(t->LBLSALDOATUAL->text(), QStringLiteral("150,00"));
        for (QLabel *l : {t->LBLDHACERTO, t->LBLCHACERTO, t->LBLCARTAOACERTO, t->LBLVALEACERTO, t->LBLDIFERENCA})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + u' ' + l->text()));
        digitar(t->TXTCHEQUE, QStringLiteral("30"));
        QCOMPARE(t->LBLCHACERTO->text(), QStringLiteral("30,00"));
        // With one kind counted, the total drops the balance shown so far and holds the 30,00 in
        // cheques alone. None were expected, so the difference is +30,00 and the cash not yet
        // counted takes nothing off.
        QCOMPARE(t->LBLSALDOATUAL->text(), QStringLiteral("30,00"));
        QCOMPARE(t->LBLDIFERENCA->text(), QStringLiteral("30,00"));
        for (QLabel *l : {t->LBLDHACERTO, t->LBLCARTAOACERTO, t->LBLVALEACERTO})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + u' ' + l->text()));
        digitar(t->TXTDINHEIRO, QStringLiteral("140"));
        QTest::keyClick(t->TXTDINHEIRO, Qt::Key_Return);
        // 140,00 against 150,00 is -10,00. Counted total 140 + 30 = 170,00, difference -10 + 30 =
        // 20,00.
        QCOMPARE(t->LBLDHACERTO->text(), QStringLiteral("-10,00"));
        QCOMPARE(t->LBLSALDOATUAL->text(), QStringLiteral("170,00"));
        QCOMPARE(t->LBLDIFERENCA->text(), QStringLiteral("20,00"));
        QVERIFY(t->LBLVALEACERTO->text().isEmpty());
    }

    // Cash is counted on Enter or when its box is left with an amount; leaving it
    // empty keeps the cash counted before. The other boxes count as they change and,
    // left empty, show "0,00".
    void contagemDoDinheiroAoConfirmar()
    {
        // Follows the focus through the boxes, since leaving a box is part of what decides when
        // its amount counts.
        QVERIFY(abrirSessao() > 0);
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("FECHAMENTO DE CAIXA"));
        QVERIFY(t->LBLDIFERENCA->text().isEmpty());
        digitar(t->TXTDINHEIRO, QStringLiteral("100"));
        // The amount is typed but not confirmed, so neither the cash figure nor the difference
        // moves yet.
        QVERIFY(t->LBLDHACERTO->text().isEmpty());
        QVERIFY(t->LBLDIFERENCA->text().isEmpty());
        QTest::keyClick(t->TXTDINHEIRO, Qt::Key_Return);
        // Enter does three things at once: it moves on to the cheque box, writes the amount in
        // full and counts it.
        QVERIFY(t->TXTCHEQUE->hasFocus());
        QCOMPARE(t->TXTDINHEIRO->text(), QStringLiteral("100,00"));
        QCOMPARE(t->LBLDHACERTO->text(), QStringLiteral("-50,00"));
        QCOMPARE(t->LBLSALDOATUAL->text(), QStringLiteral("100,00"));
        QCOMPARE(t->LBLDIFERENCA->text(), QStringLiteral("-50,00"));

        // The box is blanked and left. It stays blank, but the 100,00 counted before still stands,
        // as the unchanged -50,00 below shows.
        digitar(t->TXTDINHEIRO, QString());
        t->TXTCHEQUE->setFocus();
        QVERIFY(t->TXTDINHEIRO->text().isEmpty());
        t->TXTCARTAO->setFocus();
        QCOMPARE(t->TXTCHEQUE->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLCHACERTO->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLDIFERENCA->text(), QStringLiteral("-50,00"));
        // The card counts while it is typed, with no Enter: -50,00 + 0,00 + 20,00 = -30,00.
        digitar(t->TXTCARTAO, QStringLiteral("20"));
        QCOMPARE(t->LBLCARTAOACERTO->text(), QStringLiteral("20,00"));
        QCOMPARE(t->LBLDIFERENCA->text(), QStringLiteral("-30,00"));
    }

    // The count is only worth something against the figures it was made for. The save compares
    // those with the movements as they are now, and asks for a new count when they differ.
    void fechamentoDepoisDeNovaEntrada()
    {
        const qint32 nr = abrirSessao();
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("FECHAMENTO DE CAIXA"));
        for (QLineEdit *c : {t->TXTDINHEIRO, t->TXTCHEQUE, t->TXTCARTAO, t->TXTVALE})
            digitar(c, QStringLiteral("0"));
        // The cash is typed last, over its zero, and matches the balance shown. Without the entry
        // below, this close would settle with no difference.
        digitar(t->TXTDINHEIRO, QStringLiteral("150"));
        // Money enters from another workstation after the count.
        PedidoEntrada e;
        e.NR_OPCX = nr;
        e.cCTA = kConta;
        e.contaInterna = QStringLiteral("CAIXA LOJA");
        e.valor = Dinheiro::deReais(30);
        QVERIFY(!lancarEntrada(e, sessao()).aviso);

        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("O MOVIMENTO DO CAIXA FOI ALTERADO DEPOIS DA "
                                                                    "CONTAGEM, CONFIRA OS VALORES E SALVE NOVAMENTE !"));
        // Shown again with the new figures and a fresh count.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("FECHAR"));
        QCOMPARE(t->LBLDHREAL->text(), QStringLiteral("180,00"));
        // The earlier count is thrown away instead of being carried over as a shortage of 30,00,
        // and the session stays open.
        QVERIFY(t->TXTDINHEIRO->text().isEmpty());
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM fin_conta_opcx WHERE NR_OPCX = ?"), {nr}), QStringLiteral("778"));
    }

    // The session closed on another workstation while this one counts: the close is
    // refused, nothing more is posted, and the screen starts over without a session.
    void fechamentoDeSessaoFechadaEmOutraEstacao()
    {
        const qint32 nr = abrirSessao();
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("FECHAMENTO DE CAIXA"));
        QCOMPARE(t->LBLDHANTERIOR->text(), QStringLiteral("150,00"));
        for (QLineEdit *c : {t->TXTDINHEIRO, t->TXTCHEQUE, t->TXTCARTAO, t->TXTVALE})
            digitar(c, QStringLiteral("0"));
        // Ten short on purpose. If this close went through, it would post an expense, so the count
        // of zero expenses below shows that it did not.
        digitar(t->TXTDINHEIRO, QStringLiteral("140"));
        QTest::keyClick(t->TXTDINHEIRO, Qt::Key_Return);

        // The other workstation counts exactly what is expected, so its own close posts no
        // difference that could blur the checks.
        PedidoFechamento outra;
        outra.NR_OPCX = nr;
        outra.cCTA = kConta;
        outra.nomeConta = QStringLiteral("CAIXA LOJA");
        outra.esperado = PorEspecie(Dinheiro::deReais(150), Dinheiro(), Dinheiro(), Dinheiro());
        outra.contado = outra.esperado;
        QVERIFY(fecharCaixa(outra, sessao()).gravado);

        // Clears what the screen said when it loaded the close, so the next message read is the
        // save's answer.
        servicos().mensagens.limpar();
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("O CAIXA NR.OPCXA %1 NÃO ESTA MAIS ABERTO !").arg(nr));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(t->LBLNR_OPCX->text().isEmpty());
        QCOMPARE(itens(t->CMBSEL), QStringList{QStringLiteral("ABERTURA DE CAIXA")});
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa WHERE DOCUMENTO = 'F.DH.CAIXA'")),
                 QStringLiteral("0"));
        // The amounts are those of the first close, 150.00, and not the 140.00 counted on this
        // screen.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', FCHTO, FCHTODH) FROM FIN_CONTA_OPCX_CAIXA WHERE NR_OPCX = ?"),
                       {nr}),
                 QStringLiteral("150.00|150.00"));
    }

    // The kind of entry shows one frame at a time; a cheque capture given up records
    // nothing, and cash chosen after it takes the amount typed.
    void entradaTrocaDeEspecie()
    {
        QVERIFY(abrirSessao() > 0);
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("ENTRADA DE CAIXA"));
        // Stands for a user who gives up the cheque screen. The result is cast to int so that the
        // lambda returns the type the navigator expects.
        const auto desistir = [](QDialog *d) {
            d->reject();
            return int(QDialog::Rejected);
        };
        // One answer for each dialog that will open: the test picks the cheque twice, and each
        // pick opens the capture.
        servicos().navegador.aoAbrir(desistir);
        servicos().navegador.aoAbrir(desistir);
        // Counted before the first pick, so the checks below measure just the captures opened by
        // this test.
        const qsizetype antes = servicos().navegador.abertas().size();
        teste::escolher(t->CMBOPENTRADA, QStringLiteral("CHEQUE"));
        QCOMPARE(servicos().navegador.abertas().size(), antes + 1);
        QVERIFY(t->FRACHEQUE->isVisible());
        QVERIFY(!t->FRADINHEIRO->isVisible());
        QVERIFY(t->BTOK->isVisible());
        // The frame and the confirm button are there although no cheque was taken, so the
        // confirmation itself has to refuse.
        t->BTOK->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("FAVOR INFORMAR O CHEQUE DA ENTRADA !"));
        // Picking the kind that is already selected must open the capture again, or a user who
        // gave up could not retry without choosing another kind first.
        teste::escolher(t->CMBOPENTRADA, QStringLiteral("CHEQUE"));
        QCOMPARE(servicos().navegador.abertas().size(), antes + 2);
        teste::escolher(t->CMBOPENTRADA, QStringLiteral("DINHEIRO"));
        QVERIFY(!t->FRACHEQUE->isVisible());
        QVERIFY(t->FRADINHEIRO->isVisible());
        QCOMPARE(QApplication::focusWidget(), t->TXTENTRADA);
        // setText() goes around the key filter, so a text with no amount gets in. The entry is
        // refused as if the box were empty, and no row is written.
        t->TXTENTRADA->setText(QStringLiteral("ABC"));
        t->BTOK->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("FAVOR INFORMAR O VALOR DA ENTRADA !"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CTACXA")), QStringLiteral("0"));
        t->TXTENTRADA->setText(QStringLiteral("25,50"));
        t->BTOK->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // Just the cash of 25,50 is stored, with no trace of the two captures given up.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', vDEPO, OPERACAO_FINANCEIRA) FROM FIN_CTACXA")),
                 QStringLiteral("25.50|DINHEIRO"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CHQ_CADCHEQUE")), QStringLiteral("0"));
    }

    // A second cheque capture given up leaves the frame showing the cheque taken
    // first, and the entry records that one cheque, once; cash chosen in between
    // does not make it record the cash.
    void entradaDeChequeRecapturaDesistida()
    {
        const qint32 nr = abrirSessao();
        QVERIFY(nr > 0);
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("ENTRADA DE CAIXA"));
        // The answers are used in the order they are given: the first capture is filled in and
        // confirmed, the second is cancelled.
        servicos().navegador.aoAbrir(preencherCheque);
        servicos().navegador.aoAbrir([](QDialog *d) {
            d->reject();
            return int(QDialog::Rejected);
        });
        teste::escolher(t->CMBOPENTRADA, QStringLiteral("CHEQUE"));
        QVERIFY(t->chequeEntrada);
        teste::escolher(t->CMBOPENTRADA, QStringLiteral("DINHEIRO"));
        // This amount stays behind in the hidden cash frame. It must not be stored, as the kind
        // chosen at the end is the cheque.
        t->TXTENTRADA->setText(QStringLiteral("25,50"));
        teste::escolher(t->CMBOPENTRADA, QStringLiteral("CHEQUE"));
        QVERIFY(t->FRACHEQUE->isVisible());
        QVERIFY(!t->FRADINHEIRO->isVisible());
        QCOMPARE(t->LBLNRCHEQUE->text(), QStringLiteral("850001"));
        QCOMPARE(t->LBLVLECHEQUE->text(), QStringLiteral("80,00"));
        QCOMPARE(t->LBLTITULAR->text(), QStringLiteral("PEDRO ALVES"));
        t->BTOK->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // One row of 80.00 rules out both mistakes: the cheque stored twice would give 160.00, and
        // the cash added to it 105.50.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), SUM(vDEPO), MAX(OPERACAO_FINANCEIRA), "
                                      "MAX(NR_CHQ)) FROM FIN_CTACXA")),
                 QStringLiteral("1|80.00|CHEQUE|850001"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), SUM(vCHQ)) FROM FIN_CHQ_CADCHEQUE")),
                 QStringLiteral("1|80.00"));
        // A new entry starts with no cheque: the one recorded is not offered again.
        teste::escolher(t->CMBSEL, QStringLiteral("ENTRADA DE CAIXA"));
        QVERIFY(!t->chequeEntrada);
        QCOMPARE(t->LBLNRCHEQUE->text(), QString());
        QCOMPARE(t->LBLTITULAR->text(), QString());
    }

    // Confirmed, the entry records the cheque with its money; cancelled, it leaves no cheque.
    void entradaDeCheque_data()
    {
        // Both rows go through the same capture and the same checks of the frame. They part at the
        // button pressed at the end.
        QTest::addColumn<bool>("confirmar");
        QTest::newRow("confirmada") << true;
        QTest::newRow("cancelada") << false;
    }

    void entradaDeCheque()
    {
        QFETCH(bool, confirmar);
        const qint32 nr = abrirSessao();
        QVERIFY(nr > 0);
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("ENTRADA DE CAIXA"));
        servicos().navegador.aoAbrir(preencherCheque);
        teste::escolher(t->CMBOPENTRADA, QStringLiteral("CHEQUE"));
        // The cheque is held by the screen from here on. If the capture was refused, the messages
        // it gave are printed, since they say why.
        QVERIFY2(t->chequeEntrada, qPrintable(servicos().mensagens.textos().join(u'\n')));
        QVERIFY(t->FRACHEQUE->isVisible());
        QCOMPARE(t->LBLNRCHEQUE->text(), QStringLiteral("850001"));
        QCOMPARE(t->LBLVLECHEQUE->text(), QStringLiteral("80,00"));
        QCOMPARE(t->LBLFANTASIABANCO->text(), QStringLiteral("BANCO DO BRASIL"));
        QCOMPARE(t->LBLAGENCIA->text(), QStringLiteral("0001"));
        retratar(*t, QStringLiteral("caixa_entrada_cheque"));
        // The cheque's figures each beside their caption, the value not against the next caption.
        const std::pair<const char *, QLabel *> camposCheque[] = {
            {"NR CHEQUE", t->LBLNRCHEQUE}, {"VALOR", t->LBLVLECHEQUE},   {"VENCIMENTO", t->LBLDTVENCCHEQUE},
            {"AGENCIA", t->LBLAGENCIA},    {"TITULAR", t->LBLTITULAR},   {"CPF/CNPJ", t->LBLCPFCNPJ}};
        // Same rule as for the opening's captions. The value must also not be empty, since a blank
        // one would pass the distance check without showing anything.
        for (const auto &[texto, valor] : camposCheque) {
            QLabel *l = legenda(t->FRACHEQUE, QString::fromUtf8(texto));
            QVERIFY2(l && l->isVisible() && !valor->text().isEmpty(), texto);
            const int vao = vaoAteOValor(l, valor);
            QVERIFY2(vao > 0 && vao <= 140, qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(texto)).arg(vao)));
        }
        QCOMPARE(t->LBLTITULAR->text(), QStringLiteral("PEDRO ALVES"));
        QCOMPARE(t->LBLCPFCNPJ->text(), QStringLiteral("123.456.789-09"));
        // Taken on the capture, written only by the entry's save.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CHQ_CADCHEQUE")), QStringLiteral("0"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA_CADASTRO")), QStringLiteral("0"));
        if (!confirmar) {
            // The cheque existed only in the screen, so cancelling has nothing to undo. The three
            // tables are checked to be sure that the capture wrote none of it.
            t->BTCANCELAR->click();
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CHQ_CADCHEQUE")), QStringLiteral("0"));
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA_CADASTRO")), QStringLiteral("0"));
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CTACXA")), QStringLiteral("0"));
            return;
        }
        t->BTOK->click();
        // The issuer's account and the cheque are two records tied by CTACHQ; the join shows that
        // the cheque points at the account typed with it.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', K.NR_CHQ, K.vCHQ, K.SIT_TITULO, A.CC_CHQ, A.TITULAR_CHQ, "
                                      "A.CPF_CHQ) FROM FIN_CHQ_CADCHEQUE K "
                                      "JOIN FIN_OPFI_CHQ_CTA_CADASTRO A ON A.CTACHQ = K.CTACHQ")),
                 QStringLiteral("850001|80.00|A|12345-6|PEDRO ALVES|123.456.789-09"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // The entry leaves a movement and a settlement tied by the settlement's number. Both carry
        // operation 6, the cheque's, and the full 80.00.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', M.vDEPO, M.OPFI, M.DOCUMENTO, B.Opfi, B.vTotBAIXA) FROM "
                                      "fin_conta_move M JOIN fin_conta_opcx_baixa B ON B.nBAIXA = M.nBaixa")),
                 QStringLiteral("80.00|6|CHEQUE 850001|6|80.00"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CONTA_INTERNA, NR_OPCX, vDEPO, OPERACAO_FINANCEIRA, "
                                      "NR_CHQ, FANTASIA_BANCO, AG_CHQ) FROM FIN_CTACXA")),
                 QStringLiteral("CAIXA LOJA|%1|80.00|CHEQUE|850001|BANCO DO BRASIL|0001").arg(nr));
        // The cash-box row keeps the issuer the frame showed: the pick-up lists it and
        // hands it on to the vault with the cheque.
        QCOMPARE(t->LBLTPCONTA->text(), QStringLiteral("F"));
        QCOMPARE(t->LBLPRACA->text(), QStringLiteral("018"));
        QCOMPARE(t->LBLTELCHEQUE->text(), QStringLiteral("011-3333.4444"));
        QCOMPARE(t->LBLRG->text(), QStringLiteral("12.345.678-9"));
        const QStringList colunas{
            QStringLiteral("CC_CHQ"),      QStringLiteral("NR_BCO"),      QStringLiteral("TP_CC"),
            QStringLiteral("PRACA"),       QStringLiteral("TEL_CHQ"),     QStringLiteral("CPFCNPJ_CHQ"),
            QStringLiteral("TITULAR_CHQ"), QStringLiteral("RGIE_CHQ"),    QStringLiteral("END_CLIBALCAO")};
        // The account and the bank's number are compared with what the frame shows, the rest with
        // the values typed in preencherCheque. The order follows the list of columns above.
        const QStringList esperados{t->LBLCONTACH->text(), t->LBLNRBCO->text(),     QStringLiteral("F"),
                                    QStringLiteral("018"), QStringLiteral("011-3333.4444"),
                                    QStringLiteral("123.456.789-09"), QStringLiteral("PEDRO ALVES"),
                                    QStringLiteral("12.345.678-9"), QStringLiteral("RUA DAS FLORES 10")};
        // A NULL column would read like an empty text, so it is turned into "<null>" and a failure
        // then tells the two apart.
        for (qsizetype i = 0; i < colunas.size(); ++i)
            QCOMPARE(valor(QStringLiteral("SELECT COALESCE(%1, '<null>') FROM FIN_CTACXA").arg(colunas[i])),
                     esperados[i]);
        QCOMPARE(t->LBLCONTACH->text(), QStringLiteral("12345-6"));

        // Picked up, the cheque is listed with its issuer and reaches the vault with it.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("confarv"), QStringLiteral("INSERT INTO confarv_financeiro (cRSS, CxaCtral, SIT_REG) VALUES "
                                                      "(1, 'S', 'E')"));
        // A second screen is opened because the switch was turned on after the first one had built
        // its list of steps.
        auto s = abrirTela();
        teste::escolher(s->CMBSEL, QStringLiteral("PFC04-SANGRIA CAIXA"));
        teste::escolher(s->CmbOperacao, QStringLiteral("CHEQUE"));
        QCOMPARE(s->GRIDSALDO->linhasDados(), 1);
        // These positions are one higher than in the start view's grid, because this grid has the
        // SANGRIA column at 5. The telephone, for example, is at 11 there and at 12 here.
        const std::pair<int, const char *> celulas[] = {{12, "011-3333.4444"}, {15, "123.456.789-09"},
                                                        {16, "12.345.678-9"},  {17, "PEDRO ALVES"},
                                                        {18, "RUA DAS FLORES 10"}, {22, "F"}, {24, "018"}};
        for (const auto &[coluna, texto] : celulas)
            QCOMPARE(s->GRIDSALDO->texto(1, coluna), QString::fromUtf8(texto));
        s->CHKTODOS->click();
        s->BTOK->click();
        // The issuer's data are copied into the vault's own row, so they are read back from COFRE
        // without a join to the cheque.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NR_CHQ, NR_TELCHEQUE, NR_CPFCHEQUE, NR_RGCHEQUE, "
                                      "NOME_TITULARCHEQUE, END_CLIBALCAO, TP_CC, PRACA) FROM COFRE "
                                      "WHERE OPERACAO_FINANCEIRA = 'CHEQUE'")),
                 QStringLiteral("850001|011-3333.4444|123.456.789-09|12.345.678-9|PEDRO ALVES|RUA DAS FLORES 10|F|018"));
    }

    // Three pick-ups on one screen: the cheques together, cash by amount, and cash again once
    // there are two vaults. The balances add up from one to the next, so the order of the steps
    // matters.
    void sangriaPelaTela()
    {
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("confarv"), QStringLiteral("INSERT INTO confarv_financeiro (cRSS, CxaCtral, SIT_REG) VALUES "
                                                      "(1, 'S', 'E')"));
        const qint32 nr = abrirSessao();
        // Written straight into the cash box, with no movement on the account. That is why the
        // account balance goes below zero later, when the pick-ups take money out of it.
        rodar(QStringLiteral(
                  "INSERT INTO FIN_CTACXA (NR_CTACXA, NR_OPCX, CONTA_INTERNA, DT_MOVE, RAZAO_SOCIAL, vDEPO, "
                  "OPERACAO_FINANCEIRA, NR_CHQ, SIT_CXA, SIT_REG) VALUES "
                  "(11, %1, 'CAIXA LOJA', '2024-06-10', 'CLIENTE A', 50.00, 'CHEQUE', '000201', 'E', 'E'), "
                  "(12, %1, 'CAIXA LOJA', '2024-06-09', 'CLIENTE B', 70.00, 'CHEQUE', '000202', 'E', 'E'), "
                  "(14, %1, 'CAIXA LOJA', '2024-06-10', NULL, 200.00, 'DINHEIRO', NULL, 'E', 'E');")
                  .arg(nr));
        auto t = abrirTela();
        QCOMPARE(t->CMBSEL->itemText(t->CMBSEL->count() - 1), QStringLiteral("PFC04-SANGRIA CAIXA"));
        teste::escolher(t->CMBSEL, QStringLiteral("PFC04-SANGRIA CAIXA"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SAIDA"));
        QVERIFY(t->TABGERAL->isTabVisible(FINANCEIRO_FRMCAIXA_INTERNO::AbaSangria));
        QCOMPARE(t->CmbOperacao->currentText(), QStringLiteral("TODAS"));
        QCOMPARE(t->GRIDSALDO->colunas(), 28);
        QCOMPARE(t->GRIDSALDO->texto(0, 5), QStringLiteral("SANGRIA"));
        QCOMPARE(t->GRIDSALDO->linhasDados(), 3);
        // The list runs by date, oldest first: the cheque of 09/06 comes before the two rows of
        // 10/06 although its number lies between theirs.
        QCOMPARE(t->GRIDSALDO->texto(1, 0), QStringLiteral("09/06/2024"));
        // The company's one vault receives it, without a choice to make.
        QCOMPARE(itens(t->CMBCXCENTRAL), QStringList{QStringLiteral("COFRE LOJA")});
        QCOMPARE(t->CMBCXCENTRAL->currentText(), QStringLiteral("COFRE LOJA"));
        QVERIFY(!t->CMBCXCENTRAL->isEnabled());
        retratar(*t, QStringLiteral("caixa_sangria"));

        // A click on the list before a kind is chosen.
        teste::clicarLinha(t->GRIDSALDO, 1);
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 QStringLiteral("SELECIONE UMA OPERAÇÃO E TECLE SOBRE A GRID PARA PROSSEGUIR"));
        QCOMPARE(itens(t->CmbOperacao), (QStringList{QStringLiteral("DINHEIRO"), QStringLiteral("CHEQUE"),
                                                     QStringLiteral("CARTAO CREDITO"), QStringLiteral("VALE")}));

        // The cheques go all at once.
        teste::escolher(t->CmbOperacao, QStringLiteral("CHEQUE"));
        QCOMPARE(t->GRIDSALDO->linhasDados(), 2);
        // The two cheques, 50,00 + 70,00. The cash of 200,00 is not part of what this kind can
        // give.
        QCOMPARE(t->LBLDISPONIVEL->text(), QStringLiteral("120,00"));
        QVERIFY(t->FRASELTODOS->isVisible());
        QVERIFY(!t->BTOK->isVisible());
        // One click marks the rows, fills the amount with their 120,00 and brings up the confirm
        // button, which was hidden while nothing was chosen.
        t->CHKTODOS->click();
        QCOMPARE(t->GRIDSALDO->texto(2, 5), QStringLiteral("Sim"));
        QCOMPARE(t->TXTSANGRIA->text(), QStringLiteral("120,00"));
        QVERIFY(t->BTOK->isVisible());
        t->BTOK->click();
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM RELSANGRIA WHERE OPFI = 6")), QStringLiteral("2"));
        // After the pick-up the screen goes back to TODAS by itself and reads the drawer again.
        // Only the cash row is left, and the vault's grid now lists the two cheques.
        QCOMPARE(t->CmbOperacao->currentText(), QStringLiteral("TODAS"));
        QCOMPARE(t->GRIDSALDO->linhasDados(), 1);
        QVERIFY(t->GRIDCOFRE->isVisible());
        QCOMPARE(t->GRIDCOFRE->linhasDados(), 2);
        QCOMPARE(t->GRIDCOFRE->texto(1, 3), QStringLiteral("50,00"));
        QCOMPARE(t->GRIDCOFRE->texto(1, 2), QStringLiteral("COFRE LOJA"));
        // The operation's code under the grid's general alignment, on the right,
        // while its column is centred; the value laid out left stands on the left.
        QCOMPARE(t->GRIDCOFRE->texto(1, 4), QStringLiteral("6"));
        QCOMPARE(t->GRIDCOFRE->alinhamentoColuna(4), ui::Grade::Alinhamento::CentroCentro);
        for (int linha : {1, 2})
            QCOMPARE(teste::alinhamentoExibido(*t->GRIDCOFRE, linha, 4), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(teste::alinhamentoExibido(*t->GRIDCOFRE, 1, 3), int(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(teste::alinhamentoExibido(*t->GRIDCOFRE, 1, 0), int(Qt::AlignCenter));
        retratar(*t, QStringLiteral("caixa_sangria_cofre"));
        QVERIFY(!t->BTOK->isVisible());

        // Cash by its amount: more than the older box shows is told, and taken.
        teste::escolher(t->CmbOperacao, QStringLiteral("DINHEIRO"));
        QCOMPARE(t->LBLDISPONIVEL->text(), QStringLiteral("200,00"));
        QVERIFY(t->TXTSANGRIA->isEnabled());
        // For cash the confirm button shows before an amount is given, so the confirmation has to
        // check for it.
        t->BTOK->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("FAVOR INFORMAR O VALOR !"));
        // Pasted text that holds no amount is no amount either.
        t->TXTSANGRIA->setFocus();
        t->TXTSANGRIA->insert(QStringLiteral("abc"));
        servicos().mensagens.limpar();
        t->BTOK->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("FAVOR INFORMAR O VALOR !"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM RELSANGRIA WHERE OPFI = 14")), QStringLiteral("0"));
        // A pasted minus (the keys let none in) takes no money back into the drawer.
        t->TXTSANGRIA->setText(QStringLiteral("-50,00"));
        servicos().mensagens.limpar();
        t->BTOK->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("FAVOR INFORMAR O VALOR !"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM RELSANGRIA WHERE OPFI = 14")), QStringLiteral("0"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CTACXA WHERE vSAQUE IS NOT NULL")), QStringLiteral("0"));
        QCOMPARE(t->LBLDISPONIVEL->text(), QStringLiteral("200,00"));
        // 250,00 against the 200,00 shown. The message is looked for among all those given, since
        // it need not be the last one.
        digitar(t->TXTSANGRIA, QStringLiteral("250"));
        t->BTOK->click();
        QVERIFY(servicos().mensagens.textos().contains(QStringLiteral("O VALOR INFORMADO E MAIOR QUE O DISPONIVEL !!!")));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', vSANGRIA, OPFI) FROM RELSANGRIA WHERE OPFI = 14")),
                 QStringLiteral("250.00|14"));
        // The session's figures see both pick-ups.
        const SaldoSessao s = somarSessao(PorEspecie(), movimentosDaSessao(nr, kConta));
        QCOMPARE(s.saidas, PorEspecie(Dinheiro::deReais(250), Dinheiro::deReais(120), Dinheiro(), Dinheiro()));
        // 0 - 250 - 120 = -370.00, as the rows inserted above brought nothing into the account.
        QCOMPARE(saldoConta(), QStringLiteral("-370.00"));
        // All of it entered the vault.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', SALDO_ATUAL, SALDO_DINHEIRO, SALDO_CHEQUE) FROM "
                                      "FIN_CTACXACTRAL_SALDO WHERE NOME_COFRE = 'COFRE LOJA'")),
                 QStringLiteral("370.00|250.00|120.00"));

        // With several vaults the user chooses the one that receives it.
        rodar(QStringLiteral("INSERT INTO FIN_CTACXACTRAL_CADCOFRE (NOME_Cofre, SIT_REG) VALUES ('COFRE MATRIZ', 'E')"));
        // The mode is entered again because the list of vaults is read on entry. With two of them
        // none is preselected and the list can be used.
        teste::escolher(t->CMBSEL, QStringLiteral("PFC04-SANGRIA CAIXA"));
        QCOMPARE(itens(t->CMBCXCENTRAL), (QStringList{QStringLiteral("COFRE LOJA"), QStringLiteral("COFRE MATRIZ")}));
        QVERIFY(t->CMBCXCENTRAL->currentText().isEmpty());
        QVERIFY(t->CMBCXCENTRAL->isEnabled());
        teste::escolher(t->CmbOperacao, QStringLiteral("DINHEIRO"));
        digitar(t->TXTSANGRIA, QStringLiteral("30"));
        t->BTOK->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("Informe a Conta Destino !"));
        // Still the two earlier pick-ups: the refusal came before its header was written.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_SANGRIA")), QStringLiteral("2"));
        teste::escolher(t->CMBCXCENTRAL, QStringLiteral("COFRE MATRIZ"));
        t->BTOK->click();
        // The chosen vault must be on the header and on the line alike, so both names are read.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', S.NOME_COFRE, R.NOME_COFRE, R.vSANGRIA) FROM FIN_SANGRIA S "
                                      "JOIN RELSANGRIA R ON R.NR_SANGRIA = S.NR_SANGRIA WHERE R.vSANGRIA = 30")),
                 QStringLiteral("COFRE MATRIZ|COFRE MATRIZ|30.00"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', SALDO_ATUAL, SALDO_DINHEIRO) FROM FIN_CTACXACTRAL_SALDO "
                                      "WHERE NOME_COFRE = 'COFRE MATRIZ'")),
                 QStringLiteral("30.00|30.00"));
        // The third pick-up takes 30,00 more: -370.00 - 30.00 = -400.00.
        QCOMPARE(saldoConta(), QStringLiteral("-400.00"));
        // The vaults are shared records. With a second one left behind, the later tests would find
        // no vault preselected.
        rodar(QStringLiteral("DELETE FROM FIN_CTACXACTRAL_CADCOFRE WHERE NOME_Cofre = 'COFRE MATRIZ'"));
    }

    // Ticking every row offers the kind's balance, what came in less what went out;
    // a click on the list then shows what the ticked rows brought in.
    void sangriaMarcandoTodos()
    {
        // Uses two different totals on purpose: what the kind still holds, and what the marked
        // rows brought in.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("confarv"), QStringLiteral("INSERT INTO confarv_financeiro (cRSS, CxaCtral, SIT_REG) VALUES "
                                                      "(1, 'S', 'E')"));
        const qint32 nr = abrirSessao();
        rodar(QStringLiteral(
                  "INSERT INTO FIN_CTACXA (NR_CTACXA, NR_OPCX, CONTA_INTERNA, DT_MOVE, RAZAO_SOCIAL, vDEPO, vSAQUE, "
                  "OPERACAO_FINANCEIRA, NR_CHQ, SIT_CXA, SIT_REG) VALUES "
                  "(21, %1, 'CAIXA LOJA', '2024-06-09', 'CLIENTE A', 50.00, NULL, 'CHEQUE', '000301', 'E', 'E'), "
                  "(22, %1, 'CAIXA LOJA', '2024-06-10', 'CLIENTE B', 70.00, NULL, 'CHEQUE', '000302', 'E', 'E'), "
                  "(23, %1, 'CAIXA LOJA', '2024-06-11', 'CLIENTE C', NULL, 30.00, 'CHEQUE', '000303', 'E', 'E');")
                  .arg(nr));
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("PFC04-SANGRIA CAIXA"));
        teste::escolher(t->CmbOperacao, QStringLiteral("CHEQUE"));
        QCOMPARE(t->GRIDSALDO->linhasDados(), 3);
        // 50,00 + 70,00 in, less 30,00 already out, leaves 90,00.
        QCOMPARE(t->LBLDISPONIVEL->text(), QStringLiteral("90,00"));
        t->CHKTODOS->click();
        for (int linha : {1, 2, 3})
            QCOMPARE(t->GRIDSALDO->texto(linha, 5), QStringLiteral("Sim"));
        // Marked rows fix the amount, so the box is closed to typing, unlike the one for cash.
        QVERIFY(!t->TXTSANGRIA->isEnabled());
        QCOMPARE(t->TXTSANGRIA->text(), QStringLiteral("90,00"));
        QVERIFY(t->BTOK->isVisible());
        teste::clicarLinha(t->GRIDSALDO, 2);
        // The total is now the sum of the marked rows' entries, 50,00 + 70,00. The third row is
        // marked too, but it has no entry and its exit is not taken off.
        QCOMPARE(t->TXTSANGRIA->text(), QStringLiteral("120,00"));
        // Totalling the ticked rows leaves the list on its first row.
        QCOMPARE(t->GRIDSALDO->linhaAtual(), 1);
        // Clicking the box again undoes the choice: the marks go, the amount returns to zero and
        // the confirm button is hidden, so an empty pick-up cannot be sent.
        t->CHKTODOS->click();
        QCOMPARE(t->GRIDSALDO->texto(1, 5), QString());
        QCOMPARE(t->TXTSANGRIA->text(), QStringLiteral("0,00"));
        QVERIFY(!t->BTOK->isVisible());
    }

    // A cheque another workstation picked up after the list was read: the pick-up is
    // told so and writes nothing, the row still in the drawer stays there, and the
    // list shows what the drawer holds now.
    void sangriaDeChequeJaTomado()
    {
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("confarv"), QStringLiteral("INSERT INTO confarv_financeiro (cRSS, CxaCtral, SIT_REG) VALUES "
                                                      "(1, 'S', 'E')"));
        const qint32 nr = abrirSessao();
        rodar(QStringLiteral(
                  "INSERT INTO FIN_CTACXA (NR_CTACXA, NR_OPCX, CONTA_INTERNA, DT_MOVE, RAZAO_SOCIAL, vDEPO, "
                  "OPERACAO_FINANCEIRA, NR_CHQ, SIT_CXA, SIT_REG) VALUES "
                  "(41, %1, 'CAIXA LOJA', '2024-06-09', 'CLIENTE A', 50.00, 'CHEQUE', '000501', 'E', 'E'), "
                  "(42, %1, 'CAIXA LOJA', '2024-06-10', 'CLIENTE B', 70.00, 'CHEQUE', '000502', 'E', 'E');")
                  .arg(nr));
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("PFC04-SANGRIA CAIXA"));
        teste::escolher(t->CmbOperacao, QStringLiteral("CHEQUE"));
        QCOMPARE(t->LBLDISPONIVEL->text(), QStringLiteral("120,00"));
        t->CHKTODOS->click();
        QCOMPARE(t->TXTSANGRIA->text(), QStringLiteral("120,00"));
        // Plays the other workstation: the row's state leaves 'E' while the screen still shows it
        // as marked.
        rodar(QStringLiteral("UPDATE FIN_CTACXA SET SIT_CXA = 'S' WHERE NR_CTACXA = 42"));
        servicos().mensagens.limpar();
        t->BTOK->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 QStringLiteral("O ITEM 42 NÃO ESTA MAIS NO CAIXA, CONSULTE NOVAMENTE !"));
        // The pick-up is all or nothing. Row 41 was still good, but it is not taken alone, because
        // the user confirmed 120,00 and not 50,00.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM RELSANGRIA")), QStringLiteral("0"));
        QCOMPARE(valor(QStringLiteral("SELECT SIT_CXA FROM FIN_CTACXA WHERE NR_CTACXA = 41")), QStringLiteral("E"));
        // The list is read again after the refusal: only cheque 000501 is left, unmarked, and what
        // can be taken falls to 50,00. The user has to choose again.
        QCOMPARE(t->GRIDSALDO->linhasDados(), 1);
        QCOMPARE(t->GRIDSALDO->texto(1, 6), QStringLiteral("000501"));
        QCOMPARE(t->GRIDSALDO->texto(1, 5), QString());
        QCOMPARE(t->LBLDISPONIVEL->text(), QStringLiteral("50,00"));
    }

    // Each kind shows its own frames: the select-all choice for every kind but
    // cash, the amount frame for cash or once the list is clicked; choosing every
    // kind leaves the amount frame as it was.
    void sangriaQuadrosPorEspecie()
    {
        // Goes through the kinds on one screen, since a frame's state can depend on the kind
        // chosen before it.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("confarv"), QStringLiteral("INSERT INTO confarv_financeiro (cRSS, CxaCtral, SIT_REG) VALUES "
                                                      "(1, 'S', 'E')"));
        const qint32 nr = abrirSessao();
        rodar(QStringLiteral(
                  "INSERT INTO FIN_CTACXA (NR_CTACXA, NR_OPCX, CONTA_INTERNA, DT_MOVE, RAZAO_SOCIAL, vDEPO, "
                  "OPERACAO_FINANCEIRA, NR_CHQ, SIT_CXA, SIT_REG) VALUES "
                  "(31, %1, 'CAIXA LOJA', '2024-06-09', 'CLIENTE A', 50.00, 'CHEQUE', '000401', 'E', 'E'), "
                  "(32, %1, 'CAIXA LOJA', '2024-06-10', NULL, 200.00, 'DINHEIRO', NULL, 'E', 'E');")
                  .arg(nr));
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("PFC04-SANGRIA CAIXA"));
        QVERIFY(!t->FRASELTODOS->isVisible());
        QVERIFY(!t->FRAENTRCAIXA->isVisible());

        teste::escolher(t->CmbOperacao, QStringLiteral("CHEQUE"));
        QVERIFY(t->FRASELTODOS->isVisible());
        QVERIFY(!t->FRAENTRCAIXA->isVisible());
        // For a cheque the amount frame appears on the first click on the list, not when the kind
        // is chosen.
        teste::clicarLinha(t->GRIDSALDO, 1);
        QVERIFY(t->FRAENTRCAIXA->isVisible());

        teste::escolher(t->CmbOperacao, QStringLiteral("DINHEIRO"));
        QVERIFY(t->FRAENTRCAIXA->isVisible());
        QVERIFY(!t->FRASELTODOS->isVisible());

        // The amount frame is still visible because cash was chosen just before. Right after
        // entering the mode, with TODAS selected as well, it was hidden.
        teste::escolher(t->CmbOperacao, QStringLiteral("TODAS"));
        QVERIFY(t->FRASELTODOS->isVisible());
        QVERIFY(t->FRAENTRCAIXA->isVisible());
        QVERIFY(!t->BTOK->isVisible());
        retratar(*t, QStringLiteral("caixa_sangria_todas"));

        // Ticking all of a kind without rows offers Confirmar, which then asks for rows.
        teste::escolher(t->CmbOperacao, QStringLiteral("VALE"));
        QCOMPARE(t->GRIDSALDO->linhasDados(), 0);
        // The drawer has no vouchers, so there is nothing to mark. The confirm button appears all
        // the same, and the confirmation has to find that no row was chosen.
        t->CHKTODOS->click();
        QVERIFY(t->BTOK->isVisible());
        t->BTOK->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("SELECIONE OS ITENS DA SANGRIA !"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM RELSANGRIA")), QStringLiteral("0"));
    }

    // The refresh after a pick-up that took the drawer's last rows tells it is empty.
    void sangriaDoUltimoItemAvisaVazio()
    {
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("confarv"), QStringLiteral("INSERT INTO confarv_financeiro (cRSS, CxaCtral, SIT_REG) VALUES "
                                                      "(1, 'S', 'E')"));
        const qint32 nr = abrirSessao();
        rodar(QStringLiteral("INSERT INTO FIN_CTACXA (NR_CTACXA, NR_OPCX, CONTA_INTERNA, DT_MOVE, vDEPO, "
                             "OPERACAO_FINANCEIRA, NR_CHQ, SIT_CXA, SIT_REG) VALUES "
                             "(41, %1, 'CAIXA LOJA', '2024-06-09', 50.00, 'CHEQUE', '000501', 'E', 'E');")
                  .arg(nr));
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("PFC04-SANGRIA CAIXA"));
        teste::escolher(t->CmbOperacao, QStringLiteral("CHEQUE"));
        t->CHKTODOS->click();
        // Cleared before the confirmation, so the comparison below covers everything the pick-up
        // said: one message, given once.
        servicos().mensagens.limpar();
        t->BTOK->click();
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM RELSANGRIA")), QStringLiteral("1"));
        QCOMPARE(t->GRIDSALDO->linhasDados(), 0);
        QCOMPARE(servicos().mensagens.textos(), QStringList{QStringLiteral("NAO HA MOVIMENTO DE CAIXA P/ESTA OPERAÇÃO")});
    }

    // A failure of the vault's pick-up header or of one of its lines reaches the error
    // registry under that writer's tag and name, not the button's, and the program
    // ends; nothing stays.
    void sangriaFalhaNoCabecalhoRegistrada_data()
    {
        // A pick-up writes a header and then its line. Each row makes one of the two inserts fail
        // and expects that writer's own tag in the registry.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("header") << "FIN_SANGRIA" << "F-0053-00018" << "GRAVAR_SANGRIA";
        QTest::newRow("line") << "RELSANGRIA" << "F-0053-00021" << "GRAVAR_RELSANGRIA";
    }
    void sangriaFalhaNoCabecalhoRegistrada()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("confarv"), QStringLiteral("INSERT INTO confarv_financeiro (cRSS, CxaCtral, SIT_REG) VALUES "
                                                      "(1, 'S', 'E')"));
        const qint32 nr = abrirSessao();
        rodar(QStringLiteral("INSERT INTO FIN_CTACXA (NR_CTACXA, NR_OPCX, CONTA_INTERNA, DT_MOVE, vDEPO, "
                             "OPERACAO_FINANCEIRA, SIT_CXA, SIT_REG) VALUES "
                             "(14, %1, 'CAIXA LOJA', '2024-06-10', 200.00, 'DINHEIRO', 'E', 'E')")
                  .arg(nr));
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("PFC04-SANGRIA CAIXA"));
        teste::escolher(t->CmbOperacao, QStringLiteral("DINHEIRO"));
        digitar(t->TXTSANGRIA, QStringLiteral("50"));
        // The number of cash-box rows is taken before the failure, so that an exit row left behind
        // would be noticed.
        const QString caixaAntes = valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CTACXA"));
        const QString banco = teste::BancoTeste::atual().nomeBanco(QStringLiteral("arventis"));
        // The trigger raises an error on each insert into the chosen table, so the writer fails at
        // the server as it would in real use. It needs the real name of the test schema, hence
        // nomeBanco.
        teste::BancoTeste::atual().admin().executar(
            QStringLiteral("CREATE TRIGGER %1.tst_falha_sangria BEFORE INSERT ON %1.%2 FOR EACH ROW "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'")
                .arg(banco, tabela));
        teste::limparRegistroErros();
        servicos().limpar();
        t->BTOK->click();
        // Dropped before the first check: a failing check returns at once, and a trigger left in
        // place would break the inserts of later tests.
        teste::BancoTeste::atual().admin().executar(QStringLiteral("DROP TRIGGER %1.tst_falha_sangria").arg(banco));
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{etiqueta, nome}));
        // When the line fails, its header was already inserted; zero headers therefore shows that
        // the two belong to one transaction.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_SANGRIA")), QStringLiteral("0"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM RELSANGRIA")), QStringLiteral("0"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CTACXA")), caixaAntes);
        servicos().limpar();
    }

    // The statement's read fails under the statement loader's own tag and name.
    void extratoFalhaComSuaEtiqueta()
    {
        abrirSessao();
        auto t = abrirTela();
        teste::limparRegistroErros();
        servicos().limpar();
        // With the table moved away, the statement's query fails at the server. The screen is
        // opened before this, so the failure belongs to the statement and not to the start.
        rodar(QStringLiteral("RENAME TABLE FIN_OPFI_CHQ_CTA_BAIXA TO tst_chq_baixa_fora"));
        teste::escolher(t->CMBSEL, QStringLiteral("CONSULTAR SALDO DO CAIXA"));
        // Put back before the checks, because a failing check leaves the test at once and the
        // table would stay missing for the tests after it.
        rodar(QStringLiteral("RENAME TABLE tst_chq_baixa_fora TO FIN_OPFI_CHQ_CTA_BAIXA"));
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{QStringLiteral("F-0045-00037"), QStringLiteral("CARREGAR_GRIDCONSULTA")}));
        servicos().limpar();
    }

    // The operator's account read on entering the cash entry or the pick-up fails under
    // that read's own tag and name, as it does at the start.
    void contaDoOperadorFalhaComSuaEtiqueta_data()
    {
        // Two steps that read the operator's account again when they are entered. Both must give
        // the same tag, that of the read and not that of the step.
        QTest::addColumn<QString>("passo");
        QTest::newRow("entrada") << "ENTRADA DE CAIXA";
        QTest::newRow("sangria") << "PFC04-SANGRIA CAIXA";
    }
    void contaDoOperadorFalhaComSuaEtiqueta()
    {
        QFETCH(QString, passo);
        // The pick-up row needs the switch to be offered at all. It has to be on before the screen
        // opens; for the entry row it makes no difference.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("confarv"), QStringLiteral("INSERT INTO confarv_financeiro (cRSS, CxaCtral, SIT_REG) VALUES "
                                                      "(1, 'S', 'E')"));
        abrirSessao();
        auto t = abrirTela();
        teste::limparRegistroErros();
        servicos().limpar();
        // The start reads this table too, so it is moved away only once the screen is up. Earlier,
        // the failure would come from the start instead of the step under test.
        rodar(QStringLiteral("RENAME TABLE FIN_CONTA_IDTIPO TO tst_conta_idtipo_fora"));
        teste::escolher(t->CMBSEL, passo);
        rodar(QStringLiteral("RENAME TABLE tst_conta_idtipo_fora TO FIN_CONTA_IDTIPO"));
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{QStringLiteral("F-0045-00063"), QStringLiteral("MOSTRAR_CONTA_CAIXA")}));
        servicos().limpar();
    }

    // The listing's failure is logged as its own, also when a kind chosen asks for it.
    void listagemFalhaComSuaEtiqueta()
    {
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("confarv"), QStringLiteral("INSERT INTO confarv_financeiro (cRSS, CxaCtral, SIT_REG) VALUES "
                                                      "(1, 'S', 'E')"));
        abrirSessao();
        auto t = abrirTela();
        teste::escolher(t->CMBSEL, QStringLiteral("PFC04-SANGRIA CAIXA"));
        // Makes sure that the mode was entered and its first listing worked, so the failure below
        // comes from choosing a kind.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SAIDA"));
        teste::limparRegistroErros();
        servicos().limpar();
        rodar(QStringLiteral("RENAME TABLE FIN_CTACXA TO tst_ctacxa_fora"));
        teste::escolher(t->CmbOperacao, QStringLiteral("CHEQUE"));
        rodar(QStringLiteral("RENAME TABLE tst_ctacxa_fora TO FIN_CTACXA"));
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // More than one entry is accepted here, as long as the first is the listing's own.
        QVERIFY(r.linhas() >= 1);
        // The name ends in a space and is compared with it.
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{QStringLiteral("F-0045-00049"), QStringLiteral("GRAVAR_FIN_CTACXA_DIFCAIXA ")}));
        servicos().limpar();
    }
};

// Supplies the program's entry point for this class. The .moc file is included after it because a
// class with Q_OBJECT declared in a .cpp file needs its generated code in the same unit.
ARV_TEST_MAIN(tst_FinanceiroFrmcaixaInterno)
#include "tst_financeiro_frmcaixa_interno.moc"
