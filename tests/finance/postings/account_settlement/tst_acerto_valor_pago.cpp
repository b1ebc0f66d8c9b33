// The paid amount of a settlement payment: worked out when the change box is left,
// so an amount typed alone is asked for again, and once worked out it follows a
// changed amount.
#include "teste_main.h"
#include "tela_teste.h"

#include "fixture_acerto.h"

#include "core/ui/autorizacao.h"
#include "core/ui/grade.h"
#include "finance/postings/account_settlement/financeiro_frmacerto.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace arv;
using namespace arv::teste::acerto;
using arv::lancamentos::FINANCEIRO_FRMACERTO;
using teste::clicarLinha;
using teste::escolher;

namespace {

class AutorizadorTeste final : public ui::Autorizador {
public:
    bool autorizar(QWidget *, const QString &, qint32 *cus) override
    {
        if (cus)
            *cus = 1;
        return true;
    }
};

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

void digitar(QLineEdit *caixa, const QString &texto)
{
    caixa->setText(texto);
    Q_EMIT caixa->editingFinished();
}

} // namespace

class tst_AcertoValorPago : public QObject {
    Q_OBJECT

    AutorizadorTeste autorizador_;

    // A party's credit and debit ticked and concluded, the cash method chosen.
    std::unique_ptr<FINANCEIRO_FRMACERTO> emDinheiro()
    {
        auto t = std::make_unique<FINANCEIRO_FRMACERTO>(sessao(), QStringLiteral("REAL"));
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, QStringLiteral("ACERTO FINANCEIRO"));
        escolher(t->CMBOPCAO, QStringLiteral("ACERTAR"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE UM LTDA"));
        clicarLinha(t->GRIDCREDITO, 1);
        clicarLinha(t->GridDebito, 1);
        t->BTACERTAR->click();
        t->BtConcluir->click();
        t->BtDINHEIRO->click();
        return t;
    }

private Q_SLOTS:
    void initTestCase() { ui::Autorizador::instalar(&autorizador_); }
    void cleanupTestCase() { ui::Autorizador::instalar(nullptr); }

    void init()
    {
        carregarCenario();
        servicos().limpar();
    }

    void cleanup() { QVERIFY(!servicos().encerramento.encerrada()); }

    // The amount typed and the change box never left: nothing is paid yet, and the
    // payment asks for its value with the focus on the amount.
    void valorSemDeixarOTroco()
    {
        auto t = emDinheiro();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        digitar(t->TXTVALOR, QStringLiteral("200"));
        QVERIFY(t->LBLVLPAGO->text().isEmpty());
        servicos().limpar();
        t->BTINCLUIR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{QStringLiteral("FAVOR INFORMAR O VALOR !")});
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), QStringLiteral("TXTVALOR"));
        QCOMPARE(t->GRIDDADOS->colunas() == 37 ? t->GRIDDADOS->linhasDados() : 0, 0);
    }

    // The change box left, then the amount changed: the paid amount follows it.
    void valorMudadoDepoisDoTroco()
    {
        auto t = emDinheiro();
        digitar(t->TXTVALOR, QStringLiteral("120"));
        digitar(t->TxtTroco, QStringLiteral("20"));
        QCOMPARE(t->LBLVLPAGO->text(), QStringLiteral("100,00"));
        digitar(t->TXTVALOR, QStringLiteral("90"));
        QCOMPARE(t->LBLVLPAGO->text(), QStringLiteral("70,00"));
    }
};

ARV_TEST_MAIN(tst_AcertoValorPago)
#include "tst_acerto_valor_pago.moc"
