// The settlement's currency and financing means: what their buttons set, the
// modal screens they open with what is handed over, the currency payment refused
// (nothing comes back to make its line of), a financed payment saved to the cent,
// and where a failure of those screens is recorded.
#include "teste_main.h"
#include "tela_teste.h"

#include "fixture_acerto.h"
#include "registro_teste.h"

#include "core/ui/autorizacao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/titulo_entregue.h"
#include "finance/postings/account_settlement/financeiro_frmacerto.h"
#include "finance/postings/account_settlement/telas_externas_acerto.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

using namespace arv;
using namespace arv::teste::acerto;
using arv::lancamentos::DadosFinanciamento;
using arv::lancamentos::FINANCEIRO_FRMACERTO;
using teste::clicarLinha;
using teste::escolher;
using teste::retratar;
using teste::valor;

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

// One opening of an outside screen, with how the settlement stood at that moment.
struct Abertura {
    QString tela; // "MOEDA" or "FINANCIAMENTO"
    DadosFinanciamento dados;
    QString titulo;         // the title handed over last
    bool valorVisivel;      // the payment's frame already laid out
};

// Records the openings instead of showing anything; may fail on the n-th one.
class TelasTeste final : public lancamentos::TelasExternasAcerto {
public:
    void abrirMoeda(QWidget *pai) override { anotar(QStringLiteral("MOEDA"), {}, pai); }
    void abrirFinanciamento(QWidget *pai, const DadosFinanciamento &d) override
    {
        anotar(QStringLiteral("FINANCIAMENTO"), d, pai);
    }
    QList<Abertura> aberturas;
    int falharNa = 0; // 1 for the first opening, 0 for none

private:
    void anotar(const QString &tela, const DadosFinanciamento &d, QWidget *pai)
    {
        auto *f = pai->findChild<QWidget *>(QStringLiteral("FRAVALOR"));
        aberturas.push_back({tela, d, ui::TituloEntregue::ultimo(), f->isVisibleTo(pai)});
        if (aberturas.size() == falharNa)
            throw std::runtime_error("falha de teste");
    }
};

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// Typed and left for the next box: the leave, then the editing's end.
void digitar(QLineEdit *caixa, const QString &texto)
{
    caixa->setText(texto);
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(caixa, &saida);
    Q_EMIT caixa->editingFinished();
}

bool visivel(QWidget *w)
{
    return w->isVisibleTo(w->window());
}

// The hand-over of the first opening (the list loading) and of the second (the layout).
DadosFinanciamento entregue(bool receber, const char *emissao, const char *valorAcerto, bool segunda)
{
    DadosFinanciamento d;
    d.FRACONTROLE = receber ? QStringLiteral("COBRANÇA") : QStringLiteral("PAGAMENTO");
    d.LBLCONTROLE = QStringLiteral("NOVA");
    d.MSKDATAEMISSAO = QString::fromLatin1(emissao);
    d.MSKVENCIMENTO = QStringLiteral("20/03/2024");
    d.LblVlFat = QString::fromLatin1(valorAcerto);
    d.LBLCAIXA = QStringLiteral("CX1");
    d.LBLOPERADOR = QStringLiteral("OPERADOR UM");
    d.LBLNROP = QStringLiteral("7");
    if (segunda)
        d.FRAOPERACAO = receber ? QStringLiteral("ACERTO RECEBER") : QStringLiteral("ACERTO PAGAR");
    return d;
}

} // namespace

Q_DECLARE_METATYPE(DadosFinanciamento)

class tst_AcertoMoedaFinanciamento : public QObject {
    Q_OBJECT

    AutorizadorTeste autorizador_;
    TelasTeste telas_;

