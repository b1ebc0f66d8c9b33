/*
 * Drives the password-change window through its two stages against the test database: the current
 * login first, then the new login, password and confirmation. init() puts back the same users and
 * logins before each case, abrir() shows a fresh window and provar() carries it past stage one.
 * The tests then work the boxes and buttons, and judge the outcome by the messages and the
 * shutdown state held in svc() and by the rows that ler() fetches. Because those services are
 * shared, cleanup() empties them after each case.
 */
#include "core/db/conexao.h"
#include "core/db/configuracao_ini.h"
#include "core/db/gravacao.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/records/usuarios.h"
#include "core/text/datas.h"
#include "session/sis_frmatualiza_senha.h"

#include "registro_teste.h"
#include "teste_main.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace arv;
using namespace Qt::StringLiterals;

namespace {

teste::Servicos &svc()
{
    return teste::Servicos::atual();
}

// Uses the program's own scrambling for the seeded rows and for the expected ACESSO values, so
// both follow the code under test instead of a copy of its result.
QString embaralhada(QString clara)
{
    return db::EMBARALHAR_SENHA(clara);
}

// Reads the tables themselves and not the window, so a check shows what was really stored.
db::Resultado ler(const QString &sql)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return c.consultar(sql);
}

} // namespace

class tst_SisFrmAtualizaSenha : public QObject {
    Q_OBJECT

private:
    // Lent to each window that abrir() makes. Its date is set once in initTestCase() and is not
    // reset between cases.
    db::Sessao sessao_;

    // The caller owns the window, which is destroyed when the test function returns, before
    // cleanup() runs. It has to be shown, since isVisible() is false for any child of a hidden
    // window.
    std::unique_ptr<sessao::SIS_FRMATUALIZA_SENHA> abrir()
    {
        auto t = std::make_unique<sessao::SIS_FRMATUALIZA_SENHA>(sessao_, u"ATUALIZAR SENHA"_s);
        t->show();
        return t;
    }

    // Stage 1 with MARIA's current login.
    std::unique_ptr<sessao::SIS_FRMATUALIZA_SENHA> provar()
    {
        // Nothing is asserted here: if stage one were refused, it would show only in the checks of
        // the calling test. The login and password must match the MARIA row that init() inserts.
        auto t = abrir();
        QTest::keyClicks(t->TXTUSUARIO, u"MARIA"_s);
        QTest::keyClicks(t->TXTSENHA, u"segredo9"_s);
        QTest::mouseClick(t->BtOK, Qt::LeftButton);
        return t;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A fixed clock makes the saved DT_ATUA predictable. It lies apart from the seeded
        // 2023-01-01, so a written row can be told from an untouched one.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 0, 0)); });
        sessao_.data = QDate(2024, 3, 15);
    }

    void init()
    {
        auto &b = teste::BancoTeste::atual();
        b.limpar(u"arventis"_s, {u"SISINI_ACESSO"_s, u"SIS_SRS_USUARIO"_s});
        // CUS 7 owns two logins, the live MARIA ('E') and the dead MARIA_VELHA ('X'), inserted in
        // that order. Tests that sort by NR_ACESSO count on it: index 0 is MARIA and index 1 is
        // the dead row. JOAO belongs to CUS 8 and serves as the login already taken by somebody
        // else.
        b.executarScript(u"arventis"_s,
                         u"INSERT INTO SIS_SRS_USUARIO (CUS, NOME, IDtRS, SPS, SIT_REG) VALUES "
                         "(7, 'MARIA SILVA', 3, 858, 'E'), (8, 'JOAO COSTA', 3, NULL, 'E');"
                         "INSERT INTO SISINI_ACESSO (USUARIO, ACESSO, CUS, NA_SHA, DT_ATUA, P_FIN, SIT_REG) VALUES "
                         "('MARIA', '"_s + embaralhada(u"segredo9"_s) + u"', 7, 3, '2023-01-01', 'N', 'E'), "
                         "('MARIA_VELHA', 'xyz', 7, 3, '2020-01-01', 'N', 'X'), ('JOAO', '"_s
                             + embaralhada(u"abc123"_s) + u"', 8, 2, NULL, 'S', 'E')"_s);
    }

