/*
 * Tests the screen that registers and deletes payment terms, together with the functions beneath
 * it that save, look up and delete a term. A term is a count of instalments, one day per
 * instalment and a name built from both, as in "PARCELADO 3 VEZ-30/60/90 DIAS". The entry tests
 * choose or type in the lists, press Save and compare the stored row; the deletion tests pick a
 * term from the grid and check that postings using it block the deletion. Deleting only marks the
 * row with SIT_REG 'X', so the tests read that column rather than look for a missing row. The last
 * tests change the data behind the screen or hold a lock from a second connection, so the order of
 * their steps matters.
 */
#include "finance/registrations/operations/financeiro_frmcadastro_prazoopfi.h"
#include "finance/registrations/operations/prazo_opfi.h"

#include "core/db/conexao.h"
#include "core/records/guardas.h"
#include "core/ui/grade.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>
#include <latch>
#include <thread>

using namespace arv;
using arv::teste::escolher;
using arv::teste::valor;
using arv::teste::clicarLinha;
using namespace arv::cadastros;

// The tests share one session and the same three tables, which are emptied before each test, so a
// test saves the terms it needs itself. Many of them rest on the difference between choosing an
// item, done by escolher(), and typing the same text, done by key events or setEditText().
class tst_FinanceiroFrmCadastroPrazoOpfi : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Returns the screen already in the mode named by acao. The screen is initialised and shown
    // before the choice, since later checks on visibility and focus need a window that is shown.
    std::unique_ptr<FINANCEIRO_FRMCADASTRO_PRAZOOPFI> abrir(const QString &acao)
    {
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_PRAZOOPFI>(sessao_);
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, acao);
        return t;
    }

