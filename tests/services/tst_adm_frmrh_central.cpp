/*
 * Drives the HR desk's screen the way a user would, with clicks, keystrokes and list picks, then
 * checks its labels, its messages and the rows that reach rh_justificativa. The clock and the
 * session are fixed once for the whole run, and the justification table is emptied before each
 * test, so expected dates and row counts are exact. Most tests go through naJustificativa, which
 * opens a new screen already on the justification tab. Messages are recorded by the shared test
 * services instead of being answered by hand, and are wiped after each test. Tests that change the
 * type or reason tables put them back themselves through a scope guard.
 */
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "services/adm_frmrh_central.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QScopeGuard>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>

using namespace arv;
using arv::teste::escolher;
using namespace Qt::StringLiterals;

using Tela = servicos::ADM_FRMRH_CENTRAL;

namespace {

// The recorded messages pile up here during a test, so a test that expects a second message clears
// the list in between.
teste::Servicos &svc()
{
    return teste::Servicos::atual();
}

// The box left for another control of the screen.
void deixar(QWidget *controle)
{
    // The event goes straight to the control and is handled before sendEvent returns. The keyboard
    // focus itself does not move, so this also works when the window is not active.
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(controle, &e);
}

// Replaces whatever the date box holds and leaves it, which is what triggers the date's checks.
// Digits alone are enough, since the mask supplies the slashes: "14022024" reads back as
// "14/02/2024". A refused date has already been emptied when this returns.
void digitarData(Tela *t, const QString &data)
{
    t->MSKDT_OJRH->setText(QString());
    QTest::keyClicks(t->MSKDT_OJRH, data);
    deixar(t->MSKDT_OJRH);
}

// %1 takes the name of the missing field. The text is compared character by character, so its
// spelling and spacing must stay identical to what the screen shows.
const QString kMsgObrigatorio = u"Informação Obrigatoria Ausente !! %1 !! não Foi Informado * Informação "
                                u"Obrigatorio!,Por Favor Informe a Informação Solicitada"_s;

} // namespace

// Qt Test runs the private slots in order of declaration, with init and cleanup around each test.
// A function ending in _data supplies the rows for the test of the same name, which then runs once
// per row, again with init and cleanup around each one.
class tst_AdmFrmRhCentral : public QObject {
    Q_OBJECT

private:
    // Declared before the screen so that it is destroyed after it. The user name and date set in
    // initTestCase last for the whole run; abrir changes only CUS.
    db::Sessao sessao_;
    // Owns the screen. The raw pointers the helpers hand out are valid until the next abrir or
    // cleanup.
    std::unique_ptr<Tela> tela_;

    // CUS is set before the screen is built from the session. User 7 is linked to employee 41,
    // while user 8 has no employee.
    Tela *abrir(qint32 cus = 7)
    {
        sessao_.CUS = cus;
        tela_ = std::make_unique<Tela>(sessao_);
        tela_->show();
        return tela_.get();
    }

    // Enters the justification through its button, so the screen's own click handling prepares the
    // tab, the labels and the lists.
    Tela *naJustificativa(qint32 cus = 7)
    {
        Tela *t = abrir(cus);
        QTest::mouseClick(t->BTJUSTIFICATIVA, Qt::LeftButton);
        return t;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A fixed moment makes the issue line and the stored HR_EM predictable. It falls on the
        // same day as the session date, which is the limit the date tests work around: 15/03/2024
        // is accepted and 16/03/2024 is refused as future.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(14, 30, 5)); });
        sessao_.usuario = u"ANA RH"_s;
        sessao_.data = QDate(2024, 3, 15);
        auto &b = teste::BancoTeste::atual();
        // ON DUPLICATE KEY UPDATE lets the script run on a database that already holds these rows.
        // The cRS column is what ties a user to an employee: 41 for user 7, NULL for user 8.
        b.executarScript(u"arventis"_s,
                         u"INSERT INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (41, 'ANA PAULA RIBEIRO', 'E') "
                         "ON DUPLICATE KEY UPDATE RAZAO_SOCIAL = VALUES(RAZAO_SOCIAL);"
                         "INSERT INTO SIS_SRS_USUARIO (CUS, NOME, IDtRS, cRS, SIT_REG) VALUES "
                         "(7, 'ANA RH', 3, 41, 'E'), (8, 'SEM FUNCIONARIO', 3, NULL, 'E') "
                         "ON DUPLICATE KEY UPDATE cRS = VALUES(cRS), SIT_REG = VALUES(SIT_REG)"_s);
    }

