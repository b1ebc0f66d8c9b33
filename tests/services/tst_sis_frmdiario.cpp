/*
 * Drives the agenda screen SIS_FRMDIARIO with Qt Test against the test database: what it shows on
 * opening, that its action combo does nothing, and how failures are recorded. Each test opens a
 * fresh window through abrir(), acts on its widgets, then reads those widgets, the message and
 * shutdown recorders held by teste::Servicos, or the error table. The recorders are shared by the
 * whole run, so cleanup() empties them after each test. Tests that alter a documentation table put
 * it back before their first check, because a failing check leaves the slot at once.
 */
#include "core/db/sessao.h"
#include "core/ui/grade.h"
#include "services/agenda/sis_frmdiario.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <stdexcept>

using namespace arv;
using arv::teste::escolher;
using namespace Qt::StringLiterals;

using Tela = servicos::SIS_FRMDIARIO;

class tst_SisFrmDiario : public QObject {
    Q_OBJECT

private:
    // Declared before tela_, so it is destroyed after the window that was built from it.
    db::Sessao sessao_;
    std::unique_ptr<Tela> tela_;

    Tela *abrir()
    {
        // The new window is built first, then the assignment destroys any earlier one. The raw
        // pointer handed out is good until the next abrir() or until cleanup().
        tela_ = std::make_unique<Tela>(sessao_);
        tela_->show();
        return tela_.get();
    }

    static QStringList botoesVistos(const Tela *t)
    {
        QStringList r;
        // isVisible() also needs the window and each parent on the way to be shown, so this is
        // only meaningful after abrir().
        for (QPushButton *b : t->findChildren<QPushButton *>())
            if (b->isVisible())
                r << b->objectName();
        // Sorting frees the expected lists from creation order. The comparison is case-sensitive,
        // so "BTAJUDA" comes before "BtSair": 'T' sorts ahead of 't'.
        r.sort();
        return r;
    }

private Q_SLOTS:
    void cleanup()
    {
        // The window goes first, so whatever its destruction may record is emptied with the rest.
        tela_.reset();
        teste::Servicos::atual().limpar();
    }

