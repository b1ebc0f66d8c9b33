// The customer-order screen's window and field rules: where it opens and how
// large, what each payment type offers and the due date it gives, the date
// boxes left with a wrong date.
#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/titulo_entregue.h"
#include "parties/pesquisa_partes.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "purchasing/occ/financeiro_frmordemdecompra_occ.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

using namespace arv;
using namespace Qt::StringLiterals;
using arv::compras::FINANCEIRO_FRMORDEMDECOMPRA_OCC;
using arv::teste::escolher;

namespace {

// The services object is shared by all the tests. What the code under test does to it, such as
// messages shown, dialogs opened or a shutdown asked for, can be read back here, and cleanup()
// empties it after each run.
teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// Runs one or more statements separated by semicolons, on the "arventis" schema only. A test that
// changes another schema has to call executarScript itself, as cabecalhoDoSurcharge does.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// Copies the entries in list order so that a test can ask for a text with contains(). An empty
// combo gives an empty list.
QStringList itens(const QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// The user leaves a box for another control.
void sair(QWidget *w)
{
    // Only the event is delivered; the real focus stays where it was. sendEvent runs the handlers
    // before it returns and takes no ownership, so the event can live on the stack and the caller
    // can check the result at once.
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

// Drives the real screen through its widgets against the test database. Qt Test runs initTestCase
// once, then each slot once per row of its "_data" partner, with cleanup after each run. The rows
// inserted by initTestCase serve the whole run, so a test that adds or alters rows of its own puts
// them back with a scope guard, which also runs when a check fails and leaves the function early.
class tst_OccCampos : public QObject {
    Q_OBJECT

private:
    // Filled once in initTestCase and handed to each screen built here. Its date, 15/03/2024, is
    // the day the expected due dates are counted from.
    db::Sessao sessao_;

    // The service order's header of the customer's contract, the contract's
    // terms shown ("A PRAZO", "30 DIAS", "BOLETO BANCARIO").
    FINANCEIRO_FRMORDEMDECOMPRA_OCC *noContrato()
    {
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCC(sessao_, u"OCC"_s);
        // Closing the screen also deletes it, so a caller ends with close() and must not use the
        // pointer after that.
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        // The kind has to be chosen first, since this choice is what brings the screen to the
        // customer selection.
        escolher(t->CMBSEL, u"OCC - ORDEM DE CONSERTO"_s);
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"CLIENTE CAMPOS"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        // QVERIFY cannot be used here because it returns without a value. When the search does not
        // finish, the half-way screen is handed back and the caller's own checks fail, which is
        // why several callers first compare LBLPROCESSO with "SEL".
        if (!t->PESQUISA->aguardarPesquisa())
            return t;
        // Two picks in a fixed order: the customer's row and its load button first, then the
        // contract's row in the second grid.
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        teste::clicarLinha(t->GRIDDADOS, 1);
        return t;
    }

private Q_SLOTS:
    // The customer finder's match options only set the match: with a name in
    // the box, Enter searches, a match option does not.
    void opcaoDeCasamentoNaoPesquisa()
    {
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCC(sessao_, u"OCC"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        // Closes the screen on each way out, a failed check included.
        const auto fechar = qScopeGuard([t] { t->close(); });
        t->iniciar();
        t->show();
        escolher(t->CMBSEL, u"OCC - ORDEM DE CONSERTO"_s);
        // setText sends no key events, so only the option's click and the later Enter could start
        // a search.
        t->PESQUISA->FRAGRID->TXTPESQUISA->setText(u"CLIENTE CAMPOS"_s);
        t->PESQUISA->FRAGRID->OPTCOMECA->click();
        QVERIFY(t->PESQUISA->FRAGRID->OPTCOMECA->isChecked());
        // Waiting comes before the count: had the option started a search, its rows would
        // otherwise arrive after the grid was found empty, and the test would pass wrongly.
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 0);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // The same text now finds the customer, which shows that the empty grid above came from no
        // search having run and not from a name without a match.
        QVERIFY(t->GRIDRAZAO->linhasDados() > 0);
    }

    // Qt Test calls this before the other slots, wherever it is declared.
    void initTestCase()
    {
        // The program's clock is fixed on the same day as sessao_.data, so no expected date
        // depends on the day the tests run.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)); });
        // The same user key and name as the SIS_SRS_USUARIO row inserted below.
        sessao_.CUS = 7;
        sessao_.usuario = u"USER1"_s;
        sessao_.empresa = u"EMPRESA TESTE"_s;
        sessao_.NA_SHA = 2;
        sessao_.data = QDate(2024, 3, 15);
        // INSERT IGNORE is used for rows the catalogue may already hold; the plain INSERTs are
        // this test's own rows and fail on a duplicate key. Customer 911 and contract 9111 are
        // what noContrato() searches for and loads. Operations 9711 to 9714 pair the SELR and SELD
        // flags with P_AV and P_DP, so that a list filtered by the wrong flag shows the wrong
        // name. Product T7 has a null name and no part number row, while T8 has both as empty
        // texts.
        executar(
            u"INSERT IGNORE INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (7, 'USER1', 'E');"
            "INSERT IGNORE INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES (1, 'CLIENTE', 'E');"
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, SIT_REG) VALUES "
            "(911, 'CLIENTE CAMPOS LTDA', 1, 3, 911, 'J', 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATSERV (CRS, TFOP, SIT_REG) VALUES (911, 1, 'E');"
            "INSERT IGNORE INTO adm_estatistica (CCSP, NOME_CCSP) VALUES (19, 'OC-ORDEM CONSERTO (GOOD)');"
            "INSERT INTO adm_contrato (NR_CTRATO, CONTRATO, IDtCTRATO, CRS, IDtRS, DT_INI, CUS, DT_EM, HR_EM, SPS, "
            "SIT_REG) VALUES (9111, 'SERVICO CAMPOS', 3, 911, 1, '2024-01-01', 7, '2024-01-02', '08:00:00', 850, 'E');"
            "INSERT INTO adm_contrato_financeiro (NR_CTRATO, fOPFI, OPFI, PR_BOL, CCSP, cCTA, SIT_REG) VALUES "
            "(9111, 4, 3, 'S', 19, 1, 'E');"
            "INSERT INTO adm_contrato_transporte (NR_CTRATO, ModFrete, SIT_REG) VALUES (9111, 9, 'E');"
            // Types the catalogue's seed lacks, and type names offered as operations.
            "INSERT IGNORE INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI, SELR, SELD, PGBol, OPSEL, SPS, SIT_REG) VALUES "
            "(4, 'BOLETO 30', 'S', 'S', 'N', 'SELR', 760, 'E'), (8, 'SEMANAL', 'S', 'S', 'N', 'SELR', 760, 'E'),"
            "(11, 'PERMUTA', 'S', 'S', 'N', 'P_DF', 760, 'E'),"
            "(12, 'CARNE', 'N', 'N', 'N', 'P_PA', 760, 'E');"
            "INSERT IGNORE INTO FINZTR_OPFI_FORMA (fOPFI, FORMA_OPFI, tOPFI, indPag, SIT_REG) VALUES "
            "(9901, 'SEM PRAZO', 1, '1', 'E');"
            "INSERT IGNORE INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA, SELR, SELD, P_AV, P_DP, SPS, SIT_REG) VALUES "
            "(9711, 'OPER SO RECEBER AV', 'S', 'N', 'S', 'N', 760, 'E'),"
            "(9712, 'OPER SO PAGAR AV', 'N', 'S', 'S', 'N', 760, 'E'),"
            "(9713, 'OPER SO RECEBER DP', 'S', 'N', 'N', 'S', 760, 'E'),"
            "(9714, 'OPER SO PAGAR DP', 'N', 'S', 'N', 'S', 760, 'E');"
            // Service products whose names and part numbers sit at each size's bounds.
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES "
            "(9521, 'T1', 'NOME DEZ C', 'S', 'E'), (9522, 'T2', 'NOME ONZE C', 'S', 'E'),"
            "(9523, 'T3', 'NOME DE VINTE CARACTE', 'S', 'E'), (9524, 'T4', 'NOME COM TRINTA E UM CARACTERES', 'S', 'E'),"
            "(9525, 'T5', 'NOME DE VINTE CARACT', 'S', 'E'), (9526, 'T6', 'NOME DE TRINTA CARACTERES AQUI', 'S', 'E'),"
            "(9527, 'T7', NULL, 'S', 'E'), (9528, 'T8', '', 'S', 'E');"
            "INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD, cPARTN, SIT_REG) VALUES "
            "('PN-00008', 9521, NULL, 'E'), ('PN-000009', 9522, NULL, 'E'), ('PN-0000000013', 9523, NULL, 'E'),"
            "('PN-0000000000000000000000000031', 9524, NULL, 'E'), ('PN-000000012', 9525, NULL, 'E'),"
            "('PN-000000000000000000000000030', 9526, NULL, 'E'), ('', 9528, NULL, 'E');"_s);
    }

    // Runs after each data row too. It removes the dialogs left open by a test that failed before
    // its close().
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->deleteLater();
        // No event loop runs between tests, so pending deletions have to be flushed by hand. This
        // covers the deleteLater() calls above and those that close() makes for screens marked
        // WA_DeleteOnClose.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The next run starts with no recorded messages; several tests check that the list is
        // empty without clearing it first.
        servicos().limpar();
    }

    // The screen opens at the top left corner in a window of 12000 by 9000 twips,
    // grown only by what its pages need, its buttons in view on every tab shown.
    void janelaDeDozeMilPorNoveMil()
    {
        // At the usual 96 dpi a pixel is 15 twips, which makes this 800 by 600.
        const QSize janela(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCC(sessao_, u"OCC"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        QCOMPARE(t->pos(), QPoint(0, 0));
        QCOMPARE(t->size(), janela);
        t->show();
        // Once shown, the window cannot be smaller than its layout's minimum. expandedTo takes the
        // larger value of each dimension on its own: a minimum of 780 by 640 against 800 by 600
        // would give 800 by 640.
        QCOMPARE(t->size(), janela.expandedTo(t->minimumSize()));
        // Growth has a limit: the window must still fit a screen of 1024 by 768.
        QVERIFY2(t->width() <= 1024 && t->height() <= 768, qPrintable(u"%1x%2"_s.arg(t->width()).arg(t->height())));
        const QString foraNoInicio = teste::botaoForaDeVista(t);
        // An empty text means that no button was found out of view; otherwise the text becomes the
        // failure message.
        QVERIFY2(foraNoInicio.isEmpty(), qPrintable(foraNoInicio));
        t->close();

        FINANCEIRO_FRMORDEMDECOMPRA_OCC *c = noContrato();
        // Makes sure the contract was really loaded, as noContrato() may return early.
        QCOMPARE(c->LBLPROCESSO, u"SEL"_s);
        for (int i = 0; i < c->TABGERAL->count(); ++i) {
            if (!c->TABGERAL->isTabVisible(i))
                continue;
            // Only the current page of a tab widget is laid out and visible, so each page is
            // brought to the front before its buttons are looked at.
            c->TABGERAL->setCurrentIndex(i);
            teste::retratar(*c, u"occ_janela_aba_"_s + QString::number(i));
            const QString fora = teste::botaoForaDeVista(c);
            QVERIFY2(fora.isEmpty(), qPrintable(fora));
        }
        c->close();
    }

    // Each payment type: the operations it offers, and the due date it counts
    // from the session date (15/03/2024), with the box and its frame as the type
    // leaves them. The contract's own terms were on the screen before the pick.
    void cobrancaPorTipo_data()
    {
        // caixaAberta and quadroAberto are separate because a box can be enabled in itself inside
        // a disabled frame, as in the "A VISTA" row. Where vencimento is empty, neither of the two
        // is compared. An empty operacao means that the text is not compared, while an empty
        // LBLOPFI is a real expectation: no operation key is held.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("vencimento"); // empty: the due-date frame is hidden
        QTest::addColumn<bool>("caixaAberta");
        QTest::addColumn<bool>("quadroAberto");
        QTest::addColumn<bool>("operacaoAberta");
        QTest::addColumn<QString>("operacao");   // the operation's text after the pick
        QTest::addColumn<QString>("LBLOPFI");
        QTest::addColumn<QStringList>("oferecidas");
        QTest::addColumn<QStringList>("ausentes");
        // Both operations named here have P_AV 'S'. Only the one with SELD 'S' may be offered, the
        // one with just SELR 'S' may not.
        QTest::newRow("2 a vista: operações de pagamento") << u"A VISTA"_s << u"15/03/2024"_s << true << false << true
                                                           << QString() << QString()
                                                           << QStringList{u"OPER SO PAGAR AV"_s}
                                                           << QStringList{u"OPER SO RECEBER AV"_s};
        // "CARNE" has 'N' in both SELR and SELD and is offered all the same, so the names listed
        // for this type do not depend on those two flags.
        QTest::newRow("3 parcelado: nomes de tipo") << u"PARCELADO"_s << QString() << true << true << true << QString()
                                                    << QString() << QStringList{u"CARNE"_s}
                                                    << QStringList{u"BOLETO BANCARIO"_s};
        // Thirty days from 15/03/2024: 16 days reach 31/03, the other 14 give 14/04/2024.
        QTest::newRow("4: trinta dias, sem operação")
            << u"BOLETO 30"_s << u"14/04/2024"_s << false << true << false << u"BOLETO 30"_s << QString()
            << QStringList{u"BOLETO BANCARIO"_s} << QStringList{};
        // Seven days from the 15th give the 22nd. The operation box is locked and shows the type's
        // own name, with no key behind it.
        QTest::newRow("8: sete dias, sem operação") << u"SEMANAL"_s << u"22/03/2024"_s << false << true << false
                                                    << u"SEMANAL"_s << QString()
                                                    << QStringList{u"BOLETO BANCARIO"_s} << QStringList{};
        // Unlike types 4 and 8, the locked operation here is a real one: it has the type's name
        // and its key, 7, is held.
        QTest::newRow("7: a operação do nome") << u"CONTRA RECIBO"_s << u"15/03/2024"_s << true << true << false
                                               << u"CONTRA RECIBO"_s << u"7"_s << QStringList{u"CONTRA RECIBO"_s}
                                               << QStringList{u"BOLETO BANCARIO"_s};
        // The same pairing as for "A VISTA", this time among the operations with P_DP 'S'. The box
        // is closed while its frame stays open, the reverse of that row.
        QTest::newRow("16 desconto: operações de pagamento")
            << u"DESCONTO PROMOCIONAL"_s << u"15/03/2024"_s << false << true << true << QString() << QString()
            << QStringList{u"OPER SO PAGAR DP"_s} << QStringList{u"OPER SO RECEBER DP"_s};
        // Type 11 stands for the types without a rule of their own: due on the session date,
        // everything open and the type names as operations.
        QTest::newRow("outro: nomes de tipo") << u"PERMUTA"_s << u"15/03/2024"_s << true << true << true << QString()
                                              << QString() << QStringList{u"PERMUTA"_s}
                                              << QStringList{u"BOLETO BANCARIO"_s};
    }
    // Each row starts from a freshly loaded contract, so no type's settings carry over to the
    // next.
    void cobrancaPorTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, vencimento);
        QFETCH(bool, caixaAberta);
        QFETCH(bool, quadroAberto);
        QFETCH(bool, operacaoAberta);
        QFETCH(QString, operacao);
        QFETCH(QString, LBLOPFI);
        QFETCH(QStringList, oferecidas);
        QFETCH(QStringList, ausentes);
        auto *t = noContrato();
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        // No type picked yet: no due date.
        QVERIFY(t->FRAOPFI_VENCTO->isHidden());
        escolher(t->CMBTIPO_OPFI, tipo);
        // The pick must raise no message; if it does, the texts are joined into the failure
        // output.
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.textos().join(u" | "_s)));
        // The due-date frame and the instalment frame exclude each other, so one value decides
        // both checks.
        QCOMPARE(t->FRAOPFI_VENCTO->isHidden(), vencimento.isEmpty());
        QCOMPARE(t->FRAOPFI_PARCELA->isHidden(), !vencimento.isEmpty());
        if (!vencimento.isEmpty()) {
            QCOMPARE(t->MSKDT_VCTO->texto(), vencimento);
            // isEnabledTo leaves the frame's own state out. A plain isEnabled() would be false for
            // "A VISTA" just because the frame is disabled, and the box's state could not be told.
            QCOMPARE(t->MSKDT_VCTO->isEnabledTo(t->FRAOPFI_VENCTO), caixaAberta);
            QCOMPARE(t->FRAOPFI_VENCTO->isEnabled(), quadroAberto);
        } else {
            QCOMPARE(t->CMBFORMA_OPFI->isEnabled(), true);
        }
        QCOMPARE(t->CMBOPERACAO_FINANCEIRA->isEnabled(), operacaoAberta);
        if (!operacao.isEmpty())
            QCOMPARE(t->CMBOPERACAO_FINANCEIRA->currentText(), operacao);
        // Compared in each row, empty included, so a key left over from the contract or from an
        // earlier operation is caught.
        QCOMPARE(t->LBLOPFI, LBLOPFI);
        const QStringList lista = itens(t->CMBOPERACAO_FINANCEIRA);
        // The lists are checked for chosen names only, not for their full content, so more
        // operations in the catalogue do not break the test.
        for (const QString &o : oferecidas)
            QVERIFY2(lista.contains(o), qPrintable(o + u" in "_s + lista.join(u", "_s)));
        for (const QString &o : ausentes)
            QVERIFY2(!lista.contains(o), qPrintable(o + u" in "_s + lista.join(u", "_s)));
        t->close();
    }

    // A form of type 1 dates the payment by its term's days from the session date:
    // none for the typed-date form nor for a form that names no term.
    void vencimentoDaForma_data()
    {
        // Qt Test pairs data with a test by name, not by position: these rows belong to
        // vencimentoDaForma(), which stands further down, after the instalment test.
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("vencimento");
        // The due date is the session date plus the term: 15/03/2024 plus 30 days is 14/04/2024.
        // The two rows below stay on the session date itself.
        QTest::newRow("30 dias") << u"30 DIAS"_s << u"14/04/2024"_s;
        QTest::newRow("data informada") << u"DATA DE VENCIMENTO INFORMADA"_s << u"15/03/2024"_s;
        // Form 9901, inserted by initTestCase for type 1 without a term.
        QTest::newRow("sem prazo") << u"SEM PRAZO"_s << u"15/03/2024"_s;
    }
    // Instalments: the count shows beside "NR PARCELA .:" and the terms listed are
    // those of that count, two preselected, another count relisting them.
    void parcelasDoParcelado_data()
    {
        QTest::addColumn<QString>("parcela"); // empty: the count the type preselects
        QTest::addColumn<QString>("contagem");
        QTest::addColumn<QStringList>("prazos");
        // Nothing is picked in this row, so it proves the count that the type sets by itself.
        QTest::newRow("duas, preescolhidas") << QString() << u"2"_s << QStringList{u"TESTE 2X 30/60"_s};
        QTest::newRow("cinco") << u"5 PARCELA"_s << u"5"_s << QStringList{u"TESTE 5X MENSAL"_s};
    }
    // Both test terms are looked for in each row: the one of the shown count must be listed and
    // the other must not.
    void parcelasDoParcelado()
    {
        QFETCH(QString, parcela);
        QFETCH(QString, contagem);
        QFETCH(QStringList, prazos);
        // The delete comes first so that rows left by an interrupted run do not appear twice. The
        // terms must be stored before the type is picked, as that pick fills the list.
        executar(u"DELETE FROM FINZTR_OPFI_PRAZO_FATURA WHERE PRAZO_OPFI LIKE 'TESTE %';"
                 "INSERT INTO FINZTR_OPFI_PRAZO_FATURA (PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, PRAZO_3, PRAZO_4, PRAZO_5, "
                 "SIT_REG) VALUES ('TESTE 2X 30/60', 2, 30, 60, NULL, NULL, NULL, 'E'),"
                 "('TESTE 5X MENSAL', 5, 30, 60, 90, 120, 150, 'E');"_s);
        // Guards run in reverse order of declaration, so the screen closes first and the terms are
        // deleted after it.
        const auto limpar =
            qScopeGuard([] { executar(u"DELETE FROM FINZTR_OPFI_PRAZO_FATURA WHERE PRAZO_OPFI LIKE 'TESTE %'"_s); });
        auto *t = noContrato();
        const auto fechar = qScopeGuard([t] { t->close(); });
        escolher(t->CMBTIPO_OPFI, u"PARCELADO"_s);
        // Checked in the five-instalment row as well, which shows that "5 PARCELA" really changes
        // the count.
        QCOMPARE(t->OPFI->CMBPARCELA->currentText(), u"2 PARCELA"_s);
        if (!parcela.isEmpty())
            escolher(t->OPFI->CMBPARCELA, parcela);
        // findChild takes the object name and returns null when the frame has no such label, hence
        // the check before it is used.
        auto *rotulo = t->FRAOPFI_PARCELA->findChild<QLabel *>(u"LBLTPAR"_s);
        QVERIFY(rotulo);
        QVERIFY(!rotulo->isHidden());
        QCOMPARE(rotulo->text(), contagem);
        // The caption is looked for among the texts of all labels in the frame, so the test does
        // not depend on that label's object name.
        QStringList legendas;
        for (const QLabel *l : t->FRAOPFI_PARCELA->findChildren<QLabel *>())
            legendas << l->text();
        QVERIFY2(legendas.contains(u"NR PARCELA .:"_s), qPrintable(legendas.join(u" | "_s)));
        const QStringList lista = itens(t->OPFI->CMBPRAZO_OPFI);
        // Comparing the two contains() results checks presence and absence at once. With a count
        // of 2, "TESTE 2X 30/60" gives true on both sides and "TESTE 5X MENSAL" false on both.
        for (const QString &p : {u"TESTE 2X 30/60"_s, u"TESTE 5X MENSAL"_s})
            QCOMPARE(lista.contains(p), prazos.contains(p));
    }

    void vencimentoDaForma()
    {
        QFETCH(QString, forma);
        QFETCH(QString, vencimento);
        auto *t = noContrato();
        // The type is picked again although the contract has these terms: the due-date frame stays
        // hidden until a type is chosen on this screen.
        escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
        QVERIFY(!t->FRAOPFI_VENCTO->isHidden());
        QVERIFY(t->CMBFORMA_OPFI->isEnabled());
        escolher(t->CMBFORMA_OPFI, forma);
        QCOMPARE(t->MSKDT_VCTO->texto(), vencimento);
        // Finds the page by the frame it contains rather than by a fixed index, so a change in the
        // tab order does not matter.
        for (int i = 0; i < t->TABGERAL->count(); ++i)
            if (t->TABGERAL->widget(i)->isAncestorOf(t->FRAFINANCEIRO_RECEITA))
                t->TABGERAL->setCurrentIndex(i);
        teste::retratar(*t, u"occ_cobranca"_s);
        t->close();
    }

    // The cheque operation opens the cheque capture; nothing comes back to the order,
    // and the order hands it no title: the last one handed over stays.
    void chequeAbreCaptura()
    {
        auto *t = noContrato();
        // A known title is put in place first. If the cheque path handed over one of its own,
        // ultimo() would no longer return this text.
        ui::TituloEntregue::registrar(u"CTRLE RECEITA"_s);
        QString aberta;
        // Has to be set before the pick, because the dialog opens inside escolher(). The function
        // stands in for the user: it notes the class of the dialog and answers with result 0.
        servicos().navegador.aoAbrir([&](QDialog *d) {
            aberta = QString::fromLatin1(d->metaObject()->className());
            return 0;
        });
        escolher(t->CMBTIPO_OPFI, u"CHEQUE"_s);
        QCOMPARE(t->LBLOPFI, u"6"_s);
        // The meta-object gives the name with its namespaces, so the expected text has to be fully
        // qualified.
        QCOMPARE(aberta, u"arv::tesouraria::FINANCEIRO_SUBFRMCHEQUE"_s);
        QCOMPARE(ui::TituloEntregue::ultimo(), u"CTRLE RECEITA"_s);
        // The order screen is still there and can be saved after the capture has ended.
        QVERIFY(t->BtSalvar->isVisible());
        t->close();
    }

    // The bank-slip choice the contract's display showed stays in view, with its
    // value, whatever operation is chosen afterwards.
    void boletoFicaComOContrato()
    {
        auto *t = noContrato();
        // Shown by the contract's display alone, before any type is picked; the checks at the end
        // repeat these two after the change of operation.
        QVERIFY(!t->FRABOLETO->isHidden());
        QCOMPARE(t->CMBIMPRBOLETO->currentText(), u"IMPRIME"_s);
        // "CHEQUE" opens the cheque capture, so its dialog needs an answer here too, though the
        // test does not look at it.
        servicos().navegador.aoAbrir([](QDialog *) { return 0; });
        escolher(t->CMBTIPO_OPFI, u"CHEQUE"_s);
        // Confirms that the operation did change, from the contract's 3 to 6; without this the
        // checks below would prove nothing.
        QCOMPARE(t->LBLOPFI, u"6"_s);
        QVERIFY(!t->FRABOLETO->isHidden());
        QCOMPARE(t->CMBIMPRBOLETO->currentText(), u"IMPRIME"_s);
        t->close();
    }

    // Another account operation refills the account list: the account the order
    // holds shows in it, and one the list no longer offers is held no more, so
    // the save never stores an account the list does not show.
    void contaAoTrocarOperacao_data()
    {
        // The list shows an account as its name, a hyphen and its check digit: 'CC CAMPOS' with
        // '3' reads "CC CAMPOS-3".
        QTest::addColumn<bool>("encerrada"); // the account closed between the two operations
        QTest::addColumn<QString>("cCTA");
        QTest::addColumn<QString>("mostrada");
        QTest::newRow("still offered") << false << u"9741"_s << u"CC CAMPOS-3"_s;
        // Key and shown text must both become empty; a key kept behind an empty box would be saved
        // unseen.
        QTest::newRow("closed meanwhile") << true << QString() << QString();
    }
    void contaAoTrocarOperacao()
    {
        QFETCH(bool, encerrada);
        // Inserted before the screen opens, so that the first filling of the account list already
        // finds it.
        executar(u"INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, DV_CTA, IDtCTA, SPS, SIT_REG) VALUES "
                 "(9741, 'CC CAMPOS', '3', 1, 785, 'E')"_s);
        const auto repor = qScopeGuard([] { executar(u"DELETE FROM FIN_CONTA WHERE cCTA = 9741"_s); });
        auto *t = noContrato();
        const auto fechar = qScopeGuard([t] { t->close(); });
        escolher(t->CMBTIPO_OPFI, u"A VISTA"_s);
        escolher(t->CMBOPERACAO_FINANCEIRA, u"CREDITO C.CORRENTE"_s);
        QVERIFY(!t->FRACONTA_MOVIMENTO->isHidden());
        escolher(t->CMBCTACORRENTE, u"CC CAMPOS-3"_s);
        QCOMPARE(t->LBLcCTA, u"9741"_s);
        // The change falls between the two operation picks: the first list still offers the
        // account, the refilled one no longer does. Only SPS changes here, the row itself stays in
        // the table.
        if (encerrada)
            executar(u"UPDATE FIN_CONTA SET SPS = 786 WHERE cCTA = 9741"_s);
        escolher(t->CMBOPERACAO_FINANCEIRA, u"DEBITO C.CORRENTE"_s);
        // Shows that the second operation was taken, so the account seen below is the one left
        // after the refill.
        QCOMPARE(t->LBLOPFI, u"12"_s);
        QVERIFY(!t->FRACONTA_MOVIMENTO->isHidden());
        // QTEST compares with the data column of that name, so these columns need no QFETCH.
        QTEST(t->LBLcCTA, "cCTA");
        QTEST(t->CMBCTACORRENTE->currentText(), "mostrada");
    }

    // An account deleted since the list was filled, chosen after another, chooses
    // none: the name, agency and bank of the account shown before do not stand
    // beside its key.
    void contaSumidaDepoisDeOutra()
    {
        // Two accounts are needed: the first fills the labels, the second is the one that
        // disappears.
        executar(u"INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, DV_CTA, IDtCTA, SPS, SIT_REG) VALUES "
                 "(9741, 'CC CAMPOS', '3', 1, 785, 'E'), (9742, 'CC OUTRA', '4', 1, 785, 'E')"_s);
        const auto repor = qScopeGuard([] { executar(u"DELETE FROM FIN_CONTA WHERE cCTA IN (9741, 9742)"_s); });
        auto *t = noContrato();
        const auto fechar = qScopeGuard([t] { t->close(); });
        escolher(t->CMBTIPO_OPFI, u"A VISTA"_s);
        escolher(t->CMBOPERACAO_FINANCEIRA, u"CREDITO C.CORRENTE"_s);
        escolher(t->CMBCTACORRENTE, u"CC CAMPOS-3"_s);
        QCOMPARE(t->LBLcCTA, u"9741"_s);
        QCOMPARE(t->LBLNOMECTA_CORRENTE->text(), u"CC CAMPOS-3"_s);
        // A click on the account's name must not close the account frame.
        QTest::mouseClick(t->LBLNOMECTA_CORRENTE, Qt::LeftButton);
        QVERIFY(!t->FRACONTA_MOVIMENTO->isHidden());
        // Marked as deleted only after the list was filled, so the list still offers it and the
        // choice meets a row that is no longer valid.
        executar(u"UPDATE FIN_CONTA SET SIT_REG = 'X' WHERE cCTA = 9742"_s);
        escolher(t->CMBCTACORRENTE, u"CC OUTRA-4"_s);
        QCOMPARE(t->LBLcCTA, QString());
        // All three labels are checked, because any one left filled would describe account 9741
        // while no key is held. The failure text names the label.
        for (QLabel *l : {t->LBLNOMECTA_CORRENTE, t->LBLAGENCIA, t->LBLFANTASIABCO})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + u": "_s + l->text()));
    }

    // The right button offers the order's menu over the screen's own surface only:
    // not over the tab set, a frame or a label on it.
    void menuSoNaSuperficie()
    {
        auto *t = noContrato();
        // Sends a full right click, reads whether the menu came up and hides it again, so that
        // each call starts with the menu closed. The state is read straight after the release,
        // which requires the menu to open without blocking.
        const auto soltar = [t](QWidget *w, QPoint p) {
            QTest::mousePress(w, Qt::RightButton, {}, p);
            QTest::mouseRelease(w, Qt::RightButton, {}, p);
            const bool aberto = t->MNU_SISOC->isVisible();
            t->MNU_SISOC->hide();
            return aberto;
        };
        QVERIFY(!soltar(t->TABGERAL, QPoint(t->TABGERAL->width() / 2, t->TABGERAL->height() / 2)));
        QGroupBox *quadro = teste::quadroDeFundoLivre(t);
        QVERIFY(quadro);
        // Two pixels from the left and three from the bottom: a spot on the frame itself, near its
        // corner, away from the controls inside it.
        QVERIFY(!soltar(quadro, QPoint(2, quadro->height() - 3)));
        const QPoint livre = teste::pontoLivre(t);
        // A negative x is treated as no free point found.
        QVERIFY(livre.x() >= 0);
        // The positive case also gives the refusals above their meaning: the same helper does see
        // the menu when it opens.
        QVERIFY(soltar(t, livre));
        t->close();
    }

    // A box left with a date that does not exist: the date check's message, then
    // "POR FAVOR INFORME A DATA CORRETA", and the box empty again. The order's two
    // dates are not checked while empty.
    void dataErradaAoSair_data()
    {
        // mensagens is the exact number of messages expected on leaving the box: two for a wrong
        // date, none for an empty or valid one.
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<int>("mensagens");
        // The digits read 31/02/2024, a day no year has.
        QTest::newRow("data da OC errada") << u"MSKDATAOC"_s << u"31022024"_s << 2;
        QTest::newRow("validade errada") << u"MSKDATAVALIDADE"_s << u"31022024"_s << 2;
        QTest::newRow("vencimento errado") << u"MSKDT_VCTO"_s << u"31022024"_s << 2;
        QTest::newRow("data da OC vazia") << u"MSKDATAOC"_s << QString() << 0;
        // 2024 is a leap year, so 29/02 exists and the box must keep it.
        QTest::newRow("data da OC certa") << u"MSKDATAOC"_s << u"29022024"_s << 0;
    }
    void dataErradaAoSair()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(int, mensagens);
        auto *t = noContrato();
        // This type leaves both the due-date box and its frame open, which the "MSKDT_VCTO" row
        // needs in order to type in it.
        escolher(t->CMBTIPO_OPFI, u"PERMUTA"_s);
        auto *m = t->findChild<ui::CaixaMascara *>(caixa);
        QVERIFY(m && m->isEnabled());
        // Puts back the empty mask and sets the cursor on the first place, so the digits fill from
        // the left and step over the slashes: 29022024 becomes 29/02/2024.
        m->setText(u"__/__/____"_s);
        m->setCursorPosition(0);
        QTest::keyClicks(m, digitado);
        // Drops whatever loading and typing recorded, so that only the messages of leaving the box
        // are counted.
        servicos().limpar();
        sair(m);
        const QStringList vistas = servicos().mensagens.textos();
        QCOMPARE(vistas.size(), mensagens);
        if (mensagens) {
            QCOMPARE(vistas.last(), u"POR FAVOR INFORME A DATA CORRETA"_s);
            QCOMPARE(m->texto(), u"__/__/____"_s);
        } else if (!digitado.isEmpty()) {
            // Reached only by the valid date. The empty row has nothing more to check than the
            // absence of messages.
            QCOMPARE(m->texto(), u"29/02/2024"_s);
        }
        t->close();
    }

    // A product found by a typed search sizes its name and part number to their
    // length, an empty one as the shortest; a missing one, or a part number over 30
    // characters, leaves the size.
    // The hint over the code box empties it.
    void rotulosDoProduto_data()
    {
        // The rows sit on both sides of each limit. Names: up to 10 characters 24 points, up to 20
        // 20 points, up to 30 18 points, above that 8. Part numbers: up to 8 characters 24 points,
        // up to 12 18 points, up to 30 10 points.
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<double>("produto");
        QTest::addColumn<double>("pn");
        QTest::newRow("10 e 8") << u"T1"_s << 24.0 << 24.0;
        QTest::newRow("11 e 9") << u"T2"_s << 20.0 << 18.0;
        QTest::newRow("20 e 12") << u"T5"_s << 20.0 << 18.0;
        QTest::newRow("21 e 13") << u"T3"_s << 18.0 << 10.0;
        QTest::newRow("30 e 30") << u"T6"_s << 18.0 << 10.0;
        // The two labels differ at 31 characters: the name still gets a size of its own, 8, while
        // the part number keeps 13.5.
        QTest::newRow("31 e 31") << u"T4"_s << 8.0 << 13.5;
        // 9.75 and 13.5 are the sizes the labels have before any product sizes them.
        QTest::newRow("sem nome nem pn") << u"T7"_s << 9.75 << 13.5;
        QTest::newRow("nome e pn vazios") << u"T8"_s << 24.0 << 24.0;
    }
    void rotulosDoProduto()
    {
        QFETCH(QString, codigo);
        QFETCH(double, produto);
        QFETCH(double, pn);
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCC(sessao_, u"OCC"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        escolher(t->CMBSEL, u"CADASTRAR VALOR CONTRATO - SERVIÇO"_s);
        QCOMPARE(t->LBLPROCESSO, u"CADVALOR"_s);
        // The code's label is 18 points here and again after the search: its size does not follow
        // the length of its text.
        QCOMPARE(t->LBLCODIGO->font().pointSizeF(), 18.0);
        QVERIFY(t->LBLCODIGO->font().bold() && t->LBLPRODUTO->font().bold() && t->LBLPNCLIENTE->font().bold());
        // The search option is chosen before typing, as it decides which box the search uses.
        QTest::mouseClick(t->OPTBUSCA_CODIGO, Qt::LeftButton);
        // A throwaway text shows that a click on the hint empties the box. If it did not, the code
        // typed next would follow "XYZ" and the search would miss it.
        QTest::keyClicks(t->TXTCODPECA, u"XYZ"_s);
        QTest::mouseClick(t->LBLMCSTCODIGO, Qt::LeftButton);
        QVERIFY(t->TXTCODPECA->text().isEmpty());
        QTest::keyClicks(t->TXTCODPECA, codigo);
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.textos().join(u" | "_s)));
        QCOMPARE(t->LBLCODIGO->text(), codigo);
        QCOMPARE(t->LBLPRODUTO->font().pointSizeF(), produto);
        QCOMPARE(t->LBLPNCLIENTE->font().pointSizeF(), pn);
        QCOMPARE(t->LBLCODIGO->font().pointSizeF(), 18.0);
        teste::retratar(*t, u"occ_produto_"_s + codigo);
        t->close();
    }

    // A part number the product register deleted names the product no more: a
    // search by it finds nothing, and the product found by its code shows none.
    void numeroDePecaApagado_data()
    {
        // In the first row the search itself must fail, so code and part number stay empty. In the
        // second the product is found and only its part number is missing.
        QTest::addColumn<bool>("porCodigo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("pn");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("pelo pn apagado") << false << QString() << QString()
                                         << u"NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS"_s;
        QTest::newRow("pelo codigo") << true << u"T9"_s << QString() << QString();
    }
    void numeroDePecaApagado()
    {
        QFETCH(bool, porCodigo);
        QFETCH(QString, codigo);
        QFETCH(QString, pn);
        QFETCH(QString, mensagem);
        // The product is active, 'E', and only its part number is marked deleted, 'X', so the two
        // searches must end differently.
        executar(u"INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES "
                 "(9529, 'T9', 'NOME NOVE', 'S', 'E');"
                 "INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD, cPARTN, SIT_REG) VALUES "
                 "('PN-APAGADO', 9529, NULL, 'X');"_s);
        // The part number row goes before the product it refers to.
        const auto limpar = qScopeGuard([] {
            executar(u"DELETE FROM SIS_PRODUTO_PNCLIENTE WHERE CODPROD = 9529;"
                     "DELETE FROM SIS_PRODUTO WHERE CODPROD = 9529;"_s);
        });
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCC(sessao_, u"OCC"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        escolher(t->CMBSEL, u"CADASTRAR VALOR CONTRATO - SERVIÇO"_s);
        // The option and the box have to match: each option goes with its own text box.
        QTest::mouseClick(porCodigo ? t->OPTBUSCA_CODIGO : t->OPTBUSCA_PNCLIENTE, Qt::LeftButton);
        QLineEdit *caixa = porCodigo ? t->TXTCODPECA : t->TXTPNCLIENTE;
        QTest::keyClicks(caixa, porCodigo ? u"T9"_s : u"PN-APAGADO"_s);
        servicos().limpar();
        QTest::keyClick(caixa, Qt::Key_Return);
        // Compares the whole list, so an extra message fails the test as well as a missing one.
        QCOMPARE(servicos().mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(t->LBLCODIGO->text(), codigo);
        QCOMPARE(t->LBLPNCLIENTE->text(), pn);
        t->close();
    }

    // A failed typed product search is recorded under the search's own tag and
    // name, whichever box's Enter ran it.
    void falhaNaBuscaDoProduto_data()
    {
        // There is no column for the expected tag, because both boxes must give the same one.
        QTest::addColumn<bool>("porCodigo");
        QTest::newRow("codigo") << true;
        QTest::newRow("pn cliente") << false;
    }
    void falhaNaBuscaDoProduto()
    {
        QFETCH(bool, porCodigo);
        // The register is emptied first, so the single row expected below can only come from this
        // search.
        teste::limparRegistroErros();
        // The failure marks the program as ended; the mark is cleared on the way out so that later
        // tests do not start with it.
        const auto voltar = qScopeGuard([] { servicos().encerramento.limpar(); });
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCC(sessao_, u"OCC"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        escolher(t->CMBSEL, u"CADASTRAR VALOR CONTRATO - SERVIÇO"_s);
        QTest::mouseClick(porCodigo ? t->OPTBUSCA_CODIGO : t->OPTBUSCA_PNCLIENTE, Qt::LeftButton);
        QLineEdit *caixa = porCodigo ? t->TXTCODPECA : t->TXTPNCLIENTE;
        QTest::keyClicks(caixa, u"T1"_s);
        // Renaming the table makes the query fail for real. It is done after typing and before
        // Enter, so only the search meets the missing table.
        executar(u"RENAME TABLE SIS_PRODUTO_PNCLIENTE TO tst_pncliente_fora"_s);
        // Declared right after the rename, so the table returns even when a check below fails; the
        // tests that follow need it.
        const auto devolver =
            qScopeGuard([] { executar(u"RENAME TABLE tst_pncliente_fora TO SIS_PRODUTO_PNCLIENTE"_s); });
        QTest::keyClick(caixa, Qt::Key_Return);
        // The shutdown asked for by the error handling is only recorded by the test services,
        // which lets the test go on and read the register.
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO") + u'|' + r[0].texto(u"ERRO"), u"F-0193-00093|EXIBIR_TELA_PRODUTO"_s);
        // Destroys the screen at once, without going through close(). After a failed check above,
        // cleanup() does it instead.
        delete t;
    }

    // The order's query, report and viewer buttons each fail under their own tag.
    void etiquetasDosBotoes_data()
    {
        // botao is the button's object name, used to find it; etiqueta and nome are the error code
        // and the routine name expected in the register.
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("consultar") << u"BTCONSULTA"_s << u"F-0193-00048"_s << u"BTCONSULTA_Click"_s;
        QTest::newRow("relatorio") << u"BTRELATORIO"_s << u"F-0193-00050"_s << u"BTRELATORIO_Click"_s;
        QTest::newRow("occ") << u"BTOC"_s << u"F-0193-00049"_s << u"BTOC_Click"_s;
    }
    void etiquetasDosBotoes()
    {
        QFETCH(QString, botao);
        teste::limparRegistroErros();
        const auto voltar = qScopeGuard([] { servicos().encerramento.limpar(); });
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCC(sessao_, u"OCC"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        // The exception is raised at the moment the button opens its dialog, so it travels back
        // through that button's own handler.
        servicos().navegador.aoAbrir([](QDialog *) -> int { throw std::runtime_error("falha ao abrir"); });
        auto *b = t->findChild<QPushButton *>(botao);
        QVERIFY(b && b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // Exactly one row: the failure must not be recorded again by an outer handler.
        QCOMPARE(r.linhas(), 1);
        QTEST(r[0].texto(u"COD_ERRO"), "etiqueta");
        QTEST(r[0].texto(u"ERRO"), "nome");
        delete t;
    }

    // Entering the customer finder takes the kind's code from the type register,
    // and its failure is recorded under the kind choice's tag.
    void codigoDoTipoCliente_data()
    {
        // The kind is looked up by the name "CLIENTE". With row 1 renamed, the lookup finds
        // nothing and the code must be "0", not an error.
        QTest::addColumn<QString>("nomeDoTipo"); // the register row 1's name while the finder opens
        QTest::addColumn<QString>("codigo");
        QTest::newRow("registered") << u"CLIENTE"_s << u"1"_s;
        QTest::newRow("not registered") << u"CLIENTE ANTIGO"_s << u"0"_s;
    }
    void codigoDoTipoCliente()
    {
        QFETCH(QString, nomeDoTipo);
        // Changed before the screen is built, so the lookup meets the new name whenever the screen
        // makes it.
        executar(u"UPDATE SIS_RS_IDTIPO SET TIPO_RS = '"_s + nomeDoTipo + u"' WHERE IDtRS = 1"_s);
        // The name must come back, since the customer and the contract of the other tests are of
        // this type.
        const auto voltar = qScopeGuard([] { executar(u"UPDATE SIS_RS_IDTIPO SET TIPO_RS = 'CLIENTE' WHERE IDtRS = 1"_s); });
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCC(sessao_, u"OCC"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        escolher(t->CMBSEL, u"OCC - ORDEM DE CONSERTO"_s);
        QCOMPARE(t->LBLPROCESSO, u"SELECIONANDO RAZAO"_s);
        QTEST(t->LBLIDtRS, "codigo");
        delete t;
    }
    void falhaNoTipoCliente()
    {
        teste::limparRegistroErros();
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCC(sessao_, u"OCC"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        // Renamed only after the screen is shown, so that its opening does not fail and the kind
        // choice is the first to miss the table.
        executar(u"RENAME TABLE SIS_RS_IDTIPO TO SIS_RS_IDTIPO_GUARDADA"_s);
        const auto voltar = qScopeGuard([] {
            executar(u"RENAME TABLE SIS_RS_IDTIPO_GUARDADA TO SIS_RS_IDTIPO"_s);
            servicos().encerramento.limpar();
        });
        escolher(t->CMBSEL, u"OCC - ORDEM DE CONSERTO"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // More rows may follow the first one, so only the first is compared: it must belong to the
        // kind choice.
        QVERIFY(r.linhas() >= 1);
        QCOMPARE(r[0].texto(u"COD_ERRO") + u'|' + r[0].texto(u"ERRO"), u"F-0193-00069|CMBTIPORAZAO_Click"_s);
        delete t;
    }

    // The product finder's button is a picture without caption.
    void botaoDoLocalizadorDeProduto()
    {
        // The screen is never shown: caption and picture are already set once iniciar() has run.
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCC(sessao_, u"OCC"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        QCOMPARE(t->BTCSTPRODUTO->text(), QString());
        QVERIFY(!t->BTCSTPRODUTO->icon().isNull());
        delete t;
    }

    // The header's keys: the order number takes letters and signs but no comma or
    // point, and Enter goes on to the order date; the order date takes digits only
    // and Enter goes on to the validity; Enter in the validity stays there.
    void teclasDoCabecalho()
    {
        auto *t = noContrato();
        const auto fechar = qScopeGuard([t] { t->close(); });
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        // hasFocus() is true only in the active window, so without this the focus checks below
        // could not pass.
        QApplication::setActiveWindow(t);
        t->TXTOCC->setFocus();
        QTest::keyClicks(t->TXTOCC, u"AB-1,2.3/X"_s);
        // Only the comma and the point are dropped; the hyphen and the slash stay.
        QCOMPARE(t->TXTOCC->text(), u"AB-123/X"_s);
        t->TXTOCC->clear();
        // Enter moves on even when the number is empty.
        QTest::keyClick(t->TXTOCC, Qt::Key_Return);
        QVERIFY(t->MSKDATAOC->hasFocus());
        t->MSKDATAOC->setCursorPosition(0);
        // Without the letters, the points and the comma, the digits left are 01032024, which the
        // mask shows as 01/03/2024.
        QTest::keyClicks(t->MSKDATAOC, u"0a1.0,3x2024"_s);
        QCOMPARE(t->MSKDATAOC->texto(), u"01/03/2024"_s);
        QTest::keyClick(t->MSKDATAOC, Qt::Key_Return);
        QVERIFY(t->MSKDATAVALIDADE->hasFocus());
        QTest::keyClick(t->MSKDATAVALIDADE, Qt::Key_Return);
        QVERIFY(t->MSKDATAVALIDADE->hasFocus());
        // Moving between the boxes must raise no message, though the number and the validity are
        // empty.
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.textos().join(u" | "_s)));
    }

    // The stored-order search sits in its own frame "Ordem de Compra": the number, its
    // kind and the order type.
    void quadroDaPesquisaDeOrdem()
    {
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCC(sessao_, u"OCC"_s);
        t->iniciar();
        auto *fra = t->FRAPESQUISA->findChild<QGroupBox *>(u"FRAOCC"_s);
        QVERIFY(fra);
        QCOMPARE(fra->title(), u"Ordem de Compra"_s);
        // The controls are searched for in the whole screen and then tested against the frame, so
        // one that sits in another frame fails under its own name.
        for (const char *nome : {"TXTORDEMCPRA", "CMBTIPO_OCC", "OPTOCC", "OPTNR_OCC"}) {
            auto *w = t->findChild<QWidget *>(QString::fromLatin1(nome));
            QVERIFY2(w && fra->isAncestorOf(w), nome);
        }
        delete t;
    }

    // An action named "SURCHARGE" asks the header for the service order and a
    // surcharge value that is not zero, in information boxes.
    void cabecalhoDoSurcharge()
    {
        // The action names come from this register in the "arventis_doc" schema. It is changed
        // before the screen opens, so that the action list offers "SURCHARGE".
        teste::BancoTeste::atual().executarScript(
            u"arventis_doc"_s, u"UPDATE arventis_doc_pse_processo SET SEL = 'SURCHARGE' WHERE PSE = 290"_s);
        // Nearly all the other tests choose "OCC - ORDEM DE CONSERTO", so the name has to be put
        // back on each way out.
        const auto voltar = qScopeGuard([] {
            teste::BancoTeste::atual().executarScript(
                u"arventis_doc"_s,
                u"UPDATE arventis_doc_pse_processo SET SEL = 'OCC - ORDEM DE CONSERTO' WHERE PSE = 290"_s);
        });
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCC(sessao_, u"OCC"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        // The same steps as noContrato(), which cannot be used because it chooses the other
        // action.
        escolher(t->CMBSEL, u"SURCHARGE"_s);
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"CLIENTE CAMPOS"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QTest::keyClicks(t->TXTOCC, u"SUR-1"_s);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(t->TXTOCC, &saida);
        for (auto *m : {t->MSKDATAOC, t->MSKDATAVALIDADE}) {
            m->setCursorPosition(0);
            // Number and both dates are filled with valid values, so the save has no other header
            // field to complain about.
            QTest::keyClicks(m, m == t->MSKDATAOC ? u"01032024"_s : u"31122024"_s);
        }
        servicos().limpar();
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        // A single message: the save stops at the missing service order and does not go on to the
        // surcharge value.
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"FAVOR INFORMAR A ORDEM DE SERVIÇO !!!!!!"_s});
        // With the service order filled in, the next save gets one check further and stops at the
        // surcharge value, which was never typed.
        t->TXTNUMERO->setText(u"123"_s);
        servicos().limpar();
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"FAVOR INFORMAR O VALOR DA SURCHARGE !!!!!!"_s});
        // Neither attempt may leave the order marked as saved.
        QVERIFY(!t->ordemSalva());
        t->close();
    }
};

// Supplies the program's main function. The class has Q_OBJECT inside a .cpp file, so its
// generated meta-object code must be included after the class definition, as the line below does.
ARV_TEST_MAIN(tst_OccCampos)
#include "tst_occ_campos.moc"
