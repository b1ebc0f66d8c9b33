// The expense screens' shared assembly: the payment page's controls and where they
// sit, the body's pages and buttons, and the bare screen each mode starts from.
#include "teste_main.h"

#include "core/ui/caixa_mascara.h"
#include "finance/registrations/operations/entrada_despesa.h"
#include "finance/registrations/party_finance/seletor_operacao.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace arv;
using namespace arv::cadastros;

namespace {

// Gives the caption held by a layout cell. An empty cell, or one that holds something other than a
// QLabel, gives an empty string, so a missing caption shows up as a failed text comparison and not
// as a null pointer.
QString textoDe(QLayoutItem *item)
{
    auto *l = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
    return l ? l->text() : QString();
}

} // namespace

// Needs no database: each test builds its own dialog and reads the assembled widgets back. The
// dialog is the first local of each test, so it is destroyed after the page object and the other
// locals placed on it.
class tst_EntradaDespesa : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every control of the page carries the name the screens and their tests look for.
    void nomesDaPagina_data()
    {
        // "classe" is compared with the exact class name from the meta-object, so a subclass would
        // not match. "titulo" counts for group boxes alone: there an empty value demands an empty
        // title, while on the other rows it is not looked at.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("page") << "FRAOPFI" << "QGroupBox" << "";
        QTest::newRow("operation") << "FRAOPFI_OPERACAO" << "QGroupBox" << "PAGAMENTO";
        QTest::newRow("due date") << "FRAOPFI_VENCTO" << "QGroupBox" << "VENCIMENTO";
        QTest::newRow("instalments") << "FRAOPFI_PARCELA" << "QGroupBox" << "FORMA DE PARCELAMENTO";
        QTest::newRow("account") << "FRAOPFI_CtaCC" << "QGroupBox" << "CONTA CORRENTE";
        QTest::newRow("card") << "FRAOPFI_CtaCartao" << "QGroupBox" << "CARTÃO DE CREDITO";
        QTest::newRow("document") << "FRAOPFI_DOCUMENTOOP" << "QGroupBox" << "";
        QTest::newRow("slip") << "FRAOPFI_BOLETO" << "QGroupBox" << "BOLETO BANCARIO";
        QTest::newRow("bills") << "FRAOPFI_XML" << "QGroupBox" << "DUPLICATAS DO DOCUMENTO FISCAL";
        QTest::newRow("bill detail") << "FRAOPFI_XML_DETALHE" << "QGroupBox" << "";
        QTest::newRow("type") << "CMBTIPO_OPFI" << "QComboBox" << "";
        QTest::newRow("form") << "CMBFORMA_OPFI" << "QComboBox" << "";
        QTest::newRow("operation list") << "CMBOPERACAO_FINANCEIRA" << "QComboBox" << "";
        QTest::newRow("count") << "CMBPARCELA" << "QComboBox" << "";
        QTest::newRow("term") << "CMBPRAZO_OPFI" << "QComboBox" << "";
        QTest::newRow("account list") << "CMBCONTA_CORRENTE" << "QComboBox" << "";
        QTest::newRow("bank document") << "TXTNRDOCBANCARIO" << "QLineEdit" << "";
        // The meta-object's class name carries its namespaces, so the row must spell them out.
        QTest::newRow("due date box") << "MSKDT_VCTO" << "arv::ui::CaixaMascara" << "";
    }
    void nomesDaPagina()
    {
        QFETCH(QString, nome);
        QFETCH(QString, classe);
        QFETCH(QString, titulo);
        QDialog tela;
        // Only the constructor runs here. The controls must already exist, named and reachable
        // from the dialog, before any of the montar calls places them.
        PagamentoDespesa pagina(&tela, PerfilSeletor::Lancamento);
        QWidget *w = tela.findChild<QWidget *>(nome);
        QVERIFY2(w, qPrintable(nome));
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), classe);
        if (auto *q = qobject_cast<QGroupBox *>(w))
            QCOMPARE(q->title(), titulo);
    }

    // The chain's three lists under their captions, a screen's own control beside
    // them, the due date after its caption, and the frames one under another.
    void disposicao()
    {
        // The locals end in reverse order: extra, page, tabs, dialog. A widget on the stack that
        // has a parent must go before that parent, which would otherwise delete it as a child.
        QDialog tela;
        QTabWidget abas(&tela);
        PagamentoDespesa p(&tela, PerfilSeletor::Lancamento);
        // Row 0 holds the captions and row 1 the lists, in columns 0 to 2. The returned grid is
        // still open to the caller, so a screen can put its own control at row 1, column 3, before
        // the page is assembled.
        QGridLayout *op = p.montarOperacao();
        QLabel extra(&tela);
        op->addWidget(&extra, 1, 3);
        p.montarVencimento()->addStretch(1);
        QWidget *pagina = p.montarPagina(&abas);

        QCOMPARE(textoDe(op->itemAtPosition(0, 0)), QStringLiteral("TIPO PAGAMENTO"));
        QCOMPARE(textoDe(op->itemAtPosition(0, 1)), QStringLiteral("FORMA PAGAMENTO"));
        QCOMPARE(textoDe(op->itemAtPosition(0, 2)), QStringLiteral("PAGAMENTO"));
        QVERIFY(op->itemAtPosition(1, 0)->widget() == p.seletor->CMBTIPO_OPFI);
        QVERIFY(op->itemAtPosition(1, 1)->widget() == p.seletor->CMBFORMA_OPFI);
        QVERIFY(op->itemAtPosition(1, 2)->widget() == p.seletor->CMBOPFI);
        QVERIFY(op->itemAtPosition(1, 3)->widget() == &extra);

        // The stretch added above goes to the end of the row, so the caption stays item 0 and the
        // date box item 1.
        auto *venc = qobject_cast<QHBoxLayout *>(p.FRAOPFI_VENCTO->layout());
        QVERIFY(venc);
        QCOMPARE(textoDe(venc->itemAt(0)), QStringLiteral("DATA VENCTO:"));
        QVERIFY(venc->itemAt(1)->widget() == p.MSKDT_VCTO);

        auto *opfi = qobject_cast<QGridLayout *>(p.FRAOPFI->layout());
        QVERIFY(opfi);
        // Five frames are followed down column 0 at rows 0, 2, 3, 4 and 5. Row 1 is left out of
        // the loop because two frames share it: the due date in column 0 and the instalments in
        // column 1, checked just after.
        const QGroupBox *emOrdem[] = {p.FRAOPFI_OPERACAO, p.FRAOPFI_CtaCC, p.FRAOPFI_CtaCartao,
                                      p.FRAOPFI_DOCUMENTOOP, p.FRAOPFI_BOLETO};
        const int linhas[] = {0, 2, 3, 4, 5};
        for (int i = 0; i < 5; ++i)
            QVERIFY(opfi->itemAtPosition(linhas[i], 0)->widget() == emOrdem[i]);
        QVERIFY(opfi->itemAtPosition(1, 0)->widget() == p.FRAOPFI_VENCTO);
        QVERIFY(opfi->itemAtPosition(1, 1)->widget() == p.FRAOPFI_PARCELA);
        // The fiscal document's bills sit directly on the page, outside FRAOPFI, so hiding or
        // moving that frame does not take them along.
        QVERIFY(p.FRAOPFI->parentWidget() == pagina);
        QVERIFY(p.FRAOPFI_XML->parentWidget() == pagina);
    }

    // The bank document keeps its column's width and arrives in capitals.
    void regrasDasCaixas()
    {
        QDialog tela;
        PagamentoDespesa p(&tela, PerfilSeletor::Lancamento);
        tela.show();
        p.TXTNRDOCBANCARIO->setFocus();
        // 24 characters are typed and 20 remain: ABC and the first 17 digits. The last digit, 8,
        // and the letters xyz are dropped.
        QTest::keyClicks(p.TXTNRDOCBANCARIO, QStringLiteral("abc123456789012345678xyz"));
        QCOMPARE(p.TXTNRDOCBANCARIO->text(), QStringLiteral("ABC12345678901234567"));
    }

    // The body: the action frame over the list of actions and kinds, the three
    // pages in order, the buttons at the right of the last row; a bare screen hides
    // what it is told and every page.
    void corpoEOcultacao()
    {
        // The boxes start as children of the dialog and the three pages with no parent. The
        // assembly has to move them into the body, which the parent and tab checks below confirm.
        QDialog tela;
        auto *corpo = new QWidget(&tela);
        auto *FRAOPCAO = new QGroupBox(&tela);
        auto *CMBSEL = new QComboBox(&tela);
        auto *CMBOPCAO = new QComboBox(&tela);
        auto *LBLAJUDA = new QLabel(&tela);
        auto *FRASTATUS = new QGroupBox(&tela);
        auto *TABGERAL = new QTabWidget(&tela);
        auto *GRIDDESPESA = new QWidget(&tela);
        auto *sair = new QPushButton(QStringLiteral("&Sair"), &tela);
        auto *salvar = new QPushButton(QStringLiteral("Salvar"), &tela);
        QVBoxLayout *v =
            montarCorpoDespesa(corpo, {FRAOPCAO, CMBSEL, CMBOPCAO, LBLAJUDA, FRASTATUS, TABGERAL, GRIDDESPESA},
                               {new QWidget, new QWidget, new QWidget}, {salvar, sair});
        // Six items from top to bottom, of which 0, 3, 4 and 5 are pinned here: action frame,
        // tabs, grid and button row.
        QCOMPARE(v->count(), 6);
        QVERIFY(v->itemAt(0)->widget() == FRAOPCAO);
        QVERIFY(v->itemAt(3)->widget() == TABGERAL);
        // The tabs are given a stretch of 1, so they take up spare height when the screen grows.
        QCOMPARE(v->stretch(3), 1);
        QVERIFY(v->itemAt(4)->widget() == GRIDDESPESA);
        QVERIFY(CMBSEL->parentWidget() == FRAOPCAO);
        QVERIFY(CMBOPCAO->parentWidget() == FRAOPCAO);
        QCOMPARE(TABGERAL->count(), 3);
        QCOMPARE(TABGERAL->tabText(0), QStringLiteral("Razão Social"));
        QCOMPARE(TABGERAL->tabText(1), QStringLiteral("Despesa"));
        QCOMPARE(TABGERAL->tabText(2), QStringLiteral("Pagamento"));
        // The button row is a nested layout, not a widget. Its first item is a spacer that pushes
        // the buttons right, and they follow in the order they were passed in: salvar, then sair.
        auto *botoes = qobject_cast<QHBoxLayout *>(v->itemAt(5)->layout());
        QVERIFY(botoes);
        QVERIFY(botoes->itemAt(0)->spacerItem());
        QVERIFY(botoes->itemAt(1)->widget() == salvar);
        QVERIFY(botoes->itemAt(2)->widget() == sair);

        tela.show();
        // Only the boxes listed are to be hidden; FRAOPCAO is left out of the list and must stay.
        // The pages are hidden through their tabs, so they still count in the tab widget and the
        // loop can ask for each by index.
        ocultarDespesa(TABGERAL, {FRASTATUS, GRIDDESPESA});
        QVERIFY(FRASTATUS->isHidden());
        QVERIFY(GRIDDESPESA->isHidden());
        QVERIFY(!FRAOPCAO->isHidden());
        for (int i = 0; i < TABGERAL->count(); ++i)
            QVERIFY(!TABGERAL->isTabVisible(i));
    }
};

// The class with Q_OBJECT lives in a .cpp, so its moc output has to be included by hand after it;
// without that its meta-object code is not linked in.
ARV_TEST_MAIN(tst_EntradaDespesa)
#include "tst_entrada_despesa.moc"
