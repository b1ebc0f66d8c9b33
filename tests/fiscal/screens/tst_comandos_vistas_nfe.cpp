// The NF-e views' picture commands (transport, receiving control): no caption,
// in their place, before any document is shown.
#include "fiscal/screens/own_entry_nfe/fiscal_subfrmnfe_proprio_entrada.h"
#include "fiscal/screens/own_nfe_exit/fiscal_subfrmnfe_proprio_saida.h"
#include "fiscal/screens/received_nfe/fiscal_subfrmnfe_terceiro.h"

#include "core/db/sessao.h"

#include "teste_main.h"

#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::StringLiterals;

namespace {

// Builds the three NF-e views with a demo session and checks their picture buttons without opening
// a document. The transport test gets each view from a Montagem, a function stored in the data
// table, so one test body serves three unrelated view classes. Each call returns the view together
// with its button, and the view has to stay alive while the button is examined.
db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 1;
    s.usuario = u"DEMO"_s;
    s.cRSS = 1;
    return s;
}

// The view built, and its transport command.
using Montagem = std::function<std::pair<std::unique_ptr<QWidget>, QPushButton *>()>;

} // namespace

// Lets a QVariant, and so a test data column, hold a Montagem; the macro has to stand outside the
// namespace.
Q_DECLARE_METATYPE(Montagem)

class tst_ComandosVistasNfe : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void transporteEmImagem_data()
    {
        QTest::addColumn<Montagem>("montar");
        QTest::newRow("own outgoing") << Montagem([] {
            auto v = std::make_unique<FISCAL_SUBFRMNFe_PROPRIO_SAIDA>(sessao());
            // The button is read before the return, because the braces move v away first and v
            // would be null when the button was asked for.
            QPushButton *b = v->BTTRANSPORTE.get();
            return std::pair<std::unique_ptr<QWidget>, QPushButton *>{std::move(v), b};
        });
        QTest::newRow("own incoming") << Montagem([] {
            auto v = std::make_unique<FISCAL_SUBFRMNFe_PROPRIO_ENTRADA>(sessao());
            QPushButton *b = v->BTTRANSPORTE;
            return std::pair<std::unique_ptr<QWidget>, QPushButton *>{std::move(v), b};
        });
        QTest::newRow("received") << Montagem([] {
            auto v = std::make_unique<FISCAL_SUBFRMNFe_TERCEIRO>(sessao());
            QPushButton *b = v->BTTRANSPORTE;
            return std::pair<std::unique_ptr<QWidget>, QPushButton *>{std::move(v), b};
        });
    }
    void transporteEmImagem()
    {
        QFETCH(Montagem, montar);
        // vista is never read again, but it owns the widget the button belongs to.
        auto [vista, botao] = montar();
        QVERIFY(botao);
        QCOMPARE(botao->objectName(), u"BTTRANSPORTE"_s);
        QCOMPARE(botao->text(), QString());
        // With an empty caption, the icon and the accessible name are what still identify the
        // button.
        QVERIFY(!botao->icon().isNull());
        QCOMPARE(botao->accessibleName(), u"Transporte"_s);
    }

    // The receiving control's command on the own incoming view is a picture as
    // well; it has no action there.
    void controleDeRecebimentoEmImagem()
    {
        // Built directly, since just one view is concerned and no data table is needed.
        FISCAL_SUBFRMNFe_PROPRIO_ENTRADA v(sessao());
        QPushButton *b = v.BTCTRLES;
        QCOMPARE(b->objectName(), u"BTCTRLES"_s);
        QCOMPARE(b->text(), QString());
        QVERIFY(!b->icon().isNull());
        QVERIFY(!b->accessibleName().isEmpty());
        QVERIFY(!b->isEnabled());
    }
};

ARV_TEST_MAIN(tst_ComandosVistasNfe)
#include "tst_comandos_vistas_nfe.moc"