private Q_SLOTS:
    // Runs once, before the first init(), which empties these tables by name and so needs them to
    // exist. They carry only what a posting needs here, the term's key in pOpfi and the row's
    // state; IF NOT EXISTS leaves a table that is already there as it is.
    void initTestCase()
    {
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("CREATE TABLE IF NOT EXISTS fin_RECEITA (NR_RECEITA INT NOT NULL AUTO_INCREMENT PRIMARY KEY, "
                           "pOpfi INT, SIT_REG CHAR(1));"
                           "CREATE TABLE IF NOT EXISTS fin_DESPESA (NR_DESPESA INT NOT NULL AUTO_INCREMENT PRIMARY KEY, "
                           "pOpfi INT, SIT_REG CHAR(1));"));
    }
    // Empties the terms and both posting tables before each test and each data row. That is why
    // tests can read the term table without a WHERE, and why a count of 0 means that nothing was
    // saved. Messages are cleared too, so those seen belong to the current test.
    void init()
    {
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                          {QStringLiteral("FINZTR_OPFI_PRAZO_FATURA"), QStringLiteral("fin_RECEITA"),
                                           QStringLiteral("fin_DESPESA")});
        teste::Servicos::atual().limpar();
    }

    void saveRoundTrip()
    {
        auto t = abrir(QStringLiteral("CADASTRAR PRAZO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        escolher(t->CMBPARCELA, QStringLiteral("PARCELADO 3 VEZ"));
        // The name is built from the count as soon as it is chosen, with an empty place for each
        // day: three days give two slashes, filled later to 30/60/90.
        QCOMPARE(t->LBLPRAZO_OPFI->text(), QStringLiteral("PARCELADO 3 VEZ-// DIAS"));
        // With three instalments the first list does not offer payment at sight; with two it does,
        // as aVistaSoNaPrimeiraDeDuas() checks.
        QVERIFY(t->CMBPRAZO[0]->findText(QStringLiteral("A VISTA")) < 0);
        escolher(t->CMBPRAZO[0], QStringLiteral("30 DIAS"));
        escolher(t->CMBPRAZO[1], QStringLiteral("60 DIAS"));
        // Save is already visible after the second of three days, so the button being shown does
        // not mean that the term is complete; the save has to check the days itself.
        QVERIFY(t->botao(ui::Tela::Botao::BTSALVAR)->isVisibleTo(t.get()));
        escolher(t->CMBPRAZO[2], QStringLiteral("90 DIAS"));
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // CONCAT_WS skips nulls, so each unused day is turned into 'N'. Without that, a missing
        // day would vanish from the text and a value in the wrong column could go unseen.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, PRAZO_3, "
                                      "IFNULL(PRAZO_4,'N'), IFNULL(PRAZO_5,'N'), IFNULL(PRAZO_6,'N'), SIT_REG) "
                                      "FROM FINZTR_OPFI_PRAZO_FATURA")),
                 QStringLiteral("PARCELADO 3 VEZ-30/60/90 DIAS|3|30|60|90|N|N|N|E"));
    }

    // A count of the list typed over the one chosen runs no choice: the save goes by
    // the count shown, with its own days, and keeps no day of the count given up,
    // nor a name or count that disagree with the days stored.
    void contagemDigitadaSobreAEscolhida_data()
    {
        // Each row types another count over the chosen "PARCELADO 3 VEZ", whose days are 30, 60
        // and 90. Typing 2 must store 30/60 and leave the third day null. Typing 4 lacks a fourth
        // day, so the save is refused with a message and the row expected is empty.
        QTest::addColumn<QString>("digitada");
        QTest::addColumn<QString>("gravado");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("fewer") << "PARCELADO 2 VEZ" << "PARCELADO 2 VEZ-30/60 DIAS|2|30|60|N|N|N|N|E" << QString();
        QTest::newRow("more") << "PARCELADO 4 VEZ" << QString() << mensagemPrazo(5);
    }
    void contagemDigitadaSobreAEscolhida()
    {
        QFETCH(QString, digitada);
        QFETCH(QString, gravado);
        QFETCH(QString, mensagem);
        auto t = abrir(QStringLiteral("CADASTRAR PRAZO"));
        escolher(t->CMBPARCELA, QStringLiteral("PARCELADO 3 VEZ"));
        escolher(t->CMBPRAZO[0], QStringLiteral("30 DIAS"));
        escolher(t->CMBPRAZO[1], QStringLiteral("60 DIAS"));
        escolher(t->CMBPRAZO[2], QStringLiteral("90 DIAS"));
        // Selecting the text first makes the keys replace it, as a user would. The text changes
        // but no item is chosen, so the screen is not told of a new count.
        t->CMBPARCELA->lineEdit()->selectAll();
        QTest::keyClicks(t->CMBPARCELA->lineEdit(), digitada);
        QCOMPARE(t->CMBPARCELA->currentText(), digitada);
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        auto &m = teste::Servicos::atual().mensagens;
        // An empty expected message means that the save must succeed and return the screen to its
        // start; otherwise the screen stays in INCLUIR, with the entry still open.
        if (mensagem.isEmpty()) {
            QVERIFY(m.vistas().empty());
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        } else {
            QCOMPARE(m.ultimoTexto(), mensagem);
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        }
        // MAX over an empty table still returns one row, a null, which IFNULL turns into ''. The
        // refused case can thus be compared with an empty string like any other result.
        QCOMPARE(valor(QStringLiteral("SELECT IFNULL(MAX(CONCAT_WS('|', PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, "
                                      "IFNULL(PRAZO_3,'N'), IFNULL(PRAZO_4,'N'), IFNULL(PRAZO_5,'N'), "
                                      "IFNULL(PRAZO_6,'N'), SIT_REG)), '') FROM FINZTR_OPFI_PRAZO_FATURA")),
                 gravado);
    }

    // Payment at sight is stored as day 0 and written as 0 in the name, so "A VISTA" and "30 DIAS"
    // become 0/30. It stands last in the list of the first picker.
    void aVistaSoNaPrimeiraDeDuas()
    {
        auto t = abrir(QStringLiteral("CADASTRAR PRAZO"));
        escolher(t->CMBPARCELA, QStringLiteral("PARCELADO 2 VEZ"));
        QCOMPARE(t->CMBPRAZO[0]->itemText(t->CMBPRAZO[0]->count() - 1), QStringLiteral("A VISTA"));
        escolher(t->CMBPRAZO[0], QStringLiteral("A VISTA"));
        escolher(t->CMBPRAZO[1], QStringLiteral("30 DIAS"));
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', PRAZO_OPFI, PRAZO_1, PRAZO_2) FROM FINZTR_OPFI_PRAZO_FATURA")),
                 QStringLiteral("PARCELADO 2 VEZ-0/30 DIAS|0|30"));
    }

    void pickerRules()
    {
        auto t = abrir(QStringLiteral("CADASTRAR PRAZO"));
        auto &m = teste::Servicos::atual().mensagens;
        escolher(t->CMBPARCELA, QStringLiteral("PARCELADO 3 VEZ"));
        // The third day is chosen while the first two are empty. It is refused at once and its
        // list is cleared, so days can only be filled in from left to right.
        escolher(t->CMBPRAZO[2], QStringLiteral("90 DIAS"));
        QCOMPARE(m.ultimoTexto(), QStringLiteral("POR FAVOR INFORME PRIMEIRO O PRAZO ANTERIOR"));
        QVERIFY(t->CMBPRAZO[2]->currentText().isEmpty());
        escolher(t->CMBPRAZO[0], QStringLiteral("30 DIAS"));
        // Days must rise strictly: 30 after 30 is refused just as a smaller day would be.
        escolher(t->CMBPRAZO[1], QStringLiteral("30 DIAS"));
        QCOMPARE(m.ultimoTexto(), QStringLiteral("PRAZO INFORMADO NÃO E VALIDO"));
        QVERIFY(t->CMBPRAZO[1]->currentText().isEmpty());
        // The refused day must not stay behind in LBLDIAS once the list looks empty, and Save
        // stays hidden because no later day has been accepted.
        QVERIFY(!t->LBLDIAS[1]);
        QVERIFY(!t->botao(ui::Tela::Botao::BTSALVAR)->isVisibleTo(t.get()));
    }

    // The order is checked again on save, after an earlier day was changed.
    void orderCheckedOnSave()
    {
        auto t = abrir(QStringLiteral("CADASTRAR PRAZO"));
        escolher(t->CMBPARCELA, QStringLiteral("PARCELADO 2 VEZ"));
        escolher(t->CMBPRAZO[0], QStringLiteral("30 DIAS"));
        escolher(t->CMBPRAZO[1], QStringLiteral("60 DIAS"));
        // 30/60 was valid when chosen; with the first day changed to 90 the pair reads 90/60,
        // which no longer rises. Checking each day only against the one before it, at the moment
        // of choice, would let this through.
        escolher(t->CMBPRAZO[0], QStringLiteral("90 DIAS"));
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(teste::Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("PRAZO INFORMADO NÃO E VALIDO"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FINZTR_OPFI_PRAZO_FATURA")), QStringLiteral("0"));
    }

    // A day typed instead of chosen sets no day: Save names the picker, in an
    // information box, and writes nothing. "~" marks a typed text.
    void typedDayRefusedOnSave_data()
    {
        // Each row gives the count, the text for each picker from the first on, the message number
        // to expect and the object name of the picker that must get the focus. Object names count
        // from 1, so CMBPRAZO_2 is CMBPRAZO[1]. With four days and a gap in the second, the focus
        // goes to the gap although later days are filled in.
        QTest::addColumn<QString>("contagem");
        QTest::addColumn<QStringList>("dias");
        QTest::addColumn<int>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("2, second typed") << "PARCELADO 2 VEZ" << QStringList{"30 DIAS", "~60 DIAS"} << 3
                                         << "CMBPRAZO_2";
        QTest::newRow("4, second typed") << "PARCELADO 4 VEZ"
                                         << QStringList{"30 DIAS", "~60 DIAS", "90 DIAS", "120 DIAS"} << 8
                                         << "CMBPRAZO_2";
        QTest::newRow("3, all empty") << "PARCELADO 3 VEZ" << QStringList{} << 7 << "CMBPRAZO_1";
        // ">" chooses the first text, then the user types the second over it.
        QTest::newRow("2, second chosen then typed over")
            << "PARCELADO 2 VEZ" << QStringList{"30 DIAS", "60 DIAS>90 DIAS"} << 3 << "CMBPRAZO_2";
    }
    void typedDayRefusedOnSave()
    {
        QFETCH(QString, contagem);
        QFETCH(QStringList, dias);
        QFETCH(int, mensagem);
        QFETCH(QString, foco);
        auto t = abrir(QStringLiteral("CADASTRAR PRAZO"));
        // Save shows once a later day is accepted and stays while the count is chosen again.
        escolher(t->CMBPARCELA, QStringLiteral("PARCELADO 2 VEZ"));
        escolher(t->CMBPRAZO[0], QStringLiteral("30 DIAS"));
        escolher(t->CMBPRAZO[1], QStringLiteral("60 DIAS"));
        // Choosing the count, even the same one, must drop the 30 and 60 chosen above. Otherwise
        // the row with no days would not stop at the first picker, and a typed 60 could be saved
        // by the day left from before.
        escolher(t->CMBPARCELA, contagem);
        for (int k = 0; k < dias.size(); ++k) {
            if (dias[k].startsWith(QLatin1Char('~'))) {
                // Changes the text without choosing an item, so the list shows "60 DIAS" while the
                // screen has no day for it.
                t->CMBPRAZO[k]->setEditText(dias[k].mid(1));
            } else if (dias[k].contains(QLatin1Char('>'))) {
                // For "60 DIAS>90 DIAS" the day 60 is really chosen and then 90 is typed over it.
                // The save must use neither: 60 is no longer shown and 90 was never chosen.
                const QStringList partes = dias[k].split(QLatin1Char('>'));
                escolher(t->CMBPRAZO[k], partes[0]);
                t->CMBPRAZO[k]->lineEdit()->selectAll();
                QTest::keyClicks(t->CMBPRAZO[k]->lineEdit(), partes[1]);
                // Makes sure that the typed text stands in the list as given; if it did not, the
                // refusal below would be tested on some other text.
                QCOMPARE(t->CMBPRAZO[k]->currentText(), partes[1]);
            } else {
                escolher(t->CMBPRAZO[k], dias[k]);
            }
        }
        auto &m = teste::Servicos::atual().mensagens;
        // Typing a day gives no message by itself, so the single message counted after the click
        // comes from Save.
        QVERIFY(m.vistas().empty());
        QVERIFY(t->botao(ui::Tela::Botao::BTSALVAR)->isVisibleTo(t.get()));
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(m.vistas().size(), size_t(1));
        QCOMPARE(m.vistas().front().texto, mensagemPrazo(mensagem));
        QCOMPARE(m.vistas().front().icone, ui::Mensagens::Icone::Informacao);
        // The focus may be on no widget at all; the empty name then fails the comparison instead
        // of following a null pointer.
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), foco);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FINZTR_OPFI_PRAZO_FATURA")), QStringLiteral("0"));
    }

    // Saves a term, deletes it and saves it again, which leaves two rows of the same name, one
    // marked 'X' and one live. The deleted row does not stop the second save, but the live one
    // stops a third from the screen, and the message gives the live row's key, not the older
    // one's.
    void duplicateRefused()
    {
        const qint32 antigo = GRAVAR_FINZTR_OPFI_PRAZO_FATURA(QStringLiteral("PARCELADO 2 VEZ-30/60 DIAS"), 2,
                                                              DiasPrazo{30, 60})
                                  .valor;
        QVERIFY(excluirPrazo(antigo).ok);
        const qint32 vivo = GRAVAR_FINZTR_OPFI_PRAZO_FATURA(QStringLiteral("PARCELADO 2 VEZ-30/60 DIAS"), 2,
                                                            DiasPrazo{30, 60})
                                .valor;
        QVERIFY(vivo > antigo);
        auto t = abrir(QStringLiteral("CADASTRAR PRAZO"));
        escolher(t->CMBPARCELA, QStringLiteral("PARCELADO 2 VEZ"));
        escolher(t->CMBPRAZO[0], QStringLiteral("30 DIAS"));
        escolher(t->CMBPRAZO[1], QStringLiteral("60 DIAS"));
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(teste::Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("POR FAVOR VERIFICAR JA EXISTE PRAZO CADASTRADO-POR FAVOR VERIFICAR O PRAZO -> ")
                     + QString::number(vivo));
        QCOMPARE(teste::Servicos::atual().mensagens.vistas().back().icone, ui::Mensagens::Icone::Nenhum);
        // Still two rows: the deletion kept the first row, and the refused save added none.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FINZTR_OPFI_PRAZO_FATURA")), QStringLiteral("2"));
        // Name lookups prefer the live row.
        QCOMPARE(chavePrazoPorNome(QStringLiteral("PARCELADO 2 VEZ-30/60 DIAS")), std::optional<qint32>(vivo));
    }

    // A term written elsewhere without a count: its cell stays empty, as every
    // other null of the list, and choosing it leaves the count unset.
    void listShowsNullCountEmpty()
    {
        // Written straight to the table, because a term without a count is not something the
        // screen's entry produces.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO FINZTR_OPFI_PRAZO_FATURA (PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, SIT_REG) "
                           "VALUES ('SEM CONTAGEM', NULL, 30, NULL, 'E')"));
        auto t = abrir(QStringLiteral("EXCLUIR PRAZO"));
        escolher(t->CMBOPCAO, QStringLiteral("TODAS"));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 1), QStringLiteral("SEM CONTAGEM"));
        // A null must not turn into "0" in the grid, which would read as a real count. Column 1
        // holds the name, 2 the count, and the days begin at 3.
        QCOMPARE(t->GRIDDADOS->texto(1, 2), QString());
        QCOMPARE(t->GRIDDADOS->texto(1, 3), QStringLiteral("30"));
        QCOMPARE(t->GRIDDADOS->texto(1, 4), QString());
        clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLTpar, QString());
        QCOMPARE(t->LBLPRAZO_OPFI->text(), QStringLiteral("SEM CONTAGEM"));
    }

    // The count filter takes typed text as the other lists do, and typing runs
    // nothing: no letter picks an item and loads the list, nor does Enter on a
    // typed item's text; a choice loads it.
    void countFilterTypingRunsNothing()
    {
        GRAVAR_FINZTR_OPFI_PRAZO_FATURA(QStringLiteral("PARCELADO 3 VEZ-30/60/90 DIAS"), 3, DiasPrazo{30, 60, 90});
        auto t = abrir(QStringLiteral("EXCLUIR PRAZO"));
        QVERIFY(t->CMBOPCAO->isVisible());
        QVERIFY(t->CMBOPCAO->isEditable());
        t->CMBOPCAO->setFocus();
        // "t" is the first letter of "TODAS", so a list that picks items by letter would choose it
        // here and load the grid.
        QTest::keyClicks(t->CMBOPCAO, QStringLiteral("t"));
        QTest::keyClick(t->CMBOPCAO, Qt::Key_Return);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QCOMPARE(t->LBLTpar, QString());
        // The text is only put in capitals, not completed to an item, which shows that typing left
        // the selection alone.
        QCOMPARE(t->CMBOPCAO->currentText(), QStringLiteral("T"));
        escolher(t->CMBOPCAO, QStringLiteral("PARCELADO 3 VEZ"));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->LBLTpar, QStringLiteral("3"));
        // A typed text over the choice leaves the list and the count as they were.
        t->CMBOPCAO->lineEdit()->selectAll();
        QTest::keyClicks(t->CMBOPCAO, QStringLiteral("todas"));
        QTest::keyClick(t->CMBOPCAO, Qt::Key_Return);
        QCOMPARE(t->LBLTpar, QStringLiteral("3"));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
    }

    // The same on the entry's count list: Enter on a typed count shows no day
    // pickers and sets no count; the choice does.
    void countListEnterOnTypedTextIsNoChoice()
    {
        auto t = abrir(QStringLiteral("CADASTRAR PRAZO"));
        QVERIFY(t->CMBPARCELA->isVisible());
        t->CMBPARCELA->setFocus();
        // In capitals the typed text is exactly the text of an item, so this is the case where
        // Enter could most easily be taken for a choice.
        QTest::keyClicks(t->CMBPARCELA, QStringLiteral("parcelado 3 vez"));
        QTest::keyClick(t->CMBPARCELA, Qt::Key_Return);
        QCOMPARE(t->CMBPARCELA->currentText(), QStringLiteral("PARCELADO 3 VEZ"));
        QVERIFY(!t->FRAPRAZO[0]->isVisible());
        escolher(t->CMBPARCELA, QStringLiteral("PARCELADO 3 VEZ"));
        // Three instalments show the frames 0 to 2, and the frame at index 3 stays hidden.
        QVERIFY(t->FRAPRAZO[2]->isVisible());
        QVERIFY(!t->FRAPRAZO[3]->isVisible());
    }

    // A term deleted elsewhere after the list was read: choosing it shows none of
    // the term shown before.
    void goneTermShowsNothingOfTheLast()
    {
        // Two terms are needed: the first fills the fields, so that anything left over from it can
        // be noticed when the second turns out to be gone.
        GRAVAR_FINZTR_OPFI_PRAZO_FATURA(QStringLiteral("PARCELADO 3 VEZ-30/60/90 DIAS"), 3, DiasPrazo{30, 60, 90});
        const qint32 sumido =
            GRAVAR_FINZTR_OPFI_PRAZO_FATURA(QStringLiteral("PARCELADO 2 VEZ-28/56 DIAS"), 2, DiasPrazo{28, 56}).valor;
        auto t = abrir(QStringLiteral("EXCLUIR PRAZO"));
        escolher(t->CMBOPCAO, QStringLiteral("TODAS"));
        clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPRAZO_OPFI->text(), QStringLiteral("PARCELADO 3 VEZ-30/60/90 DIAS"));
        // The same screen object is used again rather than a new one, since only a screen that has
        // already shown a term can have leftovers.
        t->botao(ui::Tela::Botao::BtCancelar)->click();
        escolher(t->CMBSEL, QStringLiteral("EXCLUIR PRAZO"));
        escolher(t->CMBOPCAO, QStringLiteral("TODAS"));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        // Marked as deleted after the grid was filled, so the row can still be clicked although
        // its term is no longer live.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("UPDATE FINZTR_OPFI_PRAZO_FATURA SET SIT_REG = 'X' WHERE pOpfi = ")
                + QString::number(sumido));
        clicarLinha(t->GRIDDADOS, 2);
        // The screen still enters the selection mode, so the name, the count and all the day lists
        // have to be empty for the user to see that there is no term.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLPRAZO_OPFI->text(), QString());
        QCOMPARE(t->CMBPARCELA->currentText(), QString());
        QCOMPARE(t->LBLTpar, QString());
        for (QComboBox *c : t->CMBPRAZO)
            QCOMPARE(c->currentText(), QString());
    }

    // The columns are the table that gets a posting of the term (empty for none), the answer to
    // the question, the second message and the state left in the row. Only a free term with a Yes
    // becomes 'X'. In the last row the refusal is shown even though the answer is No.
    void deleteWithInUseGuard_data()
    {
        QTest::addColumn<QString>("uso");
        QTest::addColumn<bool>("sim");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("situacao");
        const QString rec = QStringLiteral("EXISTE NO SISTEMA RECEITAS COM ESTE PRAZO DE FATURAMENTO, FAVOR FECHE "
                                           "PRIMEIRO O CAIXA COM A CONTA PARA DEPOIS EXCLUIR A CATEGORIA");
        const QString des = QStringLiteral("EXISTE NO SISTEMA DESPESAS COM ESTE PRAZO DE FATURAMENTO, FAVOR FECHE "
                                           "PRIMEIRO O CAIXA COM A CONTA PARA DEPOIS EXCLUIR A CATEGORIA");
        QTest::newRow("free, yes") << "" << true << "" << "X";
        QTest::newRow("free, no") << "" << false << "" << "E";
        QTest::newRow("revenue, yes") << "fin_RECEITA" << true << rec << "E";
        QTest::newRow("expense, no") << "fin_DESPESA" << false << des << "E";
    }
    void deleteWithInUseGuard()
    {
        QFETCH(QString, uso);
        QFETCH(bool, sim);
        QFETCH(QString, mensagem);
        QFETCH(QString, situacao);
        const qint32 chave = GRAVAR_FINZTR_OPFI_PRAZO_FATURA(QStringLiteral("PARCELADO 2 VEZ-30/60 DIAS"), 2,
                                                             DiasPrazo{30, 60})
                                 .valor;
        // The posting is live ('E') and carries the term's key, which is what makes the term count
        // as in use.
        if (!uso.isEmpty())
            teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                                      QStringLiteral("INSERT INTO ") + uso
                                                          + QStringLiteral(" (pOpfi, SIT_REG) VALUES (")
                                                          + QString::number(chave) + QStringLiteral(", 'E')"));
        auto t = abrir(QStringLiteral("EXCLUIR PRAZO"));
        escolher(t->CMBOPCAO, QStringLiteral("TODAS"));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        // Picking the row fills the entry's own lists from the stored term, so the user sees what
        // is about to be deleted.
        QCOMPARE(t->CMBPARCELA->currentText(), QStringLiteral("PARCELADO 2 VEZ"));
        QCOMPARE(t->CMBPRAZO[1]->currentText(), QStringLiteral("60 DIAS"));
        auto &m = teste::Servicos::atual().mensagens;
        // The answer is set before the click because the question is asked and answered while
        // click() is still running.
        m.responder(sim ? ui::Mensagens::Resposta::Sim : ui::Mensagens::Resposta::Nao);
        t->botao(ui::Tela::Botao::BtExcluir)->click();
        QCOMPARE(m.vistas().front().texto, QStringLiteral("DESEJA REALMENTE EXLUIR ESTE PRAZO DE FATURA ?"));
        // The question is always the first message; a second one is there only when the deletion
        // was refused, so its absence is compared as an empty text.
        QCOMPARE(m.vistas().size() > 1 ? m.vistas()[1].texto : QString(), mensagem);
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM FINZTR_OPFI_PRAZO_FATURA")), situacao);
    }

    // A posting another workstation commits after the screen's check and before
    // the delete: the delete finds it under the term's lock, refuses with the
    // check's message and marks nothing.
    void deleteRechecksUnderLock_data()
    {
        QTest::addColumn<QString>("uso");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("revenue") << "fin_RECEITA"
                                 << "EXISTE NO SISTEMA RECEITAS COM ESTE PRAZO DE FATURAMENTO, FAVOR FECHE PRIMEIRO O "
                                    "CAIXA COM A CONTA PARA DEPOIS EXCLUIR A CATEGORIA";
        QTest::newRow("expense") << "fin_DESPESA"
                                 << "EXISTE NO SISTEMA DESPESAS COM ESTE PRAZO DE FATURAMENTO, FAVOR FECHE PRIMEIRO O "
                                    "CAIXA COM A CONTA PARA DEPOIS EXCLUIR A CATEGORIA";
    }
    // Calls the check and the deletion directly, so the posting can be put exactly between them
    // without a second thread. The first check passes on a free term, which shows that its result
    // is out of date by the time excluirPrazo() runs and that the deletion has to look again.
    void deleteRechecksUnderLock()
    {
        QFETCH(QString, uso);
        QFETCH(QString, mensagem);
        const qint32 chave = GRAVAR_FINZTR_OPFI_PRAZO_FATURA(QStringLiteral("PARCELADO 2 VEZ-30/60 DIAS"), 2,
                                                             DiasPrazo{30, 60})
                                 .valor;
        QVERIFY(db::CONSISTIR_EXCLUSAO_PRAZO(chave).ok);
        teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                                  QStringLiteral("INSERT INTO ") + uso
                                                      + QStringLiteral(" (pOpfi, SIT_REG) VALUES (")
                                                      + QString::number(chave) + QStringLiteral(", 'E')"));
        const db::Verificacao v = excluirPrazo(chave);
        QVERIFY(!v.ok);
        // Checked before it is read on the next line, as a result that is not ok need not carry a
        // message.
        QVERIFY(v.aviso);
        QCOMPARE(v.aviso->texto, mensagem);
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM FINZTR_OPFI_PRAZO_FATURA")), QStringLiteral("E"));
    }

    // The screen's delete while a posting of the term is being saved at another
    // workstation, which holds the term shared as the posting writers do: the
    // screen's first check does not see the uncommitted posting, the delete waits
    // for it and then refuses.
    void deleteWaitsForPostingBeingSaved()
    {
        const qint32 chave = GRAVAR_FINZTR_OPFI_PRAZO_FATURA(QStringLiteral("PARCELADO 2 VEZ-30/60 DIAS"), 2,
                                                             DiasPrazo{30, 60})
                                 .valor;
        auto t = abrir(QStringLiteral("EXCLUIR PRAZO"));
        escolher(t->CMBOPCAO, QStringLiteral("TODAS"));
        clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));

        // Holds the main thread until the posting has been inserted but not yet committed.
        // Clicking sooner could let the deletion take the term first, and the test would no longer
        // show any waiting.
        std::latch posto(1);
        // Written by the thread and read only after join(), which orders the two, so it needs no
        // lock. Qt's check macros are left to the main thread; the worker only passes the text on.
        QString falha;
        std::thread estacao([&] {
            try {
                // The thread opens a connection of its own, since the lock and the uncommitted row
                // must belong to a transaction other than the one the screen's deletion uses.
                db::Conexao w = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
                db::Transacao tx(w);
                // The shared lock lets other postings of the same term go ahead together but makes
                // a deletion, which needs the row for itself, wait until this transaction ends.
                w.consultar(QStringLiteral("SELECT pOpfi FROM FINZTR_OPFI_PRAZO_FATURA WHERE pOpfi = ? "
                                           "LOCK IN SHARE MODE"),
                            {chave});
                w.executar(QStringLiteral("INSERT INTO fin_RECEITA (pOpfi, SIT_REG) VALUES (?, 'E')"), {chave});
                posto.count_down();
                // Long enough for the screen to reach its delete and wait on the term.
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                // The commit makes the posting visible and frees the term; the waiting deletion
                // then goes on and finds the posting.
                tx.confirmar();
            } catch (const std::exception &e) {
                falha = QString::fromUtf8(e.what());
                posto.count_down();
            }
        });
        posto.wait();
        auto &m = teste::Servicos::atual().mensagens;
        m.responder(ui::Mensagens::Resposta::Sim);
        // Runs on the main thread and returns only once the deletion is settled, so it blocks here
        // while the other transaction holds the term.
        t->botao(ui::Tela::Botao::BtExcluir)->click();
        // No check macro may stand between the start of the thread and this line: a failing one
        // returns from the test, and destroying a thread that was not joined ends the whole
        // program.
        estacao.join();
        // Comes before the other checks so that a failure in the thread is reported by its own
        // text and not as a missing message.
        QVERIFY2(falha.isEmpty(), qPrintable(falha));
        // The whole list is compared, in order: the question, then the refusal, and nothing in
        // between to tell of the wait or of a lock error.
        QCOMPARE(m.textos(), QStringList({QStringLiteral("DESEJA REALMENTE EXLUIR ESTE PRAZO DE FATURA ?"),
                                          QStringLiteral("EXISTE NO SISTEMA RECEITAS COM ESTE PRAZO DE FATURAMENTO, "
                                                         "FAVOR FECHE PRIMEIRO O CAIXA COM A CONTA PARA DEPOIS "
                                                         "EXCLUIR A CATEGORIA")}));
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM FINZTR_OPFI_PRAZO_FATURA")), QStringLiteral("E"));
    }
};

// Starts the tests of the class above. The .moc line that follows has to match this file's name,
// as it holds the meta-object code through which Qt Test finds the slots.
ARV_TEST_MAIN(tst_FinanceiroFrmCadastroPrazoOpfi)
#include "tst_financeiro_frmcadastro_prazoopfi.moc"