    void cleanup()
    {
        // A QPointer turns null once its dialog is destroyed, and deleting null does nothing, so
        // windows already gone need no test here.
        for (const QPointer<QDialog> &d : svc().navegador.abertas())
            delete d.data();
        // The cases compare the whole list of messages, so one left over from the case before
        // would make the next one fail.
        svc().limpar();
    }

    void primeiraEtapa_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("mensagem");
        // The password is filled in here, so the empty user name is the one thing wrong with the
        // input.
        QTest::newRow("usuario vazio") << QString() << u"x"_s
                                       << u"POR FAVOR INFORME O USUARIO DE ACESSO AO SISTEMA ARVENTIS"_s;
        QTest::newRow("senha vazia") << u"MARIA"_s << QString()
                                     << u"POR FAVOR INFORME A SENHA DE ACESSO AO SISTEMA ARVENTIS"_s;
        QTest::newRow("senha errada") << u"MARIA"_s << u"outra"_s
                                      << u"ACESSO NEGADO!!!!!!. CERTIFIQUE SE COM O SUPERVISOR O SEU ACESSO.  !"_s;
    }

    void primeiraEtapa()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(QString, mensagem);
        auto t = abrir();
        QTest::keyClicks(t->TXTUSUARIO, usuario);
        QTest::keyClicks(t->TXTSENHA, senha);
        QTest::mouseClick(t->BtOK, Qt::LeftButton);
        // Comparing the complete list also proves that no second message follows the first.
        QCOMPARE(svc().mensagens.textos(), QStringList{mensagem});
        // After a refusal the window must still be at stage one, with the group of the second
        // stage hidden.
        QVERIFY(t->FRASENHATUAL->isVisible());
        QVERIFY(!t->FRASENHA->isVisible());
    }

    // The current user name heads the window's tab order.
    void usuarioPrimeiroNaTabulacao()
    {
        auto t = abrir();
        QWidget *primeiro = t->nextInFocusChain();
        // The focus chain is a ring that also holds widgets Tab never stops at, so these are
        // stepped over: a ClickFocus policy (2) has no TabFocus bit (1), while StrongFocus (11)
        // has it. Reaching the window again ends the walk, which would otherwise go round for
        // ever.
        while (primeiro && primeiro != t.get() && !(primeiro->focusPolicy() & Qt::TabFocus))
            primeiro = primeiro->nextInFocusChain();
        QVERIFY(primeiro);
        QCOMPARE(primeiro->objectName(), u"TXTUSUARIO"_s);
        // The current password shows each typed character as "*".
        QTest::keyClicks(t->TXTSENHA, u"abc"_s);
        QCOMPARE(t->TXTSENHA->displayText(), u"***"_s);
    }

    void semModuloTrocaASenha()
    {
        // Stage 1 checks no module flag: MARIA has P_FIN "N".
        auto t = provar();
        QCOMPARE(svc().mensagens.textos(), QStringList());
        QVERIFY(!t->FRASENHATUAL->isVisible());
        QVERIFY(t->FRASENHA->isVisible());
        // Stage two starts with the login just proved already filled in, so a user who changes
        // only the password need not type it again.
        QCOMPARE(t->TXTUSUARIO_NOVO->text(), u"MARIA"_s);
        QCOMPARE(t->LBLNOME_USUARIO->text(), u"MARIA SILVA"_s);
        QCOMPARE(t->LBLCUS, u"7"_s);
        // The box drops a typed "." but lets a "," through: five keys leave the four characters
        // "ab,c". The comma is refused later, on saving, as the "virgula" row of
        // segundaEtapa_data() shows.
        QTest::keyClicks(t->TXTSENHA_NOVA, u"a.b,c"_s);
        QCOMPARE(t->TXTSENHA_NOVA->text(), u"ab,c"_s);
        // The new password and its confirmation show each typed character as "*".
        QTest::keyClicks(t->TXTCONFIRMA, u"xy"_s);
        QCOMPARE(t->TXTSENHA_NOVA->displayText(), u"****"_s);
        QCOMPARE(t->TXTCONFIRMA->displayText(), u"**"_s);
    }

    // A "." that comes pasted does not reach the box either: a password stored
    // with it could never be typed at the login.
    void pontoColadoNaoEntra_data()
    {
        QTest::addColumn<QString>("caixa");
        // Tells whether the box belongs to stage two, which can be reached only through provar().
        QTest::addColumn<bool>("provado");
        QTest::newRow("usuario") << u"TXTUSUARIO"_s << false;
        QTest::newRow("senha") << u"TXTSENHA"_s << false;
        QTest::newRow("usuario novo") << u"TXTUSUARIO_NOVO"_s << true;
        QTest::newRow("senha nova") << u"TXTSENHA_NOVA"_s << true;
        QTest::newRow("confirmacao") << u"TXTCONFIRMA"_s << true;
    }
    void pontoColadoNaoEntra()
    {
        QFETCH(QString, caixa);
        QFETCH(bool, provado);
        auto t = provado ? provar() : abrir();
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        // TXTUSUARIO_NOVO comes filled with "MARIA" after stage one, so each box is emptied to
        // start alike.
        c->clear();
        QTest::keyClicks(c, u"ab"_s);
        // The paste goes into the middle of "ab". Of ".x.,y." only "x,y" stays, which gives
        // "ax,yb", and the cursor lands at 1 + 3 = 4. Counting the dropped dots would put it too
        // far right.
        c->setCursorPosition(1);
        QGuiApplication::clipboard()->setText(u".x.,y."_s);
        c->paste();
        QCOMPARE(c->text(), u"ax,yb"_s);
        QCOMPARE(c->cursorPosition(), 4);
    }

    void senhaColadaComPontoSalvaComoDigitada()
    {
        auto t = provar();
        QGuiApplication::clipboard()->setText(u"no.va77"_s);
        t->TXTSENHA_NOVA->paste();
        t->TXTCONFIRMA->paste();
        QTest::mouseClick(t->BTATUALIZAR, Qt::LeftButton);
        QCOMPARE(svc().mensagens.textos(), QStringList());
        QVERIFY(svc().encerramento.encerrada());
        // CUS 7 has two rows, so SIT_REG = 'E' is needed to pick the live one. The expected text
        // is "nova77", the pasted "no.va77" without its dot.
        QCOMPARE(ler(u"SELECT ACESSO FROM SISINI_ACESSO WHERE CUS = 7 AND SIT_REG = 'E'"_s).primeira().texto(u"ACESSO"),
                 embaralhada(u"nova77"_s));
    }

    // Stage 2: the first failing rule and its message, or the save.
    void segundaEtapa_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("nova");
        QTest::addColumn<QString>("confirma");
        QTest::addColumn<QString>("mensagem"); // empty: saved
        // The confirmation holds "x", so this row also shows that the missing password is reported
        // ahead of the mismatch.
        QTest::newRow("sem senha") << u"MARIA"_s << QString() << u"x"_s << u"FAVOR INFORMAR A SENHA !"_s;
        QTest::newRow("sem confirmacao") << u"MARIA"_s << u"nova77"_s << QString() << u"FAVOR CONFIRMAR A SENHA !"_s;
        // The two entries differ in case alone, which must count as a difference.
        QTest::newRow("nao confere") << u"MARIA"_s << u"nova77"_s << u"NOVA77"_s
                                     << u"A SENHA DIGITADA NAO CONFERE !"_s;
        QTest::newRow("virgula") << u"MARIA"_s << u"no,va7"_s << u"no,va7"_s
                                 << u"A SENHA NÃO PODE CONTER VIRGULA ( , ) ,A TELA DE ACESSO NÃO ACEITA ESTE "
                                    "CARACTER !"_s;
        // 10 letters, 10 digits and 11 more letters make 31, one above the limit. The row of 25
        // characters further down is accepted.
        QTest::newRow("senha de 31 caracteres") << u"MARIA"_s << u"abcdefghij1234567890klmnopqrstu"_s
                                                << u"abcdefghij1234567890klmnopqrstu"_s
                                                << u"A SENHA DEVE TER NO MAXIMO 30 CARACTERES !"_s;
        // JOAO is the live login of CUS 8, so MARIA cannot take it over.
        QTest::newRow("login de outro usuario") << u"JOAO"_s << u"nova77"_s << u"nova77"_s
                                                << u"ESTE USUARIO JA EXISTE  ,UTILIZE OUTRO USUARIO"_s;
        QTest::newRow("login curto") << u"MA"_s << u"nova77"_s << u"nova77"_s << u"USUARIO INVALIDO"_s;
        // Two characters fail for length, whereas the "1234" of the "senha fraca" row is long
        // enough and gets as far as the strength rule.
        QTest::newRow("senha curta") << u"MARIA"_s << u"ab"_s << u"ab"_s << u"SENHA INVALIDA"_s;
        QTest::newRow("mesma senha") << u"MARIA"_s << u"segredo9"_s << u"segredo9"_s
                                     << u"ESTA SENHA NÃO E PERMITIDA ,UTILIZE OUTRA SENHA"_s;
        QTest::newRow("senha fraca") << u"MARIA"_s << u"1234"_s << u"1234"_s
                                     << u"NIVEL DE SEGURANÇA DA SENHA É MUITO BAIXA ,REDEFINA A SENHA ,PROCURE "
                                        "COMBINAR LETRAS COM NUMEROS"_s;
        QTest::newRow("nova senha") << u"MARIA"_s << u"nova77"_s << u"nova77"_s << QString();
        // Keeping "segredo9" is accepted here because the login changes to MARIAS. With the login
        // unchanged, the "mesma senha" row shows it refused.
        QTest::newRow("novo login, mesma senha") << u"MARIAS"_s << u"segredo9"_s << u"segredo9"_s << QString();
        // Longer than the notes beside the boxes say: kept whole, as the login will compare it.
        // The blanks around it count for its length but are not stored; the login drops them too.
        QTest::newRow("senha entre brancos") << u"MARIA"_s << u"  nova77 "_s << u"  nova77 "_s << QString();
        QTest::newRow("senha de 25 caracteres") << u"MARIA"_s << u"abcdefghij1234567890klmno"_s
                                                << u"abcdefghij1234567890klmno"_s << QString();
    }

    void segundaEtapa()
    {
        QFETCH(QString, login);
        QFETCH(QString, nova);
        QFETCH(QString, confirma);
        QFETCH(QString, mensagem);
        auto t = provar();
        // The box already holds "MARIA" from stage one. setText replaces it, where typed keys
        // would be inserted into what is there.
        t->TXTUSUARIO_NOVO->setText(login);
        QTest::keyClicks(t->TXTSENHA_NOVA, nova);
        QTest::keyClicks(t->TXTCONFIRMA, confirma);
        QTest::mouseClick(t->BTATUALIZAR, Qt::LeftButton);

        const db::Resultado maria = ler(u"SELECT USUARIO, ACESSO, DT_ATUA FROM SISINI_ACESSO WHERE CUS = 7 "
                                        "ORDER BY NR_ACESSO"_s);
        const db::Resultado status = ler(u"SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = 7"_s);
        // A refusal must leave both tables as seeded, and the window stays open at stage two so
        // that the user can correct the entry.
        if (!mensagem.isEmpty()) {
            QCOMPARE(svc().mensagens.textos(), QStringList{mensagem});
            QVERIFY(!svc().encerramento.encerrada());
            QVERIFY(t->FRASENHA->isVisible());
            QCOMPARE(maria[0].texto(u"DT_ATUA"), u"2023-01-01"_s);
            QCOMPARE(status.primeira().texto(u"SPS"), u"858"_s);
            return;
        }
        QCOMPARE(svc().mensagens.textos(), QStringList());
        QVERIFY(svc().encerramento.encerrada());
        QCOMPARE(maria[0].texto(u"USUARIO"), login);
        QCOMPARE(maria[0].texto(u"ACESSO"), embaralhada(nova));
        // The next sign-in with what was typed goes through (2033: no module flag).
        QString senha = nova;
        // The value expected is the CUS of MARIA's row. The password goes in as typed, blanks
        // included, so the "senha entre brancos" row proves that the login takes it in that form.
        QCOMPARE(db::VALIDAR_USUARIO(login, senha, 2033).valor, 7);
        QCOMPARE(maria[0].texto(u"DT_ATUA"), u"2024-03-15"_s);
        // A save touches both tables: SPS of the user's row goes from the seeded 858 to 856.
        QCOMPARE(status.primeira().texto(u"SPS"), u"856"_s);
        // The dead row of the same user is left as it was.
        QCOMPARE(maria[1].texto(u"USUARIO"), u"MARIA_VELHA"_s);
        QCOMPARE(maria[1].texto(u"ACESSO"), u"xyz"_s);
    }

    // The user's login deleted at another workstation between the two stages: the
    // change is refused and writes nothing, the deleted row is not brought back.
    void loginExcluidoEntreAsEtapas()
    {
        auto t = provar();
        QVERIFY(t->FRASENHA->isVisible());
        QTest::keyClicks(t->TXTSENHA_NOVA, u"nova77"_s);
        QTest::keyClicks(t->TXTCONFIRMA, u"nova77"_s);
        // Done by SQL behind the window's back, once stage one has passed, so the window still
        // works from a login that was live when it was proved.
        teste::BancoTeste::atual().executarScript(u"arventis"_s,
                                                  u"UPDATE SISINI_ACESSO SET SIT_REG = 'X' WHERE USUARIO = 'MARIA'"_s);
        // Leaves in the list only what the click on the save button reports.
        svc().mensagens.limpar();
        QTest::mouseClick(t->BTATUALIZAR, Qt::LeftButton);
        QCOMPARE(svc().mensagens.textos(), QStringList{db::avisoRegistroExcluido().texto});
        QVERIFY(!svc().encerramento.encerrada());
        QVERIFY(t->FRASENHA->isVisible());
        const db::Resultado maria = ler(u"SELECT USUARIO, ACESSO, DT_ATUA, SIT_REG FROM SISINI_ACESSO WHERE CUS = 7 "
                                        "ORDER BY NR_ACESSO"_s);
        // Password, date and mark are all compared, because a save that ignored the deletion would
        // alter at least one of them.
        QCOMPARE(maria[0].texto(u"ACESSO"), embaralhada(u"segredo9"_s));
        QCOMPARE(maria[0].texto(u"DT_ATUA"), u"2023-01-01"_s);
        QCOMPARE(maria[0].texto(u"SIT_REG"), u"X"_s);
        QCOMPARE(ler(u"SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = 7"_s).primeira().texto(u"SPS"), u"858"_s);
    }

    // A writer that fails is recorded under its own tag and name; the save rolls
    // back whole and the application ends.
    void falhaDoEscritor_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("nome");
        QTest::newRow("acesso") << u"SISINI_ACESSO"_s << u"S-0482-00012"_s << u"GRAVAR_SISINI_ACESSO"_s;
        QTest::newRow("usuario") << u"SIS_SRS_USUARIO"_s << u"S-0482-00016"_s << u"GRAVAR_SIS_SRS_USUARIO"_s;
    }
    void falhaDoEscritor()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, tag);
        QFETCH(QString, nome);
        auto t = provar();
        QTest::keyClicks(t->TXTSENHA_NOVA, u"nova77"_s);
        QTest::keyClicks(t->TXTCONFIRMA, u"nova77"_s);
        // Emptied just before the click, so that the single record expected below can come only
        // from this save.
        teste::limparRegistroErros();
        {
            // The inner block ends the life of this object right after the click, before the
            // checks go back to the same tables.
            const teste::FalhaNaTabela falha(u"arventis"_s, tabela, u"UPDATE"_s);
            QTest::mouseClick(t->BTATUALIZAR, Qt::LeftButton);
        }
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), tag);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
        // Both tables are checked whichever writer failed: the one whose own write went through
        // must be back at its seeded values too.
        QCOMPARE(ler(u"SELECT DT_ATUA FROM SISINI_ACESSO WHERE CUS = 7 ORDER BY NR_ACESSO"_s)[0].texto(u"DT_ATUA"),
                 u"2023-01-01"_s);
        QCOMPARE(ler(u"SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = 7"_s).primeira().texto(u"SPS"), u"858"_s);
    }

    // Stage 1 fails inside its own procedure, whether the button or Enter in the
    // password box runs it.
    void primeiraEtapaFalhaNaPropriaEtiqueta_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("botao") << false;
        QTest::newRow("enter") << true;
    }
    void primeiraEtapaFalhaNaPropriaEtiqueta()
    {
        QFETCH(bool, enter);
        auto t = abrir();
        QTest::keyClicks(t->TXTUSUARIO, u"MARIA"_s);
        QTest::keyClicks(t->TXTSENHA, u"segredo9"_s);
        auto &b = teste::BancoTeste::atual();
        // With the table out of the way, the login query of stage one cannot succeed, though what
        // was typed is right.
        b.executarScript(u"arventis"_s, u"RENAME TABLE SISINI_ACESSO TO tst_acesso_fora"_s);
        teste::limparRegistroErros();
        if (enter)
            QTest::keyClick(t->TXTSENHA, Qt::Key_Return);
        else
            QTest::mouseClick(t->BtOK, Qt::LeftButton);
        // Must come before the first check. A failed QVERIFY leaves the function at once, and the
        // table would then be missing for init() and for the cases that follow.
        b.executarScript(u"arventis"_s, u"RENAME TABLE tst_acesso_fora TO SISINI_ACESSO"_s);
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        // Enter is expected under the same name and tag as the button. The extra parentheses keep
        // the preprocessor from splitting the macro's arguments at the commas inside the braces.
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{u"S-0482-00014"_s, u"BTOK_Click"_s}));
    }

    void titulosDasMensagens()
    {
        auto t = provar();
        // Both password boxes are still empty, so the click stops at the first rule and gives
        // exactly one message to look at.
        QTest::mouseClick(t->BTATUALIZAR, Qt::LeftButton);
        QCOMPARE(svc().mensagens.vistas().size(), size_t(1));
        QCOMPARE(svc().mensagens.vistas().front().titulo, u"ATENÇÂO"_s);
        QCOMPARE(svc().mensagens.vistas().front().icone, ui::Mensagens::Icone::Alerta);
    }

    void toda_saida_encerra_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("provado");
        QTest::newRow("BtSair") << u"BtSair"_s << false;
        QTest::newRow("BTCANCEL") << u"BTCANCEL"_s << false;
        // This button belongs to stage two, so the window has to be taken there before it can be
        // clicked.
        QTest::newRow("BTCANCELAR") << u"BTCANCELAR"_s << true;
    }

    void toda_saida_encerra()
    {
        QFETCH(QString, botao);
        QFETCH(bool, provado);
        auto t = provado ? provar() : abrir();
        QTest::mouseClick(t->findChild<QPushButton *>(botao), Qt::LeftButton);
        QVERIFY(svc().encerramento.encerrada());
        // Leaving by any of the three buttons ends the application without saving, so the live row
        // keeps its seeded date.
        QCOMPARE(ler(u"SELECT DT_ATUA FROM SISINI_ACESSO WHERE CUS = 7 AND SIT_REG = 'E'"_s).primeira().texto(u"DT_ATUA"),
                 u"2023-01-01"_s);
    }
};

// The .moc file included after this line is needed because a class with Q_OBJECT is defined in a
// .cpp file and not in a header.
ARV_TEST_MAIN(tst_SisFrmAtualizaSenha)
#include "tst_sis_frmatualiza_senha.moc"
