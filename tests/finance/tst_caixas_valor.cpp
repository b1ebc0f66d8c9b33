// The money boxes of the posting, settlement and cash screens, one table: each
// holds the widest amount of its money column as the screens write it
// ("9.999.999.999.999,99"), keeps it whole when it is typed and left, and an amount
// no money column can hold is refused with the screens' message instead of being
// cut or sent to the server.
#include "core/text/dinheiro.h"
#include "core/text/numero_texto.h"
#include "core/ui/texto_invalido.h"
#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"
#include "finance/postings/settlement/financeiro_frmbaixa_conciliabancaria.h"
#include "finance/treasury/cash_register/financeiro_frmcaixa_interno.h"
#include "finance/treasury/central_cash/financeiro_frmcxcentral.h"

#include "ledger/fixture_lancamentos.h"
#include "servicos_teste.h"
#include "teste_main.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

#include <memory>

using namespace arv;
using namespace Qt::Literals::StringLiterals;

namespace {

std::unique_ptr<ui::Tela> abrir(const QString &tela)
{
    const db::Sessao s = teste::lancamentos::sessao();
    std::unique_ptr<ui::Tela> t;
    if (tela == u"lancamento") {
        t = std::make_unique<lancamentos::FINANCEIRO_FRMARQUIVO_LANCTO_OPFI>(
            s, u"REAL"_s, lancamentos::AberturaLancamento::em(lancamentos::Modo::Despesa));
    } else if (tela == u"baixa") {
        t = std::make_unique<lancamentos::FINANCEIRO_FRMBAIXA_CONCILIABANCARIA>(s, u"REAL"_s, u"CTRLE DE BAIXA"_s);
    } else if (tela == u"caixa") {
        t = std::make_unique<tesouraria::FINANCEIRO_FRMCAIXA_INTERNO>(s);
    } else {
        t = std::make_unique<tesouraria::FINANCEIRO_FRMCXCENTRAL>(s);
    }
    t->INICIAR_TELA();
    t->show();
    return t;
}

void sair(QWidget *w)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

// The amount a box reads as once it is left, as its screen reads it.
QString lido(const QLineEdit *c)
{
    const std::optional<texto::Dinheiro> d =
        texto::Dinheiro::doBrasil(c->text().trimmed(), texto::Arredondamento::MetadeParaCima);
    return d ? d->formatar() : u"?"_s + c->text();
}

} // namespace

class tst_CaixasValor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { teste::lancamentos::carregarReferencias(); }
    void init() { teste::Servicos::atual().limpar(); }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->close();
        teste::Servicos::atual().limpar();
    }

    void caixa_data()
    {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("caixa");
        const std::pair<const char *, std::vector<const char *>> telas[] = {
            {"lancamento", {"TXTvValor", "TXTVALOR", "TXTvDADO", "TXTvTrocoDado", "TXTvDuplFat"}},
            {"baixa", {"TXTvJuros", "TXTvMulta", "TXTvOutros", "TXTvDesc", "TXTvDuplFat"}},
            {"caixa", {"TXTABERTURADH", "TXTABERTURACH", "TXTABERTURACC", "TXTABERTURAVALE", "TXTENTRADA",
                       "TXTDINHEIRO", "TXTCHEQUE", "TXTCARTAO", "TXTVALE", "TXTSANGRIA"}},
            {"caixa central", {"TXTVALORSAQUE", "TXTVLTRANSF", "TxtVlPago", "TXTDINHEIRO", "TXTCHEQUE", "TXTCARTAO",
                               "TXTVALE"}},
        };
        for (const auto &[tela, caixas] : telas)
            for (const char *caixa : caixas)
                QTest::addRow("%s %s", tela, caixa) << QString::fromLatin1(tela) << QString::fromLatin1(caixa);
    }
    void caixa()
    {
        QFETCH(QString, tela);
        QFETCH(QString, caixa);
        const std::unique_ptr<ui::Tela> t = abrir(tela);
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY2(c, qPrintable(caixa));
        const QString maior = texto::kMaiorValorColuna.formatar();
        QCOMPARE(maior, u"9.999.999.999.999,99"_s);
        QVERIFY2(c->maxLength() >= maior.size(), qPrintable(QString::number(c->maxLength())));
        // The posting's payment takes no more than the posting's total: a total as large.
        if (auto *total = t->findChild<QLabel *>(u"LBLvTOTAL"_s))
            total->setText(maior);

        // Typed without thousands points and as the screens show it: left, the amount is whole.
        for (const QString &digitado : {u"9999999999999,99"_s, maior}) {
            c->setFocus(Qt::OtherFocusReason);
            c->setText(digitado);
            QCOMPARE(c->text(), digitado);
            sair(c);
            QCOMPARE(lido(c), maior);
            QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList());
        }

        // One cent more than any money column holds: the check before a save names it.
        c->setText(u"10000000000000,00"_s);
        QCOMPARE(ui::caixaComValorAcimaDoLimite(t.get()), c);
        QVERIFY(ui::caixaComValorAcimaDoLimite(t.get()) == c && !ui::recusarValorAcimaDoLimite(t.get()));
        QCOMPARE(teste::Servicos::atual().mensagens.ultimoTexto(), texto::mensagemValorMaiorQuePermitido());
    }
};

ARV_TEST_MAIN(tst_CaixasValor)
#include "tst_caixas_valor.moc"
