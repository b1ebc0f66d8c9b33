// The partners' expense screen's frames: each on its page, under its caption,
// and shown with its page by every mode.
#include "teste_main.h"
#include "tela_teste.h"

#include "finance/treasury/partner_expenses/financeiro_frmsocio_despesas.h"

#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>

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

std::unique_ptr<Tela> abrir()
{
    auto t = std::make_unique<Tela>(sessao(), u"REAL"_s, AberturaDespesaSocio{});
    t->iniciar();
    t->show();
    return t;
}

// The page of the tab set that holds w, or -1.
int paginaDe(const QTabWidget *abas, const QWidget *w)
{
    for (int i = 0; i < abas->count(); ++i)
        if (abas->widget(i)->isAncestorOf(w))
            return i;
    return -1;
}

} // namespace

class tst_SocioDespesasQuadros : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { teste::Servicos::atual().limpar(); }

    void quadros_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("dentroDe");
        QTest::newRow("conta corrente") << u"FRACONTA"_s << 0 << u"CONTA CORRENTE"_s << QString();
        QTest::newRow("chave de acesso") << u"FRACHAVEACESSO"_s << 1 << u"CHAVE DE ACESSO"_s << u"FRADESPESA"_s;
        QTest::newRow("controle") << u"FRACTRL"_s << 1 << QString() << u"FRADESPESA"_s;
    }

    // Nothing fills these frames; they stand on their page whenever it is shown.
    void quadros()
    {
        QFETCH(QString, nome);
        QFETCH(int, pagina);
        QFETCH(QString, legenda);
        QFETCH(QString, dentroDe);
        auto t = abrir();
        auto *q = t->findChild<QGroupBox *>(nome);
        QVERIFY2(q, qPrintable(nome));
        QCOMPARE(q->title(), legenda);
        QCOMPARE(paginaDe(t->TABGERAL, q), pagina);
        if (!dentroDe.isEmpty())
            QVERIFY(t->findChild<QGroupBox *>(dentroDe)->isAncestorOf(q));
        // The partner page, as the step's choice brings it up.
        escolher(t->CMBSEL, u"DESPESA DE SOCIO"_s);
        QCOMPARE(t->LBLPROCESSO, u"SELECIONAR"_s);
        QVERIFY(q->isVisibleTo(t->TABGERAL->widget(pagina)));
        if (pagina == 0)
            QVERIFY(q->isVisible());
        teste::retratar(*t, u"socio_despesas_quadros"_s);
    }
};

ARV_TEST_MAIN(tst_SocioDespesasQuadros)
#include "tst_socio_despesas_quadros.moc"
