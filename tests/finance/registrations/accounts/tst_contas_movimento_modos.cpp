// Movement accounts: what each mode of the screen shows when it is reached from
// another one than the start.
#include "teste_main.h"
#include "tela_teste.h"

#include "core/db/sessao.h"
#include "core/ui/caixa_mascara.h"
#include "finance/registrations/accounts/financeiro_frmcadastro_ctamovimento.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include <memory>

using namespace arv;
using arv::teste::escolher;
using namespace arv::cadastros;

class tst_ContasMovimentoModos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { teste::Servicos::atual().limpar(); }

    // The account search opens with the search frame closed: the type chosen for
    // a new account does not open it, only a type picked in the search's own list.
    void buscaDepoisDaInclusaoComQuadroFechado()
    {
        db::Sessao s;
        s.CUS = 1;
        s.data = QDate(2024, 6, 1);
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO>(s);
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, QStringLiteral("INCLUIR NOVA CONTA"));
        escolher(t->CMBTIPO_CONTA, QStringLiteral("CONTA CORRENTE"));
        QCOMPARE(t->LBLIDtCTA, QStringLiteral("1"));
        QVERIFY(t->CMBSEL->isEnabled());
        escolher(t->CMBSEL, QStringLiteral("ALTERAR / EXCLUIR CONTA"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QVERIFY(t->CMBOPCAO->isVisible());
        QVERIFY(!t->FRACC->isVisible());
        escolher(t->CMBOPCAO, QStringLiteral("CONTA CORRENTE"));
        QVERIFY(t->FRACC->isVisible());
    }

    // The account number and its check digit are both told missing: the cursor
    // is left in the last box told, the check digit.
    void contaEDigitoVaziosDeixamCursorNoDigito()
    {
        db::Sessao s;
        s.CUS = 1;
        s.data = QDate(2024, 6, 1);
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO>(s);
        t->INICIAR_TELA();
        t->show();
        t->LBLPROCESSO = QStringLiteral("ALTERAR");
        t->LBLIDtCTA = QStringLiteral("1");
        t->INICIAR_TELA();
        t->CMBMOEDA->addItem(QStringLiteral("REAL"));
        t->CMBMOEDA->setCurrentIndex(t->CMBMOEDA->count() - 1);
        t->CMBBANCO_AGENCIA->addItem(QStringLiteral("BANCO"));
        t->CMBBANCO_AGENCIA->setCurrentIndex(t->CMBBANCO_AGENCIA->count() - 1);
        t->MSKABERTURABANCARIA->setText(QStringLiteral("01/02/2024"));
        t->TXTCONTA->clear();
        t->TXTDV_CTA->clear();
        QVERIFY(!t->consistir());
        QCOMPARE(teste::Servicos::atual().mensagens.textos().size(), 2);
        QCOMPARE(t->focusWidget(), static_cast<QWidget *>(t->TXTDV_CTA));
    }
};

ARV_TEST_MAIN(tst_ContasMovimentoModos)
#include "tst_contas_movimento_modos.moc"
