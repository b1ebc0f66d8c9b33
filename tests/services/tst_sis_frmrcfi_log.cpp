/*
 * Drives the SIS_FRMRCFI_LOG screen through its widgets and checks the result both on the screen
 * and in the rows it writes to ARVENTIS_RCFI and ARVENTIS_LOG. Before a test, init() empties the
 * ticket table and seeds three open log rows; afterwards cleanup() destroys the screens and clears
 * the test services. The usual path is abrir(), then ateOPasso(), then typing, declaring and
 * confirming, with ler() reading the database back. The arventis_doc catalogue is not reset
 * between tests, so a test that changes it must put it back itself.
 */
#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/ui/mensagens.h"
#include "services/sis_frmrcfi_log.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

using namespace arv;
using arv::teste::escolher;
using namespace Qt::StringLiterals;

namespace {

teste::Servicos &svc()
{
    return teste::Servicos::atual();
}

// Reads through a connection taken here, not through the screen. The connection ends with the
// function, so the returned Resultado has to be usable without it.
db::Resultado ler(const QString &conexao, const QString &sql)
{
    db::Conexao c = db::ABRIR_CONEXAO(conexao);
    return c.consultar(sql);
}

} // namespace

class tst_SisFrmRcfiLog : public QObject {
    Q_OBJECT

private:
    db::Sessao sessao_;

    // User 7 and module 3 tie in with the rest of the data: they come back as CUS and cMS in the
    // ticket, and 7 decides which seeded log rows get closed. The caller doesn't delete the
    // screen; cleanup() finds it among the top-level widgets.
    servicos::SIS_FRMRCFI_LOG *abrir() { return servicos::abrirSisFrmRcfiLog(sessao_, u"7"_s, u"3"_s); }

    // The picks must go from subject down to step, because a choice at one level loads the entries
    // of the next. It ends with step 9943 chosen and the DIAGNOSTICO tab in front.
    void ateOPasso(servicos::SIS_FRMRCFI_LOG *t)
    {
        escolher(t->CMBDOC_AST, u"ACESSO AO SISTEMA FINANCEIRO"_s);
        escolher(t->CMBDOC_TOPICO, u"ENTRADA E SESSAO DO USUARIO"_s);
        escolher(t->CMBDOC_PROCEDIMENTO, u"ABERTURA FINANCEIRO"_s);
        escolher(t->CMBPROCESSOS, u"ABRIR SESSAO"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // With the clock fixed, the issue and closing stamps can be compared exactly: 2024-03-15
        // and 11:00:00, one day after the seeded log rows.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(11, 0, 0)); });
    }

    void init()
    {
        auto &b = teste::BancoTeste::atual();
        b.limpar(u"arventis"_s, {u"ARVENTIS_RCFI"_s});
        b.limpar(u"arventis_log"_s, {u"ARVENTIS_LOG"_s});
        // Rows one and two share user 7 but differ in module, computer and type; row three has the
        // module and type of row one but belongs to user 8. Closing by anything other than the
        // user would therefore show. Insertion order matters too, since the rows are later read by
        // NR_LOG and addressed by index.
        b.executarScript(u"arventis_log"_s,
                         u"INSERT INTO ARVENTIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) VALUES "
                         "(7, 3, 'PC-A', 'ARVENTIS', '2024-03-14', '08:00:00', 'E'),"
                         "(7, 6, 'PC-B', 'FISCAL', '2024-03-14', '08:05:00', 'E'),"
                         "(8, 3, 'PC-C', 'ARVENTIS', '2024-03-14', '08:10:00', 'E')"_s);
    }

    void cleanup()
    {
        // The screens are gathered first and deleted afterwards. If deleting one destroys another
        // in the list, its QPointer turns null, and deleting null does nothing.
        QList<QPointer<QWidget>> telas;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<servicos::SIS_FRMRCFI_LOG *>(w))
                telas << w;
        qDeleteAll(telas);
        // Comes after the screens are gone, so anything they report while being destroyed doesn't
        // leak into the next test's messages.
        svc().limpar();
    }

