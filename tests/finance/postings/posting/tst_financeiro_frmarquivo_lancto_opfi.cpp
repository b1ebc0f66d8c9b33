/*
 * Drives the posting screen through its widgets and checks both what it shows and what it writes
 * to the test database. A typical test opens a window in a mode, chooses an action, picks a party
 * from the search grid, loads it, fills value, statistics code and payment, and concludes; the
 * process text on the screen tells which stage was reached. Other tests enter from the
 * maintenance, exchange or batch openings, or call the screen's checks directly. The tests share
 * one database loaded at the start, so postings are judged by counts before and after or by their
 * own numbers, and changed lookup rows are put back by scope guards. Recorded messages, opened
 * windows and program endings are cleared before each test.
 */
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "lancto_fixture.h"
#include "registro_teste.h"
#include "tela_teste.h"

#include "finance/ledger/motor.h"
#include "finance/openers/frete.h"
#include "finance/postings/posting/lancamento_dados.h"

#include <QScopeGuard>

using namespace lancto_teste;

// Data columns travel inside QVariant, so a type used with addColumn and QFETCH has to be known to
// the metatype system. The macro has to stand at global scope, hence the full names. The second
// declaration serves both the Quebra and the Passo aliases further down, which name this same
// function type.
Q_DECLARE_METATYPE(arv::lancamentos::Modo)
Q_DECLARE_METATYPE(std::function<void(lancto_teste::Tela &)>)
using teste::Servicos;

