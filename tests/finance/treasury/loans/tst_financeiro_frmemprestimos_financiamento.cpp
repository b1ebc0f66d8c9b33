// The loan screen driven through its widgets: opened from both sides of the
// control hub, a plan computed, every instalment given its instrument (a
// receivable cheque through the capture, which records nothing) and saved without
// a row written; the calculation's checks and the instrument's checks in order;
// the states of its modes and the order filter's keys.
#include "teste_main.h"
#include "tela_teste.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "finance/postings/panels/financeiro_frmctrle_recdesp.h"
#include "finance/treasury/cheques/financeiro_subfrmcheque.h"
#include "finance/treasury/loans/financeiro_frmemprestimos_financiamento.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>

using namespace arv;
using namespace arv::tesouraria;
using namespace Qt::StringLiterals;
using teste::clicarLinha;
using teste::escolher;
using Tela = FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO;

namespace {

const QDate kSessao(2025, 1, 31);

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 1;
    s.usuario = u"DEMO"_s;
    s.data = kSessao;
    return s;
}

// Rows no loan may write: cheques, postings and their instalments, movements.
QString contagens()
{
    QStringList r;
    for (const char *t : {"FIN_CHQ_CADCHEQUE", "FIN_OPFI_CHQ_CTA_CADASTRO", "fin_receita", "fin_receita_fatura",
                          "fin_despesa", "fin_despesa_duplicata", "FIN_CONTA_MOVE"})
        r << teste::valor(u"SELECT COUNT(*) FROM "_s + QString::fromLatin1(t));
    return r.join(u',');
}

std::unique_ptr<Tela> abrir(const QString &titulo)
{
    auto t = std::make_unique<Tela>(sessao(), titulo, u"REAL"_s);
    t->iniciar();
    t->show();
    return t;
}

QStringList abasVisiveis(const Tela &t)
{
    QStringList r;
    for (int i = 0; i < t.TABGERAL->count(); ++i)
        if (t.TABGERAL->isTabVisible(i))
            r << t.TABGERAL->tabText(i);
    return r;
}

QString acaoDoLado(const QString &titulo)
{
    return titulo == u"EMPRESTIMO-RECEITA" ? u"EMPRESTIMO CONCEDIDO"_s : u"EMPRESTIMO TOMADO"_s;
}

// The loan entry with a plan and a count, calculated.
void calcular(Tela &t, const QString &plano, const QString &valor, const QString &parcelas,
              const QString &entrada = QString())
{
    escolher(t.CMBSEL, acaoDoLado(t.LBLOUTROFORM));
    t.TXTVALOR->setText(valor);
    escolher(t.CmbFinanc, plano);
    if (t.CMBPARCELA->findText(parcelas) >= 0) {
        escolher(t.CMBPARCELA, parcelas);
    } else {
        // A count the list does not offer (a single instalment) is typed and the box left.
        t.CMBPARCELA->setEditText(parcelas);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(t.CMBPARCELA, &saida);
    }
    if (!entrada.isNull())
        t.TXTENTRADA->setText(entrada);
    t.BtCalcular->click();
}

// The user leaves a box for another control.
void deixar(QWidget *w)
{
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &saida);
}

// Picks an instalment row once the tab just shown has been laid out.
void clicarParcela(Tela &t, int linha)
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    clicarLinha(t.GRIDDADOS, linha);
}

// The first control Tab reaches in a window.
QWidget *primeiroDaTabulacao(QWidget *janela)
{
    int n = 0;
    for (QWidget *w = janela->nextInFocusChain(); w && w != janela && n < 100000; w = w->nextInFocusChain(), ++n)
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            return w;
    return nullptr;
}

QStringList coluna(const ui::Grade &g, int c)
{
    QStringList r;
    for (int i = 1; i < g.linhas(); ++i)
        r << g.texto(i, c);
    return r;
}

} // namespace