    void abreNaArvoreDoModulo()
    {
        auto *t = abrir();
        QVERIFY(t->isVisible());
        QCOMPARE(t->LBLFORMULARIO->text(), u"RCFI LOG"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"AJUDA DO LOG -ABERTURA DE RCFI - LOG ABERTO "_s);
        // Holds only while module 3 is linked to a single subject, so a test that adds another
        // must remove it again.
        QCOMPARE(t->CMBDOC_AST->count(), 1);
        QCOMPARE(t->CMBDOC_AST->itemText(0), u"ACESSO AO SISTEMA FINANCEIRO"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), int(servicos::SIS_FRMRCFI_LOG::RCFI));
        QVERIFY(!t->TABGERAL->isTabEnabled(servicos::SIS_FRMRCFI_LOG::DIAGNOSTICO));
        QVERIFY(!t->TABGERAL->isTabEnabled(servicos::SIS_FRMRCFI_LOG::SOLUCAO));
        QVERIFY(t->BtSair->isVisible());
        QVERIFY(!t->BTCONFIRMAR->isVisible());
        QVERIFY(!t->BtCancelar->isVisible());
        QVERIFY(t->FRAASSUNTO->isVisible());
        // Each level in a frame of its own, the subject's titled with its caption.
        QCOMPARE(teste::quadroDe(t->CMBDOC_AST), t->FRAASSUNTO);
        QCOMPARE(t->FRAASSUNTO->title(), u"AST-ASSUNTOS DO SISTEMA ARVENTIS"_s);
        QVERIFY(!t->FRATOPICO->isVisible());
        // textoPSE() has a value even before a step is picked; after the pick it gives the step,
        // 9943, as passoDoProcedimentoEscolhido() checks.
        QCOMPARE(t->textoPSE(), u"2023"_s);
        QCOMPARE(svc().mensagens.textos(), QStringList());
    }

    void confirmarRegistraELiberaOsLogs()
    {
        auto *t = abrir();
        ateOPasso(t);
        QCOMPARE(t->LBLPSE->text(), u"9943"_s);
        QVERIFY(t->TABGERAL->isTabEnabled(servicos::SIS_FRMRCFI_LOG::DIAGNOSTICO));
        QCOMPARE(t->TABGERAL->currentIndex(), int(servicos::SIS_FRMRCFI_LOG::DIAGNOSTICO));
        QCOMPARE(t->LBLRCFI->text(), u"NOVO"_s);

        // The first typed text is what enables SOLUCAO. "Confirmar" needs more than that: it
        // appears only once CHKVER has been ticked.
        QTest::keyClicks(t->TXTDETALHE_ASSUNTO, u"FALTOU ENERGIA"_s);
        QVERIFY(t->TABGERAL->isTabEnabled(servicos::SIS_FRMRCFI_LOG::SOLUCAO));
        QVERIFY(!t->BTCONFIRMAR->isVisible());
        t->TABGERAL->setCurrentIndex(servicos::SIS_FRMRCFI_LOG::SOLUCAO);
        QTest::mouseClick(t->CHKVER, Qt::LeftButton);
        QVERIFY(t->BTCONFIRMAR->isVisible());
        // Unticking still leaves "Confirmar".
        QTest::mouseClick(t->CHKVER, Qt::LeftButton);
        QVERIFY(t->BTCONFIRMAR->isVisible());
        // Needed for PRI to be ALTA; tests that leave the priority alone get BAIXA.
        t->OPTPRI_ALTA->setChecked(true);

        QTest::mouseClick(t->BTCONFIRMAR, Qt::LeftButton);

        // RCFI is left out of the list comparison below because its value isn't known beforehand.
        // It is read from the row and then used as the expected protocol.
        const db::Resultado r = ler(u"ARVENTIS"_s,
                                    u"SELECT RCFI, IDtRCFI, cMS, CFS, PSE, PRI, TITULO_RCFI, DETALHE_RCFI, CUS, DT_EM, "
                                    "HR_EM, SPS, SIT_REG FROM ARVENTIS_RCFI"_s);
        QCOMPARE(r.linhas(), 1);
        const db::Linha &l = r.primeira();
        QCOMPARE((QStringList{l.texto(u"IDtRCFI"), l.texto(u"cMS"), l.texto(u"CFS"), l.texto(u"PSE"), l.texto(u"PRI"),
                              l.texto(u"TITULO_RCFI"), l.texto(u"DETALHE_RCFI"), l.texto(u"CUS"), l.texto(u"DT_EM"),
                              l.texto(u"HR_EM"), l.texto(u"SPS"), l.texto(u"SIT_REG")}),
                 (QStringList{u"4"_s, u"3"_s, u"483"_s, u"9943"_s, u"ALTA"_s, u"LOG ABERTO"_s, u"FALTOU ENERGIA"_s,
                              u"7"_s, u"2024-03-15"_s, u"11:00:00"_s, u"970"_s, u"E"_s}));
        const QString protocolo = l.texto(u"RCFI");
        // The label showed NOVO until the ticket was saved; now it must carry the number stored in
        // the row, and the closing message must quote the same one.
        QCOMPARE(t->LBLRCFI->text(), protocolo);
        QCOMPARE(svc().mensagens.vistas().size(), size_t(1));
        QCOMPARE(svc().mensagens.ultimoTexto(),
                 u"Muito Obrigado Por Utilizar o RCFI , O Seu Registro e Muito Importante para o Aprimoramento do "
                 "Sistema,Anote o Seu Protocolo >>> "_s
                     + protocolo
                     + u"- A Sua Solicitação Foi Encaminhada a Equipe de Suporte Técnico ARVENTIS,Desejando "
                       "Acompanhar o Processo Utilize o Formulario RCFI"_s);
        QCOMPARE(svc().mensagens.vistas().front().titulo, u"CIS< 002 > ATENÇÃO MENSAGEM DE AJUDA DO SISTEMA ARVENTIS"_s);

        // Every open row of the user, any kind, module and workstation; other users keep theirs.
        const db::Resultado logs = ler(u"ARVENTIS_LOG"_s,
                                       u"SELECT CUS, SIT_REG, DT_FECHA, HR_FECHA FROM ARVENTIS_LOG ORDER BY NR_LOG"_s);
        QCOMPARE(logs[0].texto(u"SIT_REG"), u"F"_s);
        QCOMPARE(logs[0].texto(u"DT_FECHA"), u"2024-03-15"_s);
        QCOMPARE(logs[0].texto(u"HR_FECHA"), u"11:00:00"_s);
        QCOMPARE(logs[1].texto(u"SIT_REG"), u"F"_s);
        // User 8's row stays open although its module and type equal those of the first row, which
        // was closed.
        QCOMPARE(logs[2].texto(u"SIT_REG"), u"E"_s);
        QVERIFY(svc().encerramento.encerrada());
    }

    // "Confirmar" works with neither step nor detail: both columns are stored as NULL, not as
    // empty text, and the priority falls to BAIXA.
    void semPassoNemDetalheGravaNulos()
    {
        auto *t = abrir();
        ateOPasso(t);
        QTest::keyClicks(t->TXTDETALHE_ASSUNTO, u"X"_s);
        // A procedure picked again empties the step; the detail is cleared.
        escolher(t->CMBDOC_PROCEDIMENTO, u"ABERTURA FINANCEIRO"_s);
        QCOMPARE(t->LBLPSE->text(), QString());
        t->TXTDETALHE_ASSUNTO->clear();
        QTest::mouseClick(t->CHKVER, Qt::LeftButton);
        QTest::mouseClick(t->BTCONFIRMAR, Qt::LeftButton);
        const db::Resultado r = ler(u"ARVENTIS"_s, u"SELECT PSE, PRI, DETALHE_RCFI FROM ARVENTIS_RCFI"_s);
        QCOMPARE(r.linhas(), 1);
        QVERIFY(r.primeira().nulo(u"PSE"));
        QVERIFY(r.primeira().nulo(u"DETALHE_RCFI"));
        QCOMPARE(r.primeira().texto(u"PRI"), u"BAIXA"_s);
    }

    // An action word that another procedure also offers: the ticket names the
    // step of the procedure the user chose, not whichever row comes first.
    void passoDoProcedimentoEscolhido()
    {
        auto &b = teste::BancoTeste::atual();
        // Step 1001 has the same SEL as 9943 but hangs on another procedure and has the lower
        // number, so a lookup by the word alone could return it.
        b.executarScript(u"arventis_doc"_s,
                         u"INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, PROCESSO, SIT_REG) VALUES "
                         "(1001, 'ABRIR SESSAO', 99703, 'OUTRA ABERTURA', 'E')"_s);
        auto *t = abrir();
        ateOPasso(t);
        // The label is copied and the extra row deleted before any comparison, because a failing
        // QCOMPARE leaves the function at once and would leave the row in the catalogue.
        const QString passo = t->LBLPSE->text();
        b.executarScript(u"arventis_doc"_s, u"DELETE FROM arventis_doc_pse_processo WHERE PSE = 1001"_s);
        QCOMPARE(passo, u"9943"_s);
        QCOMPARE(t->textoPSE(), u"9943"_s);
    }

    // A step deleted by another workstation between the list and the pick: the pick
    // tells no record was found and opens no request for it; a ticket declared under
    // an earlier step then goes without a step, never under step 0.
    void passoExcluidoDesdeALista_data()
    {
        // False means the failed pick is the first one; true means a step was picked, explained
        // and declared beforehand.
        QTest::addColumn<bool>("declaradoAntes");
        QTest::newRow("first pick") << false;
        QTest::newRow("after a declared step") << true;
    }
    void passoExcluidoDesdeALista()
    {
        QFETCH(bool, declaradoAntes);
        auto *t = abrir();
        // The same picks as ateOPasso() without the last one, so the step list is already loaded
        // when the step disappears.
        escolher(t->CMBDOC_AST, u"ACESSO AO SISTEMA FINANCEIRO"_s);
        escolher(t->CMBDOC_TOPICO, u"ENTRADA E SESSAO DO USUARIO"_s);
        escolher(t->CMBDOC_PROCEDIMENTO, u"ABERTURA FINANCEIRO"_s);
        if (declaradoAntes) {
            escolher(t->CMBPROCESSOS, u"ABRIR SESSAO"_s);
            QTest::keyClicks(t->TXTDETALHE_ASSUNTO, u"QUEDA DE ENERGIA"_s);
            QTest::mouseClick(t->CHKVER, Qt::LeftButton);
            // Back to the first tab, so the later check on the current tab shows that the failed
            // pick didn't switch to DIAGNOSTICO.
            t->TABGERAL->setCurrentIndex(servicos::SIS_FRMRCFI_LOG::RCFI);
        }
        // Deletion here is a change of SIT_REG to D; the row stays, and setting E again restores
        // it.
        const QString sql = u"UPDATE arventis_doc_pse_processo SET SIT_REG = '%1' WHERE PSE = 9943"_s;
        {
            // Plays the other workstation. The block ends this connection before the screen
            // searches again.
            db::Conexao outra = db::ABRIR_CONEXAO(u"ARVENTIS_DOC"_s);
            outra.executar(sql.arg(u"D"_s));
        }
        // Restores the step on every way out, including the early return below and a failed
        // comparison.
        const auto volta = qScopeGuard(
            [&sql] { teste::BancoTeste::atual().executarScript(u"arventis_doc"_s, sql.arg(u"E"_s)); });
        svc().mensagens.limpar();
        // In the second data row the step is already the current entry; clearing the selection
        // makes the next pick a real change in both cases.
        t->CMBPROCESSOS->setCurrentIndex(-1);
        escolher(t->CMBPROCESSOS, u"ABRIR SESSAO"_s);
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
        QCOMPARE(t->LBLPSE->text(), QString());
        QCOMPARE(t->TABGERAL->currentIndex(), int(servicos::SIS_FRMRCFI_LOG::RCFI));
        // The failed pick leaves the tab as it was: still enabled from the earlier step, or never
        // enabled.
        QCOMPARE(t->TABGERAL->isTabEnabled(servicos::SIS_FRMRCFI_LOG::DIAGNOSTICO), declaradoAntes);
        if (!declaradoAntes) {
            QVERIFY(!t->FRASOLICITA->isVisible());
            return;
        }
        QVERIFY(t->BTCONFIRMAR->isVisible());
        QTest::mouseClick(t->BTCONFIRMAR, Qt::LeftButton);
        const db::Resultado r = ler(u"ARVENTIS"_s, u"SELECT PSE, DETALHE_RCFI FROM ARVENTIS_RCFI"_s);
        QCOMPARE(r.linhas(), 1);
        // The earlier step 9943 is not reused: the failed pick emptied it, while the typed
        // explanation is kept.
        QVERIFY(r.primeira().nulo(u"PSE"));
        QCOMPARE(r.primeira().texto(u"DETALHE_RCFI"), u"QUEDA DE ENERGIA"_s);
    }

    void outroAssuntoDesligaODiagnostico()
    {
        auto *t = abrir();
        ateOPasso(t);
        // Picking the same subject again counts as a new choice, so the levels below the topic are
        // hidden.
        escolher(t->CMBDOC_AST, u"ACESSO AO SISTEMA FINANCEIRO"_s);
        QVERIFY(!t->TABGERAL->isTabEnabled(servicos::SIS_FRMRCFI_LOG::DIAGNOSTICO));
        QVERIFY(!t->FRAPROCEDIMENTO->isVisible());
        QVERIFY(!t->FRAPROCESSOS->isVisible());
    }

    // Declared, then another subject: only the request tab goes; the explanation,
    // the declaration and "Confirmar" stay, and the ticket names the step picked before.
    void outroAssuntoDepoisDeDeclarado()
    {
        auto *t = abrir();
        ateOPasso(t);
        QTest::keyClicks(t->TXTDETALHE_ASSUNTO, u"QUEDA"_s);
        t->TABGERAL->setCurrentIndex(servicos::SIS_FRMRCFI_LOG::SOLUCAO);
        QTest::mouseClick(t->CHKVER, Qt::LeftButton);
        QVERIFY(t->CHKVER->isChecked());
        t->TABGERAL->setCurrentIndex(servicos::SIS_FRMRCFI_LOG::RCFI);
        escolher(t->CMBDOC_AST, u"ACESSO AO SISTEMA FINANCEIRO"_s);
        QVERIFY(!t->TABGERAL->isTabEnabled(servicos::SIS_FRMRCFI_LOG::DIAGNOSTICO));
        QVERIFY(t->TABGERAL->isTabEnabled(servicos::SIS_FRMRCFI_LOG::SOLUCAO));
        QVERIFY(t->CHKVER->isChecked());
        QVERIFY(t->BTCONFIRMAR->isVisible());
        QTest::mouseClick(t->BTCONFIRMAR, Qt::LeftButton);
        const db::Resultado r = ler(u"ARVENTIS"_s, u"SELECT PSE, PRI, DETALHE_RCFI FROM ARVENTIS_RCFI"_s);
        QCOMPARE(r.linhas(), 1);
        // Unlike a procedure picked again, which empties the step, a subject picked again keeps
        // 9943 for the ticket.
        QCOMPARE(r.primeira().texto(u"PSE"), u"9943"_s);
        QCOMPARE(r.primeira().texto(u"PRI"), u"BAIXA"_s);
        QCOMPARE(r.primeira().texto(u"DETALHE_RCFI"), u"QUEDA"_s);
    }

    // A new subject takes the request tab away before its topics are read: the
    // message of a subject without topics already finds the tab switched off.
    void outroAssuntoDesligaODiagnosticoPrimeiro()
    {
        auto &b = teste::BancoTeste::atual();
        // Set up before the insert, so the rows go away even if a later check fails. The module
        // link is deleted before the subject it refers to.
        const auto remover = qScopeGuard([&b] {
            b.executarScript(u"arventis_doc"_s, u"DELETE FROM arventis18_modulo_ast WHERE AST = 99001;"
                                                "DELETE FROM arventis_doc_ast WHERE AST = 99001"_s);
        });
        // Both rows are needed: the subject itself and its link to module 3, the module abrir()
        // uses. No topic is added, so the topic search finds nothing.
        b.executarScript(u"arventis_doc"_s,
                         u"INSERT INTO arventis_doc_ast (AST, ASSUNTO, SIT_REG) VALUES (99001, 'SEM TOPICOS', 'E');"
                         "INSERT INTO arventis18_modulo_ast (CMS, AST, SIT_REG) VALUES (3, 99001, 'E')"_s);
        auto *t = abrir();
        ateOPasso(t);
        QVERIFY(t->TABGERAL->isTabEnabled(servicos::SIS_FRMRCFI_LOG::DIAGNOSTICO));
        // Notes whether the DIAGNOSTICO tab is enabled at the moment a message is shown, then
        // passes the call on to the usual test service, so textos() still sees it. Looking after
        // the pick would not reveal the order.
        struct Observadas final : ui::Mensagens {
            servicos::SIS_FRMRCFI_LOG *tela = nullptr;
            QList<bool> diagnostico;
            Resposta mostrar(QWidget *pai, const QString &texto, const QString &titulo, Icone icone,
                             Botoes botoes) override
            {
                diagnostico << tela->TABGERAL->isTabEnabled(servicos::SIS_FRMRCFI_LOG::DIAGNOSTICO);
                return svc().mensagens.mostrar(pai, texto, titulo, icone, botoes);
            }
        } observadas;
        // Must be set before installing, since mostrar() dereferences it.
        observadas.tela = t;
        ui::Mensagens::instalar(&observadas);
        // Declared after observadas, so it runs first on the way out and the usual service is back
        // before the local object is destroyed.
        const auto devolver = qScopeGuard([] { ui::Mensagens::instalar(&svc().mensagens); });
        escolher(t->CMBDOC_AST, u"SEM TOPICOS"_s);
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
        // One entry, false: a single message, shown with the tab already off. Had the tab been
        // switched off after the message, the entry would be true.
        QCOMPARE(observadas.diagnostico, QList<bool>{false});
        QCOMPARE(t->CMBDOC_TOPICO->count(), 0);
    }

    void sairNaoGravaNada_data()
    {
        QTest::addColumn<bool>("fecharJanela");
        QTest::newRow("Sair") << false;
        QTest::newRow("fechar a janela") << true;
    }

    void sairNaoGravaNada()
    {
        QFETCH(bool, fecharJanela);
        auto *t = abrir();
        ateOPasso(t);
        // Closing the window must have the same outcome as the button: the session ends, no ticket
        // is written and the log rows stay open.
        if (fecharJanela)
            t->close();
        else
            QTest::mouseClick(t->BtSair, Qt::LeftButton);
        QVERIFY(svc().encerramento.encerrada());
        QVERIFY(ler(u"ARVENTIS"_s, u"SELECT RCFI FROM ARVENTIS_RCFI"_s).vazio());
        // All three seeded rows are still open, user 7's two included; only confirming closes
        // them.
        QCOMPARE(ler(u"ARVENTIS_LOG"_s, u"SELECT NR_LOG FROM ARVENTIS_LOG WHERE SIT_REG = 'E'"_s).linhas(), 3);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output has to be included here, after the
// class definition.
ARV_TEST_MAIN(tst_SisFrmRcfiLog)
#include "tst_sis_frmrcfi_log.moc"
