/*
 * Drives the protocol screen through one complete save and then a cancelled start, checking after
 * each step which priority button is checked. The checks form a single chain on one screen object,
 * so their order matters: each relies on the state the previous step left. The database is put
 * back before and after the run, since the save really writes a protocol and touches the step with
 * PSE 2023.
 */
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "services/dsic/sis_frmdsic.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace arv;
using arv::servicos::SIS_FRMDSIC;
using arv::teste::escolher;
using namespace Qt::StringLiterals;

// The priority of the protocol screen: "BAIXA" when the screen opens, then the
// user's last choice, through every return to the start.
class tst_SisFrmDsicPrioridade : public QObject {
    Q_OBJECT

private:
    db::Sessao sessao_;

    // Clears what a save writes and sets the step's IDPSE and DATA back to NULL. Running it at
    // both ends covers rows left by an earlier run as well as this one's.
    void limpar()
    {
        auto &b = teste::BancoTeste::atual();
        b.limpar(u"arventis_doc"_s, {u"ARVENTIS_DSIC"_s, u"arventis_dsic_pds_arqposicao"_s});
        b.executarScript(u"arventis_doc"_s,
                         u"UPDATE arventis_doc_pse_processo SET IDPSE = NULL, DATA = NULL WHERE PSE = 2023"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(16, 30, 0)); });
        sessao_.CUS = 901;
        sessao_.usuario = u"ANA SUPORTE"_s;
        sessao_.data = QDate(2024, 3, 15);
        sessao_.NA_SHA = 5;
        limpar();
    }

    void cleanupTestCase() { limpar(); }

    void escolhaFicaAposSalvar()
    {
        // The screen lives on the stack, so it is destroyed when the function returns, even after
        // a failed check.
        SIS_FRMDSIC t(sessao_);
        t.carregar();
        t.show();
        QVERIFY(t.OPTPRI_BAIXA->isChecked());
        t.BTGERARDSIC->click();
        escolher(t.CMBDOC_AST, u"ACESSO AO SISTEMA FINANCEIRO"_s);
        escolher(t.CMBDOC_TOPICO, u"ENTRADA E SESSAO DO USUARIO"_s);
        escolher(t.CMBDOC_PROCEDIMENTO, u"RCFI LOG"_s);
        escolher(t.CMBPROCESSOS, u"LIBERAR LOG ABERTO"_s);
        escolher(t.CMBPOSICAO_PDS, u"25%-ID-PROCESSO EM DESENVOLVIMENTO"_s);
        QTest::keyClicks(t.TXTDETALHE_DSIC, u"IMPLANTAR A LIBERAÇÃO"_s);
        // ALTA differs from the opening BAIXA, so a screen that reset its priority would fail the
        // checks below.
        t.OPTPRI_ALTA->setChecked(true);
        t.CHECKDSIC->setChecked(true);
        t.BTPDS->click();
        QCOMPARE(teste::Servicos::atual().mensagens.ultimoTexto(), u"DOCUMENTO GERADO COM SUCESSO!!!"_s);
        // Confirms the screen is back at the start before the priority is looked at again.
        QCOMPARE(t.LBLPROCESSO, u"INICIAR"_s);
        // The query has no WHERE: it relies on limpar() having emptied the table, so the row read
        // is the one just saved.
        QCOMPARE(teste::valorEm(u"ARVENTIS_DOC"_s, u"SELECT SPS FROM ARVENTIS_DSIC"_s), u"948"_s);
        // Back at the start, the next protocol offers the priority last chosen.
        QVERIFY(t.OPTPRI_ALTA->isChecked());
        // Starting again and cancelling are two more passes through the start, and neither may
        // bring BAIXA back.
        t.BTGERARDSIC->click();
        QVERIFY(t.OPTPRI_ALTA->isChecked());
        t.BTCANCELAR->click();
        QVERIFY(t.OPTPRI_ALTA->isChecked());
        teste::Servicos::atual().limpar();
    }
};

ARV_TEST_MAIN(tst_SisFrmDsicPrioridade)
#include "tst_sis_frmdsic_prioridade.moc"