class tst_FinanceiroFrmemprestimosFinanciamento : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // "AJUDA" hands the help window nothing of the screen: it gets the last title
    // handed over in the run, as from the main menu.
    void ajudaSemTituloProprio_data()
    {
        teste::linhasDoUltimoTitulo();
    }
    void ajudaSemTituloProprio()
    {
        QFETCH(QString, ultimo);
        const teste::AjudaContada ajuda;
        auto t = abrir(u"EMPRESTIMO-DESPESA"_s);
        QCOMPARE(teste::tituloDaAjuda(ajuda, t->BTAJUDA, ultimo), ultimo);
    }

    void initTestCase()
    {
        teste::BancoTeste::atual().executarScript(u"arventis"_s, uR"(
            INSERT INTO FIN_CTACC_CADASTRO (CONTA_CORRENTE, cCTA, FANTASIA_BANCO, SIT_REG) VALUES
              ('BB 12345-6', 1, 'BANCO DO BRASIL', 'E'), ('CAIXA 555-1', 2, NULL, 'E');
            INSERT INTO FIN_CAD_ADM (NR_CADADM, CARTAO_CREDITO, NOME_ADMINISTRADORA, SIT_REG) VALUES
              (1, '4411', 'CREDIPAG', 'E');
            INSERT INTO FIN_CONTACARTAO (NR_CONTACARTAO, CODIGO_ADM, NOME_ADMINISTRADORA, CARTAO_CREDITO, SIT_REG)
              VALUES (1, 1, 'CARTOES SUL', 'EMPRESA 9911', 'E');
            INSERT IGNORE INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI, SELR, SELD, PGBol, OPSEL, SPS, SIT_REG) VALUES
              (90, 'C.CREDITO', 'N', 'S', 'N', 'SELD', 760, 'E'),
              (91, 'C.DEBITO', 'S', 'N', 'N', 'SELR', 760, 'E'),
              (92, 'BOLETO BANCARIO', 'S', 'S', 'N', 'SELR', 760, 'E'),
              (93, 'CREDITO C.CORRENTE', 'S', 'N', 'N', 'SELR', 760, 'E'),
              (94, 'CARTAO DEBITO', 'N', 'S', 'N', 'SELD', 760, 'E'),
              (95, 'ANTECIPADO', 'S', 'N', 'N', 'SELR', 760, 'E'),
              (96, 'DINHEIRO', 'S', 'S', 'N', 'SELR', 760, 'E'),
              (97, 'NOTA PROMISORIA', 'S', 'S', 'N', 'SELR', 760, 'E'),
              (98, 'DEBITO C.CORRENTE', 'N', 'S', 'N', 'SELD', 760, 'E');
        )"_s);
    }

    void init() { servicos().limpar(); }

    // Opened as the hub opens it: identity, title line, side and the start state.
    void abertura_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("prc");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QStringList>("acoes");
        QTest::newRow("receita") << u"EMPRESTIMO-RECEITA"_s << 34201 << u"CONTROLE DE EMPRESTIMO-RECEITA"_s
                                 << QStringList{u"EMPRESTIMO CONCEDIDO"_s, u"PESQUISAR EMPRESTIMO CONCEDIDO"_s};
        QTest::newRow("despesa") << u"EMPRESTIMO-DESPESA"_s << 34202 << u"CONTROLE DE EMPRESTIMO-DESPESA"_s
                                 << QStringList{u"EMPRESTIMO TOMADO"_s, u"PESQUISAR EMPRESTIMO TOMADO"_s};
        QTest::newRow("outro titulo") << u"VENDEDOR"_s << 3114799 << u"CMER-EMPRESTIMO"_s << QStringList{};
    }

    void abertura()
    {
        QFETCH(QString, titulo);
        QFETCH(int, prc);
        QFETCH(QString, linha);
        QFETCH(QStringList, acoes);
        auto t = abrir(titulo);
        QCOMPARE(t->windowTitle(), u"Financiamento"_s);
        // Top-left, at least 12000 x 9000 twips.
        QCOMPARE(t->pos(), QPoint(0, 0));
        QVERIFY(t->width() >= ui::Grade::twipsParaPixels(12000) && t->height() >= ui::Grade::twipsParaPixels(9000));
        teste::retratar(*t, u"emprestimo_inicio_"_s + titulo);
        QCOMPARE(t->PRC.value_or(0), prc);
        QCOMPARE(t->LBLMDADOS->text(), linha);
        QStringList itens;
        for (int i = 0; i < t->CMBSEL->count(); ++i)
            itens << t->CMBSEL->itemText(i);
        QCOMPARE(itens, acoes);
        // A title without steps tells so once and offers no action.
        QCOMPARE(servicos().mensagens.textos(),
                 acoes.isEmpty() ? QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s}
                                 : QStringList{});
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(abasVisiveis(*t), QStringList{u"Informação"_s});
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::Informacao));
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE UMA OPÇÃO DE OPERAÇÃO"_s);
        QVERIFY(t->BTSAIR->isVisible() && t->BTCANCELAR->isVisible());
        for (QPushButton *b : {t->BTANULAR, t->BtConfirmar, t->BtSalvar, t->BtCalcular, t->BtConcluir, t->BtImp})
            QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
        QCOMPARE(t->lado().has_value(), titulo != u"VENDEDOR");
    }

    // The loan entry shows its two tabs, "Novo" and the stamp; the search shows the order filter.
    void modos()
    {
        auto t = abrir(u"EMPRESTIMO-DESPESA"_s);
        t->TXTVALOR->setText(u"500,00"_s);
        escolher(t->CMBSEL, u"EMPRESTIMO TOMADO"_s);
        QCOMPARE(t->LBLPROCESSO, u"EMPRESTAR"_s);
        QCOMPARE(abasVisiveis(*t), (QStringList{u"Emprestimo"_s, u"Financeira"_s}));
        QCOMPARE(t->LBLnCambio->text(), u"Novo"_s);
        QVERIFY(t->LBLFC_DT_HR_EM->text().startsWith(u"DEMO - 31/01/2025 - "_s));
        QCOMPARE(t->CMBTIPOJR->currentText(), u"SIMPLES"_s);
        QCOMPARE(t->CmbFinanc->count(), 6);
        // The counts offered start at two instalments.
        QCOMPARE(t->CMBPARCELA->count(), 359);
        QCOMPARE(t->CMBPARCELA->itemText(0), u"2"_s);
        QCOMPARE(t->CMBPARCELA->itemText(358), u"360"_s);
        QCOMPARE(t->TXTVALOR->text(), u"500,00"_s); // choosing an action keeps what was typed
        escolher(t->CMBSEL, u"PESQUISAR EMPRESTIMO TOMADO"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(abasVisiveis(*t), (QStringList{u"Emprestimo"_s, u"Pesquisa"_s}));
        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(abasVisiveis(*t), QStringList{u"Informação"_s});
    }

    // From each side of the hub: compute, give every instalment its instrument, save. Nothing is written.
    void doHubAoSalvar_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("receita") << u"CTRLE RECEITA"_s << u"EMPRESTIMO-RECEITA"_s;
        QTest::newRow("despesa") << u"CTRLE DESPESA"_s << u"EMPRESTIMO-DESPESA"_s;
    }

    void doHubAoSalvar()
    {
        QFETCH(QString, contexto);
        QFETCH(QString, titulo);
        const bool receita = titulo == u"EMPRESTIMO-RECEITA";
        const QString antes = contagens();
        auto *hub = new lancamentos::FINANCEIRO_FRMCTRLE_RECDESP(sessao(), u"REAL"_s, contexto);
        hub->setAttribute(Qt::WA_DeleteOnClose);
        hub->iniciar();
        hub->show();
        QVERIFY(hub->BTEMPRESTIMO->isVisible() && hub->BTEMPRESTIMO->isEnabled());
        hub->BTEMPRESTIMO->click();
        QPointer<Tela> t = qobject_cast<Tela *>(servicos().navegador.ultima());
        QVERIFY(t);
        QCOMPARE(t->LBLOUTROFORM, titulo);

        calcular(*t, u"SEM JUROS"_s, u"1.000,00"_s, u"3"_s);
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(abasVisiveis(*t), (QStringList{u"Emprestimo"_s, u"Financeira"_s, u"Resultado"_s}));
        QCOMPARE(coluna(*t->GRIDDADOS, 0), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        QCOMPARE(coluna(*t->GRIDDADOS, 1), (QStringList{u"31/01/2025"_s, u"28/02/2025"_s, u"28/03/2025"_s}));
        QCOMPARE(coluna(*t->GRIDDADOS, 2), (QStringList{u"333,33"_s, u"333,33"_s, u"333,33"_s}));
        QCOMPARE(coluna(*t->GRIDDADOS, 3), (QStringList{u"REAL"_s, u"REAL"_s, u"REAL"_s}));
        QCOMPARE(coluna(*t->GRIDDADOS, 9), (QStringList{u"31/01/2025"_s, u"31/01/2025"_s, u"31/01/2025"_s}));
        QCOMPARE(t->LBLTOTAL->text(), u"1.000,00"_s);
        QVERIFY(t->BtConcluir->isVisible() && t->BTANULAR->isVisible() && !t->BtCalcular->isVisible());
        teste::retratar(*t, u"emprestimo_calculado_"_s + titulo);

        t->BtConcluir->click();
        QVERIFY(t->TABGERAL->isTabVisible(Tela::Proposta));
        QStringList cheque;
        servicos().navegador.aoAbrir([&cheque](QDialog *d) {
            auto *c = qobject_cast<FINANCEIRO_SUBFRMCHEQUE *>(d);
            if (!c)
                return -1;
            cheque << c->LBLPROCESSO << c->TXTVALOR->text() << c->MSKVENCIMENTO->text()
                   << (c->BtConfirmar->isVisible() ? u"confirma"_s : u"so sair"_s);
            c->BtSair->click();
            return c->result();
        });

        // First instalment: a cheque.
        clicarParcela(*t, 1);
        QCOMPARE(t->LBLPARCELA->text(), u"1"_s);
        QCOMPARE(t->TXTVLPAGTO->text(), u"333,33"_s);
        escolher(t->CMBTIPOOPERACAOFI, u"CHEQUE"_s);
        if (receita) {
            QCOMPARE(cheque, (QStringList{u"INICIAR"_s, u"333,33"_s, u"31/01/2025"_s, u"so sair"_s}));
            QCOMPARE(t->LBLNUMERO->text(), u"NR CHEQUE"_s);
        } else {
            QCOMPARE(t->LBLOPERACAO->text(), u"CONTA CORRENTE"_s);
            QVERIFY(!t->BtConfirmar->isVisible());
            escolher(t->CMBCONTA, u"BB 12345-6"_s);
            QCOMPARE(t->LBLBANCO->text(), u"BANCO DO BRASIL"_s);
        }
        QVERIFY(t->TXTDOCUMENTO->isVisible() && t->BtConfirmar->isVisible());
        QCOMPARE(t->BTCANCELAR->text(), u"ANULA"_s);
        teste::retratar(*t, u"emprestimo_instrumento_"_s + titulo);
        t->TXTDOCUMENTO->setText(u"850001"_s);
        t->BtConfirmar->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QVERIFY(!t->BtSalvar->isVisible());

        // Second: a card of the side's list.
        clicarParcela(*t, 2);
        escolher(t->CMBTIPOOPERACAOFI, u"CARTAO CREDITO"_s);
        escolher(t->CMBCONTA, receita ? u"4411"_s : u"EMPRESA 9911"_s);
        QCOMPARE(t->LBLMOSTRABCO->text(), u"ADMINISTRADORA"_s);
        QCOMPARE(t->LBLBANCO->text(), receita ? u"CREDIPAG"_s : u"CARTOES SUL"_s);
        t->TXTDOCUMENTO->setText(u"7788"_s);
        t->BtConfirmar->click();
        // The completeness check walks the rows from the first, which it leaves current.
        QCOMPARE(t->GRIDDADOS->linhaAtual(), 1);

        // Third: a type outside the screen's table is ready at once.
        clicarParcela(*t, 3);
        escolher(t->CMBTIPOOPERACAOFI, u"A VISTA"_s);
        QVERIFY(t->BtConfirmar->isVisible());
        t->BtConfirmar->click();

        QCOMPARE(coluna(*t->GRIDDADOS, 5), (QStringList{u"CHEQUE"_s, u"CARTAO CREDITO"_s, u"A VISTA"_s}));
        QCOMPARE(coluna(*t->GRIDDADOS, 10), (QStringList{u"850001"_s, QString(), QString()}));
        QCOMPARE(coluna(*t->GRIDDADOS, 11), (QStringList{QString(), u"7788"_s, QString()}));
        QCOMPARE(coluna(*t->GRIDDADOS, 13), (QStringList{receita ? QString() : u"BB 12345-6"_s, QString(), QString()}));
        QCOMPARE(coluna(*t->GRIDDADOS, 14),
                 (QStringList{QString(), receita ? u"4411"_s : u"EMPRESA 9911"_s, QString()}));
        QCOMPARE(coluna(*t->GRIDDADOS, 16),
                 (QStringList{receita ? QString() : u"BANCO DO BRASIL"_s, QString(), QString()}));
        // The type list's text under "TIPO PAGAMENTO", none under "FORMA PAGAMENTO", and the
        // fixed word under "DATA CHEQUE".
        QCOMPARE(coluna(*t->GRIDDADOS, 27), (QStringList{u"CHEQUE"_s, u"CARTAO CREDITO"_s, u"A VISTA"_s}));
        QCOMPARE(coluna(*t->GRIDDADOS, 28), (QStringList{QString(), QString(), QString()}));
        QCOMPARE(coluna(*t->GRIDDADOS, 29), (QStringList{u"IMPLANTAR"_s, u"IMPLANTAR"_s, u"IMPLANTAR"_s}));
        QCOMPARE(t->LBLTOTAL->text(), u"1.000,00"_s);
        QVERIFY(t->BtSalvar->isVisible());
        QVERIFY(t->LBLAJUDA->text().startsWith(u"VERIFIQUE NA GRID SE TODAS AS PARCELAS"_s));

        t->BtSalvar->click();
        QVERIFY(!t || !t->isVisible());
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(contagens(), antes);
        hub->close();
    }

    // The checks of "Calcular", in their order; each stops the calculation.
    void consisteCalculo_data()
    {
        QTest::addColumn<QString>("plano");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("parcelas");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("taxa");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        const QString parcelas = u"FAVOR INFORMAR O NR. DE PARCELAS PARA EFETUAR O CÁLCULO !"_s;
        const QString entrada = u"FAVOR INFORMAR O VALOR DE ENTRADA"_s;
        const QString fixa = u"COM ENTRADA PARCELAS FIXAS S/JUROS"_s;
        QTest::newRow("zero parcelas") << fixa << u"800,00"_s << u"0"_s << u"0"_s << QString() << parcelas
                                       << u"CMBPARCELA"_s;
        QTest::newRow("letras") << fixa << u"800,00"_s << u"AB"_s << u"0"_s << QString() << parcelas
                                << u"CMBPARCELA"_s;
        QTest::newRow("361") << fixa << u"800,00"_s << u"361"_s << u"0"_s << QString() << parcelas << u"CMBPARCELA"_s;
        QTest::newRow("entrada zero") << fixa << u"800,00"_s << u"4"_s << u"0"_s << QString() << entrada
                                      << u"TXTENTRADA"_s;
        QTest::newRow("entrada igual a soma")
            << fixa << u"800,00"_s << u"4"_s << u"800,00"_s << QString() << entrada << u"TXTENTRADA"_s;
        QTest::newRow("nada a financiar") << u"SEM JUROS"_s << QString() << u"4"_s << QString() << QString()
                                          << u"FAVOR INFORMAR O VALOR DO FINANCIAMENTO"_s << u"TXTVALOR"_s;
        QTest::newRow("taxa sem fim") << u"COM JUROS PARCELAS IGUAIS"_s << u"800,00"_s << u"360"_s << QString()
                                      << u"900"_s << u"FAVOR INFORMAR A TAXA DE JUROS"_s << u"TxtTxJuros"_s;
    }

    void consisteCalculo()
    {
        QFETCH(QString, plano);
        QFETCH(QString, valor);
        QFETCH(QString, parcelas);
        QFETCH(QString, entrada);
        QFETCH(QString, taxa);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        auto t = abrir(u"EMPRESTIMO-DESPESA"_s);
        escolher(t->CMBSEL, u"EMPRESTIMO TOMADO"_s);
        t->TXTVALOR->setText(valor);
        escolher(t->CmbFinanc, plano);
        // A count typed counts as chosen when the box is left.
        t->CMBPARCELA->setEditText(parcelas);
        deixar(t->CMBPARCELA);
        QVERIFY(t->BtCalcular->isVisible());
        if (!entrada.isNull())
            t->TXTENTRADA->setText(entrada);
        if (!taxa.isNull())
            t->TxtTxJuros->setText(taxa);
        t->BtCalcular->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{mensagem});
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), foco);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QVERIFY(!t->BtConcluir->isVisible());
    }

    // The checks of an instrument, per side, in their order.
    void consisteInstrumento_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("mensagem");
        // A payable cheque offers "Confirmar" only once its account is chosen (see doHubAoSalvar).
        QTest::newRow("cheque sem numero") << u"EMPRESTIMO-DESPESA"_s << u"CHEQUE"_s << u"CAIXA 555-1"_s
                                           << QString() << u"FAVOR INFORMAR O NR O CHEQUE"_s;
        QTest::newRow("cheque completo") << u"EMPRESTIMO-DESPESA"_s << u"CHEQUE"_s << u"CAIXA 555-1"_s << u"12"_s
                                         << QString();
        QTest::newRow("c.credito") << u"EMPRESTIMO-DESPESA"_s << u"C.CREDITO"_s << QString() << QString()
                                   << u"FAVOR INFORMAR A ADMINISTRATORA!!!!!!!!!!"_s;
        QTest::newRow("c.debito") << u"EMPRESTIMO-RECEITA"_s << u"C.DEBITO"_s << QString() << QString()
                                  << u"FAVOR INFORMAR A ADMINISTRATORA!!!!!!!!!!"_s;
        QTest::newRow("boleto a receber") << u"EMPRESTIMO-RECEITA"_s << u"BOLETO BANCARIO"_s << u"BB 12345-6"_s
                                          << QString() << QString();
        QTest::newRow("boleto a pagar") << u"EMPRESTIMO-DESPESA"_s << u"BOLETO BANCARIO"_s << QString() << QString()
                                        << QString();
    }

    void consisteInstrumento()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, tipo);
        QFETCH(QString, conta);
        QFETCH(QString, numero);
        QFETCH(QString, mensagem);
        auto t = abrir(titulo);
        calcular(*t, u"SEM ENTRADA PARCELAS FIXAS S/JUROS"_s, u"600,00"_s, u"2"_s);
        t->BtConcluir->click();
        clicarParcela(*t, 1);
        escolher(t->CMBTIPOOPERACAOFI, tipo);
        if (!conta.isNull())
            escolher(t->CMBCONTA, conta);
        if (!numero.isNull())
            t->TXTDOCUMENTO->setText(numero);
        QVERIFY(t->BtConfirmar->isVisible());
        t->BtConfirmar->click();
        QCOMPARE(servicos().mensagens.textos(), mensagem.isNull() ? QStringList{} : QStringList{mensagem});
        QCOMPARE(t->LBLPROCESSO, mensagem.isNull() ? u"CONCLUIR"_s : u"INCLUIR"_s);
        QCOMPARE(t->GRIDDADOS->texto(1, 5), mensagem.isNull() ? tipo : QString());
    }

    // What a payment type offers next, by side: "Confirmar" at once, or the account or
    // card list first with its captions and the document box; the type is locked.
    void escolhaDoTipo_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("estado");
        const QString receita = u"EMPRESTIMO-RECEITA"_s, despesa = u"EMPRESTIMO-DESPESA"_s;
        QTest::newRow("dinheiro a receber") << receita << u"DINHEIRO"_s << u"confirma|-|-|-|-|travado"_s;
        QTest::newRow("dinheiro a pagar") << despesa << u"DINHEIRO"_s << u"confirma|-|-|-|-|travado"_s;
        QTest::newRow("boleto a pagar") << despesa << u"BOLETO BANCARIO"_s << u"confirma|-|-|-|-|travado"_s;
        QTest::newRow("promissoria a receber") << receita << u"NOTA PROMISORIA"_s << u"confirma|-|-|-|-|travado"_s;
        QTest::newRow("promissoria a pagar") << despesa << u"NOTA PROMISORIA"_s << u"confirma|-|-|-|-|travado"_s;
        QTest::newRow("credito em conta a receber")
            << receita << u"CREDITO C.CORRENTE"_s << u"-|2|CONTA CORRENTE|BOLETO|fechado|travado"_s;
        QTest::newRow("cheque a pagar") << despesa << u"CHEQUE"_s << u"-|2|CONTA CORRENTE|-|-|travado"_s;
        QTest::newRow("cartao de credito a receber")
            << receita << u"CARTAO CREDITO"_s << u"-|1|CARTAO CREDITO|NR.ORPAG|aberto|travado"_s;
        QTest::newRow("cartao de credito a pagar")
            << despesa << u"CARTAO CREDITO"_s << u"-|1|CARTAO CREDITO|NR.ORPAG|aberto|travado"_s;
        QTest::newRow("cartao de debito a pagar") << despesa << u"CARTAO DEBITO"_s << u"-|2|CARTAO DE DEBITO|-|-|travado"_s;
        QTest::newRow("debito em conta a pagar") << despesa << u"DEBITO C.CORRENTE"_s << u"-|2|CONTA CORRENTE|-|-|travado"_s;
    }
    void escolhaDoTipo()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, tipo);
        QFETCH(QString, estado);
        auto t = abrir(titulo);
        calcular(*t, u"SEM JUROS"_s, u"300,00"_s, u"1"_s);
        t->BtConcluir->click();
        clicarParcela(*t, 1);
        const QString vencimento = t->MSKDTVENC->text();
        t->MSKDTVENC->setText(u"01/01/2031"_s);
        escolher(t->CMBTIPOOPERACAOFI, tipo);
        const auto visto = [](QWidget *w, const QString &s) { return w->isVisible() ? s : u"-"_s; };
        const QStringList visivel{
            visto(t->BtConfirmar, u"confirma"_s), visto(t->CMBCONTA, QString::number(t->CMBCONTA->count())),
            visto(t->LBLOPERACAO, t->LBLOPERACAO->text()), visto(t->LBLNUMERO, t->LBLNUMERO->text()),
            visto(t->TXTDOCUMENTO, t->TXTDOCUMENTO->isEnabled() ? u"aberto"_s : u"fechado"_s),
            t->CMBTIPOOPERACAOFI->isEnabled() ? u"livre"_s : u"travado"_s};
        QCOMPARE(visivel.join(u'|'), estado);
        // A card brings the instalment's own due date back.
        if (tipo == u"CARTAO CREDITO")
            QCOMPARE(t->MSKDTVENC->text(), vencimento);
    }

    // An instalment left without its type keeps "Salvar" hidden and the hint as it
    // was, whichever rows after it have theirs; while one instalment is entered the
    // list takes no other pick. The last type confirmed offers "Salvar" with the
    // closing hint and the list locked.
    void parcelaSemTipoNaoFecha()
    {
        auto t = abrir(u"EMPRESTIMO-RECEITA"_s);
        calcular(*t, u"SEM JUROS"_s, u"300,00"_s, u"3"_s);
        t->BtConcluir->click();
        for (int i : {1, 3}) {
            clicarParcela(*t, i);
            QVERIFY(!t->GRIDDADOS->isEnabled());
            clicarParcela(*t, 2);
            QCOMPARE(t->LBLPARCELA->text(), QString::number(i));
            QCOMPARE(t->TXTVLPAGTO->text(), u"100,00"_s);
            escolher(t->CMBTIPOOPERACAOFI, u"DINHEIRO"_s);
            t->BtConfirmar->click();
            QVERIFY(!t->BtSalvar->isVisible());
        }
        const QString dica = t->LBLAJUDA->text();
        QVERIFY(!dica.startsWith(u"VERIFIQUE NA GRID"_s));
        QCOMPARE(coluna(*t->GRIDDADOS, 5), (QStringList{u"DINHEIRO"_s, QString(), u"DINHEIRO"_s}));
        QVERIFY(t->GRIDDADOS->isEnabled());
        clicarParcela(*t, 2);
        QCOMPARE(t->LBLPARCELA->text(), u"2"_s);
        escolher(t->CMBTIPOOPERACAOFI, u"DINHEIRO"_s);
        t->BtConfirmar->click();
        QVERIFY(t->BtSalvar->isVisible());
        QVERIFY(!t->GRIDDADOS->isEnabled());
        QVERIFY(t->LBLAJUDA->text().startsWith(u"VERIFIQUE NA GRID SE TODAS AS PARCELAS FORAM LANÇADAS"_s));
    }

    // "ANULA" abandons the instalment's entry and keeps the plan; another row can be picked.
    void anulaAEntrada()
    {
        auto t = abrir(u"EMPRESTIMO-DESPESA"_s);
        calcular(*t, u"SEM JUROS"_s, u"300,00"_s, u"3"_s);
        t->BtConcluir->click();
        clicarParcela(*t, 2);
        escolher(t->CMBTIPOOPERACAOFI, u"A PRAZO"_s);
        QCOMPARE(t->BTCANCELAR->text(), u"ANULA"_s);
        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, u"ANULA"_s);
        QVERIFY(t->GRIDDADOS->isEnabled() && !t->BtConfirmar->isVisible() && !t->CMBTIPOOPERACAOFI->isVisible());
        QCOMPARE(t->GRIDDADOS->texto(2, 5), QString());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::Resultado));
        clicarParcela(*t, 3);
        QCOMPARE(t->LBLPARCELA->text(), u"3"_s);
    }

    // An action chosen again while an instalment's instrument is being entered leaves
    // that entry: the button is "&Cancelar" again, and no "ANULA" brings back the
    // former plan's closing hint and "Salvar" beside the new entry.
    void acaoNovaDeixaAEntrada()
    {
        auto t = abrir(u"EMPRESTIMO-DESPESA"_s);
        calcular(*t, u"SEM JUROS"_s, u"300,00"_s, u"3"_s);
        t->BtConcluir->click();
        for (int i = 1; i <= 3; ++i) {
            clicarParcela(*t, i);
            escolher(t->CMBTIPOOPERACAOFI, u"DINHEIRO"_s);
            t->BtConfirmar->click();
        }
        QVERIFY(t->BtSalvar->isVisible());
        clicarParcela(*t, 1);
        escolher(t->CMBTIPOOPERACAOFI, u"DINHEIRO"_s);
        QCOMPARE(t->BTCANCELAR->text(), u"ANULA"_s);
        escolher(t->CMBSEL, u"EMPRESTIMO TOMADO"_s);
        QCOMPARE(t->LBLPROCESSO, u"EMPRESTAR"_s);
        QCOMPARE(t->BTCANCELAR->text(), u"&Cancelar"_s);
        QVERIFY(!t->BtSalvar->isVisible());
        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(!t->BtSalvar->isVisible());
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE UMA OPÇÃO DE OPERAÇÃO"_s);
    }

    // An account whose bank has no name shows none: the earlier account's bank would go into the row.
    void bancoNaoHerdado()
    {
        auto t = abrir(u"EMPRESTIMO-DESPESA"_s);
        calcular(*t, u"SEM JUROS"_s, u"300,00"_s, u"1"_s);
        t->BtConcluir->click();
        clicarParcela(*t, 1);
        escolher(t->CMBTIPOOPERACAOFI, u"CHEQUE"_s);
        escolher(t->CMBCONTA, u"BB 12345-6"_s);
        QCOMPARE(t->LBLBANCO->text(), u"BANCO DO BRASIL"_s);
        escolher(t->CMBCONTA, u"CAIXA 555-1"_s);
        QCOMPARE(t->LBLBANCO->text(), QString());
        t->TXTDOCUMENTO->setText(u"9"_s);
        t->BtConfirmar->click();
        QCOMPARE(t->GRIDDADOS->texto(1, 13), u"CAIXA 555-1"_s);
        QCOMPARE(t->GRIDDADOS->texto(1, 16), QString());
        QVERIFY(t->BtSalvar->isVisible());
    }

    // A receivable advance reads no account list: before any list it offers nothing and
    // cannot be confirmed; after a credit into an account it offers that list again.
    void antecipadoSemLerContas()
    {
        auto t = abrir(u"EMPRESTIMO-RECEITA"_s);
        calcular(*t, u"SEM JUROS"_s, u"300,00"_s, u"2"_s);
        t->BtConcluir->click();
        clicarParcela(*t, 1);
        escolher(t->CMBTIPOOPERACAOFI, u"ANTECIPADO"_s);
        QVERIFY(t->CMBCONTA->isVisible());
        QCOMPARE(t->CMBCONTA->count(), 0);
        QCOMPARE(t->LBLOPERACAO->text(), u"CONTA CORRENTE"_s);
        QCOMPARE(t->LBLNUMERO->text(), u"BOLETO"_s);
        QVERIFY(!t->TXTDOCUMENTO->isEnabled());
        QVERIFY(!t->BtConfirmar->isVisible());
        t->BTCANCELAR->click();

        clicarParcela(*t, 1);
        escolher(t->CMBTIPOOPERACAOFI, u"CREDITO C.CORRENTE"_s);
        escolher(t->CMBCONTA, u"BB 12345-6"_s);
        t->BtConfirmar->click();
        QCOMPARE(t->GRIDDADOS->texto(1, 13), u"BB 12345-6"_s);
        clicarParcela(*t, 2);
        escolher(t->CMBTIPOOPERACAOFI, u"ANTECIPADO"_s);
        QCOMPARE(t->CMBCONTA->count(), 2);
        escolher(t->CMBCONTA, u"BB 12345-6"_s);
        QCOMPARE(t->LBLBANCO->text(), u"BANCO DO BRASIL"_s);
        t->BtConfirmar->click();
        QCOMPARE(t->GRIDDADOS->texto(2, 5), u"ANTECIPADO"_s);
        QCOMPARE(t->GRIDDADOS->texto(2, 13), u"BB 12345-6"_s);
        QCOMPARE(t->GRIDDADOS->texto(2, 16), u"BANCO DO BRASIL"_s);
    }

    // An account chosen for a cheque or a credit into an account puts the document
    // number first in the Tab order; a card's account does not.
    void documentoPrimeiroNaTabulacao_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("primeiro");
        QTest::newRow("cheque a pagar") << u"EMPRESTIMO-DESPESA"_s << u"CHEQUE"_s << true;
        QTest::newRow("credito a receber") << u"EMPRESTIMO-RECEITA"_s << u"CREDITO C.CORRENTE"_s << true;
        QTest::newRow("cartao de debito a pagar") << u"EMPRESTIMO-DESPESA"_s << u"CARTAO DEBITO"_s << false;
    }
    void documentoPrimeiroNaTabulacao()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, tipo);
        QFETCH(bool, primeiro);
        auto t = abrir(titulo);
        calcular(*t, u"SEM JUROS"_s, u"300,00"_s, u"1"_s);
        t->BtConcluir->click();
        clicarParcela(*t, 1);
        escolher(t->CMBTIPOOPERACAOFI, tipo);
        QVERIFY(primeiroDaTabulacao(t.get()) != t->TXTDOCUMENTO);
        escolher(t->CMBCONTA, u"BB 12345-6"_s);
        QCOMPARE(primeiroDaTabulacao(t.get()) == t->TXTDOCUMENTO, primeiro);
    }

    // Plans with a down payment open with its row, dated as typed; the proposal fills the box.
    void entradaNoCronograma()
    {
        auto t = abrir(u"EMPRESTIMO-RECEITA"_s);
        escolher(t->CMBSEL, u"EMPRESTIMO CONCEDIDO"_s);
        t->TXTVALOR->setText(u"800,00"_s);
        escolher(t->CmbFinanc, u"COM ENTRADA PARCELAS FIXAS S/JUROS"_s);
        escolher(t->CMBPARCELA, u"5"_s);
        QCOMPARE(t->TXTENTRADA->text(), u"0,00"_s); // nothing calculated yet, no fee
        t->TxtTarifa->setText(u"40,00"_s);
        t->TXTENTRADA->setText(u"140,00"_s);
        t->MSKDTENTR->setText(u"15/01/2025"_s);
        t->MSKDT_OPER->setText(u"10/03/2025"_s);
        t->BtCalcular->click();
        QCOMPARE(coluna(*t->GRIDDADOS, 0), (QStringList{u"ENTRADA"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
        QCOMPARE(coluna(*t->GRIDDADOS, 1).mid(0, 3),
                 (QStringList{u"15/01/2025"_s, u"10/04/2025"_s, u"10/05/2025"_s}));
        QCOMPARE(coluna(*t->GRIDDADOS, 2).mid(0, 2), (QStringList{u"140,00"_s, u"140,00"_s}));
        QCOMPARE(t->LBLTOTAL->text(), u"840,00"_s);
        QCOMPARE(t->TxtTxJuros->text(), u"0,00"_s);
        QVERIFY(!t->TxtTxJuros->isEnabled() && !t->TxtTarifa->isEnabled());
        // Annulled, a new count proposes from the amount just calculated.
        t->BTANULAR->click();
        escolher(t->CMBSEL, u"EMPRESTIMO CONCEDIDO"_s);
        escolher(t->CmbFinanc, u"COM ENTRADA PARCELAS FIXAS C/JUROS"_s);
        t->TxtTarifa->setText(u"40,00"_s);
        escolher(t->CMBPARCELA, u"5"_s);
        QCOMPARE(t->TXTENTRADA->text(), u"33,60"_s);
    }

    // A fee typed after the count leaves the proposed down payment as it was proposed:
    // the calculation takes the down payment shown and the new fee, and the schedule's
    // rows and total are of those figures.
    void propostaFicaDepoisDaTarifa()
    {
        auto t = abrir(u"EMPRESTIMO-RECEITA"_s);
        calcular(*t, u"COM ENTRADA PARCELAS FIXAS S/JUROS"_s, u"800,00"_s, u"5"_s, u"140,00"_s);
        QCOMPARE(t->LBLTOTAL->text(), u"800,00"_s);
        t->BTANULAR->click();
        escolher(t->CMBSEL, u"EMPRESTIMO CONCEDIDO"_s);
        escolher(t->CmbFinanc, u"COM ENTRADA PARCELAS FIXAS S/JUROS"_s);
        t->TxtTarifa->setText(u"40,00"_s);
        escolher(t->CMBPARCELA, u"5"_s);
        QCOMPARE(t->TXTENTRADA->text(), u"168,00"_s); // (800,00 + 40,00) / 5
        QCOMPARE(t->TxtTarifa->text(), u"0,00"_s);
        t->TxtTarifa->setText(u"60,00"_s);
        deixar(t->TxtTarifa);
        QCOMPARE(t->TXTENTRADA->text(), u"168,00"_s);
        t->MSKDTENTR->setText(u"15/01/2025"_s);
        t->BtCalcular->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(coluna(*t->GRIDDADOS, 2),
                 (QStringList{u"168,00"_s, u"138,40"_s, u"138,40"_s, u"138,40"_s, u"138,40"_s, u"138,40"_s}));
        QCOMPARE(t->LBLTOTAL->text(), u"860,00"_s); // 168,00 + 5 x 138,40
    }

    // A count picked while its box holds the focus proposes the down payment from the
    // fee typed before it, as one pick without the focus does.
    void propostaComOFocoNaContagem_data()
    {
        QTest::addColumn<QString>("plano");
        QTest::addColumn<QString>("entrada");
        QTest::newRow("s/juros") << u"COM ENTRADA PARCELAS FIXAS S/JUROS"_s << u"8,00"_s;
        QTest::newRow("c/juros") << u"COM ENTRADA PARCELAS FIXAS C/JUROS"_s << u"1,60"_s;
    }

    void propostaComOFocoNaContagem()
    {
        QFETCH(QString, plano);
        auto t = abrir(u"EMPRESTIMO-RECEITA"_s);
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        escolher(t->CMBSEL, u"EMPRESTIMO CONCEDIDO"_s);
        t->TXTVALOR->setText(u"800,00"_s);
        escolher(t->CmbFinanc, plano);
        QCOMPARE(QApplication::focusWidget(), t->CMBPARCELA);
        t->TxtTarifa->setText(u"40,00"_s);
        escolher(t->CMBPARCELA, u"5"_s);
        QTEST(t->TXTENTRADA->text(), "entrada");
        QCOMPARE(t->TxtTarifa->text(), u"0,00"_s);
    }

    // A plan charging by interest kind with none chosen computes nothing and says so.
    void semTipoDeJuros()
    {
        auto t = abrir(u"EMPRESTIMO-RECEITA"_s);
        calcular(*t, u"SEM ENTRADA PARCELAS FIXAS C/JUROS"_s, u"800,00"_s, u"4"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 4);
        escolher(t->CMBSEL, u"EMPRESTIMO CONCEDIDO"_s);
        t->CMBTIPOJR->setEditText(u"MISTO"_s);
        escolher(t->CmbFinanc, u"SEM ENTRADA PARCELAS FIXAS C/JUROS"_s);
        escolher(t->CMBPARCELA, u"2"_s);
        t->CMBTIPOJR->setEditText(u"MISTO"_s);
        t->BtCalcular->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"NÃO HA TIPO DE JR ESPECIFICADO"_s});
        QVERIFY(!t->BtConcluir->isVisible());
    }

    // A calculation that passed its checks has read the amount, though no kind of
    // interest let it compute: the next count proposes the down payment from it.
    void propostaDoValorLidoSemTipoDeJuros()
    {
        auto t = abrir(u"EMPRESTIMO-RECEITA"_s);
        escolher(t->CMBSEL, u"EMPRESTIMO CONCEDIDO"_s);
        t->TXTVALOR->setText(u"1.000,00"_s);
        escolher(t->CmbFinanc, u"COM ENTRADA PARCELAS FIXAS C/JUROS"_s);
        escolher(t->CMBPARCELA, u"10"_s);
        QCOMPARE(t->TXTENTRADA->text(), u"0,00"_s); // nothing read yet
        t->TXTENTRADA->setText(u"100,00"_s);
        t->CMBTIPOJR->setEditText(u"MISTO"_s);
        servicos().mensagens.limpar();
        t->BtCalcular->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"NÃO HA TIPO DE JR ESPECIFICADO"_s});
        escolher(t->CMBPARCELA, u"5"_s);
        QCOMPARE(t->TXTENTRADA->text(), u"40,00"_s); // 1.000,00 x 4 / 100
    }

    // A loan entry started again after "ANULAR" or "&Cancelar" offers its count, fee and
    // rate open, as on opening, whatever the former plan or the instalment phase closed.
    void novaEntradaAberta_data()
    {
        QTest::addColumn<QString>("plano");
        QTest::addColumn<bool>("concluido");
        QTest::newRow("anulado s/juros") << u"SEM ENTRADA PARCELAS FIXAS S/JUROS"_s << false;
        QTest::newRow("anulado sem juros") << u"SEM JUROS"_s << false;
        QTest::newRow("cancelado apos concluir") << u"SEM JUROS"_s << true;
        QTest::newRow("cancelado apos concluir c/juros") << u"SEM ENTRADA PARCELAS FIXAS C/JUROS"_s << true;
    }

    void novaEntradaAberta()
    {
        QFETCH(QString, plano);
        QFETCH(bool, concluido);
        auto t = abrir(u"EMPRESTIMO-DESPESA"_s);
        calcular(*t, plano, u"900,00"_s, u"3"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        if (concluido) {
            t->BtConcluir->click();
            QCOMPARE(t->BTCANCELAR->text(), u"&Cancelar"_s);
            t->BTCANCELAR->click();
        } else {
            t->BTANULAR->click();
        }
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        escolher(t->CMBSEL, u"EMPRESTIMO TOMADO"_s);
        t->TXTVALOR->setText(u"1.000,00"_s);
        escolher(t->CmbFinanc, u"COM JUROS PARCELAS IGUAIS"_s);
        QVERIFY(t->CMBPARCELA->isVisible() && t->CMBPARCELA->isEnabled());
        escolher(t->CMBPARCELA, u"4"_s);
        QVERIFY(t->TxtTarifa->isEnabled());
        QVERIFY(t->TxtTxJuros->isEnabled());
        t->TxtTxJuros->setText(u"2,00"_s);
        t->BtCalcular->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(t->GRIDDADOS->linhasDados(), 4);
        QCOMPARE(t->TxtTxJuros->text(), u"2,00"_s);
    }

    // The order filter takes digits only under "NR OCC", never "," or "."; its captions empty their box.
    void filtroPedido()
    {
        auto t = abrir(u"EMPRESTIMO-RECEITA"_s);
        escolher(t->CMBSEL, u"PESQUISAR EMPRESTIMO CONCEDIDO"_s);
        t->TABGERAL->setCurrentIndex(Tela::Pesquisa);
        QVERIFY(t->OPTOC->isChecked());
        QTest::keyClicks(t->TXTOC, u"a1,.b"_s);
        QCOMPARE(t->TXTOC->text(), u"A1B"_s);
        QTest::keyClicks(t->TXTItemOC, u"x.9"_s);
        QCOMPARE(t->TXTItemOC->text(), u"X9"_s);
        t->OPTNR_OC->click();
        QCOMPARE(t->TXTOC->text(), QString());
        QCOMPARE(t->TXTItemOC->text(), u"X9"_s);
        QTest::keyClicks(t->TXTOC, u"z7"_s);
        QTest::keyClicks(t->TXTItemOC, u"k"_s);
        QCOMPARE(t->TXTOC->text(), u"7"_s);
        QCOMPARE(t->TXTItemOC->text(), u"X9"_s);
        QTest::keyClick(t->TXTOC, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QTest::mouseClick(t->LBLmItemOCC, Qt::LeftButton);
        QCOMPARE(t->TXTItemOC->text(), QString());
        // A restart keeps the filter as it was.
        t->BTCANCELAR->click();
        QCOMPARE(t->TXTOC->text(), u"7"_s);
        QVERIFY(t->OPTNR_OC->isChecked());
    }

    // The captions "OCC:" and "TIPO DE OCC .:" empty their control and move the focus
    // into it, "Item:" empties its box and leaves the focus where it was; Enter in
    // either box changes no box; the type's typed text survives a restart.
    void legendasDoPedido()
    {
        auto t = abrir(u"EMPRESTIMO-RECEITA"_s);
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        escolher(t->CMBSEL, u"PESQUISAR EMPRESTIMO CONCEDIDO"_s);
        t->TABGERAL->setCurrentIndex(Tela::Pesquisa);
        t->CMBTIPO_OC->setFocus();
        QTest::keyClicks(t->CMBTIPO_OC, u"tipo x"_s);
        QCOMPARE(t->CMBTIPO_OC->currentText(), u"TIPO X"_s);
        QCOMPARE(t->CMBTIPO_OC->count(), 0);
        t->BTCANCELAR->click();
        QCOMPARE(t->CMBTIPO_OC->currentText(), u"TIPO X"_s);

        escolher(t->CMBSEL, u"PESQUISAR EMPRESTIMO CONCEDIDO"_s);
        t->TABGERAL->setCurrentIndex(Tela::Pesquisa);
        t->TXTOC->setFocus();
        QTest::keyClicks(t->TXTOC, u"oc-1"_s);
        t->TXTItemOC->setFocus();
        QTest::keyClicks(t->TXTItemOC, u"a2"_s);
        QTest::keyClick(t->TXTItemOC, Qt::Key_Return);
        QTest::keyClick(t->TXTOC, Qt::Key_Enter);
        QCOMPARE(t->TXTOC->text(), u"OC-1"_s);
        QCOMPARE(t->TXTItemOC->text(), u"A2"_s);
        QCOMPARE(QApplication::focusWidget(), t->TXTItemOC);

        t->TXTNUMERO->setFocus();
        QTest::mouseClick(t->LBLmItemOCC, Qt::LeftButton);
        QCOMPARE(t->TXTItemOC->text(), QString());
        QCOMPARE(QApplication::focusWidget(), t->TXTNUMERO);
        QTest::mouseClick(t->LBLMPESQUISA_OC, Qt::LeftButton);
        QCOMPARE(t->TXTOC->text(), QString());
        QCOMPARE(QApplication::focusWidget(), t->TXTOC);
        QTest::mouseClick(t->LBLMTIPO_OC, Qt::LeftButton);
        QCOMPARE(t->CMBTIPO_OC->currentText(), QString());
        QVERIFY(t->CMBTIPO_OC->hasFocus());
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmemprestimosFinanciamento)
#include "tst_financeiro_frmemprestimos_financiamento.moc"