    // The party's items ticked (receiving 700,00 or paying 400,00) and concluded.
    std::unique_ptr<FINANCEIRO_FRMACERTO> concluido(bool receber)
    {
        auto t = std::make_unique<FINANCEIRO_FRMACERTO>(sessao(), QStringLiteral("REAL"));
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, QStringLiteral("ACERTO FINANCEIRO"));
        escolher(t->CMBOPCAO, QStringLiteral("ACERTAR"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE UM LTDA"));
        if (receber) {
            clicarLinha(t->GRIDCREDITO, 1);
            clicarLinha(t->GridDebito, 1);
        } else {
            clicarLinha(t->GridDebito, 2);
        }
        t->BTACERTAR->click();
        t->BtConcluir->click();
        return t;
    }

private Q_SLOTS:
    void initTestCase()
    {
        ui::Autorizador::instalar(&autorizador_);
        lancamentos::TelasExternasAcerto::instalar(&telas_);
    }
    void cleanupTestCase()
    {
        ui::Autorizador::instalar(nullptr);
        lancamentos::TelasExternasAcerto::instalar(nullptr);
    }

    void init()
    {
        carregarCenario();
        servicos().limpar();
        telas_.aberturas.clear();
        telas_.falharNa = 0;
        ui::TituloEntregue::esquecer();
    }

    void cleanup()
    {
        QVERIFY(!servicos().encerramento.encerrada());
        servicos().navegador.limpar();
        lancamentos::TelasExternasAcerto::instalar(&telas_);
    }

    // "Moeda" chooses the currency means and leaves the operation as the last means
    // left it; the currency screen opens once, with the payment already laid out,
    // and the layout goes on after it.
    void moeda()
    {
        auto t = concluido(true);
        QVERIFY(visivel(t->BTMOEDA));
        QVERIFY(t->BTMOEDA->isEnabled());
        t->BtDINHEIRO->click();
        const std::optional<qint32> codigo = t->LBLCODIGOOPFI;
        QVERIFY(codigo);
        t->BTANULA->click();
        const bool habilitada = t->CMBOPERACAOFI->isEnabled();
        telas_.aberturas.clear();

        t->BTMOEDA->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->OPERACAO_ITEM, QStringLiteral("MOEDA"));
        QVERIFY(!t->mMOSTRAR_MEIOS);
        QVERIFY(!visivel(t->BtDINHEIRO));
        QVERIFY(visivel(t->BTINCLUIR));
        QCOMPARE(t->CMBOPERACAOFI->currentText(), QStringLiteral("DINHEIRO"));
        QCOMPARE(t->CMBOPERACAOFI->count(), 1);
        QCOMPARE(t->CMBOPERACAOFI->isEnabled(), habilitada);
        QCOMPARE(t->LBLCODIGOOPFI, codigo);
        QCOMPARE(telas_.aberturas.size(), 1);
        QCOMPARE(telas_.aberturas[0].tela, QStringLiteral("MOEDA"));
        QVERIFY(telas_.aberturas[0].valorVisivel);
        // After it: the closing steps of the layout.
        QCOMPARE(t->focusWidget(), t->TXTVALOR);
        QCOMPARE(t->LBLPAGO->text(), QStringLiteral("0,00"));
        retratar(*t, QStringLiteral("acerto_moeda"));
    }

