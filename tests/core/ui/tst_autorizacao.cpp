// The authorisation interface: a user and password of a role checked against the
// access table, and the stand-in screen driven through its widgets.
#include "teste_main.h"

#include "core/db/configuracao_ini.h"
#include "core/records/autorizacao.h"
#include "core/ui/autorizacao.h"
#include "registro_teste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

using namespace arv;

namespace {

// Takes a whole script, so one call may hold several statements separated by semicolons, as the
// DELETE and INSERT of initTestCase do.
void rodar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

// Scrambles with the application's own routine, so the rows that initTestCase stores stay in step
// with what VERIFICAR_AUTORIZACAO compares.
QString embaralhada(QString senha)
{
    return db::EMBARALHAR_SENHA(senha);
}

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// Fills the stand-in and confirms; the screen's result goes back to the navigator.
teste::NavegadorTeste::Passo preencher(const QString &usuario, const QString &senha)
{
    // The strings are captured by value because the function runs later, when the screen opens;
    // the temporaries passed to preencher are gone by then.
    return [usuario, senha](QDialog *d) {
        auto *t = qobject_cast<ui::SIS_FRMAUTORIZACAO *>(d);
        // A dialog of another type answers 0, the value of QDialog::Rejected, so a test that
        // expects a grant fails instead of dereferencing null.
        if (!t)
            return 0;
        t->TXTUSUARIO->setText(usuario);
        t->TXTSENHA->setText(senha);
        // click() emits its signal before it returns, so the result read next is the one the
        // confirmation left; after a refusal it is still not Accepted.
        t->BTCONFIRMAR->click();
        return t->result();
    };
}

} // namespace

