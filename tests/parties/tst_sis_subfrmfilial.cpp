/*
 * Runs the branch picker window against the demo database, with a recording opener in the place of
 * a real screen. A test usually gives the opener a title and a head office, opens the picker,
 * clicks or picks, then compares the picker's labels, list and messages with what the opener holds
 * afterwards. The title decides how much passes between the two, so tests of the list use a title
 * that has read-in. The database is loaded once and shared, which is why tests that change rows
 * also restore them, while the test services are cleared before each run.
 */
#include "parties/sis_subfrmfilial.h"

#include "core/db/conexao.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <stdexcept>

using namespace arv;
using arv::teste::escolher;
using namespace arv::partes;

namespace {

// A party-choosing screen as the picker sees it: its labels, its frames.
class AbridorTeste final : public ReceptorFilial {
public:
    // The picker goes by this title to decide whether it reads the head office, hands a choice
    // back and clears on cancel.
    QString titulo;
    // CRS, MATRIZ and IDtRS are what the picker reads. A hand-back overwrites CRS, TIPOCST_RS and
    // RAZAOSOCIAL, so after a branch pick CMZ and MATRIZ still name the head office.
    QString CRS, MATRIZ, IDtRS, CMZ, TIPOCST_RS, RAZAOSOCIAL, CMBRAZAOSOCIAL;

    // Sets the head office as the party itself, so CRS and CMZ start with the same code.
    // TIPOCST_RS is left alone, which lets a test tell an untouched opener from one that received
    // a choice.
    void escolherMatriz(const QString &crs, const QString &nome, const QString &tipo)
    {
        CRS = crs;
        CMZ = crs;
        MATRIZ = nome;
        RAZAOSOCIAL = nome;
        CMBRAZAOSOCIAL = nome;
        IDtRS = tipo;
    }

    QString tituloFilial() const override { return titulo; }
    // Hands over CRS, not CMZ: after a branch was handed back this would give the branch's code. A
    // test that opens the picker twice from one opener must therefore not confirm in between.
    MatrizDoAbridor matrizEscolhida() const override { return {CRS, MATRIZ, IDtRS}; }
    void receberEscolhaFilial(const EscolhaFilial &e) override
    {
        // CMZ and MATRIZ are not written here, so a test can check that picking branch 1004 leaves
        // head office 1001 in place.
        CRS = e.CRS;
        TIPOCST_RS = textoTipoEscolha(e.tipo);
        RAZAOSOCIAL = e.nome;
    }
    void limparParteFilial() override
    {
        // These five fields are the ones abridores looks at after a cancel; IDtRS and TIPOCST_RS
        // keep their values.
        CMBRAZAOSOCIAL.clear();
        MATRIZ.clear();
        RAZAOSOCIAL.clear();
        CRS.clear();
        CMZ.clear();
    }
};

// An opener whose head office cannot be read.
class AbridorFalho final : public ReceptorFilial {
public:
    // This title must be one that has read-in, as it is in abridores; otherwise the picker would
    // have no reason to ask for the head office and the exception below would not be reached.
    QString tituloFilial() const override { return QStringLiteral("BAIXAR CONTA CORRENTE"); }
    MatrizDoAbridor matrizEscolhida() const override { throw std::runtime_error("falha de teste"); }
    void receberEscolhaFilial(const EscolhaFilial &) override {}
    void limparParteFilial() override {}
};

// Must equal the name stored for client 1001, because matrizEFiliais compares it with a name the
// picker read from the database.
const QString kDistribuidora = QStringLiteral("DISTRIBUIDORA CENTRAL DE SUPRIMENTOS LTDA");

// Keeps the order of the box, so comparing the result with a list checks the sorting as well as
// the contents.
QStringList itens(const QComboBox *c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

} // namespace

class tst_SisSubfrmFilial : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Opens the picker and fetches its window from the navigator, giving null if the last window
    // there is not a picker. The caller deletes the window, and the opener must stay alive until
    // then because the confirm and cancel clicks call back into it.
    SIS_SUBFRMFILIAL *abrir(AbridorTeste &abridor)
    {
        abrirSisSubfrmFilial(sessao_, abridor, nullptr);
        auto *tela = qobject_cast<SIS_SUBFRMFILIAL *>(teste::Servicos::atual().navegador.ultima());
        if (tela)
            tela->setAttribute(Qt::WA_DeleteOnClose, false); // the test reads it after it closes
        return tela;
    }

private Q_SLOTS:
    void initTestCase() { teste::BancoTeste::atual().carregarArquivo(QStringLiteral("arventis"), QStringLiteral("db/demo/arventis/produtos.sql")); }
    // Qt Test calls this before each data row too, so the messages a test counts come from that
    // row alone.
    void init() { teste::Servicos::atual().limpar(); }

