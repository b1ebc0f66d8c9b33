// The protocol screen's saves: a writer that fails is recorded under its own
// tag and name, so support can tell which step broke, and the save leaves none
// of its rows behind.
#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "services/dsic/sis_frmdsic.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace arv;
using arv::servicos::SIS_FRMDSIC;
using arv::teste::escolher;
using namespace Qt::StringLiterals;

namespace {

teste::Servicos &svc()
{
    return teste::Servicos::atual();
}

// Reads a single value from ARVENTIS_DOC as text, so the checks below compare strings, counts
// included ("0").
QString doc(const QString &sql, const db::Parametros &p = {})
{
    return teste::valorEm(u"ARVENTIS_DOC"_s, sql, p);
}

// IF EXISTS lets this run when there is no trigger to drop. It is called before a trigger is
// created, right after the save under test and again in cleanup, because a trigger lives in the
// database and would make the next row's saves fail too.
void semGatilho()
{
    db::ABRIR_CONEXAO(u"ARVENTIS_DOC"_s).executar(u"DROP TRIGGER IF EXISTS falha_escritor"_s);
}

// One open error of module 3, the step the protocols concern left unstamped.
const QString kErro = uR"(
INSERT INTO ARVENTIS_ERRO (NR_ERRO, COD_ERRO, PSE, PRC, CMS, ERRO, QTDE, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
 (11, 'S-0483-00004', 2023, 48301, 3, 'GRAVAR_RCFI', 1, 901, '2024-03-10', '09:15:00', 975, 'E');
INSERT INTO ARVENTIS_ERRO_RELDETALHE (NR_ERRO, COMPUTADOR, CUS, USUARIO, DT_EM, HR_EM, SIT_REG) VALUES
 (11, 'PC-SUPORTE', 901, 'ANA SUPORTE', '2024-03-10', '09:15:00', 'E');
INSERT INTO ARVENTIS18_FORMULARIO (CFS, FORMULARIO, CMS, SIT_REG) VALUES (483, 'SIS_FRMRCFI_LOG', 3, 'E')
 ON DUPLICATE KEY UPDATE FORMULARIO = VALUES(FORMULARIO);
UPDATE arventis_doc_pse_processo SET IDPSE = NULL, DATA = NULL WHERE PSE = 2023;
)"_s;

} // namespace

// Each data row plants one trigger named falha_escritor, drives the real screen to the save that
// fires it, then reads the tables back. init and cleanup run around every row, so no row depends
// on what an earlier one left.
class tst_SisFrmDsicEscritores : public QObject {
    Q_OBJECT

private:
    db::Sessao sessao_;

    // The screen is allocated with WA_DeleteOnClose and no parent: closing it in cleanup is what
    // frees it, so the pointer must not be used after a close.
    SIS_FRMDSIC *abrir()
    {
        auto *t = new SIS_FRMDSIC(sessao_);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->carregar();
        t->show();
        return t;
    }