    // Nothing comes back from the currency screen to make a payment line of: the
    // line is refused before anything else is asked, and nothing is included.
    void moedaNaoSeInclui()
    {
        auto t = concluido(true);
        t->BTMOEDA->click();
        digitar(t->TXTVALOR, QStringLiteral("700"));
        digitar(t->TxtTroco, QString());
        servicos().limpar();
        t->BTINCLUIR->click();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{QStringLiteral("O PAGAMENTO EM MOEDA NÃO PODE SER INCLUÍDO: A TELA DE MOEDA NÃO DEVOLVE "
                                            "O VALOR, A COTAÇÃO NEM O VENCIMENTO. ANULE E ESCOLHA OUTRO MEIO DE "
                                            "PAGAMENTO !")});
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->GRIDDADOS->colunas() == 37 ? t->GRIDDADOS->linhasDados() : 0, 0);
        QVERIFY(!visivel(t->BtSalvar));
        QCOMPARE(t->focusWidget(), t->BTANULA);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_ACERTO")), QStringLiteral("0"));
    }

    // "Financiado": the financing means and its operation with its code; the title
    // handed over becomes "ACERTO" and the financing screen is shown twice, first by
    // the list loading and then by the layout, with what each hands it.
    void financiado_data()
    {
        QTest::addColumn<bool>("receber");
        QTest::addColumn<QString>("valorAcerto");
        QTest::newRow("recebendo") << true << QStringLiteral("700,00");
        QTest::newRow("pagando") << false << QStringLiteral("400,00");
    }

    void financiado()
    {
        QFETCH(bool, receber);
        QFETCH(QString, valorAcerto);
        auto t = concluido(receber);
        QCOMPARE(t->LblVlAcerto->text(), valorAcerto);
        // The issue date is read from its box, the due date is the session's.
        t->MSKDATAEMISSAO->setText(QStringLiteral("18/03/2024"));
        telas_.aberturas.clear();
        QVERIFY(visivel(t->BTFINANCIADO));
        t->BTFINANCIADO->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->OPERACAO_ITEM, QStringLiteral("FINANCIAMENTO"));
        QVERIFY(!t->mMOSTRAR_MEIOS);
        QCOMPARE(t->CMBOPERACAOFI->currentText(), QStringLiteral("FINANCIAMENTO"));
        QCOMPARE(t->LBLCODIGOOPFI, std::optional<qint32>(16));
        QCOMPARE(telas_.aberturas.size(), 2);
        const QByteArray v = valorAcerto.toLatin1();
        for (int n = 0; n < 2; ++n) {
            const Abertura &a = telas_.aberturas[n];
            QCOMPARE(a.tela, QStringLiteral("FINANCIAMENTO"));
            QCOMPARE(a.titulo, QStringLiteral("ACERTO"));
            QCOMPARE(a.dados, entregue(receber, "18/03/2024", v.constData(), n == 1));
            QCOMPARE(a.valorVisivel, n == 1);
        }
        QCOMPARE(t->focusWidget(), t->TXTVALOR);
        QVERIFY(visivel(t->BTINCLUIR));
        retratar(*t, QStringLiteral("acerto_financiado"));
    }

    // A financed payment is a line like any other: its amount typed, the settlement
    // paid by it, every figure to the cent.
    void financiadoGravado()
    {
        auto t = concluido(true);
        t->BTFINANCIADO->click();
        digitar(t->TXTVALOR, QStringLiteral("700,00"));
        digitar(t->TxtTroco, QString());
        t->BTINCLUIR->click();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'\n')));
        QCOMPARE(t->GRIDDADOS->texto(1, 5), QStringLiteral("FINANCIAMENTO"));
        QCOMPARE(t->GRIDDADOS->texto(1, 2), QStringLiteral("700,00"));
        QCOMPARE(t->GRIDDADOS->texto(1, 12), QStringLiteral("16"));
        QCOMPARE(t->LBLSALDO->text(), QStringLiteral("0,00"));
        QVERIFY(visivel(t->BtSalvar));
        t->BtSalvar->click();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'\n')));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(':', OPERACAO_FINANCEIRA, vRECEITA, SIT_TITULO) "
                                      "ORDER BY NR_RECEITA) FROM FIN_RECEITA WHERE NR_RECEITA > 102")),
                 QStringLiteral("FINANCIAMENTO:700.00:A"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', VALOR_ACERTO, COUNT(*)) FROM FIN_ACERTO")),
                 QStringLiteral("700.00|1"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_AF_PDCIA WHERE NR_PDCIA > 22")), QStringLiteral("0"));
    }

    // A failure of an outside screen, or of the financing operation's code, is
    // recorded under the step that opened or read it, once, and the program ends.
    void falhaRegistrada_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("falharNa");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("tela de moeda") << "BTMOEDA" << 1 << "" << "F-0040-0006" << "MOSTRAR_OBJETOS";
        QTest::newRow("financiamento, na carga das listas")
            << "BTFINANCIADO" << 1 << "" << "F-0040-00004" << "CARREGAR_COMBO";
        QTest::newRow("financiamento, no arranjo") << "BTFINANCIADO" << 2 << "" << "F-0040-0006" << "MOSTRAR_OBJETOS";
        QTest::newRow("codigo do financiamento")
            << "BTFINANCIADO" << 0 << "FINZTR_OPFI" << "F-0040-00040" << "CMBOPERACAOFI_Click ";
    }

    void falhaRegistrada()
    {
        QFETCH(QString, botao);
        QFETCH(int, falharNa);
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        auto t = concluido(true);
        auto *b = t->findChild<QPushButton *>(botao);
        QVERIFY(b && visivel(b));
        telas_.aberturas.clear();
        telas_.falharNa = falharNa;
        if (!tabela.isEmpty())
            rodar(QStringLiteral("RENAME TABLE %1 TO tst_meio_fora").arg(tabela));
        teste::limparRegistroErros();
        b->click();
        if (!tabela.isEmpty())
            rodar(QStringLiteral("RENAME TABLE tst_meio_fora TO %1").arg(tabela));
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}), (QStringList{etiqueta, nome}));
        // Nothing more of the screen runs after the failure.
        if (falharNa > 0)
            QCOMPARE(telas_.aberturas.size(), falharNa);
        servicos().limpar();
    }

    // The stand-ins of the suite's screens, through the navigator: the financing one
    // shows what it was handed, read-only; each closes with "Fechar".
    void telasSubstitutas()
    {
        lancamentos::TelasExternasAcerto::instalar(nullptr);
        auto t = concluido(true);
        QStringList vistas;
        auto fechar = [&vistas](QDialog *d) {
            QString linha = d->windowTitle();
            if (auto *c = d->findChild<QGroupBox *>(QStringLiteral("FRACONTROLE")))
                linha += u'|' + c->title() + u'|' + d->findChild<QGroupBox *>(QStringLiteral("FRAOPERACAO"))->title()
                         + u'|' + d->findChild<QLabel *>(QStringLiteral("LBLCONTROLE"))->text() + u'|'
                         + d->findChild<ui::CaixaMascara *>(QStringLiteral("MSKDATAEMISSAO"))->text() + u'|'
                         + d->findChild<ui::CaixaMascara *>(QStringLiteral("MSKVENCIMENTO"))->text() + u'|'
                         + d->findChild<QLabel *>(QStringLiteral("LblVlFat"))->text() + u'|'
                         + d->findChild<QLabel *>(QStringLiteral("LBLCAIXA"))->text() + u'|'
                         + d->findChild<QLabel *>(QStringLiteral("LBLOPERADOR"))->text() + u'|'
                         + d->findChild<QLabel *>(QStringLiteral("LBLNROP"))->text() + u'|'
                         + QString::number(
                             d->findChild<ui::CaixaMascara *>(QStringLiteral("MSKVENCIMENTO"))->isReadOnly());
            vistas << linha;
            retratar(*d, QStringLiteral("acerto_substituta_") + QString::number(vistas.size()));
            d->findChild<QPushButton *>(QStringLiteral("BtFechar"))->click();
            return d->result();
        };
        servicos().navegador.aoAbrir(fechar);
        servicos().navegador.aoAbrir(fechar);
        t->BTFINANCIADO->click();
        t->BTANULA->click();
        servicos().navegador.aoAbrir(fechar);
        t->BTMOEDA->click();
        QCOMPARE(vistas, (QStringList{
                             QStringLiteral("FINANCIAMENTO|COBRANÇA||NOVA|20/03/2024|20/03/2024|700,00|CX1|OPERADOR "
                                            "UM|7|1"),
                             QStringLiteral("FINANCIAMENTO|COBRANÇA|ACERTO RECEBER|NOVA|20/03/2024|20/03/2024|700,00|"
                                            "CX1|OPERADOR UM|7|1"),
                             QStringLiteral("MOEDA")}));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->OPERACAO_ITEM, QStringLiteral("MOEDA"));
    }
};

ARV_TEST_MAIN(tst_AcertoMoedaFinanciamento)
#include "tst_acerto_moeda_financiamento.moc"
