// Movement accounts: what each mode of the screen shows when it is reached from
// another one than the start.
#include "teste_main.h"
#include "tela_teste.h"

#include "core/db/sessao.h"
#include "finance/registrations/accounts/financeiro_frmcadastro_ctamovimento.h"

#include <QComboBox>
#include <QGroupBox>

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
};

ARV_TEST_MAIN(tst_ContasMovimentoModos)
#include "tst_contas_movimento_modos.moc"