    // A failure while the head office is read in reaches the error registry under
    // the start's tag and name.
    void falhaNaLeitura()
    {
        // Emptied first so that the single row expected below can only come from this opening.
        teste::limparRegistroErros();
        AbridorFalho abridor;
        // Called directly instead of through abrir, since no window is needed. The call has to
        // return normally: an exception that got past the picker's start would fail the test
        // before the registry is read.
        abrirSisSubfrmFilial(sessao_, abridor, nullptr);
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), QStringLiteral("S-0184-00006"));
        QCOMPARE(r[0].texto(u"ERRO"), QStringLiteral("INICIAR_TELA"));
    }

    // Every opener of the picker, with the title it hands over and what it gets back.
    void abridores_data()
    {
        QTest::addColumn<QString>("titulo");
        // "": nothing; "escolha": read-in and hand-back; "tudo": those and the clearing on cancel.
        QTest::addColumn<QString>("devolve");
        // The screen name only labels the row in the test output; the title is what reaches the
        // picker.
        auto linha = [](const char *tela, const QString &titulo, const char *devolve) {
            QTest::newRow(tela) << titulo << QString::fromLatin1(devolve);
        };
        linha("FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO", QString(), "");
        linha("FINANCEIRO_FRMCADASTRO_OPERADORCAIXA", QString(), "");
        linha("SIS_FRMCADASTRO_CONTATO", QStringLiteral("CADASTRO CONTATO"), "escolha");
        linha("FINANCEIRO_FRMARQUIVO_LANCTO_OPFI", QString(), "");
        linha("FINANCEIRO_FRMBAIXA_CONCILIABANCARIA", QStringLiteral("BAIXAR CONTA CORRENTE"), "tudo");
        linha("FINANCEIRO_FRMCTACORRENTE", QString(), "");
        linha("FINANCEIRO_FRMAJUSTE_FINANCEIRO", QString(), "");
        linha("FINANCEIRO_FRMOPERACAO_FINANCEIRA", QStringLiteral("CTRL OPFI"), "escolha");
        linha("FINANCEIRO_FRMCTRLE_RECDESP", QString(), "");
        linha("FINANCEIRO_FRMPREVISAOPAG_DESPESA", QStringLiteral("Prev Pag -DESPESA"), "escolha");
        linha("FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT", QStringLiteral("DETALHAR_DUPLIFAT"), "escolha");
        // Handing over a title is not enough for an exchange: this one shows up in LBLOUTROFORM,
        // yet nothing is read in or handed back.
        linha("FINANCEIRO_FRMBOLETO_BANCARIO_CTRL", QStringLiteral("CTRL BOLETO BANCARIO"), "");
        linha("FINANCEIRO_FRMCHEQUE", QStringLiteral("CHEQUE"), "");
        linha("FINANCEIRO_FRMPREVISAOPAG_RECEITA", QStringLiteral("Prev Pag -RECEITA"), "tudo");
        linha("FINANCEIRO_FRMCAMBIO", QStringLiteral("ENTRADA FACTORY"), "tudo");
        linha("FINANCEIRO_FRMDCC", QString(), "");
        linha("FINANCEIRO_FRMORDEMDECOMPRA_OCF", QString(), "");
        linha("FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST", QStringLiteral("RELATORIO FIN OCF"), "");
        linha("FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST", QStringLiteral("RELATORIO FIN OCC"), "tudo");
        linha("CTRLEPROD_FRMCTRLEPF_DESPESA", QStringLiteral("DESPESA CTRLEPF"), "");
        linha("FISCAL_FRMDETALHE_DOCFISCAL", QStringLiteral("DETALHE DOC FISCAL"), "tudo");
        linha("FATLOG_FRMCSTESTREL_FATURAMENTO", QStringLiteral("RELATORIO FATURAMENTO"), "tudo");
        linha("FINANCEIRO_FRMRELATORIO_GERAIS", QStringLiteral("RELATORIO FIN GERAL"), "tudo");
        linha("FINANCEIRO_FRMCSTRELEST_FIN", QStringLiteral("CSTA DUPLICATA"), "tudo");
        linha("FINANCEIRO_FRMCADASTRO_VALCTRATO", QStringLiteral("CADASTRO TABVALCTRATO"), "tudo");
        linha("SIS_FRMRELATORIO_CADASTRO_FIN", QStringLiteral("RELATORIO CADRAZAO"), "tudo");
        linha("SIS_FRMCADASTRO_PARCEIRO", QString(), "");
        linha("SIS_FRMRCFI", QStringLiteral("RCFI"), "");
        // The same words as the FINANCEIRO_FRMPREVISAOPAG_RECEITA row but in capitals, and nothing
        // is expected: titles are matched with regard to case.
        linha("capitals", QStringLiteral("PREV PAG -RECEITA"), "");
        // One blank at the end is enough to miss the match, so titles must not be trimmed before
        // comparing.
        linha("trailing blank", QStringLiteral("Prev Pag -RECEITA "), "");
    }
    void abridores()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, devolve);
        // The levels are nested: a "tudo" row must also pass the checks for "escolha".
        const bool tudo = devolve == u"tudo";
        const bool escolha = tudo || devolve == u"escolha";

        // Read-in and hand-back on "MATRIZ".
        AbridorTeste a;
        a.titulo = titulo;
        a.escolherMatriz(QStringLiteral("1001"), kDistribuidora, QStringLiteral("1"));
        SIS_SUBFRMFILIAL *t = abrir(a);
        QVERIFY(t);
        // The title is shown for every opener in the table, whether or not the picker knows it.
        QCOMPARE(t->LBLOUTROFORM, titulo);
        QCOMPARE(t->LBLCMZ, escolha ? QStringLiteral("1001") : QString());
        QCOMPARE(t->LBLIDtRS, escolha ? QStringLiteral("1") : QString());
        // Reading the head office in does not choose it. LBLCRS stays empty until an option or a
        // branch is picked.
        QCOMPARE(t->LBLCRS, QString());
        // Client 1001 has three branches. Without read-in there is no head office to list by, so
        // the box stays empty.
        QCOMPARE(itens(t->CMBRAZAO).size(), escolha ? 3 : 0);
        t->OPTMATRIZ->click();
        // The confirm button appears in every row, even when nothing was read in; what differs is
        // whether confirming changes the opener.
        QVERIFY(t->BtConfirma->isVisibleTo(t));
        t->BtConfirma->click();
        QVERIFY(!t->isVisible());
        // CRS was 1001 before the click as well, so the proof of a hand-back is the type text and
        // the " - MATRIZ" added to the name.
        if (escolha) {
            QCOMPARE(a.CRS, QStringLiteral("1001"));
            QCOMPARE(a.TIPOCST_RS, QStringLiteral("MATRIZ"));
            QCOMPARE(a.RAZAOSOCIAL, kDistribuidora + QStringLiteral(" - MATRIZ"));
        } else {
            QCOMPARE(a.RAZAOSOCIAL, kDistribuidora);
            QVERIFY(a.TIPOCST_RS.isEmpty());
        }
        // The window survived its closing because abrir turned off deletion on close, so the test
        // has to free it.
        delete t;

        // Cancel: the known openers lose their party.
        AbridorTeste b;
        b.titulo = titulo;
        b.escolherMatriz(QStringLiteral("1001"), kDistribuidora, QStringLiteral("1"));
        t = abrir(b);
        t->BtCancela->click();
        QVERIFY(!t->isVisible());
        // The left side is true only if all five fields are empty. A "tudo" row thus fails when a
        // single field is left over, while the other rows expect at least one to remain.
        QCOMPARE(b.CRS.isEmpty() && b.CMZ.isEmpty() && b.MATRIZ.isEmpty() && b.RAZAOSOCIAL.isEmpty()
                     && b.CMBRAZAOSOCIAL.isEmpty(),
                 tudo);
        delete t;
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
    }

    void listaFiliaisPorNome()
    {
        AbridorTeste a;
        a.titulo = QStringLiteral("CSTA DUPLICATA");
        a.escolherMatriz(QStringLiteral("1001"), kDistribuidora, QStringLiteral("1"));
        SIS_SUBFRMFILIAL *t = abrir(a);
        // Sorted by name and not by code: the three branches are 1002, 1004 and 1003 in this
        // order.
        QCOMPARE(itens(t->CMBRAZAO), (QStringList{QStringLiteral("FILIAL CAMPINAS"), QStringLiteral("FILIAL D'OESTE"),
                                                   QStringLiteral("FILIAL SANTOS")}));
        QVERIFY(t->OPTFILIAL->isChecked());
        QCOMPARE(t->FRAFILIAL->title(), QStringLiteral("SELECIONE A FILIAL"));
        QCOMPARE(t->windowTitle(), QStringLiteral("FILIAL"));
        // With the branch option preselected but no branch picked there is nothing to hand back,
        // so only cancel is offered.
        QVERIFY(!t->BtConfirma->isVisibleTo(t));
        QVERIFY(t->BtCancela->isVisibleTo(t));
        delete t;
    }

    // The branch picked goes back with its own code and its own name, also when
    // the user tries to type over the name.
    void filialDevolveCodigoENome()
    {
        AbridorTeste a;
        a.titulo = QStringLiteral("BAIXAR CONTA CORRENTE");
        a.escolherMatriz(QStringLiteral("1001"), kDistribuidora, QStringLiteral("1"));
        SIS_SUBFRMFILIAL *t = abrir(a);
        escolher(t->CMBRAZAO, QStringLiteral("FILIAL D'OESTE"));
        QCOMPARE(t->LBLCRS, QStringLiteral("1004"));
        QCOMPARE(t->LBLCNPJ, QStringLiteral("11.222.333/0004-24"));
        QVERIFY(t->BtConfirma->isVisibleTo(t));
        // The keys go straight into the editable part of the box. If the name were taken from its
        // text, the XYZ could end up in RAZAOSOCIAL below.
        QTest::keyClicks(t->CMBRAZAO->lineEdit(), QStringLiteral("XYZ"));
        t->BtConfirma->click();
        QCOMPARE(a.CRS, QStringLiteral("1004"));
        QCOMPARE(a.TIPOCST_RS, QStringLiteral("FILIAL"));
        QCOMPARE(a.RAZAOSOCIAL, QStringLiteral("FILIAL D'OESTE"));
        // The opener's head office must survive the pick; only the party itself changes to the
        // branch.
        QCOMPARE(a.CMZ, QStringLiteral("1001"));
        QCOMPARE(a.MATRIZ, kDistribuidora);
        delete t;
    }

    void duasFiliaisDeMesmoNome()
    {
        // Adds branch 2900 to supplier 2001 under the name that branch 2003 already has, so a
        // lookup by name could not tell the two apart.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CMZ) VALUES "
                           "(2900, 'ACME IMPRESSAO LTDA', 'ACME ASSISTENCIA TECNICA', 4, 4, 2001)"));
        AbridorTeste a;
        a.titulo = QStringLiteral("RELATORIO FIN OCC");
        a.escolherMatriz(QStringLiteral("2001"), QStringLiteral("ACME IMPRESSAO LTDA"), QStringLiteral("4"));
        SIS_SUBFRMFILIAL *t = abrir(a);
        QCOMPARE(t->CMBRAZAO->count(), 3);
        t->CMBRAZAO->setCurrentIndex(1);
        // Setting the index from code does not make Qt emit activated, which is kept for choices
        // by the user. It is emitted by hand so that the picker reacts as to a real pick.
        Q_EMIT t->CMBRAZAO->activated(1);
        const QString segunda = t->LBLCRS;
        t->CMBRAZAO->setCurrentIndex(0);
        Q_EMIT t->CMBRAZAO->activated(0);
        // Compared as a set because the order of two equal names is not fixed. What counts is that
        // the two entries lead to two different codes.
        QCOMPARE(QSet<QString>({segunda, t->LBLCRS}), QSet<QString>({QStringLiteral("2003"), QStringLiteral("2900")}));
        delete t;
        teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                                  QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = 2900"));
    }

    // A branch removed elsewhere after the list was loaded: the picker says so and
    // offers nothing to confirm, also when another branch was picked before it.
    void filialQueSumiu_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::newRow("first pick") << QString();
        QTest::newRow("after another pick") << QStringLiteral("FILIAL CAMPINAS");
    }
    void filialQueSumiu()
    {
        QFETCH(QString, antes);
        AbridorTeste a;
        a.titulo = QStringLiteral("CSTA DUPLICATA");
        a.escolherMatriz(QStringLiteral("1001"), kDistribuidora, QStringLiteral("1"));
        SIS_SUBFRMFILIAL *t = abrir(a);
        if (!antes.isEmpty()) {
            escolher(t->CMBRAZAO, antes);
            QVERIFY(!t->LBLCRS.isEmpty());
            QVERIFY(t->BtConfirma->isVisibleTo(t));
        }
        auto &banco = teste::BancoTeste::atual();
        // With IDcRS 9 the row still exists but no longer counts as a branch. It is set back to 4
        // right after the pick and before the comparisons, since a failing QCOMPARE leaves the
        // test at once.
        banco.executarScript(QStringLiteral("arventis"),
                             QStringLiteral("UPDATE SIS_RS_CLIENTE SET IDcRS = 9 WHERE CRS = 1003"));
        // The list was loaded earlier and still shows this branch, so the loss can only be noticed
        // by reading the row again at the pick.
        escolher(t->CMBRAZAO, QStringLiteral("FILIAL SANTOS"));
        banco.executarScript(QStringLiteral("arventis"),
                             QStringLiteral("UPDATE SIS_RS_CLIENTE SET IDcRS = 4 WHERE CRS = 1003"));
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{QStringLiteral("REGISTRO NÃO LOCALIZADO !")});
        // In the second row 1002 stood here from the earlier pick. If it stayed, confirming would
        // hand back Campinas while the box shows Santos.
        QVERIFY(t->LBLCRS.isEmpty());
        QVERIFY(!t->BtConfirma->isVisibleTo(t));
        delete t;
    }

    // A branch marked deleted is not offered; one deleted after the list was loaded
    // is not handed back under its name.
    void filialExcluida()
    {
        auto &banco = teste::BancoTeste::atual();
        AbridorTeste a;
        a.titulo = QStringLiteral("CSTA DUPLICATA");
        a.escolherMatriz(QStringLiteral("1001"), kDistribuidora, QStringLiteral("1"));
        // SIT_REG 'X' marks the row as deleted without removing it. Set before the opening, it
        // tests the query that fills the list; the next opening tests the reading at the pick.
        banco.executarScript(QStringLiteral("arventis"),
                             QStringLiteral("UPDATE SIS_RS_CLIENTE SET SIT_REG = 'X' WHERE CRS = 1003"));
        SIS_SUBFRMFILIAL *t = abrir(a);
        banco.executarScript(QStringLiteral("arventis"),
                             QStringLiteral("UPDATE SIS_RS_CLIENTE SET SIT_REG = 'E' WHERE CRS = 1003"));
        QVERIFY(!itens(t->CMBRAZAO).contains(QStringLiteral("FILIAL SANTOS")));
        delete t;

        // The same opener can be used again: deleting a window is not closing it, so no cancel has
        // cleared the head office.
        t = abrir(a);
        QVERIFY(itens(t->CMBRAZAO).contains(QStringLiteral("FILIAL SANTOS")));
        banco.executarScript(QStringLiteral("arventis"),
                             QStringLiteral("UPDATE SIS_RS_CLIENTE SET SIT_REG = 'X' WHERE CRS = 1003"));
        escolher(t->CMBRAZAO, QStringLiteral("FILIAL SANTOS"));
        banco.executarScript(QStringLiteral("arventis"),
                             QStringLiteral("UPDATE SIS_RS_CLIENTE SET SIT_REG = 'E' WHERE CRS = 1003"));
        // Exactly one message for both openings, so leaving the deleted branch out of the first
        // list must happen silently.
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{QStringLiteral("REGISTRO NÃO LOCALIZADO !")});
        QVERIFY(t->LBLCRS.isEmpty());
        QVERIFY(!t->BtConfirma->isVisibleTo(t));
        delete t;
    }

    // A branch picked and then deleted by another workstation before "Confirmar" is
    // not handed back: the opener would keep a party no row has. The list comes back.
    void filialExcluidaAntesDeConfirmar_data()
    {
        QTest::addColumn<QString>("titulo");
        // One title that clears on cancel and one that does not, to show that the check before
        // handing back does not depend on it.
        QTest::newRow("finance query") << QStringLiteral("CSTA DUPLICATA");
        QTest::newRow("contact") << QStringLiteral("CADASTRO CONTATO");
    }
    void filialExcluidaAntesDeConfirmar()
    {
        QFETCH(QString, titulo);
        // The row stays marked as deleted through all the comparisons below, so the guard restores
        // it on every way out, a failed check included.
        auto volta = qScopeGuard([] {
            teste::BancoTeste::atual().executarScript(
                QStringLiteral("arventis"), QStringLiteral("UPDATE SIS_RS_CLIENTE SET SIT_REG = 'E' WHERE CRS = 1003"));
        });
        AbridorTeste a;
        a.titulo = titulo;
        a.escolherMatriz(QStringLiteral("1001"), kDistribuidora, QStringLiteral("1"));
        SIS_SUBFRMFILIAL *t = abrir(a);
        escolher(t->CMBRAZAO, QStringLiteral("FILIAL SANTOS"));
        QCOMPARE(t->LBLCRS, QStringLiteral("1003"));
        QVERIFY(t->BtConfirma->isVisibleTo(t));
        {
            // A connection of its own plays the other workstation. The change falls between pick
            // and confirm, when the picker already holds code 1003.
            db::Conexao outra = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            outra.executar(QStringLiteral("UPDATE SIS_RS_CLIENTE SET SIT_REG = 'X' WHERE CRS = ?"), {1003});
        }
        t->BtConfirma->click();
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{QStringLiteral("REGISTRO NÃO LOCALIZADO !")});
        // The refused confirmation must leave the opener as it was: still head office 1001, with
        // no type written.
        QCOMPARE(a.CRS, QStringLiteral("1001"));
        QCOMPARE(a.TIPOCST_RS, QString());
        QCOMPARE(a.RAZAOSOCIAL, kDistribuidora);
        // The window stays open with a reloaded list, so the user can choose again; the second
        // pick below then goes through as usual.
        QVERIFY(t->isVisible());
        QVERIFY(t->LBLCRS.isEmpty());
        QVERIFY(!t->BtConfirma->isVisibleTo(t));
        QCOMPARE(itens(t->CMBRAZAO), (QStringList{QStringLiteral("FILIAL CAMPINAS"), QStringLiteral("FILIAL D'OESTE")}));
        escolher(t->CMBRAZAO, QStringLiteral("FILIAL CAMPINAS"));
        t->BtConfirma->click();
        QVERIFY(!t->isVisible());
        QCOMPARE(a.CRS, QStringLiteral("1002"));
        QCOMPARE(a.TIPOCST_RS, QStringLiteral("FILIAL"));
        QCOMPARE(a.RAZAOSOCIAL, QStringLiteral("FILIAL CAMPINAS"));
        delete t;
    }

    void matrizEFiliais_data()
    {
        QTest::addColumn<QString>("crs");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("nome");
        // The party type decides which table the name is read from, so each row takes another
        // type: 1, 4 and 10.
        QTest::newRow("client") << "1001" << "1" << kDistribuidora;
        QTest::newRow("supplier") << "2001" << "4" << "ACME IMPRESSAO LTDA";
        QTest::newRow("company") << "3001" << "10" << "ARVENTIS DEMONSTRACAO COMERCIO LTDA";
    }
    void matrizEFiliais()
    {
        QFETCH(QString, crs);
        QFETCH(QString, tipo);
        QFETCH(QString, nome);
        AbridorTeste a;
        a.titulo = QStringLiteral("DETALHE DOC FISCAL");
        // The opener's name differs from the stored one. Getting the stored name back shows that
        // this option looks the head office up by code instead of copying what the opener showed.
        a.escolherMatriz(crs, QStringLiteral("NOME NO ABRIDOR"), tipo);
        SIS_SUBFRMFILIAL *t = abrir(a);
        QVERIFY(t->CMBRAZAO->count() > 0);
        t->OPTMATRIZFILIAL->click();
        QCOMPARE(t->FRAFILIAL->title(), QStringLiteral("MATRIZ E SUAS FILIAIS"));
        // The option alone fixes the choice, so the box only displays it and cannot be used to
        // pick a branch.
        QVERIFY(!t->CMBRAZAO->isEnabled());
        t->BtConfirma->click();
        QCOMPARE(a.CRS, crs);
        QCOMPARE(a.TIPOCST_RS, QStringLiteral("MATRIZ + FILIAL"));
        QCOMPARE(a.RAZAOSOCIAL, nome + QStringLiteral(" - MATRIZ E FILIAIS"));
        delete t;
    }

    void filialDepoisDeMatriz()
    {
        AbridorTeste a;
        a.titulo = QStringLiteral("CADASTRO TABVALCTRATO");
        a.escolherMatriz(QStringLiteral("1010"), QStringLiteral("PAPELARIA AVULSA ME"), QStringLiteral("1"));
        SIS_SUBFRMFILIAL *t = abrir(a);
        QCOMPARE(t->CMBRAZAO->count(), 0); // no branches, no message
        t->OPTMATRIZ->click();
        // The list has no entries, so the head office's name is shown as text and not as an item
        // of the box.
        QCOMPARE(t->CMBRAZAO->currentText(), QStringLiteral("PAPELARIA AVULSA ME - MATRIZ"));
        QCOMPARE(t->LBLCRS, QStringLiteral("1010"));
        // Going back to the branch option must drop code 1010, or the head office could be
        // confirmed as if it were a branch.
        t->OPTFILIAL->click();
        QVERIFY(t->CMBRAZAO->isEnabled());
        QVERIFY(t->LBLCRS.isEmpty());
        QVERIFY(!t->BtConfirma->isVisibleTo(t));
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
        delete t;
    }

    // The head office's name not found under "MATRIZ E FILIAIS" (no longer a head
    // office, or a type without a table): the box shows no other choice's name for it.
    void matrizEFiliaisSemNome_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("filialAntes");
        // Type 1 has a table, and the name is lost through the update below. Type 7 has none, so
        // there the name cannot be found in any case.
        QTest::newRow("branch picked before") << QStringLiteral("1") << true;
        QTest::newRow("head office alone before") << QStringLiteral("7") << false;
    }
    void matrizEFiliaisSemNome()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, filialAntes);
        auto &banco = teste::BancoTeste::atual();
        AbridorTeste a;
        a.titulo = QStringLiteral("DETALHE DOC FISCAL");
        a.escolherMatriz(QStringLiteral("1001"), kDistribuidora, tipo);
        SIS_SUBFRMFILIAL *t = abrir(a);
        if (filialAntes) {
            escolher(t->CMBRAZAO, QStringLiteral("FILIAL CAMPINAS"));
            QCOMPARE(t->CMBRAZAO->currentText(), QStringLiteral("FILIAL CAMPINAS"));
        } else {
            t->OPTMATRIZ->click();
            // Type 7 has no table to read, yet the name appears: for the head office alone it
            // comes from the opener.
            QCOMPARE(t->CMBRAZAO->currentText(), kDistribuidora + QStringLiteral(" - MATRIZ"));
        }
        // IDcRS 3 marks a head office. With 9 the lookup of client 1001 by that mark finds
        // nothing.
        banco.executarScript(QStringLiteral("arventis"),
                             QStringLiteral("UPDATE SIS_RS_CLIENTE SET IDcRS = 9 WHERE CRS = 1001"));
        auto volta = qScopeGuard([&] {
            banco.executarScript(QStringLiteral("arventis"),
                                 QStringLiteral("UPDATE SIS_RS_CLIENTE SET IDcRS = 3 WHERE CRS = 1001"));
        });
        t->OPTMATRIZFILIAL->click();
        // The text of the earlier choice has to go. Otherwise code 1001 would be confirmed under
        // the name "FILIAL CAMPINAS".
        QCOMPARE(t->CMBRAZAO->currentText(), QString());
        // The missing name does not block the choice: the code is known from the opener and is
        // handed back with an empty name.
        QCOMPARE(t->LBLCRS, QStringLiteral("1001"));
        t->BtConfirma->click();
        QCOMPARE(a.CRS, QStringLiteral("1001"));
        QCOMPARE(a.RAZAOSOCIAL, QString());
        delete t;
    }

    // Closing the window is a cancel.
    void fecharJanelaCancela()
    {
        AbridorTeste a;
        a.titulo = QStringLiteral("RELATORIO FATURAMENTO");
        a.escolherMatriz(QStringLiteral("1001"), kDistribuidora, QStringLiteral("1"));
        SIS_SUBFRMFILIAL *t = abrir(a);
        // The title used here is one that clears on cancel; with another the opener would stay
        // filled and the closing could not be told from doing nothing.
        t->close();
        QVERIFY(!t->isVisible());
        QVERIFY(a.CRS.isEmpty() && a.RAZAOSOCIAL.isEmpty());
        delete t;
    }

    // A party type the picker has no table for reads nothing.
    void tipoDesconhecido()
    {
        AbridorTeste a;
        a.titulo = QStringLiteral("CSTA DUPLICATA");
        a.escolherMatriz(QStringLiteral("1001"), kDistribuidora, QStringLiteral("7"));
        SIS_SUBFRMFILIAL *t = abrir(a);
        QCOMPARE(t->CMBRAZAO->count(), 0);
        t->OPTMATRIZFILIAL->click();
        QCOMPARE(t->CMBRAZAO->currentText(), QString());
        // An unknown type must count as nothing to read, not as an error that ends the program.
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
        delete t;
    }
};

// The .moc include after this is needed because the Q_OBJECT class is declared in a source file,
// so its generated code must be compiled here.
ARV_TEST_MAIN(tst_SisSubfrmFilial)
#include "tst_sis_subfrmfilial.moc"