    void init()
    {
        // Only the justifications are emptied, so counts such as 0 or 2 speak of the current test
        // alone. The type and reason tables keep their contents from one test to the next.
        teste::BancoTeste::atual().limpar(u"arventis"_s, {u"rh_justificativa"_s});
    }

    void cleanup()
    {
        // The screen goes first, so that anything it might report while closing is wiped too and
        // does not reach the next test.
        tela_.reset();
        svc().limpar();
    }

    void abreNaVistaInicial()
    {
        Tela *t = abrir();
        QCOMPARE(t->windowTitle(), u"RH"_s);
        QCOMPARE(t->LBLFORMULARIO->text(), u"CENTRAL ATENDIMENTO RH"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->FRAOPCAO->title(), u"SELECIONE A OPÇÃO"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"_s);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::ABA_RESULTADO));
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::ABA_JUSTIFICATIVA));
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::ABA_RESULTADO));
        QVERIFY(t->BTJUSTIFICATIVA->isVisible());
        QVERIFY(t->BTAJUDA->isVisible());
        QVERIFY(t->BtSair->isVisible());
        QVERIFY(!t->BTCANCELAR->isVisible());
        QVERIFY(!t->BtConcluir->isVisible());
        QVERIFY(!t->CMBOPCAO->isVisible());
        QCOMPARE(t->CMBSEL->findText(u"JUSTIFICAR"_s) >= 0, true);
        // The action list and the procedure's name stand in the option frame; the
        // picture buttons along the top, left to right, above it.
        QVERIFY(t->FRAOPCAO->isAncestorOf(t->CMBSEL));
        // Found by object name. If no label has that name the pointer is null, isAncestorOf
        // answers false and the check fails without a crash.
        QVERIFY(t->FRAOPCAO->isAncestorOf(t->findChild<QLabel *>(u"LBLSELECAOTXT"_s)));
        QVERIFY(svc().mensagens.vistas().empty());
        teste::retratar(*t, u"rh_inicio"_s);
        // Square, 1000 twips a side.
        QCOMPARE(teste::foraDaLinhaDoAlto(*t, {t->BTJUSTIFICATIVA, t->BTCANCELAR, t->BtConcluir, t->BTAJUDA, t->BtSair},
                                          *t->FRAOPCAO, ui::Grade::twipsParaPixels(1000)),
                 QString());
    }

    void justificativaMostraEmissorEFuncionario()
    {
        Tela *t = naJustificativa();
        QCOMPARE(t->LBLPROCESSO, u"JUSTIFICAR"_s);
        QCOMPARE(t->textoPSE(), u"3000"_s);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::ABA_JUSTIFICATIVA));
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::ABA_RESULTADO));
        QCOMPARE(t->LBLAJUDA->text(), u"INFORME OS DADOS DA JUSTIFICATIVA"_s);
        QCOMPARE(t->LBLnJRH->text(), u"Novo"_s);
        QCOMPARE(t->LBLFC_DT_HR_EM->text(), u"ANA RH - 15/03/2024 - 14:30:05"_s);
        QCOMPARE(t->LBLFUNCIONARIO->text(), u"ANA PAULA RIBEIRO"_s);
        // The employee's code is kept in a label that stays hidden: the test reads 41 from it and
        // then checks that the user does not see it.
        QCOMPARE(t->LBLCF->text(), u"41"_s);
        QVERIFY(!t->LBLCF->isVisible());
        teste::retratar(*t, u"rh_justificativa"_s);
        // "Concluir" is still hidden at this point and shows once a type is picked, so the tests
        // that click it pick a type first.
        QVERIFY(!t->BtConcluir->isVisible());
        QVERIFY(t->BTCANCELAR->isVisible());
        QVERIFY(!t->BTJUSTIFICATIVA->isVisible());
        // Types in alphabetical order; the document answer in its own order, none chosen.
        QStringList tipos;
        for (int i = 0; i < t->CMBTIPO_JUSTIFICATIVA->count(); ++i)
            tipos << t->CMBTIPO_JUSTIFICATIVA->itemText(i);
        // The order of the list is not the order of the codes: ATRASO comes first but its code is
        // 2, while FALTA comes second with code 1.
        QCOMPARE(tipos, (QStringList{u"ATRASO"_s, u"FALTA"_s, u"OUTROS"_s}));
        QCOMPARE(t->CMBCOMPROVANTE->count(), 2);
        QCOMPARE(t->CMBCOMPROVANTE->itemText(0), u"SIM"_s);
        QCOMPARE(t->CMBCOMPROVANTE->itemText(1), u"NÃO"_s);
    }

    // Picking a type empties the text and loads that type's reasons; picking a reason then copies
    // its wording into the text box.
    void tipoEnchePorMotivos()
    {
        Tela *t = naJustificativa();
        // The draft is typed in small letters to show that the box turns them into capitals, and
        // it is there so that the next pick has something to wipe.
        QTest::keyClicks(t->TXTJUSTIFICATIVA, u"rascunho"_s);
        QCOMPARE(t->TXTJUSTIFICATIVA->toPlainText(), u"RASCUNHO"_s);
        escolher(t->CMBTIPO_JUSTIFICATIVA, u"FALTA"_s);
        QCOMPARE(t->TXTJUSTIFICATIVA->toPlainText(), QString());
        QCOMPARE(t->LBLIDtJRH->text(), u"1"_s);
        QStringList motivos;
        for (int i = 0; i < t->CMBMOTIVO->count(); ++i)
            motivos << t->CMBMOTIVO->itemText(i);
        QCOMPARE(motivos, (QStringList{u"CONSULTA MEDICA"_s, u"DOENCA"_s, u"FALECIMENTO NA FAMILIA"_s}));
        QVERIFY(t->CMBMOTIVO->isEnabled());
        QVERIFY(t->BtConcluir->isVisible());
        escolher(t->CMBMOTIVO, u"DOENCA"_s);
        QCOMPARE(t->LBLMotJRH->text(), u"2"_s);
        QCOMPARE(t->TXTJUSTIFICATIVA->toPlainText(), u"DOENCA"_s);
        // The free-text type: its "OUTROS" reason, the list locked.
        escolher(t->CMBTIPO_JUSTIFICATIVA, u"OUTROS"_s);
        // The reason is chosen by the screen itself, with code 6. Unlike DOENCA above, its wording
        // is not copied, so the box is left empty for the user's own text.
        QCOMPARE(t->CMBMOTIVO->currentText(), u"OUTROS"_s);
        QVERIFY(!t->CMBMOTIVO->isEnabled());
        QCOMPARE(t->LBLMotJRH->text(), u"6"_s);
        QCOMPARE(t->TXTJUSTIFICATIVA->toPlainText(), QString());
    }

    // A reason text that two types share is the one of the type chosen, as its list
    // shows it, never the other type's code.
    void motivoDeMesmoTexto_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("codigo");
        // Both rows pick the same wording, PARTICULAR. A lookup by wording alone would give one
        // code for both types, and one of the rows would fail.
        QTest::newRow("falta") << u"FALTA"_s << u"9801"_s;
        QTest::newRow("atraso") << u"ATRASO"_s << u"9802"_s;
    }
    void motivoDeMesmoTexto()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, codigo);
        auto &b = teste::BancoTeste::atual();
        const auto apagar = [&b] {
            b.executarScript(u"arventis"_s, u"DELETE FROM rh_justificativa_motivo WHERE MotJRH IN (9801, 9802)"_s);
        };
        // Run once beforehand in case an interrupted run left the two rows behind, which would
        // make the insert collide. The guard runs it again on the way out, even when a failed
        // check returns early.
        apagar();
        const auto limpar = qScopeGuard(apagar);
        b.executarScript(u"arventis"_s, u"INSERT INTO rh_justificativa_motivo (MotJRH, MOTIVO_JUSTIFICATIVA, IDtJRH, "
                                        "SIT_REG) VALUES (9801, 'PARTICULAR', 1, 'E'), (9802, 'PARTICULAR', 2, 'E')"_s);
        Tela *t = naJustificativa();
        escolher(t->CMBTIPO_JUSTIFICATIVA, tipo);
        escolher(t->CMBMOTIVO, u"PARTICULAR"_s);
        QCOMPARE(t->LBLMotJRH->text(), codigo);
    }

    void caixaDeDataSoDigitos()
    {
        Tela *t = naJustificativa();
        // The letters, the comma and the point are dropped, leaving 14032024, which the mask shows
        // as 14/03/2024.
        QTest::keyClicks(t->MSKDT_OJRH, u"1a,4.03x2024"_s);
        QCOMPARE(t->MSKDT_OJRH->texto(), u"14/03/2024"_s);
        // Tab still moves on; Enter goes to the document answer.
        t->activateWindow();
        // hasFocus is true only in the active window, so the focus checks below would be
        // unreliable without this wait.
        QVERIFY(QTest::qWaitForWindowActive(t));
        t->MSKDT_OJRH->setFocus();
        QTest::keyClick(t->MSKDT_OJRH, Qt::Key_Tab);
        QVERIFY(!t->MSKDT_OJRH->hasFocus());
        t->MSKDT_OJRH->setFocus();
        QTest::keyClick(t->MSKDT_OJRH, Qt::Key_Return);
        QVERIFY(t->CMBCOMPROVANTE->hasFocus());
        // Setting the text from code puts 300 characters in at once, without keystrokes. One typed
        // key afterwards must leave the box at 255 or fewer.
        t->TXTJUSTIFICATIVA->setPlainText(QString(300, u'A'));
        QTest::keyClicks(t->TXTJUSTIFICATIVA, u"b"_s);
        QVERIFY(t->TXTJUSTIFICATIVA->toPlainText().size() <= 255);
    }

    // Each kind is stored with its employee, codes, date, answer, text and a number of its own.
    void concluirGrava_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QString>("comprovante");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<int>("idTipo");
        QTest::addColumn<int>("idMotivo");
        QTest::addColumn<QString>("gravado");
        QTest::addColumn<QString>("flag");
        // The expected text joins two sources: the reason puts in "CONSULTA MEDICA" and the typed
        // " com atestado" follows it in capitals.
        QTest::newRow("falta") << u"FALTA"_s << u"CONSULTA MEDICA"_s << u"SIM"_s << u" com atestado"_s << 1 << 1
                               << u"CONSULTA MEDICA COM ATESTADO"_s << u"S"_s;
        // The empty reason means that none is picked, because OUTROS selects its own and locks the
        // list.
        QTest::newRow("outros") << u"OUTROS"_s << QString() << u"NÃO"_s << u"pneu furado"_s << 3 << 6
                                << u"PNEU FURADO"_s << u"N"_s;
    }
    void concluirGrava()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, motivo);
        QFETCH(QString, comprovante);
        QFETCH(QString, digitado);
        QFETCH(int, idTipo);
        QFETCH(int, idMotivo);
        QFETCH(QString, gravado);
        QFETCH(QString, flag);
        // The second pass reuses the same screen, to show that concluding returns it to a state
        // from which another justification can be filed and stored just as correctly.
        for (int vez = 1; vez <= 2; ++vez) {
            Tela *t = vez == 1 ? naJustificativa() : tela_.get();
            if (vez == 2)
                QTest::mouseClick(t->BTJUSTIFICATIVA, Qt::LeftButton);
            escolher(t->CMBTIPO_JUSTIFICATIVA, tipo);
            if (!motivo.isEmpty())
                escolher(t->CMBMOTIVO, motivo);
            digitarData(t, u"14022024"_s);
            QCOMPARE(t->MSKDT_OJRH->texto(), u"14/02/2024"_s);
            escolher(t->CMBCOMPROVANTE, comprovante);
            // The typed text must follow the reason's wording, so the cursor is moved past it
            // first.
            t->TXTJUSTIFICATIVA->moveCursor(QTextCursor::End);
            QTest::keyClicks(t->TXTJUSTIFICATIVA, digitado);
            QTest::mouseClick(t->BtConcluir, Qt::LeftButton);
            QVERIFY(svc().mensagens.vistas().empty());
            QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
            QVERIFY(t->TABGERAL->isTabVisible(Tela::ABA_RESULTADO));
            // The number the screen reports is the key for reading the row back, so a wrong number
            // fails the row count below.
            const qint32 numero = t->ultimoNumero();
            QVERIFY(numero > 0);
            // The row is read through a connection the test opens itself, so what is checked is
            // what the database holds and not what the screen remembers.
            db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            const db::Resultado r = c.consultar(
                u"SELECT CF, IDtJRH, MotJRH, DT_OJRH, COMPROVANTE, JUSTIFICATIVA, CUS, DT_EM, HR_EM, SIT_REG "
                "FROM rh_justificativa WHERE nJRH = ?"_s,
                {numero});
            QCOMPARE(r.linhas(), 1);
            const db::Linha l = r.primeira();
            QCOMPARE(l.texto(u"CF"), u"41"_s);
            QCOMPARE(l.inteiro(u"IDtJRH"), qint64(idTipo));
            QCOMPARE(l.inteiro(u"MotJRH"), qint64(idMotivo));
            // Typed as 14/02/2024, read back with the year first.
            QCOMPARE(l.texto(u"DT_OJRH"), u"2024-02-14"_s);
            QCOMPARE(l.texto(u"COMPROVANTE"), flag);
            QCOMPARE(l.texto(u"JUSTIFICATIVA"), gravado);
            QCOMPARE(l.texto(u"CUS"), u"7"_s);
            QCOMPARE(l.texto(u"DT_EM"), u"2024-03-15"_s);
            QCOMPARE(l.texto(u"HR_EM"), u"14:30:05"_s);
            QCOMPARE(l.texto(u"SIT_REG"), u"E"_s);
        }
        // Two passes on a table emptied for this data row must give two different numbers.
        QCOMPARE(teste::valor(u"SELECT COUNT(DISTINCT nJRH) FROM rh_justificativa"_s), u"2"_s);
    }

    // A reason deleted by another workstation between the list and the pick: it is
    // told not found and not chosen, and "Concluir" asks for the reason instead of
    // storing the justification under the deleted one.
    void motivoExcluidoDesdeALista()
    {
        Tela *t = naJustificativa();
        escolher(t->CMBTIPO_JUSTIFICATIVA, u"FALTA"_s);
        QVERIFY(t->CMBMOTIVO->findText(u"CONSULTA MEDICA"_s) >= 0);
        // Deletion here is a mark: SIT_REG goes from E to X and the row stays. The same statement
        // with E therefore brings it back.
        const QString sql = u"UPDATE rh_justificativa_motivo SET SIT_REG = '%1' WHERE MotJRH = 1"_s;
        {
            // The inner block closes this connection before the screen goes on, as a separate
            // workstation's would be.
            db::Conexao outra = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            outra.executar(sql.arg(u"X"_s));
        }
        // Restores the reason even when a check below fails and returns early. Otherwise reason 1
        // would stay deleted for whatever uses it next.
        const auto volta =
            qScopeGuard([&sql] { teste::BancoTeste::atual().executarScript(u"arventis"_s, sql.arg(u"E"_s)); });
        escolher(t->CMBMOTIVO, u"CONSULTA MEDICA"_s);
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
        QCOMPARE(t->LBLMotJRH->text(), QString());
        QCOMPARE(t->CMBMOTIVO->currentText(), QString());
        QCOMPARE(t->TXTJUSTIFICATIVA->toPlainText(), QString());
        digitarData(t, u"14022024"_s);
        // Drops the not-found message, so that the next comparison sees only what "Concluir" says.
        svc().mensagens.limpar();
        QTest::mouseClick(t->BtConcluir, Qt::LeftButton);
        QCOMPARE(svc().mensagens.textos(), QStringList{kMsgObrigatorio.arg(u"Motivo da Justificativa"_s)});
        QCOMPARE(t->LBLPROCESSO, u"JUSTIFICAR"_s);
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM rh_justificativa"_s), u"0"_s);
    }

    // A type deleted by another workstation between the list and the pick: it is
    // told not found and not chosen, no reason of it is offered, and "Concluir" asks
    // for the type instead of storing a live reason under the deleted one.
    void tipoExcluidoDesdeALista()
    {
        Tela *t = naJustificativa();
        // A valid type and reason are chosen first, so that the hidden codes are filled. The
        // checks below then prove that the failed pick clears them and does not leave ATRASO and
        // TRANSITO in force.
        escolher(t->CMBTIPO_JUSTIFICATIVA, u"ATRASO"_s);
        escolher(t->CMBMOTIVO, u"TRANSITO"_s);
        QCOMPARE(t->LBLMotJRH->text(), u"4"_s);
        const QString sql = u"UPDATE rh_justificativa_idtipo SET SIT_REG = '%1' WHERE IDtJRH = 1"_s;
        {
            db::Conexao outra = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            outra.executar(sql.arg(u"X"_s));
        }
        const auto volta =
            qScopeGuard([&sql] { teste::BancoTeste::atual().executarScript(u"arventis"_s, sql.arg(u"E"_s)); });
        svc().mensagens.limpar();
        escolher(t->CMBTIPO_JUSTIFICATIVA, u"FALTA"_s);
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
        QCOMPARE(t->LBLIDtJRH->text(), QString());
        QCOMPARE(t->CMBTIPO_JUSTIFICATIVA->currentText(), QString());
        QCOMPARE(t->CMBMOTIVO->count(), 0);
        QCOMPARE(t->LBLMotJRH->text(), QString());
        digitarData(t, u"14022024"_s);
        svc().mensagens.limpar();
        QTest::mouseClick(t->BtConcluir, Qt::LeftButton);
        QCOMPARE(svc().mensagens.textos(), QStringList{kMsgObrigatorio.arg(u"Tipo de Justificativa"_s)});
        QCOMPARE(t->LBLPROCESSO, u"JUSTIFICAR"_s);
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM rh_justificativa"_s), u"0"_s);
    }

    void semFuncionarioGravaSemCf()
    {
        // User 8 has no employee, so the name stays empty and the row is stored with CF as NULL,
        // still carrying the user's own code.
        Tela *t = naJustificativa(8);
        QCOMPARE(t->LBLFUNCIONARIO->text(), QString());
        escolher(t->CMBTIPO_JUSTIFICATIVA, u"ATRASO"_s);
        escolher(t->CMBMOTIVO, u"TRANSITO"_s);
        digitarData(t, u"15032024"_s);
        QTest::mouseClick(t->BtConcluir, Qt::LeftButton);
        QVERIFY(svc().mensagens.vistas().empty());
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM rh_justificativa WHERE CF IS NULL AND CUS = 8 AND nJRH = ?"_s,
                              {t->ultimoNumero()}),
                 u"1"_s);
    }

    // The checks of "Concluir", in their order; nothing is stored.
    void consiste_data()
    {
        QTest::addColumn<bool>("comTipo");
        QTest::addColumn<bool>("comData");
        QTest::addColumn<bool>("comMotivo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("foco");
        // The missing type and the missing reason share this title; the missing date has a title
        // of its own.
        const QString iss = u"Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario"_s;
        QTest::newRow("sem tipo") << false << true << true << iss << u"Tipo de Justificativa"_s
                                  << u"CMBTIPO_JUSTIFICATIVA"_s;
        QTest::newRow("sem data") << true << false << true << u"Erro de Validação - Anote o Erro .: 005 - Usuario"_s
                                  << u"Data da Ocorrencia"_s << u"MSKDT_OJRH"_s;
        QTest::newRow("sem motivo") << true << true << false << iss << u"Motivo da Justificativa"_s
                                    << u"CMBMOTIVO"_s;
    }
    void consiste()
    {
        QFETCH(bool, comTipo);
        QFETCH(bool, comData);
        QFETCH(bool, comMotivo);
        QFETCH(QString, titulo);
        QFETCH(QString, campo);
        QFETCH(QString, foco);
        // A fresh opening: the hidden codes start empty.
        Tela *t = naJustificativa();
        escolher(t->CMBTIPO_JUSTIFICATIVA, u"FALTA"_s);
        if (comMotivo)
            escolher(t->CMBMOTIVO, u"DOENCA"_s);
        if (comData)
            digitarData(t, u"01032024"_s);
        // A type had to be picked for "Concluir" to show. It is now taken away from both the list
        // and its hidden code, so that neither still holds one.
        if (!comTipo) {
            t->CMBTIPO_JUSTIFICATIVA->setCurrentIndex(-1);
            t->LBLIDtJRH->clear();
        }
        QTest::mouseClick(t->BtConcluir, Qt::LeftButton);
        // One missing field must give exactly one message.
        QCOMPARE(svc().mensagens.vistas().size(), size_t(1));
        const teste::MensagemVista &m = svc().mensagens.vistas().front();
        QCOMPARE(m.titulo, titulo);
        QCOMPARE(m.texto, kMsgObrigatorio.arg(campo));
        QCOMPARE(m.icone, ui::Mensagens::Icone::Alerta);
        QCOMPARE(t->LBLPROCESSO, u"JUSTIFICAR"_s);
        // The date takes the focus; the type and the reason head the tab order.
        QVERIFY(t->focusWidget());
        if (foco == u"MSKDT_OJRH") {
            QCOMPARE(t->focusWidget()->objectName(), foco);
        } else {
            // For the type and the reason the focus is still on the button after the click, so the
            // test looks instead for the first control that Tab would reach from the top of the
            // window.
            QCOMPARE(t->focusWidget()->objectName(), u"BtConcluir"_s);
            QWidget *primeiro = nullptr;
            int n = 0;
            // The focus chain is circular and also holds widgets that Tab skips, so those without
            // Tab focus and those that hand their focus to another are passed over. The walk ends
            // on coming back to the window, and the counter stops it in any case.
            for (QWidget *w = t->nextInFocusChain(); w && w != t && n < 100000; w = w->nextInFocusChain(), ++n)
                if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
                    primeiro = w;
                    break;
                }
            QVERIFY(primeiro);
            QCOMPARE(primeiro->objectName(), foco);
        }
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM rh_justificativa"_s), u"0"_s);
    }

    // Leaving the date box: refused dates are told and emptied; good ones stay.
    void dataPassada_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        // The cases are measured against 15/03/2024. The 16th is in the same month and is refused
        // as a future day, while 01/04/2024 gets the message about the month, since 4 is greater
        // than 3. "1503" fills only the day and the month, so the year is asked for.
        QTest::newRow("dia futuro") << u"16032024"_s
                                    << u"O DATA INFORMADA NÃO E VALIDA E UMA DATA FUTURA ,PARA ESTE TIPO DE CADASTRO "
                                       "NÃO E PERMITIDA"_s;
        QTest::newRow("ano fora da lista") << u"10101999"_s << u"NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO"_s;
        QTest::newRow("mes futuro") << u"01042024"_s
                                    << u"O MES INFORMADO E MAIOR QUE O MES ATUAL-A DATA INFORMADA NÃO E VALIDA"_s;
        QTest::newRow("31 de abril") << u"31042023"_s << u"O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"_s;
        QTest::newRow("incompleta") << u"1503"_s << u"POR FAVOR INFORMAR O ANO"_s;
        // The limit itself: the session's own day is not in the future, and is accepted without a
        // message.
        QTest::newRow("dia da sessao") << u"15032024"_s << QString();
        QTest::newRow("passada") << u"28022023"_s << QString();
    }
    void dataPassada()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        Tela *t = naJustificativa();
        const QString antes = t->MSKDT_OJRH->texto();
        QCOMPARE(antes, u"__/__/____"_s);
        digitarData(t, digitado);
        if (mensagem.isEmpty()) {
            QVERIFY(svc().mensagens.vistas().empty());
            // Silence alone would not prove acceptance, so the box must also still hold a full
            // date.
            QVERIFY(t->MSKDT_OJRH->completa());
        } else {
            QCOMPARE(svc().mensagens.textos(), QStringList{mensagem});
            QCOMPARE(t->MSKDT_OJRH->texto(), u"__/__/____"_s);
        }
    }

    void dataVaziaNaoAvisa()
    {
        Tela *t = naJustificativa();
        // A box left untouched is no error, unlike a half-filled one such as "1503", which is
        // refused.
        deixar(t->MSKDT_OJRH);
        QVERIFY(svc().mensagens.vistas().empty());
    }

    // Workstations concluding at once each get a number of their own.
    void estacoesConcluindo()
    {
        // The helper program must be built into the same folder as this test.
        const QString programa = QCoreApplication::applicationDirPath() + u"/trabalhador_justificativa"_s;
        std::vector<std::unique_ptr<QProcess>> estacoes;
        for (int id = 1; id <= 2; ++id) {
            auto p = std::make_unique<QProcess>();
            // Both processes are started before either is waited for, so that their inserts
            // overlap. Each files 20 justifications and inherits this test's environment.
            p->start(programa, {QString::number(id), u"20"_s});
            estacoes.push_back(std::move(p));
        }
        QSet<QString> numeros;
        for (auto &p : estacoes) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
            // The helper prints "number:text " for each row. Its texts contain no blanks, so
            // splitting at blanks gives one piece per justification.
            const QStringList feitos = QString::fromUtf8(p->readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
            QCOMPARE(feitos.size(), 20);
            for (const QString &f : feitos) {
                const QString n = f.section(u':', 0, 0);
                // Each number must lead to the very text its workstation filed, which would fail
                // if one station had taken over the other's row.
                QCOMPARE(teste::valor(u"SELECT JUSTIFICATIVA FROM rh_justificativa WHERE nJRH = ?"_s, {n.toInt()}),
                         f.section(u':', 1));
                numeros.insert(n);
            }
        }
        // Two stations with 20 each make 40. A number given twice would count once in the set and
        // bring the total below that.
        QCOMPARE(numeros.size(), 40);
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
ARV_TEST_MAIN(tst_AdmFrmRhCentral)
#include "tst_adm_frmrh_central.moc"