// Checks the rule first through VERIFICAR_AUTORIZACAO alone, then through the screen that
// PEDIR_AUTORIZACAO opens, with the five users stored once by initTestCase. Tests that rename a
// table or install another authoriser must undo it, since the later tests share both.
class tst_Autorizacao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The DELETE clears rows a previous run left under 901 to 905 before they are inserted
        // again. The users differ in what decides an answer: GERENTE1 has level 3 and AUXILIAR
        // level 2, CAIXA1 has P_FIN_CXA 'S', and ANTIGO has level 5 but SIT_REG 'X'. One arg()
        // call fills the five markers in a single pass, so a percent sign inside a scrambled
        // password is not taken for a marker.
        rodar(QStringLiteral("DELETE FROM SISINI_ACESSO WHERE CUS BETWEEN 901 AND 905;"
                             "INSERT INTO SISINI_ACESSO (USUARIO, ACESSO, CUS, NA_SHA, P_FIN, P_FIN_CXA, SIT_REG) VALUES "
                             "('GERENTE1', '%1', 901, 3, 'S', 'N', 'E'),"
                             "('AUXILIAR', '%2', 902, 2, 'S', 'N', 'E'),"
                             "('CAIXA1', '%3', 903, 1, 'S', 'S', 'E'),"
                             "('ANTIGO', '%4', 904, 5, 'S', 'S', 'X'),"
                             "('EURO', '%5', 905, 3, 'S', 'N', 'E')")
                  .arg(embaralhada(QStringLiteral("segredo1")), embaralhada(QStringLiteral("segredo2")),
                       embaralhada(QStringLiteral("segredo3")), embaralhada(QStringLiteral("segredo4")),
                       embaralhada(QStringLiteral("¬uro"))));
    }

    // QtTest calls this before each data row as well as before each test, so the message lists
    // compared below hold just what that run produced.
    void init() { servicos().limpar(); }

    void verificar_data()
    {
        // An empty mensagem stands for a grant: verificar derives the expected concedida from it,
        // so a refusal row needs its text, and its cus is 0.
        QTest::addColumn<QString>("perfil");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<int>("cus");
        QTest::addColumn<QString>("mensagem");

        // The general refusal, expected when the user is not identified: wrong or empty password,
        // unknown name or blocked record. A user who is identified but lacks the role gets the
        // message that names the role.
        const QString negado = QStringLiteral("ACESSO NEGADO!!!!!!. CERTIFIQUE SE COM O SUPERVISOR O SEU ACESSO.  !");
        QTest::newRow("gerente") << "GERENTE" << "GERENTE1" << "segredo1" << 901 << "";
        // Spaces around the password do not count: " segredo1 " is accepted as "segredo1".
        QTest::newRow("senha com espacos em volta") << "GERENTE" << "GERENTE1" << " segredo1 " << 901 << "";
        QTest::newRow("nivel baixo") << "GERENTE" << "AUXILIAR" << "segredo2" << 0
                                     << "ACESSO NEGADO,SOMENTE PERMITIDO ACESSO AO GERENTE";
        QTest::newRow("senha errada") << "GERENTE" << "GERENTE1" << "segredo2" << 0 << negado;
        QTest::newRow("senha vazia") << "GERENTE" << "GERENTE1" << "" << 0 << negado;
        QTest::newRow("usuario desconhecido") << "GERENTE" << "NINGUEM" << "segredo1" << 0 << negado;
        // The password is right and level 5 is above the manager's 3, so the refusal comes from
        // SIT_REG 'X' alone.
        QTest::newRow("usuario bloqueado") << "GERENTE" << "ANTIGO" << "segredo4" << 0 << negado;
        QTest::newRow("caixa com a flag") << "CAIXA" << "CAIXA1" << "segredo3" << 903 << "";
        // The cashier role does not follow the level: GERENTE1 has level 3 but P_FIN_CXA 'N' and
        // is refused, while CAIXA1 passes with level 1.
        QTest::newRow("caixa sem a flag") << "CAIXA" << "GERENTE1" << "segredo1" << 0
                                          << "ACESSO NEGADO,SOMENTE PERMITIDO ACESSO AO CAIXA";
        QTest::newRow("perfil desconhecido") << "DIRETOR" << "GERENTE1" << "segredo1" << 0
                                             << "ACESSO NEGADO,SOMENTE PERMITIDO ACESSO AO DIRETOR";
        // Characters past one byte lose their high byte in the scramble: these would
        // pass for the stored single-byte password, as they would not at sign-in.
        QTest::newRow("senha de um byte") << "GERENTE" << "EURO" << "¬uro" << 905 << "";
        // ¬ is U+00AC and Ƭ is U+01AC, so both come down to AC once the high byte is dropped; the
        // typed password must be refused before that makes them equal.
        QTest::newRow("mesmo byte baixo: Ƭ") << "GERENTE" << "EURO" << "Ƭuro" << 0 << negado;
        // € is U+20AC, again AC in its low byte.
        QTest::newRow("mesmo byte baixo: €") << "GERENTE" << "EURO" << "€uro" << 0 << negado;
        QTest::newRow("mesmo byte baixo: ઌ") << "GERENTE" << "EURO" << "ઌuro" << 0 << negado;
    }

    void verificar()
    {
        QFETCH(QString, perfil);
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(int, cus);
        QFETCH(QString, mensagem);
        const db::Autorizacao a = db::VERIFICAR_AUTORIZACAO(perfil, usuario, senha);
        QCOMPARE(a.concedida, mensagem.isEmpty());
        QCOMPARE(a.CUS, cus);
        // With no notice an empty string is compared, which also proves that a grant carries no
        // message.
        QCOMPARE(a.aviso ? a.aviso->texto : QString(), mensagem);
    }

    void telaConcede()
    {
        // The driver has to be in place before the request, because the screen opens and closes
        // inside PEDIR_AUTORIZACAO.
        servicos().navegador.aoAbrir(preencher(QStringLiteral("GERENTE1"), QStringLiteral("segredo1")));
        qint32 cus = 0;
        QVERIFY(ui::PEDIR_AUTORIZACAO(QStringLiteral("GERENTE"), nullptr, &cus));
        QCOMPARE(cus, 901);
        QVERIFY(servicos().mensagens.vistas().empty());
    }

    // A wrong password shows the refusal, empties the password and keeps the screen; Cancel refuses.
    void telaRecusaECancela()
    {
        servicos().navegador.aoAbrir([](QDialog *d) {
            auto *t = qobject_cast<ui::SIS_FRMAUTORIZACAO *>(d);
            if (!t)
                return 0;
            // Leaving here means no confirmation was tried, so the message list compared at the
            // end stays empty and the test fails.
            if (t->LBLPERFIL->text() != u"INFORME USUARIO E SENHA DE GERENTE")
                return 0;
            // This is AUXILIAR's own password; the refusal comes from level 2 and therefore names
            // the role.
            t->TXTUSUARIO->setText(QStringLiteral("AUXILIAR"));
            t->TXTSENHA->setText(QStringLiteral("segredo2"));
            t->BTCONFIRMAR->click();
            if (!t->TXTSENHA->text().isEmpty() || t->result() == QDialog::Accepted)
                return 0;
            t->BTCANCELAR->click();
            return t->result();
        });
        // Starts at -1 so that the 0 expected below proves a refusal writes the output.
        qint32 cus = -1;
        QVERIFY(!ui::PEDIR_AUTORIZACAO(QStringLiteral("GERENTE"), nullptr, &cus));
        QCOMPARE(cus, 0);
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{QStringLiteral("ACESSO NEGADO,SOMENTE PERMITIDO ACESSO AO GERENTE")});
    }

    // Typed as a user types it: Enter in the user box goes to the password box,
    // Enter in the password box confirms. A refused try keeps the screen with
    // the focus in the emptied password box, and Enter there tries again.
    void telaPeloEnter()
    {
        // The driver returns an int, so it cannot use QVERIFY, which returns nothing; it notes
        // what it saw here for the test to check afterwards. The initial values all fail those
        // checks, so a driver that did not run is noticed.
        struct Visto {
            bool ativa = false;
            bool senhaFocadaAposUsuario = false;
            bool abertaAposRecusa = false;
            QString senhaAposRecusa = QStringLiteral("?");
            bool senhaFocadaAposRecusa = false;
        } visto;
        servicos().navegador.aoAbrir([&visto](QDialog *d) {
            auto *t = qobject_cast<ui::SIS_FRMAUTORIZACAO *>(d);
            if (!t)
                return 0;
            // hasFocus() is true only in the active window, so the focus checks mean nothing
            // before this wait succeeds.
            visto.ativa = QTest::qWaitForWindowActive(t);
            t->TXTUSUARIO->setFocus();
            QTest::keyClicks(t->TXTUSUARIO, QStringLiteral("GERENTE1"));
            QTest::keyClick(t->TXTUSUARIO, Qt::Key_Return);
            visto.senhaFocadaAposUsuario = t->TXTSENHA->hasFocus();
            // The password of AUXILIAR, hence wrong for GERENTE1.
            QTest::keyClicks(t->TXTSENHA, QStringLiteral("segredo2"));
            // The keypad's Enter is a different key code from Return; the driver uses both to
            // confirm.
            QTest::keyClick(t->TXTSENHA, Qt::Key_Enter, Qt::KeypadModifier);
            visto.abertaAposRecusa = t->result() != QDialog::Accepted && t->isVisible();
            visto.senhaAposRecusa = t->TXTSENHA->text();
            visto.senhaFocadaAposRecusa = t->TXTSENHA->hasFocus();
            QTest::keyClicks(t->TXTSENHA, QStringLiteral("segredo1"));
            QTest::keyClick(t->TXTSENHA, Qt::Key_Return);
            return t->result();
        });
        qint32 cus = 0;
        QVERIFY(ui::PEDIR_AUTORIZACAO(QStringLiteral("GERENTE"), nullptr, &cus));
        QCOMPARE(cus, 901);
        QVERIFY(visto.ativa);
        QVERIFY(visto.senhaFocadaAposUsuario);
        QVERIFY(visto.abertaAposRecusa);
        QCOMPARE(visto.senhaAposRecusa, QString());
        QVERIFY(visto.senhaFocadaAposRecusa);
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{QStringLiteral("ACESSO NEGADO!!!!!!. CERTIFIQUE SE COM O SUPERVISOR O SEU ACESSO.  !")});
    }

    // "Confirmar" has no tag of its own: a server failure while the role or the
    // user is read is told and recorded under the untagged code with its name,
    // and nothing is granted.
    void falhaAoConfirmar_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::newRow("papel") << QStringLiteral("SIS_PERFIL_AUTORIZACAO");
        QTest::newRow("acesso") << QStringLiteral("SISINI_ACESSO");
    }
    void falhaAoConfirmar()
    {
        QFETCH(QString, tabela);
        // The test expects exactly one recorded error, so earlier ones have to go first.
        teste::limparRegistroErros();
        rodar(QStringLiteral("RENAME TABLE %1 TO tst_autorizacao_fora").arg(tabela));
        // Runs even when a failed check leaves the test early; otherwise the table would stay
        // renamed and the following tests would fail too.
        const auto devolver = qScopeGuard([&tabela] {
            rodar(QStringLiteral("RENAME TABLE tst_autorizacao_fora TO %1").arg(tabela));
            servicos().encerramento.limpar();
        });
        servicos().navegador.aoAbrir(preencher(QStringLiteral("GERENTE1"), QStringLiteral("segredo1")));
        qint32 cus = -1;
        QVERIFY(!ui::PEDIR_AUTORIZACAO(QStringLiteral("GERENTE"), nullptr, &cus));
        QCOMPARE(cus, 0);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO") + u'|' + r[0].texto(u"ERRO"), QStringLiteral("999999|BTCONFIRMAR_Click"));
    }

    // Another module's screen can stand in for ours.
    void outroAutorizador()
    {
        struct Sempre final : ui::Autorizador {
            QString pedido;
            bool autorizar(QWidget *, const QString &perfil, qint32 *cus) override
            {
                pedido = perfil;
                *cus = 55;
                return true;
            }
        } sempre;
        ui::Autorizador::instalar(&sempre);
        qint32 cus = 0;
        const bool ok = ui::PEDIR_AUTORIZACAO(QStringLiteral("CAIXA"), nullptr, &cus);
        // Removed before the checks, because a failing QVERIFY returns at once and would leave a
        // pointer to a local object installed.
        ui::Autorizador::instalar(nullptr);
        QVERIFY(ok);
        QCOMPARE(cus, 55);
        QCOMPARE(sempre.pedido, QStringLiteral("CAIXA"));
    }
};

ARV_TEST_MAIN(tst_Autorizacao)
#include "tst_autorizacao.moc"