    // Leaves the screen ready to save but not saved, so the caller chooses between BTSALVAR and
    // btconcluir. Both filters are set before the search is clicked, and the row is clicked only
    // once the search has filled the grid.
    SIS_FRMDSIC *erroParaProtocolo()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, u"GERAR PROTOCOLO DSIC"_s);
        escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDERRO, 1);
        QTest::keyClicks(t->TXTDETALHE_DSIC, u"CORRIGIR A GRAVAÇÃO"_s);
        return t;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A fixed clock, on the same day as sessao_.data, keeps the saves independent of the day
        // the test runs.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(16, 30, 0)); });
        sessao_.CUS = 901;
        sessao_.usuario = u"ANA SUPORTE"_s;
        sessao_.empresa = u"EMPRESA DEMO"_s;
        sessao_.data = QDate(2024, 3, 15);
        sessao_.NA_SHA = 5;
    }

    void init()
    {
        auto &b = teste::BancoTeste::atual();
        // The seed inserts error 11 with a fixed number, so its tables are emptied before every
        // row. ARVENTIS18_FORMULARIO is not emptied, which is why the seed updates its row on a
        // duplicate key.
        b.limpar(u"arventis_doc"_s, {u"ARVENTIS_ERRO"_s, u"ARVENTIS_ERRO_RELDETALHE"_s, u"ARVENTIS_DSIC"_s,
                                     u"arventis_dsic_pds_arqposicao"_s});
        b.executarScript(u"arventis_doc"_s, kErro);
        svc().limpar();
    }

    void cleanup()
    {
        semGatilho();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w) || qobject_cast<SIS_FRMDSIC *>(w))
                w->close();
        svc().limpar();
    }

    // gatilho is the tail of a CREATE TRIGGER statement, and registrado is the expected COD_ERRO
    // and ERRO joined by "|". The triggers are all BEFORE UPDATE, so inserts still pass, including
    // a new row in ARVENTIS_ERRO that records the failure. Where a trigger tests NEW.SPS, an
    // update leaving any other value goes through: with 999, setting an error to 976 is accepted
    // and only the close is refused.
    void falhaSobOEscritor_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("gatilho");
        QTest::addColumn<QString>("registrado");
        // "SALVAR": the protocol stored, the error's tie refused.
        QTest::newRow("salvar, vinculo do erro")
            << u"SALVAR"_s
            << u"BEFORE UPDATE ON ARVENTIS_ERRO FOR EACH ROW BEGIN IF NEW.SPS = 976 THEN "
               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'; END IF; END"_s
            << u"S-0113-00081|GRAVAR_ARVENTIS_ERRO"_s;
        // "Concluir" on a new protocol: its status update refused.
        QTest::newRow("concluir, status do protocolo")
            << u"CONCLUIR"_s
            << u"BEFORE UPDATE ON ARVENTIS_DSIC FOR EACH ROW "
               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s
            << u"S-0113-00080|GRAVAR_ARVENTIS_DSIC"_s;
        // "Concluir": the close of the protocol's error refused.
        QTest::newRow("concluir, encerramento do erro")
            << u"CONCLUIR"_s
            << u"BEFORE UPDATE ON ARVENTIS_ERRO FOR EACH ROW BEGIN IF NEW.SPS = 999 THEN "
               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'; END IF; END"_s
            << u"S-0113-00081|GRAVAR_ARVENTIS_ERRO"_s;
        // "Concluir": the step's stamp refused.
        QTest::newRow("concluir, passo")
            << u"CONCLUIR"_s
            << u"BEFORE UPDATE ON arventis_doc_pse_processo FOR EACH ROW "
               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s
            << u"S-0113-00095|GRAVAR_ARVENTIS_DOC_PSE_PROCESSO"_s;
        // "PDS": the step's state refused.
        QTest::newRow("pds, passo")
            << u"PDS"_s
            << u"BEFORE UPDATE ON arventis_doc_pse_processo FOR EACH ROW "
               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s
            << u"S-0113-00095|GRAVAR_ARVENTIS_DOC_PSE_PROCESSO"_s;
    }

    void falhaSobOEscritor()
    {
        QFETCH(QString, acao);
        QFETCH(QString, gatilho);
        QFETCH(QString, registrado);
        semGatilho();
        // Creating a trigger commits implicitly in MySQL, so it is done before the screen is
        // opened and never in the middle of a save.
        db::ABRIR_CONEXAO(u"ARVENTIS_DOC"_s).executar(u"CREATE TRIGGER falha_escritor "_s + gatilho);

        if (acao == u"PDS") {
            // This path starts a protocol from BTGERARDSIC with no error selected; the seeded
            // error 11 must then stay as it was. The combos are chosen from the broadest to the
            // narrowest.
            auto *t = abrir();
            t->BTGERARDSIC->click();
            escolher(t->CMBDOC_AST, u"ACESSO AO SISTEMA FINANCEIRO"_s);
            escolher(t->CMBDOC_TOPICO, u"ENTRADA E SESSAO DO USUARIO"_s);
            escolher(t->CMBDOC_PROCEDIMENTO, u"RCFI LOG"_s);
            escolher(t->CMBPROCESSOS, u"LIBERAR LOG ABERTO"_s);
            escolher(t->CMBPOSICAO_PDS, u"25%-ID-PROCESSO EM DESENVOLVIMENTO"_s);
            QTest::keyClicks(t->TXTDETALHE_DSIC, u"IMPLANTAR A LIBERAÇÃO"_s);
            t->CHECKDSIC->setChecked(true);
            t->BTPDS->click();
        } else {
            auto *t = erroParaProtocolo();
            if (acao == u"SALVAR") {
                t->BTSALVAR->click();
            } else {
                // click() also emits clicked, as a user's click would, which setChecked() does
                // not.
                t->CHKFIN->click();
                escolher(t->CMBPOSICAO_DSIC, u"ENCERRAR POSIÇÃO DSIC"_s);
                QTest::keyClicks(t->TXTPOSICAO_DSIC, u"CORRIGIDO"_s);
                t->btconcluir->click();
            }
        }
        // Dropped before the checks, because a failed QVERIFY or QCOMPARE returns from the
        // function at once.
        semGatilho();

        QVERIFY(svc().encerramento.encerrada());
        // GROUP_CONCAT folds every match into one string, so a second recorded failure would add a
        // comma and break the comparison. The LIKE leaves out the seeded S-0483-00004.
        QCOMPARE(doc(u"SELECT GROUP_CONCAT(CONCAT(COD_ERRO, '|', ERRO)) FROM ARVENTIS_ERRO "
                     "WHERE COD_ERRO LIKE 'S-0113-%'"_s),
                 registrado);
        // One transaction: nothing of the save stays.
        QCOMPARE(doc(u"SELECT COUNT(*) FROM ARVENTIS_DSIC"_s), u"0"_s);
        QCOMPARE(doc(u"SELECT COUNT(*) FROM arventis_dsic_pds_arqposicao"_s), u"0"_s);
        // Error 11 is seeded with SPS 975 and no NR_DSIC, so "975|-" means it was not touched.
        // IFNULL is needed because CONCAT gives NULL when any argument is NULL.
        QCOMPARE(doc(u"SELECT CONCAT(SPS, '|', IFNULL(NR_DSIC, '-')) FROM ARVENTIS_ERRO WHERE NR_ERRO = 11"_s),
                 u"975|-"_s);
        // The seed sets DATA to NULL, so "-" shows that no stamp survived.
        QCOMPARE(doc(u"SELECT IFNULL(DATA, '-') FROM arventis_doc_pse_processo WHERE PSE = 2023"_s), u"-"_s);
    }
};

ARV_TEST_MAIN(tst_SisFrmDsicEscritores)
#include "tst_sis_frmdsic_escritores.moc"
