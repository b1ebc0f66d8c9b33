// Where the partners' expense check leaves the cursor: a missing value or due
// date becomes the first stop of the tab order while the focus stays where the
// user was; the payment boxes refused take the focus.
#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "finance/treasury/partner_expenses/financeiro_frmsocio_despesas.h"
#include "parties/pesquisa_partes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using namespace arv;
using namespace arv::tesouraria;
using namespace Qt::StringLiterals;
using teste::escolher;
using Tela = FINANCEIRO_FRMSOCIO_DESPESAS;

namespace {

db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 1;
    s.usuario = u"DEMO"_s;
    s.cRSS = 1;
    s.data = QDate(2025, 1, 31);
    return s;
}

// The partner found by name and handed over: mode "INCLUIR".
std::unique_ptr<Tela> emInclusao()
{
    auto t = std::make_unique<Tela>(sessao(), u"REAL"_s, AberturaDespesaSocio{});
    t->iniciar();
    t->show();
    escolher(t->CMBSEL, u"DESPESA DE SOCIO"_s);
    QTest::keyClicks(t->pesquisa->FRAGRID->TXTPESQUISA, u"FOCO DO SOCIO"_s);
    QTest::keyClick(t->pesquisa->FRAGRID->TXTPESQUISA, Qt::Key_Return);
    // QVERIFY returns without a value and cannot be used in a function that returns one, so a
    // failed search is handed back as null and the caller checks it.
    if (!t->pesquisa->aguardarPesquisa() || t->GRIDRAZAO->linhasDados() < 1)
        return nullptr;
    t->GRIDRAZAO->definirLinhaAtual(1);
    // The signal is emitted by hand with cell 0, 0, which does not name the partner's row; the row
    // has to be made current first.
    Q_EMIT t->GRIDRAZAO->cellClicked(0, 0);
    t->BTCARREGARRAZAO->click();
    return t;
}

// Follows Qt's circular focus chain from the window to the first widget that takes Tab itself,
// passing over those that hand focus to a proxy. If none does, the walk comes back to the window
// and gives its name. Whether a widget is shown is not considered.
QString primeiraParada(QWidget *janela)
{
    QWidget *w = janela->nextInFocusChain();
    while (w != janela && (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()))
        w = w->nextInFocusChain();
    return w->objectName();
}

} // namespace

// Each row fills in just enough for the check to get as far as the refusal it names, then compares
// the focus, the tab order and the message.
class tst_SocioDespesasFoco : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        teste::BancoTeste::atual().executarScript(u"arventis"_s, uR"(
            INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, IDcRS, IDtRS, CLASSE, CPF, RG, SIT_REG) VALUES
              (911, 'FOCO DO SOCIO', 1, 7, 'F', '529.982.247-25', '1', 'E');
        )"_s);
    }

    void init() { teste::Servicos::atual().limpar(); }

    void focoDaRecusa_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("foco");     // where the focus ends
        QTest::addColumn<QString>("primeiro"); // first stop of the tab order; empty: not checked
        QTest::newRow("value") << u"FAVOR INFORMAR O VALOR DA DESPESA !"_s << u"BtSair"_s << u"TXTvDESPESA"_s;
        QTest::newRow("payment type") << u"FAVOR INFORMAR O TIPO DE PAGAMENTO !"_s << u"CMBTIPO_OPFI"_s << QString();
        QTest::newRow("due date") << u"FAVOR INFORMAR A DATA DO VENCIMENTO !"_s << u"BtSair"_s << u"MSKDT_VCTO"_s;
    }
    void focoDaRecusa()
    {
        QFETCH(QString, texto);
        QFETCH(QString, foco);
        QFETCH(QString, primeiro);
        std::unique_ptr<Tela> t = emInclusao();
        QVERIFY(t);
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        // Left empty only in the row about the value; in the others it would be refused first and
        // hide the refusal being tested.
        if (texto != u"FAVOR INFORMAR O VALOR DA DESPESA !")
            QTest::keyClicks(t->TXTvDESPESA, u"10,00"_s);
        if (texto == u"FAVOR INFORMAR A DATA DO VENCIMENTO !") {
            escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
            escolher(t->CMBFORMA_OPFI, u"30 DIAS"_s);
            escolher(t->CMBOPERACAO_FINANCEIRA, u"DEBITO C.CORRENTE"_s);
            // Cleared after the picks, so that a date they may have filled in does not remain.
            t->MSKDT_VCTO->clear();
        }
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        // A known starting place, reached once the window is active: ending on BtSair shows that
        // the focus stayed, ending on CMBTIPO_OPFI that it was moved.
        t->BtSair->setFocus();
        QCOMPARE(t->focusWidget(), t->BtSair);
        teste::Servicos::atual().mensagens.limpar();
        // click() does not move the focus to the button as a mouse click can, so any change seen
        // below comes from the check itself.
        t->BtSalvar->click();
        const auto &vistas = teste::Servicos::atual().mensagens.vistas();
        QVERIFY(!vistas.empty());
        QCOMPARE(vistas.back().texto, texto);
        QCOMPARE(vistas.back().titulo, u"ATENÇAO"_s);
        QCOMPARE(vistas.back().icone, ui::Mensagens::Icone::Informacao);
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), foco);
        if (!primeiro.isEmpty())
            QCOMPARE(primeiraParada(t.get()), primeiro);
        // A refused expense must leave no row; the count is of the whole table, so it relies on no
        // other expense being there.
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"0"_s);
    }
};

ARV_TEST_MAIN(tst_SocioDespesasFoco)
#include "tst_socio_despesas_foco.moc"
