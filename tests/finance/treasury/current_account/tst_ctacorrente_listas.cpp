// The current-account screen's order-type and payment-operation lists: typing into
// them only changes their text; a code comes from an item picked.
#include "teste_main.h"
#include "tela_teste.h"

#include "../../ledger/fixture_lancamentos.h"

#include "finance/treasury/current_account/financeiro_frmctacorrente.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using namespace arv;
using namespace arv::tesouraria;
namespace fx = arv::teste::lancamentos;

class tst_CtacorrenteListas : public QObject {
    Q_OBJECT

    std::unique_ptr<FINANCEIRO_FRMCTACORRENTE> abrir()
    {
        db::Sessao s;
        s.CUS = 7;
        s.data = QDate(2024, 4, 2);
        auto t = std::make_unique<FINANCEIRO_FRMCTACORRENTE>(s);
        t->iniciar();
        t->show();
        return t;
    }

private Q_SLOTS:
    void initTestCase()
    {
        fx::carregarReferencias();
        fx::limparEscritas();
        fx::rodar(QStringLiteral("UPDATE FIN_CONTA SET IDtCTA = 1, SPS = 785 WHERE cCTA IN (1, 2);"));
    }

    // Letters typed over the payment operation arrive as capitals, as everywhere on the
    // screen, and leave its code empty and the search as it was; picking the item gives
    // its code.
    void operacaoDigitadaNaoEscolhe()
    {
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("EXTRATO DETALHADO"));
        teste::escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        QVERIFY(t->CMBPAGAMENTO->findText(QStringLiteral("DINHEIRO")) >= 0);
        t->FRAPAGAMENTO_COBRANCA->show();
        t->CMBPAGAMENTO->setFocus();
        const bool pesquisar = t->BTPESQUISAR->isVisible();
        QTest::keyClicks(t->CMBPAGAMENTO, QStringLiteral("din"));
        QVERIFY2(t->CMBPAGAMENTO->currentText().startsWith(QStringLiteral("DIN")),
                 qPrintable(t->CMBPAGAMENTO->currentText()));
        QCOMPARE(t->LBLOPFI, QString());
        QCOMPARE(t->BTPESQUISAR->isVisible(), pesquisar);
        teste::escolher(t->CMBPAGAMENTO, QStringLiteral("DINHEIRO"));
        QCOMPARE(t->LBLOPFI, QStringLiteral("14"));
    }

    // The order type's list is filled by nothing: a typed type shows as typed, in
    // capitals, and gives no code.
    void tipoDeOrdemDigitado()
    {
        auto t = abrir();
        t->CMBTIPO_OC->setFocus();
        QTest::keyClicks(t->CMBTIPO_OC, QStringLiteral("abc"));
        QCOMPARE(t->CMBTIPO_OC->currentText(), QStringLiteral("ABC"));
        QCOMPARE(t->LBLIDtOC, QString());
    }
};

ARV_TEST_MAIN(tst_CtacorrenteListas)
#include "tst_ctacorrente_listas.moc"