    void abreSoComAjudaESair()
    {
        Tela *t = abrir();
        QCOMPARE(t->windowTitle(), u"AGENDA DE COMPROMISSO"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->LBLSELECAOTXT->text(), u"AGENDA DE COMPROMISSO"_s);
        QCOMPARE(t->textoPRC(), u"220001"_s);
        QCOMPARE(t->CMBSEL->count(), 1);
        QCOMPARE(t->CMBSEL->itemText(0), u"COMPROMISSOS"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES E SIGLA A TELA DE AJUDA"_s);
        QVERIFY(t->GRIDDADOS->isVisible());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QVERIFY(!t->CMBOPCAO->isVisible());
        QCOMPARE(botoesVistos(t), (QStringList{u"BTAJUDA"_s, u"BtSair"_s}));
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
        teste::retratar(*t, u"diario_inicio"_s);
        // The picture buttons along the top, over the option frame, square.
        QCOMPARE(teste::foraDaLinhaDoAlto(*t,
                                          {t->BTANOTAR, t->BTALTERAR, t->BTENVIAR, t->BTCANCELAR, t->BTARQUIVAR,
                                           t->BTEXCLUIR, t->BTLER, t->BtImp, t->BTAJUDA, t->BtSair},
                                          *t->FRAOPCAO, ui::Grade::twipsParaPixels(1000)),
                 QString());
    }

    // Choosing an action, or "AJUDA", changes nothing.
    void acaoNaoMudaNada()
    {
        Tela *t = abrir();
        escolher(t->CMBSEL, u"COMPROMISSOS"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->textoPSE(), QString());
        QTest::mouseClick(t->BTAJUDA, Qt::LeftButton);
        QCOMPARE(botoesVistos(t), (QStringList{u"BTAJUDA"_s, u"BtSair"_s}));
        QTest::mouseClick(t->BtSair, Qt::LeftButton);
        QVERIFY(!t->isVisible());
        // Leaving the screen hides it without ending the program.
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // A choice in the action combo has no handler: nothing is read for it, so the
    // documentation unreadable at that moment records no error and ends nothing.
    void acaoNaoLeNada()
    {
        Tela *t = abrir();
        // Emptied after the opening, so only errors caused by the choice are counted.
        teste::limparRegistroErros();
        // With the table renamed away, a read of it during the choice would fail and leave a trace
        // in the registry.
        teste::renomearTabelaDoc(u"arventis_doc_pse_processo"_s, u"tst_pse_processo_fora"_s);
        escolher(t->CMBSEL, u"COMPROMISSOS"_s);
        teste::renomearTabelaDoc(u"tst_pse_processo_fora"_s, u"arventis_doc_pse_processo"_s);
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
        QCOMPARE(teste::registroErros().linhas(), 0);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->textoPSE(), QString());
    }

    // Without its procedure documented the combo stays empty and the user is told once.
    void semProcedimento()
    {
        auto &b = teste::BancoTeste::atual();
        // 'X' takes the rows of form 220 out of the live ones while the window loads.
        b.executarScript(u"arventis_doc"_s, u"UPDATE arventis_doc_ast_procedimento SET SIT_REG = 'X' WHERE CFS = 220"_s);
        Tela *t = abrir();
        // Put back straight after the load and ahead of the checks. It writes 'E' to each row of
        // form 220, whatever it held before.
        b.executarScript(u"arventis_doc"_s, u"UPDATE arventis_doc_ast_procedimento SET SIT_REG = 'E' WHERE CFS = 220"_s);
        QCOMPARE(t->LBLSELECAOTXT->text(), u"NÃO OBTIDO-STR"_s);
        QCOMPARE(t->CMBSEL->count(), 0);
        QCOMPARE(teste::Servicos::atual().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
    }

    // Each procedure of the diary fails under its own tag and name; the handlers and
    // MOSTRAR_DADOS carry numbers of their own, not the template's.
    void falhaRegistraEtiqueta_data()
    {
        // The first two columns go into guardar(); the last two are what the registry must hold.
        // They can differ: "BtCancelar_Click" goes in and "BTCancelar_Click" is stored, under a
        // tag ending in 00009.
        QTest::addColumn<int>("procedimento");
        QTest::addColumn<QString>("nomeModelo");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("Form_Load") << ui::proc::Form_Load << u"Form_Load"_s << u"S-0220-00000"_s << u"Form_Load"_s;
        QTest::newRow("CARREGAR_COMBO") << ui::proc::CARREGAR_COMBO << u"CARREGAR_COMBO"_s << u"S-0220-00004"_s
                                        << u"CARREGAR_COMBO"_s;
        QTest::newRow("CONSISTE") << ui::proc::CONSISTE << u"CONSISTE"_s << u"S-0220-00007"_s << u"CONSISTE"_s;
        QTest::newRow("cancelar") << ui::proc::BtCancelar_Click << u"BtCancelar_Click"_s << u"S-0220-00009"_s
                                  << u"BTCancelar_Click"_s;
        QTest::newRow("sair") << ui::proc::BTSAIR_Click << u"BTSAIR_Click"_s << u"S-0220-00010"_s << u"BtSair_Click"_s;
        QTest::newRow("MOSTRAR_DADOS") << ui::proc::MOSTRAR_DADOS << u"MOSTRAR_DADOS"_s << u"S-0220-00011"_s
                                       << u"MOSTRAR_DADOS"_s;
    }
    void falhaRegistraEtiqueta()
    {
        QFETCH(int, procedimento);
        QFETCH(QString, nomeModelo);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        Tela *t = abrir();
        teste::limparRegistroErros();
        // The thrown exception stands in for a failing handler, so no real handler has to break.
        // guardar() must absorb it, record it and end the run.
        t->guardar(procedimento, nomeModelo, [] { throw std::runtime_error("falha de teste"); });
        QVERIFY(teste::Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // Checked first: a wrong count leaves the slot before r[0] is read.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), nome);
    }

    // The documentation unreadable: the identification fails under its own tag.
    void falhaDaIdentificacao()
    {
        teste::limparRegistroErros();
        // Done before the opening, because the identification runs while the window loads.
        teste::renomearTabelaDoc(u"arventis_doc_ast_procedimento"_s, u"tst_ast_procedimento_fora"_s);
        abrir();
        teste::renomearTabelaDoc(u"tst_ast_procedimento_fora"_s, u"arventis_doc_ast_procedimento"_s);
        QVERIFY(teste::Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"S-0220-00001"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"IDENTIFICAR_FORMULARIO"_s);
    }
};

// The class with Q_OBJECT lives in this .cpp, so its generated .moc has to be included after it;
// Qt Test finds the slots through that meta-object.
ARV_TEST_MAIN(tst_SisFrmDiario)
#include "tst_sis_frmdiario.moc"