namespace {

// Builds the whole text of a missing-field message around the caption, so that tests can compare
// it exactly. With "Conta Corrente" it gives "Informação Obrigatoria Ausente !! Conta Corrente !!
// não Foi Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada". Spaces
// inside a caption count: "Valor Dado" and "Valor Dado " would be two different messages.
QString obrigatorio(const QString &legenda)
{
    return QStringLiteral("Informação Obrigatoria Ausente !! ") + legenda
        + QStringLiteral(" !! não Foi Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada");
}

// Differs from obrigatorio() by a single letter, "Obrigatorio!" for "Obrigatoria!". The screen
// words some of its checks one way and some the other, and the comparison is exact, so the helper
// has to match the field: type, form, operation, due date and invoice date use this one, while
// value, currency, rate, term, instalment count, account and invoice number use the other.
QString obrigatorioIss(const QString &legenda)
{
    return QStringLiteral("Informação Obrigatoria Ausente !! ") + legenda
        + QStringLiteral(" !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada");
}

// What the screen's captions read where the user sees them.
QStringList rotulosVisiveis(const QWidget &tela)
{
    // isVisibleTo() asks whether a label would show if the screen itself were shown, so labels on
    // a tab page that is not in front drop out. Each entry carries the object name as well as the
    // text, which makes a caption that moved to another label count as a difference.
    QStringList r;
    for (const QLabel *l : tela.findChildren<QLabel *>())
        if (l->isVisibleTo(&tela) && !l->text().isEmpty())
            r << l->objectName() + QStringLiteral(": ") + l->text();
    // Sorted so that two lists taken at different moments compare by content and not by the order
    // in which the labels hang in the widget tree.
    r.sort();
    return r;
}

// A receivable of client 1602 paid in cash, one instalment due on 20/03/2024.
lancamentos::Lancamento receitaAVista(qint64 centavos)
{
    // The amount comes in cents: 12345 is shown by the screen as 123,45. Currency and rate are
    // left unset here, so a caller sets cMO and CFMO before concluding, as both callers do.
    lancamentos::Lancamento l;
    l.natureza = lancamentos::Natureza::Receita;
    l.PRC = 35003;
    l.PSE = 4290;
    l.IDtRS = 1;
    l.CRS = 1602;
    l.IDtRecDesp = 99;
    // The code is looked up by name because the demo data decides its number. With no such row
    // valor() gives the text "NULL", which toInt() turns into 0.
    l.CCSP = valor(QStringLiteral("SELECT CCSP FROM adm_estatistica WHERE NOME_CCSP = 'COBRANÇA'")).toInt();
    l.valor = texto::Dinheiro::deCentavos(centavos);
    l.tOPFI = 2;
    l.fOPFI = 20;
    l.OPFI = 14;
    l.TPAR = 1;
    l.documento = QStringLiteral("DOC");
    l.dataLancamento = QDate(2024, 3, 2);
    l.vencimento = QDate(2024, 3, 20);
    return l;
}

lancamentos::Conclusao concluirReceita(const lancamentos::Lancamento &l)
{
    // The session stands on 2 March 2024, the posting date set by receitaAVista(), and not on 10
    // March, the date of the sessions abrir() opens. What it writes is therefore already some days
    // old when a screen shows it.
    db::Sessao s;
    s.CUS = 1;
    s.data = QDate(2024, 3, 2);
    return lancamentos::concluir(l, s);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data feeds the rows of
// the test it is named after. A failed check returns from the slot at once, which is why rows that
// must be put back are handled by scope guards and not by statements at the end.
class tst_FinanceiroFrmarquivoLanctoOpfi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test. The rows it loads, and the postings the tests add, stay in
    // the database for the tests that follow, so a new test should not count on a table being
    // empty or on a given posting number.
    void initTestCase() { carregarFixture(); }
    // Runs before each test and each of its data rows. Checks such as "no message was seen" or
    // "one window was opened" count from this point, so a test that reads messages in several
    // stages clears them again in between.
    void init() { Servicos::atual().limpar(); }

    // Step 4219 hands its terms to the freight sub-form open behind it; with none
    // open nothing is handed and the posting concludes as ever.
    void etapaXmlEntregaTermosAoFrete_data()
    {
        // The posting has to succeed in both rows; the flag decides whether a receiver is
        // registered, and with it whether one payment or none is expected to arrive.
        QTest::addColumn<bool>("aberto");
        QTest::newRow("sub-form de frete aberto") << true;
        QTest::newRow("nenhum aberto") << false;
    }
    void etapaXmlEntregaTermosAoFrete()
    {
        QFETCH(bool, aberto);
        // A receiver that keeps each payment handed to it, so that the test can check how many
        // came as well as what they held.
        struct Frete final : aberturas::ReceptorFrete {
            std::vector<aberturas::PagamentoFrete> recebidos;
            void receberPagamento(const aberturas::PagamentoFrete &p) override { recebidos.push_back(p); }
        } frete;
        // The registration is optional so that the second row makes none at all. It is declared
        // after the receiver and is therefore destroyed before it, so the registration does not
        // outlive the object it points to.
        std::optional<aberturas::FreteAberto> registro;
        if (aberto)
            registro.emplace(&frete);
        auto t = despesaPronta();
        // The step is set by hand on a posting that is otherwise ready. despesaPronta() chose the
        // HR employee action, and changing the step afterwards sends the same posting down the XML
        // branch when it is concluded.
        t->PSE = etapa::XmlParcelas;
        // Earlier tests leave expenses behind, so the conclusion is judged by the difference: one
        // row more than before the click.
        const QString antes = valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa"));
        t->BtConcluir->click();
        // The last message text is passed as the failure description, so when the screen refuses
        // the posting the test log shows its reason and not just a false condition.
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa")).toInt(), antes.toInt() + 1);
        // With nobody registered the vector stays empty although the expense was written. With one
        // registered exactly one payment arrives; a second delivery would fail here as well.
        QCOMPARE(int(frete.recebidos.size()), aberto ? 1 : 0);
        if (aberto) {
            // The terms are those despesaPronta() entered: 300,00 in cash at once. The texts are
            // what the screen shows, and the two codes checked after them, 2 and 14, are the ones
            // that go with "A VISTA" and "DINHEIRO". Reading the first element is sound because
            // the size was checked just before.
            const aberturas::PagamentoFrete &p = frete.recebidos[0];
            QCOMPARE((QStringList{p.valor, p.tipoOpfi, p.formaOpfi, p.operacao}),
                     (QStringList{QStringLiteral("300,00"), QStringLiteral("A VISTA"), QStringLiteral("A VISTA"),
                                  QStringLiteral("DINHEIRO")}));
            QCOMPARE(p.tOPFI, 2);
            QCOMPARE(p.OPFI, 14);
        }
    }

    // Step 4219 checks the received XML its opener handed over against the goods
    // receipt's purchase orders before anything is posted; without one there is
    // nothing to check.
    void etapaXmlConfereNotaComOrdens_data()
    {
        // Each row varies the order's value and the note's due date against a note total of
        // 1000.00 and a cash forecast of 15 March 2024, both written by the test. An empty message
        // means the posting must go through.
        QTest::addColumn<bool>("comNota");
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QString>("vencimento");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("titulo");
        // The boundary of the total check: an order of 1000.90 against a note of 1000.00 still
        // passes, and one cent more in the next row is refused. The due date, 20 March, lies after
        // the forecast in both, so the date check plays no part.
        QTest::newRow("0,90 apart") << true << "1000.90" << "2024-03-20" << QString() << QString();
        QTest::newRow("0,91 apart")
            << true << "1000.91" << "2024-03-20"
            << QStringLiteral("O VALOR TOTAL DA NOTA FISCAL E DIFERENTE DO VALOR DA(S) ORDEM DE COMPRA(S),O VALOR TOTAL "
                              "DA NOTA FISCAL E DE R$ >>1.000,00 ENQUANTO QUE O VALOR DA ORDEM DA COMPRA(S) E DE >> R$ "
                              "1.000,91")
            << QStringLiteral("VORNIX18"); // a plain box: the application's title
        // Total and order agree here, so the value check passes and the date check decides: 14
        // March is one day before the forecast of 15 March. The two rows above, due on 20 March,
        // show that a later due date is accepted.
        QTest::newRow("due before the forecast")
            << true << "1000.00" << "2024-03-14"
            << QStringLiteral("A Previsao de Caixa da OCF Não Foi Atendida,Data de Vencimento da N.F.Fatura >>14/03/2024 "
                              "Data da Previsão de Caixa da OCF >>15/03/2024 Utilize o PSE De Manutenção da OCF para "
                              "Corrigir a Data se For Erro de Informação,Caso Contrario entre Em Contato com o "
                              "Departamento de Compras ")
            << QStringLiteral("Erro de Validação - Anote o Erro .: 204 - Usuario");
        // Both figures would be refused if they were compared, 1.00 against 1000.00 and a due date
        // two weeks before the forecast. The row passes because the opener handed no note over,
        // which shows that the tables alone do not start the check.
        QTest::newRow("no XML handed over") << false << "1.00" << "2024-03-01" << QString() << QString();
    }
    void etapaXmlConfereNotaComOrdens()
    {
        QFETCH(bool, comNota);
        QFETCH(QString, ordem);
        QFETCH(QString, vencimento);
        QFETCH(QString, mensagem);
        QFETCH(QString, titulo);
        // Each data row inserts under the same number, 4219, and the rows of the previous run are
        // still there. Clearing the five tables first leaves one note, one receipt, one order and
        // one due date to compare.
        for (const char *t : {"XML_RELNOTA", "COMPRA_RMERC_ARQPEDIDO", "COMPRA_RMERC", "FIN_OCF_PREVISAO",
                              "XML_COBRANCA_DETALHE"})
            executar(QStringLiteral("DELETE FROM ") + QLatin1StringView(t));
        // The number 4219 ties the rows together: as VNRXML it joins the note to its billing
        // detail, as RMR the goods receipt to its order lines, and as NR_OCF the receipt to the
        // cash forecast. Note total and forecast date stay the same in each run; order value and
        // due date come from the data row.
        executar(QStringLiteral("INSERT INTO XML_RELNOTA (VNRXML, vPROD) VALUES (4219, 1000.00)"));
        executar(QStringLiteral("INSERT INTO COMPRA_RMERC_ARQPEDIDO (RMR, vPROD, SIT_REG) VALUES (4219, %1, 'E')")
                     .arg(ordem));
        executar(QStringLiteral("INSERT INTO COMPRA_RMERC (RMR, NR_OCF, SIT_REG) VALUES (4219, 4219, 'E')"));
        executar(QStringLiteral("INSERT INTO FIN_OCF_PREVISAO (NR_OCF, DT_PCX, SIT_REG) VALUES (4219, '2024-03-15', 'E')"));
        executar(QStringLiteral("INSERT INTO XML_COBRANCA_DETALHE (VNRXML, ITEM, dVenc, SIT_REG) VALUES (4219, 1, '%1', 'E')")
                     .arg(vencimento));
        // Left empty, the optional tells the opening that no XML was received. When filled, both
        // of its numbers are 4219, matching the note and the receipt inserted above.
        std::optional<arv::lancamentos::NotaXmlRecebida> nota;
        if (comNota)
            nota = arv::lancamentos::NotaXmlRecebida{4219, 4219};
        auto t = despesaPronta(QStringLiteral("DINHEIRO"), nota);
        t->PSE = etapa::XmlParcelas;
        const QString antes = valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa"));
        t->BtConcluir->click();
        // Read once after the click and used by both outcomes: one row more when the posting
        // passes, the same number when it is refused. The second half matters because the check
        // has to come before anything is written.
        const int depois = valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa")).toInt();
        if (mensagem.isEmpty()) {
            QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
            QCOMPARE(depois, antes.toInt() + 1);
            return;
        }
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), mensagem);
        // The title is compared apart from the text because the two refusals differ in it: the
        // total difference comes under the application's title, the date under a numbered
        // validation title.
        QCOMPARE(Servicos::atual().mensagens.vistas().back().titulo, titulo);
        QCOMPARE(depois, antes.toInt());
    }

    // "AJUDA" hands the help window nothing of the screen: it gets the last title
    // handed over in the run, as from the main menu.
    void ajudaSemTituloProprio_data()
    {
        // The rows come from a shared helper and bring the column "ultimo", which the test
        // fetches. A change to that column's name has to be made in both places.
        teste::linhasDoUltimoTitulo();
    }
    void ajudaSemTituloProprio()
    {
        QFETCH(QString, ultimo);
        // Has to exist before the help button is pressed and is handed to the helper below
        // together with the button. The title from the data row is passed in and expected back
        // unchanged, so a title set by this screen itself would show as a difference.
        const teste::AjudaContada ajuda;
        auto t = abrir(Modo::Despesa);
        QCOMPARE(teste::tituloDaAjuda(ajuda, t->botao(Tela::Botao::BTAJUDA), ultimo), ultimo);
    }

    // The stock buttons carry the screen's own names.
    void nomesDosBotoes_data()
    {
        // The button travels as an int because the enum Botao is not declared as a metatype in
        // this file; the test casts it back. The expected names are in capitals throughout, though
        // two of the enum names are in mixed case.
        QTest::addColumn<int>("botao");
        QTest::addColumn<QString>("nome");
        QTest::newRow("cancel") << int(Tela::Botao::BtCancelar) << QStringLiteral("BTCANCELAR");
        QTest::newRow("help") << int(Tela::Botao::BTAJUDA) << QStringLiteral("BTAJUDA");
        QTest::newRow("exit") << int(Tela::Botao::BTSAIR) << QStringLiteral("BTSAIR");
    }
    void nomesDosBotoes()
    {
        QFETCH(int, botao);
        QFETCH(QString, nome);
        auto t = abrir(Modo::Despesa);
        // The button is reached in two ways, by its enum value and by searching the window for its
        // object name. Both must give the same object, so a second button under the same name that
        // the search meets first would be noticed.
        QPushButton *b = t->botao(static_cast<Tela::Botao>(botao));
        QCOMPARE(b->objectName(), nome);
        QCOMPARE(t->findChild<QPushButton *>(nome), b);
    }

    // The window opens at the top left at its drawn 12000 by 9000 twips, larger only
    // where its pages need more room.
    void tamanhoDaJanela()
    {
        auto t = abrir(Modo::Despesa);
        // A twip is 1/1440 of an inch, so at 96 dots per inch 12000 by 9000 twips come to 800 by
        // 600 pixels. The expected size goes through the same conversion as the grid's, and is not
        // written in pixels.
        const QSize desenho(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
        // Takes the larger of the set minimum and the layout's own minimum, per direction. If the
        // pages need a width of 850 where the drawing gives 800, the window is expected 850 wide
        // while its height may still be the drawn one.
        const QSize minimo = t->minimumSize().expandedTo(t->minimumSizeHint());
        QCOMPARE(t->pos(), QPoint(0, 0));
        QCOMPARE(t->width(), std::max(desenho.width(), minimo.width()));
        QCOMPARE(t->height(), std::max(desenho.height(), minimo.height()));
    }

    // A letter typed anywhere in the window arrives as a capital, in the party-kind
    // list that takes typing too, where the key reaches the list itself.
    void letrasEmMaiusculas_data()
    {
        // One control of each sort: the editable list, where the key event goes to the combo box
        // itself, and a plain line edit. The test finds them by object name and branches on the
        // type it gets.
        QTest::addColumn<QString>("controle");
        for (const char *c : {"CMBTIPO_RS", "TXTPESQUISA"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void letrasEmMaiusculas()
    {
        QFETCH(QString, controle);
        auto t = abrir(Modo::Despesa);
        auto *w = t->findChild<QWidget *>(controle);
        QVERIFY(w);
        // A control may be locked while no action is chosen, and a disabled widget takes no keys.
        // Enabling it lets the test look at the capitals alone, without walking through the stages
        // that would unlock it.
        w->setEnabled(true);
        if (auto *c = qobject_cast<QComboBox *>(w)) {
            QVERIFY(c->isEditable());
            // Selection and text are both emptied so that the text read afterwards is what was
            // typed. With an entry left selected, "ab" would be added to its text and the
            // comparison would fail for the wrong reason.
            c->setCurrentIndex(-1);
            c->setEditText(QString());
            QTest::keyClicks(c, QStringLiteral("ab"));
            QCOMPARE(c->currentText(), QStringLiteral("AB"));
        } else {
            auto *e = qobject_cast<QLineEdit *>(w);
            QVERIFY(e);
            e->clear();
            QTest::keyClicks(e, QStringLiteral("ab"));
            QCOMPARE(e->text(), QStringLiteral("AB"));
        }
    }

    // An HR expense from the start to the point where the engine concludes it.
    void despesaRhAteConcluir()
    {
        // Walks the stages in order and checks the process text at each: INICIAR on opening,
        // SEL_RAZAO after the action, INCLUIR after the party is loaded, and INICIAR again once
        // the posting is written. The pictures taken on the way are numbered in the same order.
        auto t = abrir(Modo::RhDespesa);
        retratar(*t, QStringLiteral("01_inicio_rh"));
        // Taken before any action is chosen, as the measure for the end of the test. It has to
        // stand before acao(), which already changes captions.
        const QStringList rotulosDoInicio = rotulosVisiveis(*t);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLMDADOS->text(), QStringLiteral("LANÇAMENTO DE DESPESAS RH"));
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL_RAZAO"));
        QCOMPARE(t->CMBTIPO_RS->currentText(), QStringLiteral("FUNCIONARIO"));
        escolherRazao(*t, QStringLiteral("MARIA"), QStringLiteral("MARIA APARECIDA SOUZA"));
        retratar(*t, QStringLiteral("02_razao_escolhida"));
        // The row clicked in the grid brings party 1601 of kind 3, as the fixture stored it. The
        // same pair is expected again in the expense row written at the end.
        QCOMPARE(t->LBLCRS, QStringLiteral("1601"));
        QCOMPARE(t->LBLIDtRS, QStringLiteral("3"));
        QVERIFY(t->BTCARREGARRAZAO->isVisible());
        t->BTCARREGARRAZAO->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(t->LBLnLDespREC->text(), QStringLiteral("Nova"));
        QCOMPARE(t->TABGERAL->currentIndex(), 1);
        // Typed key by key and then left, since the formatting happens in the lost-focus handler:
        // "1234,5" becomes "1.234,50". Leaving the box also opens the payment page, number 5, and
        // brings page 2 to the front.
        t->TXTvValor->setFocus();
        digitar(t->TXTvValor, QStringLiteral("1234,5"));
        sair(t->TXTvValor);
        QCOMPARE(t->TXTvValor->text(), QStringLiteral("1.234,50"));
        QVERIFY(t->TABGERAL->isTabVisible(5));
        QCOMPARE(t->TABGERAL->currentIndex(), 2);
        retratar(*t, QStringLiteral("03_lancamento"));
        escolher(t->CMBCCSP, QStringLiteral("VALE TRANSPORTE"));
        QVERIFY(!t->LBLcCSP.isEmpty());
        // The code is kept on the window as a dynamic property because the screen starts afresh
        // after concluding. It is read back when the stored row is compared, where the screen's
        // own fields can no longer supply it.
        t->setProperty("ccspTeste", t->LBLcCSP);
        QCOMPARE(t->LBLCENTRO_CUSTO->text(), QStringLiteral("RECURSOS HUMANOS"));
        retratar(*t, QStringLiteral("04_estatistica"));
        t->TABGERAL->setCurrentIndex(5);
        QCOMPARE(t->CMBTIPO_OPFI->currentText(), QStringLiteral("A VISTA"));
        // The payment opens with nothing paid yet; the amount is judged when its box is left.
        QCOMPARE(t->LBLvTOTAL->text(), QStringLiteral("1.234,50"));
        // Total, paid and open amounts before anything is paid: 1.234,50, 0,00 and 1.234,50. The
        // amount box already proposes the full sum, yet the conclude button stays hidden, as the
        // proposal does not count until the box is left.
        QCOMPARE(t->LBLvLANCADO->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLvAberto->text(), QStringLiteral("1.234,50"));
        QCOMPARE(t->TXTVALOR->text(), QStringLiteral("1.234,50"));
        QVERIFY(!t->BtConcluir->isVisible());
        // A debit from an account makes the account frame appear, while the cash operation in
        // other tests needs no account chosen. Choosing the account sets its code but still does
        // not bring the conclude button.
        escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("DEBITO C.CORRENTE"));
        QVERIFY(t->FRAOPFI_CtaCC->isVisible());
        escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO 1601"));
        QCOMPARE(t->LBLcCTA, QStringLiteral("1601"));
        QVERIFY(t->OPTPAGARAGORA->isChecked());
        QCOMPARE(t->MSKDT_PAGO->text(), QStringLiteral("10/03/2024"));
        QVERIFY(!t->BtConcluir->isVisible());
        // Leaving the amount box is what books the payment: paid becomes the whole amount, open
        // falls to 0,00 and the conclude button appears. The paid text carries four decimals,
        // "1.234,5000", while the open amount has two; the comparison is on the text, so both
        // forms have to stay as they are.
        sair(t->TXTVALOR);
        QCOMPARE(t->LBLvLANCADO->text(), QStringLiteral("1.234,5000"));
        QCOMPARE(t->LBLvAberto->text(), QStringLiteral("0,00"));
        retratar(*t, QStringLiteral("05_pagamento"));
        QVERIFY(t->BtConcluir->isVisible());
        const QString antes = valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa"));
        t->BtConcluir->click();
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa")).toInt(), antes.toInt() + 1);
        // The newest expense is read as one joined text, in the order party, kind, value,
        // statistics code and status, for example 1601|3|1234.50|1625|943. CONCAT_WS leaves NULL
        // values out, so an empty column shortens the text and the comparison fails.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CRS, IDtRS, vDESPESA, CCSP, SPS) FROM fin_despesa "
                                      "ORDER BY NR_DESPESA DESC LIMIT 1")),
                 QStringLiteral("1601|3|1234.50|") + t->property("ccspTeste").toString() + QStringLiteral("|943"));
        // Payment in one sum has to give one instalment that carries the full value and the same
        // status as the expense. Count and sum are taken together, so a posting split in two would
        // fail even if its parts added up to 1234.50.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), SUM(vDUPLICATA), MIN(SPS)) FROM "
                                      "fin_despesa_duplicata WHERE NR_DESPESA = (SELECT MAX(NR_DESPESA) FROM "
                                      "fin_despesa)")),
                 QStringLiteral("1|1234.50|943"));
        // The screen starts again in its mode, as it opened: nothing of the posting just written is left.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLOUTROFORM, QStringLiteral("RHDESPESA"));
        QVERIFY(t->LBLSPS_NEW.isEmpty() && t->LBLCRS.isEmpty() && t->LBLcCTA.isEmpty());
        // Compares the visible captions with the list taken at the opening. A caption that still
        // shows a figure of the finished posting, or a frame left open, appears as a difference
        // even if no single check above names it.
        QCOMPARE(rotulosVisiveis(*t), rotulosDoInicio);
        retratar(*t, QStringLiteral("06_gravado"));
    }

    // A statistics code shows its classification pair by pair and brings its type;
    // a code without an expense code empties the pairs and the type; a type picked
    // by hand gives way to the code's own when the code is picked again.
    void classificacaoDaEstatistica()
    {
        // A code with neither a receipt nor an expense code behind it, which the test needs to see
        // the pairs emptied. ON DUPLICATE KEY brings the row back to live if an earlier run left
        // it behind. It is inserted before the window opens so that the list, when filled, can
        // hold it.
        executar(QStringLiteral("INSERT INTO adm_estatistica (CCSP, NOME_CCSP, cCR, TPD, PSE, SIT_REG) VALUES "
                                "(1699, 'VALE SEM CODIGO TST', NULL, NULL, 4240, 'E') "
                                "ON DUPLICATE KEY UPDATE SIT_REG = 'E'"));
        // Removes the extra code on each way out of the test, including a failed check. The guard
        // has to be kept in a named variable; as a temporary it would run at once and delete the
        // row before the screen reads it.
        const auto semCodigo = qScopeGuard([] { executar(QStringLiteral("DELETE FROM adm_estatistica WHERE CCSP = 1699")); });
        auto t = abrir(Modo::RhDespesa);
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        escolherRazao(*t, QStringLiteral("MARIA"), QStringLiteral("MARIA APARECIDA SOUZA"));
        t->BTCARREGARRAZAO->click();
        // Reads the widgets afresh at each call, since it holds a reference to the window and no
        // copied text. The ten entries are five pairs of code and name, the last being the expense
        // type with its code.
        const auto pares = [&t] {
            return QStringList{t->LBLCCC->text(),  t->LBLCENTRO_CUSTO->text(), t->LBLGRD->text(),
                               t->LBLGRUPO_DESPESA->text(), t->LBLcGD->text(), t->LBLNOME_GASTO->text(),
                               t->LBLTPD->text(),  t->LBLNOME_DESPCOD->text(), t->LBLIDtRECDESP,
                               t->CMBTIPO_RECDESP->currentText()};
        };
        // The live code is chosen first so that there is something to empty. Its pairs are filled
        // in: cost centre 1603, group 1602, spending 1602, expense code 1625 and type 99, each
        // with its name.
        escolher(t->CMBCCSP, QStringLiteral("VALE TRANSPORTE"));
        QCOMPARE(t->LBLcCSP, QStringLiteral("1625"));
        QCOMPARE(pares(), (QStringList{QStringLiteral("1603"), QStringLiteral("RECURSOS HUMANOS"), QStringLiteral("1602"),
                                       QStringLiteral("DESPESAS COM PESSOAL"), QStringLiteral("1602"),
                                       QStringLiteral("GASTO VARIAVEL"), QStringLiteral("1625"),
                                       QStringLiteral("VALE TRANSPORTE"), QStringLiteral("99"),
                                       QStringLiteral("DESPESA GERAL")}));
        escolher(t->CMBCCSP, QStringLiteral("VALE SEM CODIGO TST"));
        QCOMPARE(t->LBLcCSP, QStringLiteral("1699"));
        // The code itself is kept, 1699, but all ten texts have to be empty. Had the screen simply
        // skipped a code without classification, the pairs of 1625 would still stand here.
        QCOMPARE(pares(), QStringList(10, QString()));
        // With the pairs empty, the type is picked by hand and becomes 9. Choosing 1625 again then
        // has to bring back 99, which shows that the code's own type is set each time and not just
        // when the field is empty.
        escolher(t->CMBTIPO_RECDESP, QStringLiteral("DESPESA TRIBUTARIA"));
        QCOMPARE(t->LBLIDtRECDESP, QStringLiteral("9"));
        escolher(t->CMBCCSP, QStringLiteral("VALE TRANSPORTE"));
        QCOMPARE(t->LBLIDtRECDESP, QStringLiteral("99"));
        QCOMPARE(t->CMBTIPO_RECDESP->currentText(), QStringLiteral("DESPESA GERAL"));
        // The revenue side's pairs are not touched by an expense posting's choice.
        QCOMPARE((QStringList{t->LBLcCR->text(), t->LBLNOME_RECCOD->text(), t->LBLCAR->text(),
                              t->LBLNOME_ARRECADACAO->text()}),
                 QStringList(4, QString()));
    }

    // A statistics code chosen for one posting does not stay behind the list the
    // next posting refills: the list shows none, and neither its code nor its
    // classification is kept or stored.
    void estatisticaNaoFicaAtras()
    {
        auto t = abrir(Modo::RhDespesa);
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        escolherRazao(*t, QStringLiteral("MARIA"), QStringLiteral("MARIA APARECIDA SOUZA"));
        t->BTCARREGARRAZAO->click();
        escolher(t->CMBCCSP, QStringLiteral("VALE TRANSPORTE"));
        QCOMPARE(t->LBLCENTRO_CUSTO->text(), QStringLiteral("RECURSOS HUMANOS"));
        // The action chosen again, the same party, a new posting.
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        // The same party is taken on purpose: nothing but the new choice of action separates the
        // two postings, so an old code could not be explained by a different party.
        escolherRazao(*t, QStringLiteral("MARIA"), QStringLiteral("MARIA APARECIDA SOUZA"));
        t->BTCARREGARRAZAO->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // List, code and classification are checked one by one, because each is held in its own
        // widget or field and emptying the list does not by itself empty the others.
        QCOMPARE(t->CMBCCSP->currentIndex(), -1);
        QCOMPARE(t->LBLcCSP, QString());
        QCOMPARE(t->LBLCENTRO_CUSTO->text(), QString());
        QCOMPARE(t->LBLCCC->text(), QString());
        // Fills in the rest of the posting, value, operation, account and payment, so that the
        // statistics code is what it lacks. Otherwise a refusal for some other gap would hide
        // whether an old code was about to be stored.
        digitar(t->TXTvValor, QStringLiteral("10"));
        sair(t->TXTvValor);
        t->TABGERAL->setCurrentIndex(5);
        escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("DEBITO C.CORRENTE"));
        escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO 1601"));
        sair(t->TXTVALOR);
        // The highest number before the click marks where new expenses begin. IFNULL gives 0 on an
        // empty table, so the text can still be joined to the query below as a number.
        const QString maior = valor(QStringLiteral("SELECT IFNULL(MAX(NR_DESPESA), 0) FROM fin_despesa"));
        // The click is made just when the screen offers the button. Whether it refuses or posts
        // without a code is left open here; what counts is that no new row carries a statistics
        // code.
        if (t->BtConcluir->isVisible())
            t->BtConcluir->click();
        // Whatever the screen makes of the missing code, no posting carries the old one.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa WHERE CCSP IS NOT NULL AND NR_DESPESA > ")
                       + maior),
                 QStringLiteral("0"));
    }

    // A statistics code deleted at another workstation since the list was filled,
    // picked after a live one: neither the deleted code nor the live one's
    // classification and type stay behind the list, and no posting carries either.
    void estatisticaExcluidaDesdeALista()
    {
        // The code has to be live when the list is filled, because the test marks it deleted
        // afterwards. The clause for an existing row sets it back to 'E' in case a run left it
        // marked 'X'.
        executar(QStringLiteral("INSERT INTO adm_estatistica (CCSP, NOME_CCSP, cCR, TPD, PSE, SIT_REG) VALUES "
                                "(1699, 'VALE SEM CODIGO TST', NULL, NULL, 4240, 'E') "
                                "ON DUPLICATE KEY UPDATE SIT_REG = 'E'"));
        const auto semCodigo = qScopeGuard([] { executar(QStringLiteral("DELETE FROM adm_estatistica WHERE CCSP = 1699")); });
        auto t = abrir(Modo::RhDespesa);
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        escolherRazao(*t, QStringLiteral("MARIA"), QStringLiteral("MARIA APARECIDA SOUZA"));
        t->BTCARREGARRAZAO->click();
        // A live code goes first, so the fields hold 1625 and type 99 when the deleted one is
        // picked. That gives the screen two values it could wrongly keep: the old classification
        // and the new code.
        escolher(t->CMBCCSP, QStringLiteral("VALE TRANSPORTE"));
        QCOMPARE(t->LBLcCSP, QStringLiteral("1625"));
        QCOMPARE(t->LBLIDtRECDESP, QStringLiteral("99"));
        // Marks the row as deleted without removing it, as another workstation would. The open
        // list still offers the name, so the screen can notice the change when it reads the code
        // and not from the list alone.
        executar(QStringLiteral("UPDATE adm_estatistica SET SIT_REG = 'X' WHERE CCSP = 1699"));
        escolher(t->CMBCCSP, QStringLiteral("VALE SEM CODIGO TST"));
        // The code is emptied and the list falls back to no choice. This differs from a live code
        // without classification, which keeps its 1699 in classificacaoDaEstatistica().
        QCOMPARE(t->LBLcCSP, QString());
        QCOMPARE(t->CMBCCSP->currentIndex(), -1);
        QCOMPARE((QStringList{t->LBLCCC->text(), t->LBLCENTRO_CUSTO->text(), t->LBLGRD->text(),
                              t->LBLGRUPO_DESPESA->text(), t->LBLcGD->text(), t->LBLNOME_GASTO->text(),
                              t->LBLTPD->text(), t->LBLNOME_DESPCOD->text(), t->LBLIDtRECDESP,
                              t->CMBTIPO_RECDESP->currentText()}),
                 QStringList(10, QString()));
        digitar(t->TXTvValor, QStringLiteral("10"));
        sair(t->TXTvValor);
        t->TABGERAL->setCurrentIndex(5);
        escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("DEBITO C.CORRENTE"));
        escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO 1601"));
        sair(t->TXTVALOR);
        const QString maior = valor(QStringLiteral("SELECT IFNULL(MAX(NR_DESPESA), 0) FROM fin_despesa"));
        if (t->BtConcluir->isVisible())
            t->BtConcluir->click();
        // Looks for both codes among the expenses numbered above the mark. Testing for 1699 alone
        // would miss the case where the posting fell back on the code chosen before it.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa WHERE CCSP IN (1625, 1699) AND NR_DESPESA > ")
                       + maior),
                 QStringLiteral("0"));
    }

    // Every mode opens through the typed call in its process, with its title line,
    // side and the process an action takes it to.
    void cadaModoAbre_data()
    {
        // A row holds the mode, its process number, title line, side, operation word, and then the
        // process and tab page that the first action leads to.
        QTest::addColumn<Modo>("modo");
        QTest::addColumn<QString>("prc");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("lado");
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("processo");
        QTest::addColumn<int>("pagina");
        // The title lines contain accented letters and are read as UTF-8; the other texts are
        // plain ASCII. Each call makes one row, so a new mode needs just one more line here.
        auto r = [](const char *n, Modo m, const char *prc, const char *l, const char *lado, const char *op,
                    const char *p, int pg) {
            QTest::newRow(n) << m << QString::fromLatin1(prc) << QString::fromUtf8(l) << QString::fromLatin1(lado)
                             << QString::fromLatin1(op) << QString::fromLatin1(p) << pg;
        };
        // Two ways of starting appear in the rows. SEL_RAZAO goes with page 0, where a party is
        // searched, and INFORMAR with page 6, where a stored title is asked for. The revenue side
        // pairs with "COBRANCA" and the expense side with "PAGAMENTO".
        r("receita", Modo::Receita, "35002", "CONTAS A RECEBER", "RECEITA", "COBRANCA", "SEL_RAZAO", 0);
        r("cobranca", Modo::Cobranca, "35003", "COBRANÇA", "RECEITA", "COBRANCA", "INFORMAR", 6);
        r("antecipado", Modo::ReceberAntecipado, "35007", "COBRANÇA", "RECEITA", "COBRANCA", "INFORMAR", 6);
        r("fatura", Modo::LancamentoFatura, "35010", "LANÇAMENTO DE FATURA", "RECEITA", "COBRANCA", "INFORMAR", 6);
        r("socio receita", Modo::SocioReceita, "35301", "CONTROLE RECEITAS SOCIETARIAS", "RECEITA", "COBRANCA",
          "SEL_RAZAO", 0);
        r("socio despesa", Modo::SocioDespesa, "35302", "CONTROLE DESPESA SOCIETARIAS", "DESPESA", "PAGAMENTO",
          "SEL_RAZAO", 0);
        r("receita dia", Modo::ReceitaDiaDia, "66002", "CONTROLE RECEITAS DIA DIA", "RECEITA", "COBRANCA",
          "SEL_RAZAO", 0);
        r("despesa", Modo::Despesa, "35102", "CONTAS A PAGAR", "DESPESA", "PAGAMENTO", "SEL_RAZAO", 0);
        r("pagamento geral", Modo::PagamentoGeral, "35103", "PAGAMENTO GERAL", "DESPESA", "PAGAMENTO", "INFORMAR", 6);
        r("df", Modo::DfDespesa, "35109", "LANÇAMENTO DE DESPESAS DF", "DESPESA", "PAGAMENTO", "SEL_RAZAO", 0);
        r("rh", Modo::RhDespesa, "35113", "LANÇAMENTO DE DESPESAS RH", "DESPESA", "PAGAMENTO", "SEL_RAZAO", 0);
        r("transporte", Modo::TranspDespesa, "35111", "LANÇAMENTO DE DESPESAS TRANSPORTE", "DESPESA", "PAGAMENTO",
          "SEL_RAZAO", 0);
        r("despesa dia", Modo::DespesaDiaDia, "66102", "CONTROLE DESPESAS DIA DIA", "DESPESA", "PAGAMENTO",
          "SEL_RAZAO", 0);
    }
    void cadaModoAbre()
    {
        QFETCH(Modo, modo);
        QFETCH(QString, prc);
        QFETCH(QString, linha);
        QFETCH(QString, lado);
        QFETCH(QString, operacao);
        QFETCH(QString, processo);
        QFETCH(int, pagina);
        auto t = abrir(modo);
        QCOMPARE(t->textoPRC(), prc);
        QCOMPARE(t->LBLCFS, QStringLiteral("46"));
        QCOMPARE(t->LBLMDADOS->text(), linha);
        QCOMPARE(t->LBLMLACTO->text(), lado);
        QCOMPARE(t->LBLOPERACAO->text(), operacao);
        QCOMPARE(t->LBLMVALOR->text(), lado == u"RECEITA" ? QStringLiteral("Valor da Receita")
                                                          : QStringLiteral("Valor da Despesa"));
        // Before an action is chosen the page with index 8 is the single one open, so a user
        // cannot reach the entry pages without a step. The comparison covers the full list and
        // fails if any other page is left visible.
        QCOMPARE(abasVisiveis(*t), QStringList{QStringLiteral("8")});
        QCOMPARE(t->TABGERAL->currentIndex(), 8);
        QCOMPARE(t->LBLAJUDA->text(), ajuda::H1);
        QVERIFY(!t->LBLSELECAO.isEmpty());
        // Without a name the helper takes the first entry of the list, so these rows also depend
        // on the order of the actions in the demo data.
        acao(*t);
        QCOMPARE(t->LBLPROCESSO, processo);
        QCOMPARE(t->TABGERAL->currentIndex(), pagina);
        // The step is optional and unset until an action gives it. value_or(0) turns the unset
        // case into a plain failure of this check.
        QVERIFY(t->PSE.value_or(0) > 0);
        QVERIFY(t->botao(ui::Tela::Botao::BtCancelar)->isVisible());
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        if (processo == u"SEL_RAZAO")
            retratar(*t, QStringLiteral("modo_") + QString::fromLatin1(QTest::currentDataTag()));
        // No typing box is left without a limit (masks hold their mask; read-only boxes take no typing).
        QStringList sem;
        // 32767 is the length limit a QLineEdit has when nobody sets one, so finding it means the
        // box was forgotten. Names are collected first and reported together. A box with no name
        // of its own, such as the editor inside a combo box, is reported under its parent's name.
        for (QLineEdit *l : t->findChildren<QLineEdit *>())
            if (!qobject_cast<ui::CaixaMascara *>(l) && !l->isReadOnly() && l->maxLength() == 32767)
                sem << (l->objectName().isEmpty() ? l->parentWidget()->objectName() : l->objectName());
        QVERIFY2(sem.isEmpty(), qPrintable(sem.join(u", ")));
    }

    // The action chosen stands whole beside the list at the screen's size, however
    // long its name.
    void acaoEscolhidaInteira_data()
    {
        // These are the nine modes that lead to the party search in cadaModoAbre. The four that
        // ask for a stored title instead, on page 6, are left out.
        QTest::addColumn<Modo>("modo");
        QTest::newRow("receita") << Modo::Receita;
        QTest::newRow("socio receita") << Modo::SocioReceita;
        QTest::newRow("receita dia") << Modo::ReceitaDiaDia;
        QTest::newRow("despesa") << Modo::Despesa;
        QTest::newRow("df") << Modo::DfDespesa;
        QTest::newRow("rh") << Modo::RhDespesa;
        QTest::newRow("transporte") << Modo::TranspDespesa;
        QTest::newRow("despesa dia") << Modo::DespesaDiaDia;
        QTest::newRow("socio despesa") << Modo::SocioDespesa;
    }
    void acaoEscolhidaInteira()
    {
        QFETCH(Modo, modo);
        QStringList acoes;
        {
            // This first window lives just long enough to give the action names and is closed at
            // the end of the block, before the other windows are opened.
            auto t = abrir(modo);
            for (int i = 0; i < t->CMBSEL->count(); ++i)
                acoes << t->CMBSEL->itemText(i);
        }
        QVERIFY(!acoes.isEmpty());
        for (const QString &nome : std::as_const(acoes)) {
            // A new window for each action, so the room a label gets does not depend on the names
            // shown before it. A long name could otherwise have widened the layout for the short
            // ones that follow.
            auto t = abrir(modo);
            acao(*t, nome);
            // The label's size is decided by layout requests that wait in the event queue.
            // Measured straight after the choice it could still have its old room.
            assentar();
            // Not each step shows the chosen action beside the list; those that do not have
            // nothing to measure and are passed over.
            if (!t->LBLSELECIONADO->isVisible())
                continue;
            QCOMPARE(t->LBLSELECIONADO->text(), nome);
            QVERIFY2(textoInteiro(t->LBLSELECIONADO), qPrintable(nome));
        }
    }

    // The maintenance modes list only the steps of their action word.
    void manutencaoListaAcoesDaPalavra()
    {
        // The word given to the opener narrows the list: "REIMPRIMIR" leaves a single expense
        // action. Until one is chosen the side caption reads "DESPE OU REC", even though the
        // opener was told the expense side.
        auto t = abrir(AberturaLancamento::manutencao(LadoLancamento::Despesa, QStringLiteral("REIMPRIMIR")));
        QCOMPARE(t->textoPRC(), QStringLiteral("35199"));
        QCOMPARE(t->LBLMDADOS->text(), QStringLiteral("CMER DESPESA"));
        QStringList acoes;
        for (int i = 0; i < t->CMBSEL->count(); ++i)
            acoes << t->CMBSEL->itemText(i);
        QCOMPARE(acoes, QStringList{QStringLiteral("REIMPRIMIR DESPESA")});
        QVERIFY(t->LBLCMZ.isEmpty());
        QCOMPARE(t->LBLMLACTO->text(), QStringLiteral("DESPE OU REC"));

        auto e = abrir(AberturaLancamento::manutencao(LadoLancamento::Despesa, QStringLiteral("ESTORNAR")));
        // Choosing the step settles the side: the caption changes to "DESPESA", and the search
        // page opens with the number box named after an instalment. The window from the first half
        // is still open, so the two also show that they share no state.
        acao(*e, QStringLiteral("ESTORNAR DUPLICATA"));
        QCOMPARE(e->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QCOMPARE(e->LBLMLACTO->text(), QStringLiteral("DESPESA"));
        QCOMPARE(e->LBLMSELECAO->text(), QStringLiteral("NR.DUPLICATA"));
        QVERIFY(e->FRAPESQUISA->isVisible() && e->FRARAZAOSOCIAL->isVisible());
        // The lists take the side the action names: the payables' bill date is offered.
        QCOMPARE(e->CMBFILTRO->count(), 4);
        QCOMPARE(e->CMBFILTRO->currentText(), QStringLiteral("Data Vencto"));
        retratar(*e, QStringLiteral("07_manutencao"));
    }

    // On the search page each caption stands beside its box, not across the frame
    // from it.
    void pesquisaLegendaAoLadoDoValor_data()
    {
        // The first column is the caption as the label shows it, with its odd points and trailing
        // spaces; the second is the object name of the box it belongs to. Despite its name, the
        // second column holds no value.
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("valor");
        QTest::newRow("party kind") << "TIPO RAZÃO :." << "CMBTIPORAZAO";
        QTest::newRow("date column") << "Filtrar Por Data" << "CMBFILTRO";
        QTest::newRow("date kind") << "Opcoes de Filtro " << "CMBDATA";
        QTest::newRow("start") << "INICIO:" << "MSKDATAINICIO";
        QTest::newRow("end") << "FIM.:" << "MSKDATAFIM";
    }
    void pesquisaLegendaAoLadoDoValor()
    {
        QFETCH(QString, legenda);
        QFETCH(QString, valor);
        auto t = abrir(AberturaLancamento::manutencao(LadoLancamento::Despesa, QStringLiteral("ESTORNAR")));
        acao(*t, QStringLiteral("ESTORNAR DESPESA"));
        // Under "PERIODO" the start and end boxes appear, which two of the rows need. The other
        // three captions show in that state too, so one preparation does for all five.
        escolher(t->CMBDATA, QStringLiteral("PERIODO"));
        assentar();
        QLabel *rotulo = nullptr;
        // A caption is either plain text or sits inside link markup. The second form is searched
        // as the escaped caption between '>' and '<', so a longer caption that merely contains the
        // wanted words does not match.
        for (QLabel *l : t->FRAPESQUISA->findChildren<QLabel *>())
            if (l->isVisible() && (l->text() == legenda || l->text().contains(u'>' + legenda.toHtmlEscaped() + u'<')))
                rotulo = l;
        QVERIFY2(rotulo, qPrintable(legenda));
        auto *caixa = t->FRAPESQUISA->findChild<QWidget *>(valor);
        QVERIFY(caixa && caixa->isVisible());
        // Label and box may lie in different frames, so their own positions cannot be compared.
        // Both are mapped to the window's coordinates first.
        const QRect r = QRect(rotulo->mapTo(t.get(), QPoint(0, 0)), rotulo->size());
        const QRect c = QRect(caixa->mapTo(t.get(), QPoint(0, 0)), caixa->size());
        // On the caption's line, just after the column of captions it stands in.
        QVERIFY(c.top() < r.bottom() && r.top() < c.bottom());
        // Captions in one column share their left edge, and the boxes begin after the widest of
        // them. That width is taken from the visible sibling labels at the same x, since a short
        // caption may well stand some way from its box.
        int coluna = 0;
        for (QLabel *l : rotulo->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (l->isVisible() && l->x() == rotulo->x())
                coluna = std::max(coluna, l->sizeHint().width());
        const int fim = r.left() + coluna;
        // The box must not overlap its caption and may start at most 24 pixels after the column's
        // end. With captions starting at 10 and the widest 90 wide, the column ends at 100: a box
        // at 120 passes, one at 125 does not.
        QVERIFY2(c.left() >= r.left() + rotulo->sizeHint().width() && c.left() - fim <= 24,
                 qPrintable(QStringLiteral("%1: captions end at %2, its box starts at %3").arg(legenda).arg(fim).arg(c.left())));
    }

    // "Despesas DF" moves the payables screen to the fiscal-document expenses for good.
    void despesasDfFicaNoModo()
    {
        auto t = abrir(Modo::Despesa);
        QVERIFY(t->BTCONTABIL->isVisible());
        // The click changes the process of the open window from the payables' to 35109; no second
        // window is involved. The service-provider button is seen from then on.
        t->BTCONTABIL->click();
        QCOMPARE(t->textoPRC(), QStringLiteral("35109"));
        QVERIFY(t->BTDESPESA_SERV->isVisible());
        acao(*t, QStringLiteral("DESPESA FORNECEDOR NF-e"));
        // Cancel goes back to the start of the current mode. The point is that the mode is still
        // the fiscal-document one afterwards, and not the payables the window was opened with.
        t->botao(ui::Tela::Botao::BtCancelar)->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->textoPRC(), QStringLiteral("35109"));
        QCOMPARE(t->LBLMDADOS->text(), QStringLiteral("LANÇAMENTO DE DESPESAS DF"));
        // "P.SERVIÇO" chooses the service-provider step as the user would.
        t->BTDESPESA_SERV->click();
        // The button does the work of choosing an action from the list: step, process and party
        // kind are all set by one click. The party kind stays open to change, which the last check
        // makes sure of.
        QCOMPARE(t->PSE.value_or(0), 2751);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL_RAZAO"));
        QCOMPARE(t->CMBTIPO_RS->currentText(), QStringLiteral("P.SERVIÇO"));
        QVERIFY(t->CMBTIPO_RS->isEnabled());
    }

    // The action chosen again over a party taken: the party search comes back with
    // nothing picked, and the party is taken again only from a row of that search.
    void acaoDeNovoPedeRazao()
    {
        // despesaPronta() leaves the posting at INCLUIR with party, value and payment entered, so
        // there is something from each stage that the new choice has to take back.
        auto t = despesaPronta();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL_RAZAO"));
        QVERIFY(!t->BTCARREGARRAZAO->isVisible());
        QVERIFY(!t->BtConcluir->isVisible());
        // The result grid is emptied too. A row left from the first search could otherwise be
        // loaded for the new posting without any search being made.
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 0);
        // Another employee is taken the second time, so the name checked at the end cannot be the
        // one left from the first posting.
        escolherRazao(*t, QStringLiteral("JOAO"), QStringLiteral("JOAO PEDRO LIMA"));
        QVERIFY(t->BTCARREGARRAZAO->isVisible());
        t->BTCARREGARRAZAO->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(t->LBLRAZAO_SOCIAL_SEL->text(), QStringLiteral("JOAO PEDRO LIMA"));
    }

    // Exit writes nothing and hands nothing back.
    void sairNaoGrava()
    {
        // Kept as text and compared as text afterwards, since no arithmetic is needed: the count
        // has to be the same. The exit comes with a party picked, when there is already something
        // to lose.
        const QString antes = valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa"));
        auto t = abrir(Modo::RhDespesa);
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        escolherRazao(*t, QStringLiteral("JOAO"), QStringLiteral("JOAO PEDRO LIMA"));
        t->botao(ui::Tela::Botao::BTSAIR)->click();
        QCOMPARE(t->result(), int(QDialog::Rejected));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa")), antes);
    }

    // The fiscal model of the expenses with fiscal documents follows the step.
    void modeloFiscalDoPasso_data()
    {
        // The column "mdf" is the model code as the screen shows it and "chave" the number used as
        // its key: "06" goes with 6, and an empty text with 0. An empty "tipo" means that the step
        // brings the party kind by itself.
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("busca");
        QTest::addColumn<QString>("razao");
        QTest::addColumn<QString>("mdf");
        QTest::addColumn<int>("chave");
        QTest::addColumn<bool>("travado");
        QTest::addColumn<bool>("servico");
        QTest::newRow("electricity") << "DESPESA ENERGIA ELETRICA" << "" << "LUZ" << "LUZ E FORCA SA" << "06" << 6
                                     << true << false;
        QTest::newRow("accountant") << "DESPESA CONTABILIDADE" << "" << "ALFA" << "CONTABIL ALFA LTDA" << "99" << 99
                                    << true << false;
        // The one row without a model of its own: the code is empty, the key 0 and the list open.
        // The test goes on to choose a model by hand in this case.
        QTest::newRow("other documents") << "DESPESA FORNECEDOR OUTROS DOCUMENTOS" << "FUNCIONARIO" << "MARIA"
                                         << "MARIA APARECIDA SOUZA" << "" << 0 << false << false;
        QTest::newRow("service provider") << "DESPESA PRESTADOR DE SERVIÇO" << "FUNCIONARIO" << "JOAO"
                                          << "JOAO PEDRO LIMA" << "99" << 99 << true << true;
    }
    void modeloFiscalDoPasso()
    {
        QFETCH(QString, acao);
        QFETCH(QString, tipo);
        QFETCH(QString, busca);
        QFETCH(QString, razao);
        QFETCH(QString, mdf);
        QFETCH(int, chave);
        QFETCH(bool, travado);
        QFETCH(bool, servico);
        auto t = abrir(Modo::DfDespesa);
        // A model shown for an earlier posting never carries into the next one.
        t->LBLMDF = QStringLiteral("6");
        // The qualified name is needed because QFETCH declares a local variable called acao, which
        // hides the helper function of that name.
        lancto_teste::acao(*t, acao);
        // For steps that accept several party kinds the employee kind is put in by hand.
        // setEditText() emits no activated signal, so the code, 3, has to be set along with the
        // text before the search is made.
        if (!tipo.isEmpty()) {
            t->CMBTIPO_RS->setEditText(tipo);
            t->LBLIDtRS = QStringLiteral("3");
        }
        escolherRazao(*t, busca, razao);
        t->BTCARREGARRAZAO->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(t->LBLMDF, mdf);
        QCOMPARE(t->nIDmDF, chave);
        QCOMPARE(t->CMBMODELOFISCAL->isEnabled(), !travado);
        // isHidden() reports the frame's own state. isVisible() would be false for a frame that is
        // meant to show but lies on a tab page not in front, and page 3 is not brought forward
        // until the end of the test.
        QVERIFY(!t->FRADOCUMENTO_SEL->isHidden());
        QCOMPARE(!t->FRADOCUMENTO_SEL_SERVICO->isHidden(), servico);
        // Where the step leaves the model open, the electronic invoice has to be on offer, and
        // choosing it has to set the code and the key together, "55" and 55.
        if (!travado) {
            QVERIFY(t->CMBMODELOFISCAL->findText(QStringLiteral("NOTA FISCAL ELETRONICA - NF-e")) >= 0);
            escolher(t->CMBMODELOFISCAL, QStringLiteral("NOTA FISCAL ELETRONICA - NF-e"));
            QCOMPARE(t->LBLMDF, QStringLiteral("55"));
            QCOMPARE(t->nIDmDF, 55);
        }
        // The accountant's service invoice brings the natures of a service invoice.
        if (acao == u"DESPESA CONTABILIDADE")
            QVERIFY(t->CMBNATUREZANFSE->count() > 0);
        t->TABGERAL->setCurrentIndex(3);
        retratar(*t, QStringLiteral("08_documento_") + QString::fromLatin1(QTest::currentDataTag()));
    }

    // A step's model whose name is not stored still fixes the model: the combo
    // tells the lookup's answer and stays locked.
    void modeloDoPassoSemNome()
    {
        // The stored name is read first so that it can be written back. The model table serves
        // other tests as well, among them the electricity row of modeloFiscalDoPasso.
        const QString nome = valor(QStringLiteral("SELECT MODELO_FISCAL FROM fiscalztr_modelodocfiscal WHERE IDmDF = 6"));
        QVERIFY(!nome.isEmpty());
        executar(QStringLiteral("UPDATE fiscalztr_modelodocfiscal SET MODELO_FISCAL = NULL WHERE IDmDF = 6"));
        // The apostrophes in the name are doubled, as an SQL text needs. The replacement works on
        // a copy because the captured name is constant. The guard runs even if a check below
        // fails, so the table does not stay without the name.
        const auto repor = qScopeGuard([&nome] {
            executar(QStringLiteral("UPDATE fiscalztr_modelodocfiscal SET MODELO_FISCAL = '")
                     + QString(nome).replace(u'\'', QStringLiteral("''")) + QStringLiteral("' WHERE IDmDF = 6"));
        });
        auto t = abrir(Modo::DfDespesa);
        lancto_teste::acao(*t, QStringLiteral("DESPESA ENERGIA ELETRICA"));
        escolherRazao(*t, QStringLiteral("LUZ"), QStringLiteral("LUZ E FORCA SA"));
        t->BTCARREGARRAZAO->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // The list shows the lookup's word for an empty field in place of a name. Code "06" and
        // key 6 are set all the same, so the posting does not depend on the name being there.
        QCOMPARE(t->CMBMODELOFISCAL->currentText(), QStringLiteral("VERIFICAR CAMPO NULO"));
        QVERIFY(!t->CMBMODELOFISCAL->isEnabled());
        QCOMPARE(t->LBLMDF, QStringLiteral("06"));
        QCOMPARE(t->nIDmDF, 6);
    }

    // The exchange screen hands its revenue over: the posting comes filled, at the
    // opener's rate, and the new revenue's number goes back.
    void receitaDoCambio()
    {
        // Collects the numbers handed back, so that the test can tell one return from two. It is
        // declared before the window and so outlives it, which the pointer given to the opening
        // requires.
        struct Retorno : RetornoLancamento {
            QStringList numeros;
            void lancamentoConcluido(const QString &n) override { numeros << n; }
        } retorno;
        // The package the exchange screen would hand over. Amount and rate are in their smallest
        // units: 150000 cents are 1.500,00 and 50000 ten-thousandths are 5,0000. The two numbers,
        // 77 and 88, differ so that a mix-up between them would show.
        DadosCambio d;
        d.PRC = 34701;
        d.PSE = 4270;
        d.acao = QStringLiteral("LANÇAR RECEITA DO CAMBIO");
        d.IDtRECEITA = QStringLiteral("6");
        d.cFACTOR = QStringLiteral("1601");
        d.razaoSocial = QStringLiteral("FACTOR TESTE LTDA");
        d.vReceita = texto::Dinheiro::deCentavos(150000);
        d.dataOperacao = QDate(2024, 3, 5);
        d.cMO = QStringLiteral("2");
        d.CFMO = texto::Taxa::deDezMilesimos(50000);
        d.moeda = QStringLiteral("DOLAR AMERICANO");
        d.estatistica.cCSP = valor(QStringLiteral("SELECT CCSP FROM adm_estatistica WHERE NOME_CCSP = 'OUTRAS RECEITAS'"));
        d.estatistica.nomeCCSP = QStringLiteral("OUTRAS RECEITAS");
        d.nTroca = QStringLiteral("77");
        d.nCambio = QStringLiteral("88");
        auto t = abrir(AberturaLancamento::doCambio(d, &retorno));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("LANCAR_RECEITA"));
        QCOMPARE(t->textoPRC(), QStringLiteral("34701"));
        QCOMPARE(t->PSE.value_or(0), 4270);
        QCOMPARE(t->CMBSEL->currentText(), QStringLiteral("LANÇAR RECEITA DO CAMBIO"));
        // The pages for choosing an action and searching a party are left out, as the opener has
        // already settled both. The window goes straight to the payment page.
        QCOMPARE(abasVisiveis(*t), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                QStringLiteral("5")}));
        QCOMPARE(t->TABGERAL->currentIndex(), 5);
        // What the exchange screen decided cannot be changed here: the posting frame is locked and
        // the payment is the part left to enter.
        QVERIFY(!t->FRALANCAMENTO->isEnabled());
        QCOMPARE(t->LBLIDtRS, QStringLiteral("47"));
        QCOMPARE(t->LBLTIPO_RS->text(), QStringLiteral("Factoryng"));
        QCOMPARE(t->LBLRAZAO_SOCIAL_SEL->text(), QStringLiteral("FACTOR TESTE LTDA"));
        QCOMPARE(t->TXTvValor->text(), QStringLiteral("1.500,00"));
        QCOMPARE(t->LBLCFMO->text(), QStringLiteral("5,0000"));
        // The exchange's number 77 becomes part of the document text and 88 the control number.
        // The control word "CAMBIO" is stored next to the number in the receipt checked at the
        // end.
        QCOMPARE(t->TXTDOCUMENTO->text(), QStringLiteral("CAMBIO -77"));
        QCOMPARE(t->LBLNRCTRL->text(), QStringLiteral("88"));
        QCOMPARE(t->LBLCTRL, QStringLiteral("CAMBIO"));
        QCOMPARE(t->LBLnLDespREC->text(), QStringLiteral("Nova"));
        QCOMPARE(t->CMBTIPO_OPFI->currentText(), QStringLiteral("A VISTA"));
        retratar(*t, QStringLiteral("11_cambio"));
        // As in the ordinary posting, choosing the operation is not enough. The conclude button
        // comes once the amount box, already filled by the opener, has been left.
        escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("DINHEIRO"));
        QVERIFY(!t->BtConcluir->isVisible());
        sair(t->TXTVALOR);
        QVERIFY(t->BtConcluir->isVisible());
        t->BtConcluir->click();
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        // Exactly one number goes back, and it is used below to find the stored receipt. The size
        // has to be checked first, since front() on an empty list is not allowed.
        QCOMPARE(retorno.numeros.size(), 1);
        QCOMPARE(t->result(), int(QDialog::Accepted));
        // Party kind, party, value, rate, control word and control number are read from the row
        // itself. The value stays at 1500.00 with the rate 5.0000 stored beside it, so it is not
        // multiplied by the rate on the way.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IDtRS, CRS, vRECEITA, CFMO, CTRLE, NR_CTRLE, SPS) FROM "
                                      "fin_receita WHERE NR_RECEITA = ")
                       + retorno.numeros.front()),
                 QStringLiteral("47|1601|1500.00|5.0000|CAMBIO|88|790"));
    }

    // The reconciliation screen hands a batch of paid slips over: the bills, their
    // total and count show, and concluding pays them from the account chosen.
    void loteDeBoletos()
    {
        // Two open bills to pay.
        Lancamento l;
        // The bills are written through the engine and not through the screen, which keeps the
        // test on the batch alone. Each is 450,50, made on 1 March and due on 9 March 2024.
        l.natureza = Natureza::Despesa;
        l.PRC = 35113;
        l.PSE = 4240;
        l.IDtRS = 3;
        l.CRS = 1601;
        l.IDtRecDesp = 99;
        l.cMO = 1;
        l.CFMO = texto::Taxa::deInteiro(1);
        l.valor = texto::Dinheiro::deCentavos(45050);
        l.tOPFI = 2;
        l.fOPFI = 20;
        l.OPFI = 3;
        l.TPAR = 1;
        l.dataLancamento = QDate(2024, 3, 1);
        l.vencimento = QDate(2024, 3, 9);
        db::Sessao s;
        s.CUS = 1;
        s.data = QDate(2024, 3, 1);
        // The same posting is concluded twice, which gives two separate expenses with one bill
        // each. Both must be recorded before the bill numbers are read, because front() needs a
        // title to be there.
        const Conclusao a = lancamentos::concluir(l, s);
        const Conclusao b = lancamentos::concluir(l, s);
        QVERIFY(a.gravada && b.gravada);
        const qint32 na = a.titulos.front().numero, nb = b.titulos.front().numero;
        // The reconciliation screen marks the bills of its selection and keeps what it pays for each.
        executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET nLOG = 1601 WHERE NR_DUPLICATA IN (%1, %2);"
                                "INSERT INTO zxtemp_despesa_duplicata_baixa (NR_DUPLICATA, nLOG, vPAGO, DT_PAGO, SIT_REG) "
                                "VALUES (%1, 1601, 300.00, '2024-03-09', 'E'), (%2, 1601, 150.50, '2024-03-10', 'E')")
                     .arg(na)
                     .arg(nb));

        struct Retorno : RetornoLancamento {
            // A counter suffices here: it must be 0 after the refused click and 1 after the
            // accepted one.
            int vezes = 0;
            void lancamentoConcluido(const QString &) override { ++vezes; }
        } retorno;
        // The package names the selection and the number of slips, but not the bills themselves;
        // the screen finds those by the selection number 1601. The account is not given, so the
        // user has to choose it.
        DadosLoteBoleto d;
        d.PSE = 4260;
        d.acao = QStringLiteral("PAGAR BOLETOS");
        d.nLOG = 1601;
        d.moedaPago = QStringLiteral("REAL");
        d.quantidade = 2;
        d.razaoSocial = QStringLiteral("MARIA APARECIDA SOUZA");
        d.pagamento = QDate(2024, 3, 10);
        auto t = abrir(AberturaLancamento::doLote(d, &retorno));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("LANCAR_BOLETO"));
        QCOMPARE(t->textoPRC(), QStringLiteral("34505"));
        QCOMPARE(abasVisiveis(*t), (QStringList{QStringLiteral("5"), QStringLiteral("7")}));
        QCOMPARE(t->TABGERAL->currentIndex(), 5);
        // With two slips the single party name is replaced by a general word, although the package
        // did bring a name. loteDeUmBoleto() shows the other case.
        QCOMPARE(t->RAZAO_SOCIAL_BOLETO, QStringLiteral("Varios Boletos"));
        QCOMPARE(t->LBLNRCTRL->text(), QStringLiteral("1601"));
        QCOMPARE(t->LBLCFMO->text(), QStringLiteral("1"));
        QCOMPARE(t->LBLcMO, QStringLiteral("1"));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        // The total is the sum of what is to be paid, 300,00 + 150,50 = 450,50. The two bills have
        // face values of 450,50 each, 901,00 together, so a total taken from the bills would show
        // here.
        QCOMPARE(t->LBLvDISPONIVEL->text(), QStringLiteral("450,50"));
        QCOMPARE(t->TXTvValor->text(), QStringLiteral("450,50"));
        QCOMPARE(t->LBLvTOTAL->text(), QStringLiteral("450,50"));
        QCOMPARE(t->LBLITENSELECIONADOS->text(), QStringLiteral("Foram selecionados >> 2 Items"));
        QCOMPARE(t->CMBTIPO_OPFI->currentText(), QStringLiteral("A VISTA"));
        QCOMPARE(t->MSKDT_PAGO->text(), QStringLiteral("10/03/2024"));
        QVERIFY(t->OPTOUTRADATA->isChecked());
        escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("BOLETO BANCARIO"));
        // The money leaves an account: without one nothing is paid.
        QVERIFY(t->FRAOPFI_CtaCC->isVisible());
        // The conclude button works at once in a batch, without leaving the amount box, but the
        // check stops the payment because no account is chosen. Nothing is handed back to the
        // opener at that point.
        t->BtConcluir->click();
        QVERIFY(Servicos::atual().mensagens.ultimoTexto().contains(QStringLiteral("Conta Corrente")));
        QCOMPARE(retorno.vezes, 0);
        escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO 1601"));
        retratar(*t, QStringLiteral("12_lote"));
        // The refusal above is still recorded. It is cleared so that the next check for "no
        // message" speaks of the second click alone.
        Servicos::atual().mensagens.limpar();
        t->BtConcluir->click();
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QCOMPARE(retorno.vezes, 1);
        // The two states are joined in the order of the bill numbers. The first bill, with 300.00
        // paid on its due date, ends at 943, and the second, with 150.50 paid one day later, at
        // 944.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(SPS ORDER BY NR_DUPLICATA) FROM FIN_DESPESA_DUPLICATA "
                                      "WHERE NR_DUPLICATA IN (%1, %2)")
                           .arg(na)
                           .arg(nb)),
                 QStringLiteral("943,944"));
    }

    // The one slip of a batch names the batch's settlement.
    void loteDeUmBoleto()
    {
        DadosLoteBoleto d;
        d.PSE = 4260;
        d.acao = QStringLiteral("PAGAR BOLETOS");
        // A selection number that loteDeBoletos() does not use, so no bill belongs to it. The
        // total is 0,00 and the count 0 although the package says one slip: both come from the
        // bills found, while the party name follows the quantity given.
        d.nLOG = 1699;
        d.moedaPago = QStringLiteral("REAL");
        d.quantidade = 1;
        d.razaoSocial = QStringLiteral("MARIA APARECIDA SOUZA");
        // The opening is made without a receiver, and the test does not conclude. No payment date
        // is given either, and the due date then reads 10/03/2024, the day of the session.
        auto t = abrir(AberturaLancamento::doLote(d, nullptr));
        QCOMPARE(t->RAZAO_SOCIAL_BOLETO, QStringLiteral("MARIA APARECIDA SOUZA"));
        QCOMPARE(t->LBLvDISPONIVEL->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLITENSELECIONADOS->text(), QStringLiteral("Foram selecionados >> 0 Items"));
        QCOMPARE(t->MSKDT_VCTO->text(), QStringLiteral("10/03/2024"));
    }

    // The checks of a posting, in their order: each case breaks the posting and
    // the first check that refuses tells it, with its title and where the user goes.
    void consisteEmOrdem_data()
    {
        using Quebra = std::function<void(Tela &)>;
        // "quebra" damages a posting that was ready to conclude. "foco" names the box the focus
        // must move to, and when it is empty the focus has to stay on the exit button, where the
        // test put it. "primeiro", where given, is the box that must come first in the tab order.
        QTest::addColumn<Quebra>("quebra");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<QString>("primeiro"); // first stop of the tab order, the focus left where it was
        const QString t001 = QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario");
        const QString tIss = QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario");
        const QString t005 = QStringLiteral("Erro de Validação - Anote o Erro .: 005 - Usuario");
        // Value, currency, payment type and due date are all damaged at once. The message must
        // speak of the value, which shows that it is checked before the other three.
        QTest::newRow("value first of all") << Quebra([](Tela &t) {
            t.TXTvValor->clear();
            t.CMBMOEDA_ORIGINAL->setCurrentIndex(-1);
            t.LBLtOpfi.clear();
            t.MSKDT_VCTO->setText(QStringLiteral("__/__/____"));
        }) << obrigatorio(QStringLiteral("Valor da Despesa")) << t001 << "" << "TXTvValor";
        // A zero is treated apart from an empty box: the text is there, so the message asks for a
        // value greater than zero and not for the missing field.
        QTest::newRow("value zero") << Quebra([](Tela &t) { t.TXTvValor->setText(QStringLiteral("0,00")); })
                                    << QStringLiteral("O VALOR DO LANÇAMENTO DEVE SER MAIOR QUE ZERO !") << t001
                                    << "" << "TXTvValor";
        // The keys let no sign or letter in; a pasted one is no value above zero.
        QTest::newRow("value pasted negative")
            << Quebra([](Tela &t) { t.TXTvValor->setText(QStringLiteral("-50,00")); })
            << QStringLiteral("O VALOR DO LANÇAMENTO DEVE SER MAIOR QUE ZERO !") << t001 << "" << "TXTvValor";
        // A text that is no number ends in the same message as a zero. setText() goes past the key
        // filter, as pasting would.
        QTest::newRow("value pasted letters")
            << Quebra([](Tela &t) { t.TXTvValor->setText(QStringLiteral("CEM")); })
            << QStringLiteral("O VALOR DO LANÇAMENTO DEVE SER MAIOR QUE ZERO !") << t001 << "" << "TXTvValor";
        QTest::newRow("currency") << Quebra([](Tela &t) { t.CMBMOEDA_ORIGINAL->setCurrentIndex(-1); })
                                  << obrigatorio(QStringLiteral("Moeda Original")) << t001 << "" << "CMBMOEDA_ORIGINAL";
        // The currency is still chosen but its rate is gone. The rate has no box to type in, so
        // the focus is sent to the currency list that supplies it.
        QTest::newRow("rate") << Quebra([](Tela &t) { t.LBLCFMO->clear(); })
                              << obrigatorio(QStringLiteral("Cotação da Moeda Original")) << t001
                              << "CMBMOEDA_ORIGINAL" << "";
        QTest::newRow("type code") << Quebra([](Tela &t) { t.LBLtOpfi.clear(); })
                                   << obrigatorioIss(QStringLiteral("Tipo de Pagamento")) << tIss << "CMBTIPO_OPFI" << "";
        // The form of a cash payment is locked: the focus cannot go there.
        QTest::newRow("form") << Quebra([](Tela &t) { t.LBLfOpfi.clear(); })
                              << obrigatorioIss(QStringLiteral("Forma de Pagamento")) << tIss << "" << "";
        // The list is emptied, while type and form still hold their codes, so the two checks
        // before it pass.
        QTest::newRow("operation") << Quebra([](Tela &t) { t.CMBOPERACAO_FINANCEIRA->setCurrentIndex(-1); })
                                   << obrigatorioIss(QStringLiteral("Operação Financeira")) << tIss
                                   << "CMBOPERACAO_FINANCEIRA" << "";
        // The due-date frame is locked for a cash posting, and a disabled box cannot take the
        // focus. It is enabled first so that the move to the date box can be checked.
        QTest::newRow("due date") << Quebra([](Tela &t) {
            t.FRAOPFI_VENCTO->setEnabled(true);
            t.MSKDT_VCTO->setText(QStringLiteral("__/__/____"));
        }) << obrigatorioIss(QStringLiteral("Data de Vencimento do Titulo")) << t005 << "MSKDT_VCTO" << "";
        // Type 3 stands for a posting with a term, in place of the cash type 2. The term check is
        // skipped for a cash payment, so without this change the empty list would go unnoticed.
        QTest::newRow("term") << Quebra([](Tela &t) {
            t.LBLtOpfi = QStringLiteral("3");
            t.CMBPRAZO_OPFI->setCurrentIndex(-1);
        }) << obrigatorio(QStringLiteral("Prazo da Operação Financeira")) << t001 << "" << "";
        // Goes one step further than the row above: a term is added and chosen, so that check
        // passes and the missing number of instalments is the next to refuse.
        QTest::newRow("instalment count") << Quebra([](Tela &t) {
            t.LBLtOpfi = QStringLiteral("3");
            t.CMBPRAZO_OPFI->addItem(QStringLiteral("PARCELADO 2 VEZ-30/60 DIAS"));
            t.CMBPRAZO_OPFI->setCurrentIndex(t.CMBPRAZO_OPFI->count() - 1);
            t.LBLTPAR.clear();
        }) << obrigatorio(QStringLiteral("Total de Parcelas Financeira")) << t001 << "" << "";
        // Operation 12 is set by code, without going through the list. It needs an account, and
        // with none chosen the account list must come first in the tab order.
        QTest::newRow("debit without account") << Quebra([](Tela &t) {
            t.LBLOPFI = QStringLiteral("12");
            t.CMBNOME_CONTA->setCurrentIndex(-1);
        }) << obrigatorio(QStringLiteral("Conta Corrente")) << t001 << "" << "CMBNOME_CONTA";
        // Here the operation is still cash, but paying now asks for an account as well. The code
        // behind the list is emptied, so the check must look at the code and not just at the text
        // shown.
        QTest::newRow("paid now without account") << Quebra([](Tela &t) {
            t.OPTPAGARAGORA->setChecked(true);
            t.LBLcCTA.clear();
        }) << obrigatorio(QStringLiteral("Conta Corrente")) << t001 << "" << "CMBNOME_CONTA";
    }
    void consisteEmOrdem()
    {
        using Quebra = std::function<void(Tela &)>;
        QFETCH(Quebra, quebra);
        QFETCH(QString, texto);
        QFETCH(QString, titulo);
        QFETCH(QString, foco);
        QFETCH(QString, primeiro);
        auto t = despesaPronta();
        // consistir() checks according to the process the screen is in, so the conclusion stage is
        // set by hand. It has to pass once before the damage is done; otherwise a failure
        // afterwards would prove nothing.
        t->LBLPROCESSO = QStringLiteral("CONCLUIR");
        QVERIFY(t->consistir());
        Servicos::atual().mensagens.limpar();
        // Gives the focus a known starting place. Where a row names no target, the test expects to
        // find it on this button still.
        t->botao(ui::Tela::Botao::BTSAIR)->setFocus();
        quebra(*t);
        QVERIFY(!t->consistir());
        const auto &vistas = Servicos::atual().mensagens.vistas();
        // One message and no more: the checks stop at the first refusal and do not list the
        // others, even where several fields are damaged.
        QCOMPARE(static_cast<int>(vistas.size()), 1);
        QCOMPARE(vistas.front().texto, texto);
        QCOMPARE(vistas.front().titulo, titulo);
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(),
                 foco.isEmpty() ? QStringLiteral("BTSAIR") : foco);
        if (!primeiro.isEmpty()) {
            // Walks the focus chain from the window to the first widget that accepts Tab and does
            // not pass its focus on to another. The loop also ends on coming back to the window,
            // so it cannot run for ever when nothing qualifies.
            QWidget *w = t->nextInFocusChain();
            while (w != t.get() && (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()))
                w = w->nextInFocusChain();
            QCOMPARE(w->objectName(), primeiro);
        }
    }

    // A part of a composite payment: settled now, the amount given is asked for
    // first (its box first in Tab, the focus left where it was), then the change;
    // otherwise only the amount to pay, under "Valor Dado".
    void confirmarPedeValores()
    {
        auto t = despesaPronta();
        // The same walk along the focus chain as in consisteEmOrdem, kept in a lambda so that it
        // starts anew each time it is asked.
        const auto primeiroDaTab = [&t] {
            QWidget *w = t->nextInFocusChain();
            while (w != t.get() && (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()))
                w = w->nextInFocusChain();
            return w->objectName();
        };
        // CONFIRMAR is the stage of one part of a composite payment and has its own checks,
        // different from those of CONCLUIR. It is set directly, together with the choice to settle
        // now.
        t->LBLPROCESSO = QStringLiteral("CONFIRMAR");
        t->OPTPAGARAGORA->setChecked(true);
        t->TXTvDADO->clear();
        t->botao(ui::Tela::Botao::BTSAIR)->setFocus();
        Servicos::atual().mensagens.limpar();
        QVERIFY(!t->consistir());
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), obrigatorio(QStringLiteral("Valor Dado")));
        QCOMPARE(t->focusWidget()->objectName(), QStringLiteral("BTSAIR"));
        QCOMPARE(primeiroDaTab(), QStringLiteral("TXTvDADO"));
        // With the amount filled in, the first check passes and the next one asks for the change.
        // The two steps show the order: leaving both boxes empty would have brought the first
        // message alone.
        t->TXTvDADO->setText(QStringLiteral("10,00"));
        t->TXTvTrocoDado->clear();
        QVERIFY(!t->consistir());
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), obrigatorio(QStringLiteral("Valor Troco Dado")));
        QCOMPARE(t->focusWidget()->objectName(), QStringLiteral("BTSAIR"));
        // Not settling now removes the need for both boxes; the amount to pay is what counts.
        // TXTvTrocoDado is still empty from the step before, and no message about the change
        // comes. The text says "Valor Dado" although TXTVALOR is the empty box.
        t->OPTBAIXAR_NAO->setChecked(true);
        t->TXTVALOR->clear();
        QVERIFY(!t->consistir());
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), obrigatorio(QStringLiteral("Valor Dado")));
        QCOMPARE(t->focusWidget()->objectName(), QStringLiteral("BTSAIR"));
    }

    // The receivables of a branch ask for the fiscal document's number and date.
    void receitaFilialPedeNota()
    {
        auto t = abrir(Modo::Receita);
        acao(*t, QStringLiteral("RECEITA FILIAL COM NF-e"));
        // Head offices are left out here, and a branch shows its trade name.
        escolherRazao(*t, QStringLiteral("ARVENTIS"), QStringLiteral("ARVENTIS NORTE"));
        // Companies 1601 and 1602 share the same registered name in the fixture, so the number is
        // what proves that the branch was found and not its head office.
        QCOMPARE(t->LBLCRS, QStringLiteral("1602"));
        t->BTCARREGARRAZAO->click();
        // The step supplies the receipt type 5 and the fiscal model 55. That model is behind the
        // requests for a note number and date that follow.
        QCOMPARE(t->LBLIDtRECDESP, QStringLiteral("5"));
        QCOMPARE(t->LBLMDF, QStringLiteral("55"));
        t->TXTvValor->setText(QStringLiteral("1000,00"));
        sair(t->TXTvValor);
        escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("DINHEIRO"));
        // The stage is set by hand so that consistir() applies the checks of a conclusion, without
        // pressing the button and writing a receipt.
        t->LBLPROCESSO = QStringLiteral("CONCLUIR");
        // Called three times on the same window with one gap closed each time: first the number is
        // asked for, then the date, then the posting passes. The two messages use different
        // wordings, hence the two helpers.
        QVERIFY(!t->consistir());
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), obrigatorio(QStringLiteral("Nr da Nota Fiscal ")));
        t->TXTNR_DF->setText(QStringLiteral("123"));
        QVERIFY(!t->consistir());
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), obrigatorioIss(QStringLiteral("Data da Nota Fiscal ")));
        t->MSKDT_DF->setText(QStringLiteral("09/03/2024"));
        QVERIFY(t->consistir());
    }

    // A cheque received opens the cheque capture, titled after this window and its step.
    void receitaEmChequeAbreCaptura()
    {
        auto t = abrir(Modo::Receita);
        acao(*t, QStringLiteral("RECEITA FILIAL COM NF-e"));
        escolherRazao(*t, QStringLiteral("ARVENTIS"), QStringLiteral("ARVENTIS NORTE"));
        t->BTCARREGARRAZAO->click();
        t->TXTvValor->setText(QStringLiteral("1000,00"));
        sair(t->TXTvValor);
        QCOMPARE(t->LBLOPERACAO->text(), QStringLiteral("COBRANCA"));
        // No window may be open before the cheque operation is chosen, so the one counted
        // afterwards was opened by that choice.
        QVERIFY(Servicos::atual().navegador.abertas().isEmpty());
        escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("CHEQUE"));
        QCOMPARE(Servicos::atual().navegador.abertas().size(), 1);
        auto *cheque = Servicos::atual().navegador.ultima();
        // The window is recognised by its class name from the meta-object, which spares this test
        // the header of the cheque screen. A class moved to another namespace has to be changed
        // here too.
        QCOMPARE(QString::fromLatin1(cheque->metaObject()->className()),
                 QStringLiteral("arv::tesouraria::FINANCEIRO_SUBFRMCHEQUE"));
        cheque->close();
    }

    // Number boxes take only whole numbers, with a message and never an error that ends the program.
    void numerosQueNaoSaoNumeros()
    {
        auto t = abrir(AberturaLancamento::manutencao(LadoLancamento::Despesa, QStringLiteral("ESTORNAR")));
        // "12A" would give no whole number. The call returns false with a message, and the program
        // must not have been ended, which is what an unhandled conversion failure would lead to.
        QVERIFY(!t->exibirLancamentoGravado(LadoLancamento::Despesa, QStringLiteral("NR.DESPESA"), QStringLiteral("12A")));
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("O NUMERO INFORMADO NÃO E VALIDO ,POR FAVOR VERIFIQUE O NUMERO DIGITADO"));
        QVERIFY(!Servicos::atual().encerramento.encerrada());
        Servicos::atual().mensagens.limpar();
        t->TXTNR_DUPLFAT->setText(QStringLiteral("ABC"));
        sair(t->TXTNR_DUPLFAT);
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("O NUMERO INFORMADO NÃO E VALIDO ,POR FAVOR VERIFIQUE O NUMERO DIGITADO"));
        QVERIFY(t->TXTNR_DUPLFAT->text().isEmpty());
        // Eleven digits are all valid characters, but the number lies beyond the 32-bit limit of
        // 2147483647. The box is emptied as it is for letters.
        t->TXTNR_DUPLFAT->setText(QStringLiteral("99999999999"));
        sair(t->TXTNR_DUPLFAT);
        QVERIFY(t->TXTNR_DUPLFAT->text().isEmpty());
        QVERIFY(!Servicos::atual().encerramento.encerrada());
    }

    // A stored receivable shows as it was entered.
    void receitaGravadaAparece()
    {
        // The amount and the rate use all their decimals, 123,45 and 5,4312, so a rounding or a
        // lost digit between storing and showing would be seen. The foreign currency likewise
        // keeps the check from passing on a default.
        Lancamento l = receitaAVista(12345);
        l.cMO = 2;
        l.CFMO = texto::Taxa::deDezMilesimos(54312);
        l.documento = QStringLiteral("DOC 9");
        const Conclusao c = concluirReceita(l);
        QVERIFY(c.gravada);
        // Sets the stored posting date to a stated day so that the date shown on the screen can be
        // compared exactly.
        executar(QStringLiteral("UPDATE fin_receita SET DT_LCTO = '2024-03-02' WHERE NR_RECEITA = %1").arg(c.numero));
        auto t = abrir(AberturaLancamento::manutencao(LadoLancamento::Receita, QStringLiteral("ESTORNAR")));
        QVERIFY(t->exibirLancamentoGravado(LadoLancamento::Receita, QStringLiteral("NR.RECEITA"), QString::number(c.numero)));
        // Shown from the database, the posting has its own process, SEL, and opens on page 2. The
        // payment frame is locked, as the title is displayed here and not entered.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->TXTNR_DESPREC->text(), QString::number(c.numero));
        QCOMPARE(t->LBLRAZAO_SOCIAL_SEL->text(), QStringLiteral("CLIENTE UNICO LTDA"));
        QCOMPARE(t->TXTvValor->text(), QStringLiteral("123,45"));
        QCOMPARE(t->LBLvLANCADO->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLCFMO->text(), QStringLiteral("5,4312"));
        QCOMPARE(t->CMBMOEDA_ORIGINAL->currentText(), QStringLiteral("DOLAR AMERICANO"));
        QCOMPARE(t->CMBOPERACAO_FINANCEIRA->currentText(), QStringLiteral("DINHEIRO"));
        QCOMPARE(t->CMBTIPO_OPFI->currentText(), QStringLiteral("A VISTA"));
        QCOMPARE(t->MSKDT_VCTO->text(), QStringLiteral("20/03/2024"));
        QCOMPARE(t->MSKDT_DESPREC->text(), QStringLiteral("02/03/2024"));
        QCOMPARE(t->TXTDOCUMENTO->text(), QStringLiteral("DOC 9"));
        QCOMPARE(abasVisiveis(*t), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                QStringLiteral("5")}));
        QCOMPARE(t->TABGERAL->currentIndex(), 2);
        QVERIFY(!t->FRAOPFI->isEnabled());
        // isHidden() is used because page 2 is in front and the payment frame lies on another
        // page; the question is whether the due-date frame was switched off, not whether it can be
        // seen right now.
        QVERIFY(!t->FRAOPFI_VENCTO->isHidden());
        // A receivable not found tells so and shows nothing.
        QVERIFY(!t->exibirLancamentoGravado(LadoLancamento::Receita, QStringLiteral("NR.RECEITA"), QStringLiteral("999999")));
    }

    // A second stored receivable shown in the same window, whose value, payment form
    // or recording user is not read, shows none of the first one's figures.
    void outraReceitaSemFigurasDaPrimeira()
    {
        // Both receipts differ in the amount alone, so the second could pass for the first
        // wherever the screen kept an old figure. The number returned is used to damage and to
        // show each one.
        auto gravar = [](qint64 centavos) {
            Lancamento l = receitaAVista(centavos);
            l.cMO = 1;
            l.CFMO = texto::Taxa::deDezMilesimos(10000);
            return concluirReceita(l).numero;
        };
        const qint64 primeira = gravar(12345);
        const qint64 segunda = gravar(6789);
        // Both recorded by a user of the register, at a stated time; the second one's
        // posting names a user the register no longer has.
        executar(QStringLiteral("INSERT INTO sis_srs_usuario (CUS, NOME) VALUES (4122, 'QUEM GRAVOU')"));
        const auto semUsuario = qScopeGuard([] { executar(QStringLiteral("DELETE FROM sis_srs_usuario WHERE CUS = 4122")); });
        // Receipt and invoice rows get the same user and time, for both postings. The first can
        // then show "name - date - time" in full, and the second starts from the same state before
        // it is damaged.
        for (const char *tabela : {"fin_receita", "fin_receita_fatura"})
            executar(QStringLiteral("UPDATE %1 SET CUS = 4122, DT_EM = '2024-03-02', HR_EM = '10:11:12' "
                                    "WHERE NR_RECEITA IN (%2, %3)")
                         .arg(QLatin1StringView(tabela))
                         .arg(primeira)
                         .arg(segunda));
        // The second receipt loses its value and points to a user number the register does not
        // hold. Its invoice row still names user 4122, so the empty caption expected below shows
        // that the receipt's own user is the one looked up.
        executar(QStringLiteral("UPDATE fin_receita SET vRECEITA = NULL, CUS = 987654 WHERE NR_RECEITA = %1").arg(segunda));
        executar(QStringLiteral("UPDATE fin_receita_fatura SET fOPFI = NULL WHERE NR_RECEITA = %1").arg(segunda));
        auto t = abrir(AberturaLancamento::manutencao(LadoLancamento::Receita, QStringLiteral("ESTORNAR")));
        QVERIFY(t->exibirLancamentoGravado(LadoLancamento::Receita, QStringLiteral("NR.RECEITA"), QString::number(primeira)));
        // The first receipt has to fill the fields beforehand. If they had been empty already, the
        // empty results of the second would prove nothing.
        QCOMPARE(t->LBLvTOTAL->text(), QStringLiteral("123,45"));
        QCOMPARE(t->LBLFC_DT_HR_EM->text(), QStringLiteral("QUEM GRAVOU - 02/03/2024 - 10:11:12"));
        QVERIFY(!t->LBLtOpfi.isEmpty());
        QVERIFY(t->exibirLancamentoGravado(LadoLancamento::Receita, QStringLiteral("NR.RECEITA"), QString::number(segunda)));
        QCOMPARE(t->TXTNR_DESPREC->text(), QString::number(segunda));
        // A value that is not stored shows as 0,00 in each of the five amount fields, and 123,45
        // remains in none of them.
        QCOMPARE((QStringList{t->TXTvValor->text(), t->TXTVALOR->text(), t->LBLvTOTAL->text(), t->LBLvLANCADO->text(),
                              t->LBLvPago->text()}),
                 (QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"}));
        QCOMPARE(t->LBLFC_DT_HR_EM->text(), QString());
        // Removing the form alone empties both type and form, in text and in code: the payment is
        // read as a whole, and half of it is not shown.
        QCOMPARE(t->CMBTIPO_OPFI->currentText(), QString());
        QCOMPARE(t->LBLtOpfi, QString());
        QCOMPARE(t->LBLfOpfi, QString());
    }

    // A search of stored titles starts on every due window and on the due date; the
    // expense side offers the bill date too and starts with no party kind, the
    // receipt side starts on clients with their names listed. The maintenance
    // screens learn their side from the step: their first search is offered the
    // same lists as one chosen again.
    void listasDaPesquisa_data()
    {
        // One flag for the side. The texts, list lengths and starting choices that differ between
        // the sides are worked out from it in the test.
        QTest::addColumn<bool>("receita");
        QTest::newRow("expense") << false;
        QTest::newRow("receipt") << true;
    }
    void listasDaPesquisa()
    {
        QFETCH(bool, receita);
        auto t = abrir(AberturaLancamento::manutencao(receita ? LadoLancamento::Receita : LadoLancamento::Despesa,
                                                      QStringLiteral("ESTORNAR")));
        acao(*t, receita ? QStringLiteral("ESTORNAR RECEITA") : QStringLiteral("ESTORNAR DESPESA"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        // Gives the whole list in its order, so the comparisons below also notice entries that
        // changed places.
        auto itens = [](QComboBox *c) {
            QStringList r;
            for (int i = 0; i < c->count(); ++i)
                r << c->itemText(i);
            return r;
        };
        QCOMPARE(itens(t->CMBOPCAO_PESQUISA),
                 (QStringList{"TUDO", "VENCENDO", "VENCENDO + VENCIDAS", "VENCENDO + A VENCER", "A VENCER", "VENCIDAS",
                              "DCC"}));
        QCOMPARE(t->CMBOPCAO_PESQUISA->currentText(), QStringLiteral("TUDO"));
        // Three dates are common to both sides, and the expense side has the bill date as a
        // fourth, at the end of the list.
        QStringList datas{QStringLiteral("Data Emissão"), QStringLiteral("Data Vencto"), QStringLiteral("Data Pagto")};
        if (!receita)
            datas << QStringLiteral("Data Duplicata");
        QCOMPARE(itens(t->CMBFILTRO), datas);
        QCOMPARE(t->CMBFILTRO->currentText(), QStringLiteral("Data Vencto"));
        // The receipt side starts with clients chosen and their names already listed; the expense
        // side starts with no kind and thus no names. The next check ties the two together: names
        // are there exactly when the side is receipts.
        QCOMPARE(t->CMBTIPORAZAO->currentText(), receita ? QStringLiteral("CLIENTE") : QString());
        QCOMPARE(t->CMBRAZAOSOCIAL->count() > 0, receita);
        QVERIFY(t->CMBTIPORAZAO->count() > 0);
        // Kept before the action is chosen a second time. The lists must come out the same,
        // neither doubled by a second filling nor changed because the side is known by then.
        const QStringList tipos = itens(t->CMBTIPORAZAO);
        acao(*t, receita ? QStringLiteral("ESTORNAR RECEITA") : QStringLiteral("ESTORNAR DESPESA"));
        QCOMPARE(itens(t->CMBFILTRO), datas);
        QCOMPARE(itens(t->CMBTIPORAZAO), tipos);
        QCOMPARE(t->CMBTIPORAZAO->currentText(), receita ? QStringLiteral("CLIENTE") : QString());
    }

    // The date filter offers its kinds with their inputs and checks a period.
    void filtroDeDatas()
    {
        auto t = abrir(AberturaLancamento::manutencao(LadoLancamento::Despesa, QStringLiteral("ESTORNAR")));
        acao(*t, QStringLiteral("ESTORNAR DESPESA"));
        QVERIFY(t->FRADATAS->isVisible());
        // Until one of the six kinds is chosen there is no box to type in. Each kind then brings
        // its own mask, for example "__/__/____" for a day and "__/____" for month and year.
        QCOMPARE(t->CMBDATA->count(), 6);
        QVERIFY(!t->MSKDATA->isVisible() && !t->MSKDATAINICIO->isVisible());
        escolher(t->CMBDATA, QStringLiteral("DIA/MES/ANO"));
        QVERIFY(t->MSKDATA->isVisible());
        QCOMPARE(t->MSKDATA->text(), QStringLiteral("__/__/____"));
        QVERIFY(t->LBLMDATA->text().contains(QStringLiteral("DATA(DIA)")));
        escolher(t->CMBDATA, QStringLiteral("MES/ANO"));
        QCOMPARE(t->MSKDATA->text(), QStringLiteral("__/____"));
        escolher(t->CMBDATA, QStringLiteral("PERIODO"));
        QVERIFY(t->MSKDATAINICIO->isVisible() && t->MSKDATAFIM->isVisible() && !t->MSKDATA->isVisible());
        // A refused start date is emptied.
        t->MSKDATAINICIO->setText(QStringLiteral("32/13/2024"));
        sair(t->MSKDATAINICIO);
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("POR FAVOR INFORME A DATA CORRETA"));
        QCOMPARE(t->MSKDATAINICIO->text(), QStringLiteral("__/__/____"));
        // A window such as "VENCIDAS" already says which dates are meant, so the date filter goes
        // and the choice is shown as a title instead. The type size depends on the text: 38 points
        // for this short one, 20 for the longer "VENCENDO + A VENCER".
        escolher(t->CMBOPCAO_PESQUISA, QStringLiteral("VENCIDAS"));
        QVERIFY(!t->FRADATAS->isVisible());
        QCOMPARE(t->LBLTITULO_OPCAO->text(), QStringLiteral("VENCIDAS"));
        QCOMPARE(t->LBLTITULO_OPCAO->font().pointSize(), 38);
        escolher(t->CMBOPCAO_PESQUISA, QStringLiteral("VENCENDO + A VENCER"));
        QCOMPARE(t->LBLTITULO_OPCAO->font().pointSize(), 20);
    }

    // The date filter's captions and keys: the same kind chosen again empties its box,
    // a refused single date stays in its box, the kind's caption empties it, "Filtrar
    // Por Data" takes the kind back; Enter in the start box goes on to the end box,
    // where it stays; every kind chosen hides the result page.
    void legendasETeclasDoFiltroDeDatas()
    {
        auto t = abrir(AberturaLancamento::manutencao(LadoLancamento::Despesa, QStringLiteral("ESTORNAR")));
        acao(*t, QStringLiteral("ESTORNAR DESPESA"));
        // hasFocus() is true only in the active window, and this test follows the focus from box
        // to box. Without activation the checks at its end would fail even if the focus moved
        // correctly.
        QApplication::setActiveWindow(t.get());
        // The result page is made visible by hand, as if a search had been run, so that choosing a
        // kind has something to hide. It is shown again further down for the same reason.
        t->TABGERAL->setTabVisible(pagina::RESULTADO, true);
        escolher(t->CMBDATA, QStringLiteral("DIA/ANO"));
        QVERIFY(!t->TABGERAL->isTabVisible(pagina::RESULTADO));
        QCOMPARE(t->MSKDATA->text(), QStringLiteral("__/____"));
        QCOMPARE(t->LBLMDATA->isVisible(), true);
        escolher(t->CMBDATA, QStringLiteral("DIA/MES/ANO"));
        // Digits alone are enough: the box sets them into its mask, and 01022024 becomes
        // 01/02/2024. The same kind is then chosen again, which must count as a new choice and
        // empty the box.
        t->MSKDATA->setText(QStringLiteral("01022024"));
        escolher(t->CMBDATA, QStringLiteral("DIA/MES/ANO"));
        QCOMPARE(t->MSKDATA->text(), QStringLiteral("__/__/____"));
        // The day 32 fits the mask but is no date. After the message the box still holds
        // 32/01/2024, so the user can correct it.
        t->MSKDATA->setText(QStringLiteral("32012024"));
        Servicos::atual().mensagens.limpar();
        sair(t->MSKDATA);
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("POR FAVOR INFORME A DATA CORRETA"));
        QCOMPARE(t->MSKDATA->text(), QStringLiteral("32/01/2024"));
        t->TABGERAL->setTabVisible(pagina::RESULTADO, true);
        // The captions are links, and emitting the signal has the effect of a click on them. This
        // one empties the box and hides the results but leaves the kind chosen; the next caption
        // takes the kind back too.
        Q_EMIT t->LBLMDATA->linkActivated(QString());
        QCOMPARE(t->MSKDATA->text(), QStringLiteral("__/__/____"));
        QVERIFY(!t->TABGERAL->isTabVisible(pagina::RESULTADO));
        Q_EMIT t->LBLMFILTRAR->linkActivated(QString());
        QCOMPARE(t->CMBDATA->currentText(), QString());
        QCOMPARE(t->CMBDATA->count(), 6);
        QVERIFY(!t->MSKDATA->isVisible() && !t->LBLMDATA->isVisible());
        escolher(t->CMBDATA, QStringLiteral("PERIODO"));
        QVERIFY(t->MSKDATAINICIO->hasFocus());
        // The letter and the separators typed are dropped and the digits fall into their places:
        // "a01,02.2024" becomes 01/02/2024.
        QTest::keyClicks(t->MSKDATAINICIO, QStringLiteral("a01,02.2024"));
        QCOMPARE(t->MSKDATAINICIO->text(), QStringLiteral("01/02/2024"));
        QTest::keyClick(t->MSKDATAINICIO, Qt::Key_Return);
        QVERIFY(t->MSKDATAFIM->hasFocus());
        // The end box is the last stop, so Enter there must not wrap around to the start box or
        // move on to another field.
        QTest::keyClick(t->MSKDATAFIM, Qt::Key_Return);
        QVERIFY(t->MSKDATAFIM->hasFocus());
    }

    // The title fields of the search: Enter walks number, value, issue and due date;
    // an issue date after the session date is refused, a later due date is not; the
    // caption empties the title fields; "TUDO" brings the date filter back.
    void camposDoTitulo()
    {
        auto t = abrir(AberturaLancamento::manutencao(LadoLancamento::Despesa, QStringLiteral("ESTORNAR")));
        acao(*t, QStringLiteral("ESTORNAR DESPESA"));
        // Waits until the window is really active, as the test asks focusWidget() after each
        // Enter. A window shown a moment ago may not have become active yet.
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        t->TXTNR_DUPLFAT->setFocus(Qt::TabFocusReason);
        QTest::keyClick(t->TXTNR_DUPLFAT, Qt::Key_Return);
        QCOMPARE(t->focusWidget(), static_cast<QWidget *>(t->TXTvDuplFat));
        // The value box takes one decimal comma: the second one is dropped and the digits go on,
        // so "12,3,4" gives 12,34.
        QTest::keyClicks(t->TXTvDuplFat, QStringLiteral("12,3,4"));
        QCOMPARE(t->TXTvDuplFat->text(), QStringLiteral("12,34"));
        QTest::keyClick(t->TXTvDuplFat, Qt::Key_Return);
        QCOMPARE(t->focusWidget(), static_cast<QWidget *>(t->MSKDT_EM));
        QTest::keyClick(t->MSKDT_EM, Qt::Key_Return);
        QCOMPARE(t->focusWidget(), static_cast<QWidget *>(t->MSKDT_VENCTO));
        Servicos::atual().mensagens.limpar();
        // The session stands on 10 March 2024, so 11 March is one day too late for an issue date.
        // The box is emptied with one message.
        t->MSKDT_EM->setText(QStringLiteral("11/03/2024"));
        sair(t->MSKDT_EM);
        QCOMPARE(t->MSKDT_EM->text(), QStringLiteral("__/__/____"));
        QCOMPARE(Servicos::atual().mensagens.vistas().size(), size_t(1));
        // A due date a month ahead is ordinary. The number of messages is still 1, the one from
        // the issue date, which shows that no second one came.
        t->MSKDT_VENCTO->setText(QStringLiteral("11/04/2024"));
        sair(t->MSKDT_VENCTO);
        QCOMPARE(t->MSKDT_VENCTO->text(), QStringLiteral("11/04/2024"));
        QCOMPARE(Servicos::atual().mensagens.vistas().size(), size_t(1));
        // A posting number is added so that the caption has three filled fields to empty: number,
        // value and due date.
        t->TXTNR_DESPREC->setText(QStringLiteral("77"));
        Q_EMIT t->LBLMDESPREC->linkActivated(QString());
        QVERIFY(t->TXTNR_DESPREC->text().isEmpty() && t->TXTvDuplFat->text().isEmpty());
        QCOMPARE(t->MSKDT_VENCTO->text(), QStringLiteral("__/__/____"));
        // The two text boxes filter differently: the document box drops both comma and point,
        // while the remark box keeps the comma and drops the point.
        QTest::keyClicks(t->TXTDOCUMENTO, QStringLiteral("A,B.C"));
        QCOMPARE(t->TXTDOCUMENTO->text(), QStringLiteral("ABC"));
        QTest::keyClicks(t->TXTOBSERVACAO, QStringLiteral("A,B.C"));
        QCOMPARE(t->TXTOBSERVACAO->text(), QStringLiteral("A,BC"));
        escolher(t->CMBOPCAO_PESQUISA, QStringLiteral("VENCIDAS"));
        QVERIFY(!t->FRADATAS->isVisible());
        escolher(t->CMBOPCAO_PESQUISA, QStringLiteral("TUDO"));
        QVERIFY(t->FRADATAS->isVisible());
        QCOMPARE(t->CMBFILTRO->count(), 3);
        QCOMPARE(t->CMBFILTRO->currentText(), QStringLiteral("Data Vencto"));
        // An invoice-note number no note has, with no model chosen.
        Servicos::atual().mensagens.limpar();
        // With no model chosen the number is searched over all of them and still not found. The
        // message names the fiscal document, and the number is taken out of the box.
        t->TXTNR_NFFAT->setText(QStringLiteral("123"));
        sair(t->TXTNR_NFFAT);
        QVERIFY(Servicos::atual().mensagens.ultimoTexto().startsWith(QStringLiteral("Documento Fiscal Não Localizado")));
        QVERIFY(t->TXTNR_NFFAT->text().isEmpty());
    }

    // The invoice-note number is checked among the live receivable notes, over every
    // model until one is chosen and then within it; choosing a model empties the
    // number, and a pasted minus or letters are no note.
    void numeroDaNotaPeloModelo()
    {
        // Two notes of model 2, one live and one marked deleted. Their posting numbers are set far
        // above what the tests write, which keeps the clean-up from touching real postings of the
        // run.
        executar(QStringLiteral("INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, mDFat, SIT_REG) VALUES "
                                "(990001, 7001, '2', 'E'), (990002, 7002, '2', 'X');"));
        const auto limpar = qScopeGuard([] {
            executar(QStringLiteral("DELETE FROM fin_receita_nffatura WHERE NR_RECEITA IN (990001, 990002);"));
        });
        auto t = abrir(AberturaLancamento::manutencao(LadoLancamento::Despesa, QStringLiteral("ESTORNAR")));
        acao(*t, QStringLiteral("ESTORNAR DESPESA"));
        // Leaves the box with the given number and returns what is left in it: the number when the
        // note was found, an empty text when it was refused. Messages are cleared first, so each
        // call is judged by its own.
        const auto deixar = [&t](const QString &numero) {
            Servicos::atual().mensagens.limpar();
            t->TXTNR_NFFAT->setText(numero);
            sair(t->TXTNR_NFFAT);
            return t->TXTNR_NFFAT->text();
        };
        QCOMPARE(deixar(QStringLiteral("7001")), QStringLiteral("7001"));
        QVERIFY(Servicos::atual().mensagens.textos().isEmpty());
        QCOMPARE(deixar(QStringLiteral("7002")), QString());
        QVERIFY(Servicos::atual().mensagens.ultimoTexto().startsWith(QStringLiteral("Documento Fiscal Não Localizado")));
        // The minus must not be ignored: read without it, this would be the live note 7001 and be
        // accepted.
        QCOMPARE(deixar(QStringLiteral("-7001")), QString());
        QVERIFY(Servicos::atual().mensagens.ultimoTexto().startsWith(QStringLiteral("Documento Fiscal Não Localizado")));
        QCOMPARE(deixar(QStringLiteral("7001A")), QString());
        QVERIFY(!Servicos::atual().mensagens.textos().isEmpty());
        QVERIFY(!Servicos::atual().encerramento.encerrada());

        // The number is put back without leaving the box, so what empties it is the choice of the
        // model. Under model 1 the same number is then refused, and under model 2, where the note
        // is stored, it is accepted again.
        t->TXTNR_NFFAT->setText(QStringLiteral("7001"));
        escolher(t->CMBMODELO_NFFATURA, QStringLiteral("NOTA FISCAL ELETRONICA - NFe"));
        QCOMPARE(t->LBLmDFat, QStringLiteral("1"));
        QCOMPARE(t->TXTNR_NFFAT->text(), QString());
        QCOMPARE(deixar(QStringLiteral("7001")), QString());
        QVERIFY(Servicos::atual().mensagens.ultimoTexto().startsWith(QStringLiteral("Documento Fiscal Não Localizado")));
        escolher(t->CMBMODELO_NFFATURA, QStringLiteral("NOTA FISCAL DE SERVIÇO - NFSe"));
        QCOMPARE(deixar(QStringLiteral("7001")), QStringLiteral("7001"));
        QVERIFY(Servicos::atual().mensagens.textos().isEmpty());
    }

    // The action chosen again refills the note models: no model shows, and none
    // of the last choice stays behind to narrow the note number's check unseen.
    void modeloDaNotaSegueALista()
    {
        auto t = abrir(AberturaLancamento::manutencao(LadoLancamento::Despesa, QStringLiteral("ESTORNAR")));
        acao(*t, QStringLiteral("ESTORNAR DESPESA"));
        // The model has to be chosen first, so that a code "2" exists which the refilled list must
        // not leave behind. The check after the second choice looks at the list and at the code
        // separately.
        escolher(t->CMBMODELO_NFFATURA, QStringLiteral("NOTA FISCAL DE SERVIÇO - NFSe"));
        QCOMPARE(t->LBLmDFat, QStringLiteral("2"));
        QVERIFY(t->CMBSEL->isEnabled());
        acao(*t, QStringLiteral("ESTORNAR DESPESA"));
        QCOMPARE(t->CMBMODELO_NFFATURA->currentIndex(), -1);
        QCOMPARE(t->LBLmDFat, QString());
    }

    // Leaving the single box checks it as a date only under "DIA/MES/ANO": a year,
    // a month or a day and month is no date to refuse.
    void caixaUnicaDeixada_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        // An untouched box is a case of its own: leaving it empty must not bring the message about
        // a wrong date.
        QTest::newRow("ano vazio") << QStringLiteral("ANO") << QString() << QString();
        QTest::newRow("ano") << QStringLiteral("ANO") << QStringLiteral("2024") << QString();
        QTest::newRow("mes e ano") << QStringLiteral("MES/ANO") << QStringLiteral("032024") << QString();
        QTest::newRow("dia e mes") << QStringLiteral("DIA/MES") << QStringLiteral("1503") << QString();
        // The one row that expects a message, under the one kind here that holds a full date. It
        // shows that the check does run and that the other rows are not silent for some other
        // reason.
        QTest::newRow("data errada") << QStringLiteral("DIA/MES/ANO") << QStringLiteral("32012024")
                                     << QStringLiteral("POR FAVOR INFORME A DATA CORRETA");
    }

    void caixaUnicaDeixada()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, digitado);
        auto t = abrir(AberturaLancamento::manutencao(LadoLancamento::Despesa, QStringLiteral("ESTORNAR")));
        acao(*t, QStringLiteral("ESTORNAR DESPESA"));
        escolher(t->CMBDATA, tipo);
        // Digits are given without separators, and the mask of the chosen kind sets them, so
        // 032024 under "MES/ANO" stands for March 2024. An empty entry leaves the blank mask as it
        // is.
        if (!digitado.isEmpty())
            t->MSKDATA->setText(digitado);
        Servicos::atual().mensagens.limpar();
        sair(t->MSKDATA);
        // QTEST takes the expected value from the named data column by itself, which is why
        // "mensagem" is not fetched above. The messages were cleared just before the box was left.
        QTEST(Servicos::atual().mensagens.ultimoTexto(), "mensagem");
    }

    // The handlers of the title search have no tag of their own: a failure while one
    // reads is recorded under the untagged code with the handler's name.
    void falhaNaPesquisa_data()
    {
        using Passo = std::function<void(Tela &)>;
        // "tabelas" are the tables taken away, "antes" prepares the screen while they are still
        // there, "gatilho" sets the handler off without them, and "nome" is the handler name that
        // must be recorded.
        QTest::addColumn<QStringList>("tabelas");
        QTest::addColumn<Passo>("antes");
        QTest::addColumn<Passo>("gatilho");
        QTest::addColumn<QString>("nome");
        // For rows whose handler needs no preparation. An empty std::function would throw when
        // called, so a function that does nothing is given.
        const Passo nada = [](Tela &) {};
        // The maintenance loads its lists before its action names the side, so its kind
        // list is empty: the kind is put in as a receivable's list holds it.
        const Passo cliente = [](Tela &t) {
            t.CMBTIPORAZAO->addItem(QStringLiteral("CLIENTE"), QStringLiteral("1"));
            escolher(t.CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        };
        // Choosing the kind is itself the handler under test here, so the helper serves as the
        // trigger. In the next row the same helper runs beforehand, while the table is still in
        // place, to fill the list of names.
        QTest::newRow("party kind") << QStringList{QStringLiteral("SIS_RS_CLIENTE")} << nada << cliente
                                    << QStringLiteral("CMBTIPORAZAO_Click");
        QTest::newRow("party name")
            << QStringList{QStringLiteral("SIS_RS_CLIENTE")} << cliente
            << Passo([](Tela &t) { escolher(t.CMBRAZAOSOCIAL, QStringLiteral("CLIENTE UNICO LTDA")); })
                                    << QStringLiteral("CMBRAZAOSOCIAL_Click");
        // Two tables are taken away, the expense side's and the receipt side's, so the handler
        // fails whichever of them it reads.
        QTest::newRow("invoice note number")
            << QStringList{QStringLiteral("FIN_DESPESA_ARQLDESP"), QStringLiteral("fin_receita_nffatura")} << nada
            << Passo([](Tela &t) {
                   t.TXTNR_NFFAT->setText(QStringLiteral("123"));
                   sair(t.TXTNR_NFFAT);
               })
            << QStringLiteral("TXTNR_NFFAT_LostFocus");
        QTest::newRow("instalment number") << QStringList{QStringLiteral("fin_despesa_duplicata")} << nada
                                           << Passo([](Tela &t) {
                                                  t.TXTNR_DUPLFAT->setText(QStringLiteral("123"));
                                                  sair(t.TXTNR_DUPLFAT);
                                              })
                                           << QStringLiteral("TXTNR_DUPLFAT_LostFocus");
    }
    void falhaNaPesquisa()
    {
        using Passo = std::function<void(Tela &)>;
        QFETCH(QStringList, tabelas);
        QFETCH(Passo, antes);
        QFETCH(Passo, gatilho);
        QFETCH(QString, nome);
        auto t = abrir(AberturaLancamento::manutencao(LadoLancamento::Receita, QStringLiteral("ESTORNAR")));
        acao(*t, QStringLiteral("ESTORNAR RECEITA"));
        antes(*t);
        // Cleared after the preparation, so the record holds what the trigger causes and nothing
        // from opening the window or filling its lists.
        teste::limparRegistroErros();
        // Renaming a table makes the next read of it fail in the database itself, without any
        // change to the screen. The data stays whole and comes back with the old name.
        for (const QString &tabela : tabelas)
            executar(QStringLiteral("RENAME TABLE %1 TO tst_fora_%1").arg(tabela));
        // Gives the tables their names back on each way out, or the tests that follow would fail
        // as well. It also clears the recorded ending of the program, which this test brings about
        // on purpose.
        const auto voltar = qScopeGuard([&tabelas] {
            for (const QString &tabela : tabelas)
                executar(QStringLiteral("RENAME TABLE tst_fora_%1 TO %1").arg(tabela));
            Servicos::atual().limpar();
        });
        gatilho(*t);
        // Unlike a wrong number typed by the user, a failed read counts as an error that ends the
        // program. The ending is recorded by the test services, so the checks below can still run.
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // Exactly one record is expected: a failure noted both in the handler and further out
        // would give two.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{QStringLiteral("999999"), nome}));
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the generated
// .moc file has to be included at the end, after the full class definition.
ARV_TEST_MAIN(tst_FinanceiroFrmarquivoLanctoOpfi)
#include "tst_financeiro_frmarquivo_lancto_opfi.moc"
