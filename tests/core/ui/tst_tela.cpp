/*
 * Drives the base screen ui::Tela through a small subclass that logs each template procedure it
 * enters and can be told to throw in one of them. The tests start the screen, choose actions,
 * click buttons or run a handler, then compare that log with the recorded messages, the shutdown
 * flag and the error records in the test database. Those three are shared by the tests, so they
 * are cleared before each one, while the documentation rows are inserted once and stay. Further
 * tests check error tags, text and amount limits, the button row and the placing of windows within
 * the monitor.
 */
#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/sessao.h"
#include "core/text/texto_valido.h"
#include "core/ui/area_tela.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/tela.h"
#include "core/ui/validacao.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace arv;
using arv::teste::escolher;
using ui::Tela;

namespace {

// Shorthand for the test services in force: mensagens keeps the messages shown, with title and
// icon, and encerramento tells whether the program was asked to end.
teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// sessaoDaTela expects these same values back from the screen, so change both together.
db::Sessao sessaoTeste()
{
    db::Sessao s;
    s.CUS = 7;
    s.usuario = QStringLiteral("MARIA SILVA");
    return s;
}

// A screen with a date box, a name and a remark on a second tab; it records the
// template procedures as they run and fails in the one it is told to.
class TelaTeste final : public Tela {
public:
    // The default 9325 is the CFS of process 99325, inserted by initTestCase. 9326 leads to a
    // process without action texts, and 9999 has no row there.
    explicit TelaTeste(qint32 cfs = 9325, ui::FormaEtiqueta forma = ui::FormaEtiqueta::Hifenizada)
        : Tela(u'F', cfs, sessaoTeste(), nullptr, forma)
    {
        setWindowTitle(QStringLiteral("TELA DE TESTE"));
        // The controls go into corpo(), not straight into the screen: the body is the part that
        // may scroll while the button row stays in sight, as cabeNoMonitor checks.
        auto *layout = new QVBoxLayout(corpo());
        TABDADOS = new QTabWidget(corpo());
        TABDADOS->setObjectName(QStringLiteral("TABDADOS"));
        auto *geral = new QWidget;
        auto *form = new QFormLayout(geral);
        MSKDATA = new ui::CaixaMascara(ui::mascara::DATA, geral);
        // The object names matter: consiste compares the name of the focused widget with its
        // "foco" column.
        MSKDATA->setObjectName(QStringLiteral("MSKDATA"));
        TXTNOME = new QLineEdit(geral);
        TXTNOME->setObjectName(QStringLiteral("TXTNOME"));
        form->addRow(QStringLiteral("Data"), MSKDATA);
        form->addRow(QStringLiteral("Nome"), TXTNOME);
        auto *outros = new QWidget;
        auto *form2 = new QFormLayout(outros);
        TXTOBS = new QLineEdit(outros);
        TXTOBS->setObjectName(QStringLiteral("TXTOBS"));
        form2->addRow(QStringLiteral("Observação"), TXTOBS);
        // The order gives "Geral" index 0 and "Outros" index 1. The tests rely on these numbers,
        // both for the expected tab and for widget(1), where the money box is put.
        TABDADOS->addTab(geral, QStringLiteral("Geral"));
        TABDADOS->addTab(outros, QStringLiteral("Outros"));
        layout->addWidget(TABDADOS);
    }

    QTabWidget *TABDADOS = nullptr;
    ui::CaixaMascara *MSKDATA = nullptr;
    QLineEdit *TXTNOME = nullptr;
    QLineEdit *TXTOBS = nullptr;

    // Names in the order the procedures were entered. The one that throws is included, as the last
    // entry.
    QStringList chamadas;
    // The step numbers handed to modoDoPasso, 0 included.
    QList<qint32> passos;
    // Must be set before the call under test and spelled as the override passes it to passar, even
    // when the procedure was renamed for the error record.
    QString falharEm;
    // Makes CONSISTE refuse an empty name as one the user was already told about. While it is
    // false, an empty name is accepted.
    bool nomeJaAvisado = false;

protected:
    // This override and the ones below that only call passar do not run the base version, so the
    // log is their whole effect.
    void LIMPAR_CAMPOS() override { passar(QStringLiteral("LIMPAR_CAMPOS")); }
    void IDENTIFICAR_FORMULARIO() override
    {
        // Logging comes first, so when this procedure is told to fail the base version is not
        // reached and a PRC set by the test stays as it was.
        passar(QStringLiteral("IDENTIFICAR_FORMULARIO"));
        Tela::IDENTIFICAR_FORMULARIO();
    }
    void CARREGAR_COMBO() override { passar(QStringLiteral("CARREGAR_COMBO")); }
    void MOSTRAR_DADOS() override { passar(QStringLiteral("MOSTRAR_DADOS")); }
    void MOSTRAR_OBJETOS() override { passar(QStringLiteral("MOSTRAR_OBJETOS")); }
    void MOSTRAR_BOTOES() override { passar(QStringLiteral("MOSTRAR_BOTOES")); }
    void BTSALVAR_Click() override { passar(QStringLiteral("BTSALVAR_Click")); }

    // Returns the first inconsistency found, in the order date, name, remark, so at most one is
    // reported per check; std::nullopt means the data may be saved. Each result names the box that
    // is to get the focus.
    std::optional<ui::Inconsistencia> CONSISTE() override
    {
        passar(QStringLiteral("CONSISTE"));
        // No title is given here, and the "data vazia" row expects the message to come out under
        // the screen's usual title. The remark's inconsistency below brings its own.
        if (MSKDATA->vazia())
            return ui::Inconsistencia{QStringLiteral("DATA NÃO INFORMADA"), MSKDATA, QString()};
        // jaMostrada still refuses the data and moves the focus to the name, but no second message
        // is shown.
        if (TXTNOME->text().isEmpty() && nomeJaAvisado)
            return ui::Inconsistencia::jaMostrada(TXTNOME);
        if (TXTOBS->text().isEmpty())
            return ui::Inconsistencia{QStringLiteral("INFORME A OBSERVAÇÃO"), TXTOBS,
                                      QStringLiteral("Erro de Validação")};
        return std::nullopt;
    }

    // Turns the chosen step into the screen's mode. An empty result means the step does its own
    // work, so the mode stays and the start procedures do not run again.
    QString modoDoPasso(qint32 pse) override
    {
        passos << pse;
        if (pse == 99001)
            return QStringLiteral("INCLUIR");
        if (pse == 99002)
            return QString(); // opens another screen in a real one
        // Also the answer for step 0, which is what arrives when the chosen text has no live step.
        return QStringLiteral("CONSULTAR");
    }

private:
    // The name is logged before the throw, so a test can see that the failing procedure was
    // entered and that nothing followed it.
    void passar(const QString &nome)
    {
        chamadas << nome;
        if (nome == falharEm)
            throw db::ErroBanco(QStringLiteral("falha simulada"));
    }
};

// Compared letter by letter with the message shown, including the space before the comma.
const QString naoLocalizado = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA");

} // namespace

class tst_Tela : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once, before the first test. Process 99325 has two live steps and one
    // marked 'X'; process 99326 has a single live step whose SEL is NULL. The tests of the action
    // list depend on exactly this mix.
    void initTestCase()
    {
        // The documentation rows of the test screen.
        teste::BancoTeste::atual().executarScript(QStringLiteral("arventis_doc"), QStringLiteral(R"(
            INSERT INTO arventis_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, TOP, SIT_REG) VALUES
              (99325, 'TESTE DE TELA', 9325, 1, 'E'), (99326, 'TESTE SEM ACOES', 9326, 1, 'E');
            INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, CMER, IDPSE, SIT_REG) VALUES
              (99001, 'INCLUIR REGISTRO', 99325, '', 1, 'E'),
              (99002, 'CONSULTAR REGISTRO', 99325, '', 1, 'E'),
              (99003, 'REGISTRO APAGADO', 99325, '', 1, 'X'),
              (99004, NULL, 99326, '', 1, 'E');
        )"));
    }

    // Qt Test calls this before each test function and again for each data row, so counts such as
    // "one error record" or "no messages" refer to one row alone.
    void init()
    {
        servicos().limpar();
        // The window state is held outside the screens, so it is replaced by a fresh value;
        // otherwise one test's windows would carry over into the next.
        db::estadoJanelas() = db::EstadoJanelas{};
        teste::limparRegistroErros();
    }

    void etiquetas_data()
    {
        QTest::addColumn<QChar>("area");
        QTest::addColumn<int>("cfs");
        QTest::addColumn<int>("procedimento");
        QTest::addColumn<bool>("compacta");
        QTest::addColumn<QString>("etiqueta");
        // The hyphenated form pads the CFS to four digits and the procedure number to five: 325
        // and 12 give F-0325-00012.
        QTest::newRow("mostrar dados") << QChar(u'F') << 325 << ui::proc::MOSTRAR_DADOS << false << "F-0325-00012";
        QTest::newRow("botao sair") << QChar(u'S') << 1 << ui::proc::BTSAIR_Click << false << "S-0001-00102";
        QTest::newRow("numero proprio") << QChar(u'T') << 1234 << 23 << false << "T-1234-00023";
        // The compact form has no hyphens and pads both numbers to three digits: 574 and 1 give
        // F574001, and below, 12 and 104 give P012104.
        QTest::newRow("compacta identificar") << QChar(u'F') << 574 << ui::proc::IDENTIFICAR_FORMULARIO << true << "F574001";
        QTest::newRow("compacta carregar") << QChar(u'F') << 574 << ui::proc::Form_Load << true << "F574000";
        QTest::newRow("compacta botao") << QChar(u'P') << 12 << ui::proc::BtAlterar_Click << true << "P012104";
    }

    void etiquetas()
    {
        QFETCH(QChar, area);
        QFETCH(int, cfs);
        QFETCH(int, procedimento);
        QFETCH(bool, compacta);
        QFETCH(QString, etiqueta);
        const auto forma = compacta ? ui::FormaEtiqueta::Compacta : ui::FormaEtiqueta::Hifenizada;
        QCOMPARE(ui::etiquetaErro(area, cfs, procedimento, forma), etiqueta);
    }

    // The mode decides which procedures the start runs. INICIAR alone clears and identifies, SEL
    // alone shows data, and it does so after the combos are loaded and before the objects are
    // shown. ALTERAR runs just the three steps common to all rows.
    void ordemDoInicio_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QStringList>("chamadas");
        QTest::newRow("iniciar") << "INICIAR"
                                 << QStringList{"LIMPAR_CAMPOS", "IDENTIFICAR_FORMULARIO", "CARREGAR_COMBO",
                                                "MOSTRAR_OBJETOS", "MOSTRAR_BOTOES"};
        QTest::newRow("sel") << "SEL" << QStringList{"CARREGAR_COMBO", "MOSTRAR_DADOS", "MOSTRAR_OBJETOS", "MOSTRAR_BOTOES"};
        QTest::newRow("alterar") << "ALTERAR" << QStringList{"CARREGAR_COMBO", "MOSTRAR_OBJETOS", "MOSTRAR_BOTOES"};
    }

    void ordemDoInicio()
    {
        QFETCH(QString, modo);
        QFETCH(QStringList, chamadas);
        TelaTeste tela;
        // The mode has to be in place before INICIAR_TELA, which picks its procedures by it and,
        // as checked below, leaves it unchanged.
        tela.LBLPROCESSO = modo;
        tela.INICIAR_TELA();
        QCOMPARE(tela.chamadas, chamadas);
        QCOMPARE(tela.LBLPROCESSO, modo);
        QVERIFY(!servicos().encerramento.encerrada());
    }

    // CFS 9999 has no documentation row. The start still finishes: the title gets a fixed text,
    // the action list stays empty and the user sees one message.
    void formularioSemProcedimento()
    {
        TelaTeste tela(9999);
        tela.INICIAR_TELA();
        QCOMPARE(tela.LBLSELECAO, QStringLiteral("NÃO OBTIDO-STR"));
        // The process becomes 0, not an empty optional, while the step below remains unset.
        QCOMPARE(tela.PRC, std::optional<qint32>(0));
        QCOMPARE(tela.CMBSEL->count(), 0);
        QVERIFY(!tela.PSE);
        QCOMPARE(servicos().mensagens.textos(), QStringList{naoLocalizado});
        QCOMPARE(servicos().mensagens.vistas()[0].titulo, QStringLiteral("VORNIX18"));
        QCOMPARE(servicos().mensagens.vistas()[0].icone, ui::Mensagens::Icone::Nenhum);
    }

    // A process whose live steps have no action text offers an empty list, and
    // says nothing: the steps were found.
    void processoSemTextosDeAcao()
    {
        // CFS 9326 leads to process 99326, whose only step, 99004, has a NULL SEL. The process is
        // found, so PRC is filled although the list is empty.
        TelaTeste tela(9326);
        tela.INICIAR_TELA();
        QCOMPARE(tela.PRC, std::optional<qint32>(99326));
        QCOMPARE(tela.CMBSEL->count(), 0);
        QCOMPARE(servicos().mensagens.textos(), QStringList());
    }

    // Follows one screen through its life: start, a step that changes the mode, a step that does
    // not, and cancel. Each part builds on the state left by the one before, so the order of the
    // blocks matters.
    void identidadeDaDocumentacao()
    {
        TelaTeste tela;
        tela.INICIAR_TELA();
        QCOMPARE(tela.CFS, 9325);
        QCOMPARE(tela.LBLSELECAO, QStringLiteral("TESTE DE TELA"));
        QCOMPARE(tela.PRC, std::optional<qint32>(99325));
        QCOMPARE(tela.textoPRC(), QStringLiteral("99325"));
        QStringList acoes;
        for (int i = 0; i < tela.CMBSEL->count(); ++i)
            acoes << tela.CMBSEL->itemText(i);
        // CONSULTAR comes first although its step, 99002, was inserted after 99001, and step 99003
        // is missing because its SIT_REG is 'X'.
        QCOMPARE(acoes, (QStringList{QStringLiteral("CONSULTAR REGISTRO"), QStringLiteral("INCLUIR REGISTRO")}));
        // Filling the list must not count as a choice: nothing is selected, and PSE stays unset
        // until the user picks an action.
        QCOMPARE(tela.CMBSEL->currentIndex(), -1);
        QVERIFY(!tela.PSE);
        QVERIFY(servicos().mensagens.vistas().empty());

        // Drops what the start logged, so the next comparison shows only what the choice itself
        // caused.
        tela.chamadas.clear();
        // The chosen text is looked up as step 99001, modoDoPasso answers "INCLUIR" for it, and
        // the screen runs the start procedures of that mode.
        escolher(tela.CMBSEL, QStringLiteral("INCLUIR REGISTRO"));
        QCOMPARE(tela.PSE, std::optional<qint32>(99001));
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INCLUIR"));
        // The identity stays: only the mode's part of the start runs.
        QCOMPARE(tela.chamadas, (QStringList{"CARREGAR_COMBO", "MOSTRAR_OBJETOS", "MOSTRAR_BOTOES"}));

        // A step that does its own work leaves the mode and the screen as they are.
        tela.chamadas.clear();
        // For step 99002 modoDoPasso returns an empty mode: PSE moves on, but LBLPROCESSO keeps
        // "INCLUIR" and no procedure runs.
        escolher(tela.CMBSEL, QStringLiteral("CONSULTAR REGISTRO"));
        QCOMPARE(tela.PSE, std::optional<qint32>(99002));
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INCLUIR"));
        QVERIFY(tela.chamadas.isEmpty());

        // Cancel: back to the start; the step last chosen stays.
        tela.botao(Tela::Botao::BtCancelar)->click();
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(tela.PSE, std::optional<qint32>(99002));
        QCOMPARE(tela.CMBSEL->currentIndex(), -1);
        // Still two entries: going back to the start must not add the actions a second time.
        QCOMPARE(tela.CMBSEL->count(), 2);
    }

    // When no live step matches the chosen text, PSE becomes 0 and modoDoPasso is still asked,
    // once, with that 0.
    void acaoSemPassoVivo()
    {
        TelaTeste tela;
        tela.INICIAR_TELA();
        servicos().limpar();
        // Added by hand because the list never offers a step marked 'X'.
        tela.CMBSEL->addItem(QStringLiteral("REGISTRO APAGADO"));
        escolher(tela.CMBSEL, QStringLiteral("REGISTRO APAGADO"));
        QCOMPARE(tela.PSE, std::optional<qint32>(0));
        QCOMPARE(tela.passos, QList<qint32>{0});
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("CONSULTAR"));
    }

    // A template procedure that a screen records under its own tag and spelling.
    void procedimentoRenomeado()
    {
        TelaTeste tela(9325, ui::FormaEtiqueta::Hifenizada);
        // The trailing space in the new name is deliberate: the record below must hold the name
        // exactly as given, untrimmed.
        tela.renomearProcedimento(ui::proc::BTSALVAR_Click, QStringLiteral("F-0428-00008"), QStringLiteral("BtSalvar_Click "));
        // INICIAR_TELA is not called here, so process and mode are set by hand.
        tela.PRC = 99325;
        tela.LBLPROCESSO = QStringLiteral("INCLUIR");
        // The override still reports itself as BTSALVAR_Click. The renaming touches only the tag
        // and name written to the error record.
        tela.falharEm = QStringLiteral("BTSALVAR_Click");
        tela.botao(Tela::Botao::BTSALVAR)->click();

        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), QStringLiteral("F-0428-00008"));
        QCOMPARE(r[0].texto(u"ERRO"), QStringLiteral("BtSalvar_Click "));
    }

    void falhaRegistradaComEtiquetaDaTela_data()
    {
        QTest::addColumn<int>("cfs");
        QTest::addColumn<bool>("compacta");
        QTest::addColumn<QString>("falharEm");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<bool>("comPasso");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QStringList>("chamadas");

        // The last column ends with the procedure that fails. LIMPAR_CAMPOS is the first one of an
        // INICIAR start, so its own name is all that is logged.
        QTest::newRow("limpar no inicio") << 9325 << false << "LIMPAR_CAMPOS" << "INICIAR" << true << "F-9325-00003"
                                          << QStringList{"LIMPAR_CAMPOS"};
        QTest::newRow("mostrar dados") << 9325 << false << "MOSTRAR_DADOS" << "SEL" << true << "F-9325-00012"
                                       << QStringList{"CARREGAR_COMBO", "MOSTRAR_DADOS"};
        QTest::newRow("salvar") << 9325 << false << "BTSALVAR_Click" << "INCLUIR" << true << "F-9325-00103"
                                << QStringList{"BTSALVAR_Click"};
        QTest::newRow("consiste") << 9325 << false << "CONSISTE" << "INCLUIR" << true << "F-9325-00007"
                                  << QStringList{"CONSISTE"};
        // The only row without a step and with the compact tag: CFS 574 and procedure 1 give
        // F574001.
        QTest::newRow("compacta sem passo") << 574 << true << "IDENTIFICAR_FORMULARIO" << "INICIAR" << false
                                            << "F574001" << QStringList{"LIMPAR_CAMPOS", "IDENTIFICAR_FORMULARIO"};
    }

    // A failure in a template procedure must ask the program to end, stop the screen and leave one
    // error record with the screen's own tag, whichever way the procedure was reached.
    void falhaRegistradaComEtiquetaDaTela()
    {
        QFETCH(int, cfs);
        QFETCH(bool, compacta);
        QFETCH(QString, falharEm);
        QFETCH(QString, modo);
        QFETCH(bool, comPasso);
        QFETCH(QString, etiqueta);
        QFETCH(QStringList, chamadas);

        TelaTeste tela(cfs, compacta ? ui::FormaEtiqueta::Compacta : ui::FormaEtiqueta::Hifenizada);
        // Set by hand because the save and check rows do not run the start, and the start rows
        // fail before the base identification could fill it. The record is expected to carry this
        // number.
        tela.PRC = 99325;
        if (comPasso)
            tela.PSE = 99001;
        tela.LBLPROCESSO = modo;
        tela.falharEm = falharEm;
        // Three ways in: the button's click, the check made before saving, and the start of the
        // screen.
        if (falharEm == u"BTSALVAR_Click")
            tela.botao(Tela::Botao::BTSALVAR)->click();
        else if (falharEm == u"CONSISTE")
            QVERIFY(!tela.consistir()); // a failed check never lets the save go on
        else
            tela.INICIAR_TELA();

        QVERIFY(servicos().encerramento.encerrada());
        // Nothing of the screen ran after the failure.
        QCOMPARE(tela.chamadas, chamadas);
        // After a failure the screen no longer runs its handlers, so this click adds nothing to
        // the log and, as the count below shows, no second record.
        tela.botao(Tela::Botao::BTSALVAR)->click();
        QCOMPARE(tela.chamadas, chamadas);

        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), falharEm);
        QCOMPARE(r[0].texto(u"PRC"), QStringLiteral("99325"));
        // Without a chosen step the record gets 1, not 0 or an empty value.
        QCOMPARE(r[0].texto(u"PSE"), comPasso ? QStringLiteral("99001") : QStringLiteral("1"));
        // A single failure shows two messages. The first carries tag and procedure together, for
        // example " CODIGO F-9325-00012 -MOSTRAR_DADOS#".
        QCOMPARE(servicos().mensagens.vistas().size(), size_t(2));
        QVERIFY(servicos().mensagens.vistas()[0].texto.contains(QStringLiteral(" CODIGO ") + etiqueta + QStringLiteral(" -")
                                                                  + falharEm + QStringLiteral("#")));
    }

    // An empty "mensagem" means that no message may appear, and an empty "foco" that the focus may
    // not move. The two are separate: "ja avisado" is refused without a message, yet still moves
    // the focus.
    void consiste_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("obs");
        QTest::addColumn<bool>("nomeJaAvisado");
        QTest::addColumn<bool>("valida");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<int>("aba");

        QTest::newRow("data vazia") << "" << "JOSE" << "X" << false << false << "DATA NÃO INFORMADA" << "VORNIX18"
                                    << "MSKDATA" << 0;
        QTest::newRow("ja avisado") << "01012024" << "" << "X" << true << false << "" << "" << "TXTNOME" << 0;
        QTest::newRow("em outra aba") << "01012024" << "JOSE" << "" << false << false << "INFORME A OBSERVAÇÃO"
                                      << "Erro de Validação" << "TXTOBS" << 1;
        QTest::newRow("tudo certo") << "01012024" << "JOSE" << "X" << false << true << "" << "" << "" << 0;
        // Text that could not be stored as typed is refused first, and never cut.
        QTest::newRow("nulo no nome") << "" << (QStringLiteral("JO") + QChar(u'\0') + QStringLiteral("SE")) << "X"
                                      << false << false << texto::mensagemTextoInvalido() << "VORNIX18"
                                      << "TXTNOME" << 0;
        // 0xD83D is the first half of a surrogate pair without its second half, so it is not a
        // whole character and has no valid encoding.
        QTest::newRow("meio caractere em outra aba") << "01012024"
                                                     << "JOSE" << (QStringLiteral("X") + QChar(0xD83D)) << false
                                                     << false << texto::mensagemTextoInvalido() << "VORNIX18"
                                                     << "TXTOBS" << 1;
    }

    void consiste()
    {
        QFETCH(QString, data);
        QFETCH(QString, nome);
        QFETCH(QString, obs);
        QFETCH(bool, nomeJaAvisado);
        QFETCH(bool, valida);
        QFETCH(QString, mensagem);
        QFETCH(QString, titulo);
        QFETCH(QString, foco);
        QFETCH(int, aba);

        TelaTeste tela;
        tela.show();
        tela.activateWindow();
        // QApplication::focusWidget() is null unless a window of the program is active, so the
        // focus checks below need this wait.
        QVERIFY(QTest::qWaitForWindowActive(&tela, 20000));
        tela.MSKDATA->setText(data);
        tela.TXTNOME->setText(nome);
        tela.TXTOBS->setText(obs);
        tela.nomeJaAvisado = nomeJaAvisado;
        // The focus starts outside the boxes being checked, so a move is visible and a valid check
        // can be shown to leave it alone.
        tela.CMBSEL->setFocus();

        // The row "nulo no nome" also has an empty date, yet expects the message about the text:
        // consistir looks at the text of the boxes before it calls CONSISTE.
        QCOMPARE(tela.consistir(), valida);
        QCOMPARE(tela.TXTNOME->text(), nome);
        QCOMPARE(tela.TXTOBS->text(), obs);
        if (mensagem.isEmpty()) {
            QVERIFY(servicos().mensagens.vistas().empty());
        } else {
            QCOMPARE(servicos().mensagens.textos(), QStringList{mensagem});
            QCOMPARE(servicos().mensagens.vistas()[0].titulo, titulo);
        }
        if (!foco.isEmpty()) {
            // The screen opens on tab 0. For TXTOBS the check has to turn to tab 1 first, since a
            // box on a hidden tab cannot take the focus.
            QCOMPARE(tela.TABDADOS->currentIndex(), aba);
            QVERIFY(QApplication::focusWidget());
            QCOMPARE(QApplication::focusWidget()->objectName(), foco);
        } else {
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(tela.CMBSEL));
        }
        // Refused data is an ordinary outcome, not a failure: the program goes on.
        QVERIFY(!servicos().encerramento.encerrada());
    }

    // A search binds what a box holds: a text that no column can keep is refused
    // as a save refuses it, with the cursor in the box, and the screen goes on.
    void pesquisaComTextoInvalido_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::newRow("nulo") << (QStringLiteral("JO") + QChar(u'\0') + QStringLiteral("SE"));
        // 0xDC00 is the second half of a surrogate pair without a first half, the opposite case to
        // the one in consiste_data.
        QTest::newRow("meio caractere") << (QStringLiteral("JOSE") + QChar(0xDC00));
    }
    void pesquisaComTextoInvalido()
    {
        QFETCH(QString, nome);
        TelaTeste tela;
        tela.show();
        tela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tela, 20000));
        // Turns away from the tab that holds TXTNOME, so that index 0 afterwards proves the screen
        // turned back to it.
        tela.TABDADOS->setCurrentIndex(1);
        tela.TXTNOME->setText(nome);
        // Stands for a search handler. It logs "PESQUISA" only after the query has returned, so a
        // missing entry means the query did not go through. The box is read at each run, so the
        // second run binds the corrected text.
        const auto pesquisar = [&tela] {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            (void)c.consultar(QStringLiteral("SELECT ? AS NOME"), {tela.TXTNOME->text()});
            tela.chamadas << QStringLiteral("PESQUISA");
        };
        // guardar runs the handler under the given tag and name. As the refused text is the one
        // held by TXTNOME, it ends in a message and a focus move, without an error record or
        // shutdown.
        tela.guardar(QStringLiteral("F-9325-00024"), QStringLiteral("TXTNOME_KeyPress"), pesquisar);

        QVERIFY(!servicos().encerramento.encerrada());
        QVERIFY(teste::registroErros().vazio());
        QCOMPARE(servicos().mensagens.textos(), QStringList{texto::mensagemTextoInvalido()});
        QCOMPARE(tela.TABDADOS->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(tela.TXTNOME));
        QCOMPARE(tela.TXTNOME->text(), nome);
        QVERIFY(!tela.chamadas.contains(QStringLiteral("PESQUISA")));
        // The screen still runs its handlers: the corrected text is searched.
        tela.TXTNOME->setText(QStringLiteral("JOSE"));
        tela.guardar(QStringLiteral("F-9325-00024"), QStringLiteral("TXTNOME_KeyPress"), pesquisar);
        QVERIFY(tela.chamadas.contains(QStringLiteral("PESQUISA")));
        QVERIFY(!servicos().encerramento.encerrada());
    }

    // Such text that no box of the screen holds is a failure like any other.
    void textoInvalidoForaDasCaixas()
    {
        // The text bound here is in none of the boxes, so there is nowhere to send the user. The
        // same refusal is then recorded as an error and the program is asked to end.
        TelaTeste tela;
        tela.guardar(QStringLiteral("F-9325-00024"), QStringLiteral("TXTNOME_KeyPress"), [] {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            (void)c.consultar(QStringLiteral("SELECT ? AS NOME"), {QStringLiteral("A") + QChar(u'\0')});
        });
        QVERIFY(servicos().encerramento.encerrada());
        QCOMPARE(teste::registroErros().linhas(), 1);
    }

    // A money box holds what a money column (DECIMAL(15,2)) holds: a wider amount
    // is refused before the screen's own checks, with the cursor in the box.
    void valorAcimaDoLimite_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("valida");
        // The limit is 13 whole digits and 2 decimals. It applies in both directions and whether
        // or not the thousands are separated by points.
        QTest::newRow("o maior") << "9.999.999.999.999,99" << true;
        QTest::newRow("o maior sem pontos") << "9999999999999,99" << true;
        QTest::newRow("o menor") << "-9.999.999.999.999,99" << true;
        QTest::newRow("um centavo acima") << "10.000.000.000.000,00" << false;
        QTest::newRow("acima com pontos") << "99.999.999.999.999,99" << false;
        QTest::newRow("acima sem pontos") << "99999999999999,99" << false;
        // The amount is judged as it would be rounded to cents: 9999999999999,995 becomes
        // 10.000.000.000.000,00, which is over the limit.
        QTest::newRow("arredonda para acima") << "9999999999999,995" << false;
        QTest::newRow("abaixo do menor") << "-10.000.000.000.000,00" << false;
        // Far too many digits must lead to a refusal too, not to an overflow that happens to land
        // within the range.
        QTest::newRow("alem do tipo") << "99999999999999999999999,99" << false;
        // Nineteen whole digits, but the value is 1,00: the value decides, not the length of the
        // text.
        QTest::newRow("zeros a esquerda") << "0000000000000000001,00" << true;
        QTest::newRow("vazio fica para as outras regras") << "" << true;
    }
    void valorAcimaDoLimite()
    {
        QFETCH(QString, valor);
        QFETCH(bool, valida);
        TelaTeste tela;
        // Created on the second tab and owned by it. The class has no member for this box, so the
        // screen has to find it among its child widgets.
        auto *TXTVALOR = new QLineEdit(tela.TABDADOS->widget(1));
        TXTVALOR->setObjectName(QStringLiteral("TXTVALOR"));
        // This call is all that sets the box apart from the plain text boxes, so without it the
        // limit would not be expected to apply.
        ui::instalarFiltroValor(TXTVALOR);
        tela.show();
        tela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tela, 20000));
        // Date, name and remark are filled so that CONSISTE has nothing to object to and the
        // amount alone decides the result.
        tela.MSKDATA->setText(QStringLiteral("01012024"));
        tela.TXTNOME->setText(QStringLiteral("JOSE"));
        tela.TXTOBS->setText(QStringLiteral("X"));
        TXTVALOR->setText(valor);

        QCOMPARE(tela.consistir(), valida);
        // The text stays as typed, neither reformatted nor cut, so the user can correct it.
        QCOMPARE(TXTVALOR->text(), valor);
        if (valida) {
            QVERIFY(servicos().mensagens.vistas().empty());
        } else {
            QCOMPARE(servicos().mensagens.textos(),
                     QStringList{QStringLiteral("O VALOR INFORMADO E MAIOR QUE O PERMITIDO ( 9.999.999.999.999,99 ) ,POR "
                                                "FAVOR VERIFIQUE O VALOR DIGITADO")});
            QCOMPARE(tela.TABDADOS->currentIndex(), 1);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(TXTVALOR));
            QVERIFY(!tela.chamadas.contains(QStringLiteral("CONSISTE")));
        }
        QVERIFY(!servicos().encerramento.encerrada());
    }

    void botoesPadrao_data()
    {
        // The enum travels through the data table as an int and is cast back in the test.
        QTest::addColumn<int>("botao");
        QTest::addColumn<QString>("nome");
        QTest::newRow("BTSALVAR") << int(Tela::Botao::BTSALVAR) << "BTSALVAR";
        QTest::newRow("BtAlterar") << int(Tela::Botao::BtAlterar) << "BtAlterar";
        QTest::newRow("BtExcluir") << int(Tela::Botao::BtExcluir) << "BtExcluir";
        QTest::newRow("BtImp") << int(Tela::Botao::BtImp) << "BtImp";
        QTest::newRow("BTEXCEL") << int(Tela::Botao::BTEXCEL) << "BTEXCEL";
        QTest::newRow("BtCancelar") << int(Tela::Botao::BtCancelar) << "BtCancelar";
        QTest::newRow("BTAJUDA") << int(Tela::Botao::BTAJUDA) << "BTAJUDA";
        QTest::newRow("BTSAIR") << int(Tela::Botao::BTSAIR) << "BTSAIR";
    }

    // Buttons are created on first request: none exists before, a second request returns the same
    // pointer, and there is one push button in all. Adding a QPushButton to TelaTeste would break
    // that last count.
    void botoesPadrao()
    {
        QFETCH(int, botao);
        QFETCH(QString, nome);
        TelaTeste tela;
        QVERIFY(!tela.findChild<QPushButton *>(nome));
        QPushButton *bt = tela.botao(Tela::Botao(botao));
        QCOMPARE(tela.findChild<QPushButton *>(nome), bt);
        QCOMPARE(tela.botao(Tela::Botao(botao)), bt);
        QCOMPARE(tela.findChildren<QPushButton *>().size(), 1);
    }

    void botoesNaOrdemDaLinha()
    {
        TelaTeste tela;
        // Requested as exit, save, cancel, but expected from left to right as save, cancel, exit:
        // the place in the row does not depend on the order of creation.
        QPushButton *sair = tela.botao(Tela::Botao::BTSAIR);
        QPushButton *salvar = tela.botao(Tela::Botao::BTSALVAR);
        QPushButton *cancelar = tela.botao(Tela::Botao::BtCancelar);
        tela.show();
        // The layout settles the positions when the window is shown, so x() is read only after
        // that.
        QVERIFY(QTest::qWaitForWindowExposed(&tela, 20000));
        QVERIFY(salvar->x() < cancelar->x());
        QVERIFY(cancelar->x() < sair->x());
    }

    void sairFechaATela()
    {
        TelaTeste tela;
        // Here abrirModal returns 0 with the screen still visible, so the test can go on to click
        // its exit button.
        QCOMPARE(ui::Navegador::atual().abrirModal(&tela), 0);
        QVERIFY(tela.isVisible());
        tela.botao(Tela::Botao::BTSAIR)->click();
        QVERIFY(!tela.isVisible());
        QCOMPARE(tela.result(), int(QDialog::Rejected));
    }

    // A QDialog normally presses its default button on Enter and closes on Escape. This screen
    // must do neither, or a key press in a text box could save or discard the data.
    void enterEEscNaoAgemSozinhos()
    {
        TelaTeste tela;
        // The button must exist, otherwise Enter would have nothing to trigger and the test would
        // prove nothing.
        tela.botao(Tela::Botao::BTSALVAR);
        tela.show();
        tela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tela, 20000));
        tela.TXTNOME->setFocus();
        QTest::keyClick(tela.TXTNOME, Qt::Key_Return);
        QTest::keyClick(tela.TXTNOME, Qt::Key_Escape);
        QVERIFY(tela.chamadas.isEmpty());
        QVERIFY(tela.isVisible());
    }

    // A screen opens within the monitor, its frame included, and stays within it when
    // what it shows grows; where its controls need more room than the monitor has, the
    // body scrolls and the button row stays whole in sight. Where there is room it keeps
    // the size it asked for.
    void cabeNoMonitor_data()
    {
        QTest::addColumn<QSize>("pedido");
        QTest::addColumn<QSize>("corpo");
        QTest::addColumn<bool>("cresceDepois");
        QTest::newRow("room enough") << QSize(700, 500) << QSize(300, 200) << false;
        QTest::newRow("asks more than the monitor") << QSize(1180, 800) << QSize(300, 200) << false;
        QTest::newRow("controls need more") << QSize(600, 400) << QSize(1200, 900) << false;
        QTest::newRow("controls grow once open") << QSize(600, 400) << QSize(1200, 900) << true;
    }
    void cabeNoMonitor()
    {
        QFETCH(QSize, pedido);
        QFETCH(QSize, corpo);
        QFETCH(bool, cresceDepois);
        // A fixed area makes the result independent of the monitor the tests run on.
        const QRect area(0, 0, 1024, 768);
        ui::fixarAreaDisponivel(area);
        TelaTeste tela;
        const QList<QPushButton *> botoes = {tela.botao(Tela::Botao::BTSALVAR), tela.botao(Tela::Botao::BTSAIR)};
        auto *grande = new QWidget;
        grande->setMinimumSize(corpo);
        // Added to the form of the first, visible tab, so its minimum size pushes the body's own.
        qobject_cast<QFormLayout *>(tela.TXTNOME->parentWidget()->layout())->addRow(grande);
        // While hidden, the widget takes no room in the layout. Showing it later makes the
        // contents grow in an open window.
        grande->setVisible(!cresceDepois);
        tela.resize(pedido);
        tela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tela, 20000));
        if (cresceDepois) {
            grande->show();
            // The new size arrives through the event loop, so the test waits for it before
            // measuring.
            QTRY_VERIFY(grande->isVisible() && grande->width() >= corpo.width());
            QApplication::processEvents();
        }
        QVERIFY2(area.contains(tela.frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(tela.frameGeometry().width()).arg(tela.frameGeometry().height())));
        // True only when the requested size exceeds the area in neither direction and the contents
        // are narrower than the request. 700x500 passes and must be kept exactly; 1180x800 fails,
        // since expandedTo gives 1180x800 instead of 1024x768.
        if (area.size().expandedTo(pedido) == area.size() && corpo.width() < pedido.width())
            QCOMPARE(tela.size(), pedido);
        // The button's rectangle is mapped to the screen's coordinates first, because its own
        // position is relative to its parent.
        for (QPushButton *b : botoes)
            QVERIFY2(tela.rect().contains(QRect(b->mapTo(&tela, QPoint(0, 0)), b->size())), qPrintable(b->objectName()));
        // The body reaches the controls it could not show at once by scrolling.
        auto *rolagem = tela.findChild<QScrollArea *>();
        QVERIFY(rolagem);
        const bool rola = rolagem->verticalScrollBar()->maximum() > 0 || rolagem->horizontalScrollBar()->maximum() > 0;
        // Scrolling is expected only where the contents cannot fit: 1200 is wider than 1024, while
        // 300 is not, even in the row that asks for too large a window.
        QCOMPARE(rola, corpo.width() > area.width());
    }

    // Where a window goes so that its frame, title bar included, lies within the area:
    // the client's top-left, below the title bar at the area's top.
    void cantoNaArea_data()
    {
        QTest::addColumn<QRect>("cliente");
        QTest::addColumn<QMargins>("moldura");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("canto");
        const QRect monitor(0, 0, 1024, 768);
        // Margins are given as left, top, right, bottom, so the title bar is 20 high. In the first
        // row a client at y 0 has to move down to 20, while x 13 already leaves room for the left
        // border.
        const QMargins openbox(1, 20, 1, 5);
        QTest::newRow("title bar above the screen")
            << QRect(13, 0, 800, 600) << openbox << monitor << QPoint(13, 20);
        QTest::newRow("within the area stays") << QRect(100, 100, 400, 300) << openbox << monitor << QPoint(100, 100);
        // The far edges count the frame as well: 1024 - 4 - 400 = 620 and 768 - 4 - 300 = 464.
        QTest::newRow("past the right and the bottom")
            << QRect(900, 600, 400, 300) << QMargins(4, 30, 4, 4) << monitor << QPoint(620, 464);
        QTest::newRow("left of the screen") << QRect(-50, 200, 400, 300) << openbox << monitor << QPoint(1, 200);
        // When both edges cannot be kept, left and top win: the corner is (4, 30), just the
        // margins, and the excess goes off to the right and below.
        QTest::newRow("larger than the area keeps its title bar")
            << QRect(50, 50, 1100, 800) << QMargins(4, 30, 4, 4) << monitor << QPoint(4, 30);
        // The area need not start at 0: its top at 24 plus a title bar of 20 gives 44.
        QTest::newRow("below a panel") << QRect(0, 0, 800, 600) << openbox << QRect(0, 24, 1024, 744) << QPoint(1, 44);
        QTest::newRow("no frame") << QRect(13, -5, 800, 600) << QMargins() << monitor << QPoint(13, 0);
    }
    void cantoNaArea()
    {
        QFETCH(QRect, cliente);
        QFETCH(QMargins, moldura);
        QFETCH(QRect, area);
        QFETCH(QPoint, canto);
        QCOMPARE(ui::cantoNaArea(cliente, moldura, area), canto);
    }

    // A window shown before the window manager told its frame was placed by the frame
    // it could go by; once the window manager tells it (the window is moved, resized,
    // activated or exposed with it), the window is placed again, title bar within the
    // area, and after that left where it is.
    void colocadaDeNovoQuandoAMolduraChega_data()
    {
        QTest::addColumn<int>("evento");
        QTest::newRow("moved") << int(QEvent::Move);
        QTest::newRow("resized") << int(QEvent::Resize);
        QTest::newRow("activated") << int(QEvent::WindowActivate);
    }
    void colocadaDeNovoQuandoAMolduraChega()
    {
        QFETCH(int, evento);
        const QRect area(0, 0, 1024, 768);
        ui::fixarAreaDisponivel(area);
        QWidget janela;
        // A plain QWidget is enough, since the placing does not depend on ui::Tela. At y 0 a title
        // bar of 20 would lie above the area.
        janela.setGeometry(QRect(13, 0, 800, 600));
        janela.show();
        ui::acompanharMoldura(&janela);

        const QMargins openbox(1, 20, 1, 5);
        // Set only after acompanharMoldura, to play the part of a window manager that tells the
        // frame late.
        ui::fixarMoldura(openbox);
        // Sends the event by hand with the old and new values equal, so nothing really moves: the
        // event is merely the occasion to look at the frame again.
        auto informar = [&janela, evento] {
            if (evento == QEvent::Move) {
                QMoveEvent e(janela.pos(), janela.pos());
                QCoreApplication::sendEvent(&janela, &e);
            } else if (evento == QEvent::Resize) {
                QResizeEvent e(janela.size(), janela.size());
                QCoreApplication::sendEvent(&janela, &e);
            } else {
                QEvent e(static_cast<QEvent::Type>(evento));
                QCoreApplication::sendEvent(&janela, &e);
            }
        };
        informar();
        // The client moves down by the title bar's 20 and keeps its size.
        QCOMPARE(janela.geometry(), QRect(13, 20, 800, 600));
        // Placed once: where the user takes it afterwards is the user's.
        janela.setGeometry(QRect(13, 5, 800, 600));
        // At y 5 the title bar would again stick out of the area, yet this second event must not
        // move the window.
        informar();
        // Released before the comparison, because a failing QCOMPARE returns at once and would
        // leave the fixed frame to the tests that follow.
        ui::fixarMoldura(std::nullopt);
        QCOMPARE(janela.geometry(), QRect(13, 5, 800, 600));
    }

    // The monitor's area is the one of the screen the window is on, unless fixed.
    void areaDaTelaDoMonitor()
    {
        // Earlier tests fixed an area and did not release it, so it is lifted here before the real
        // monitor is asked.
        ui::fixarAreaDisponivel(std::nullopt);
        TelaTeste tela;
        tela.show();
        QCOMPARE(ui::areaDisponivel(&tela), tela.screen()->availableGeometry());
        ui::fixarAreaDisponivel(QRect(0, 0, 1024, 768));
        QCOMPARE(ui::areaDisponivel(&tela), QRect(0, 0, 1024, 768));
    }

    // The screen hands out the session it was constructed with. The object name of CMBSEL is
    // checked too, as the base class sets it and not TelaTeste.
    void sessaoDaTela()
    {
        TelaTeste tela;
        QCOMPARE(tela.sessao().CUS, 7);
        QCOMPARE(tela.sessao().usuario, QStringLiteral("MARIA SILVA"));
        QCOMPARE(tela.CMBSEL->objectName(), QStringLiteral("CMBSEL"));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the moc file has to be included below for its
// slots to be found and linked.
ARV_TEST_MAIN(tst_Tela)

#include "tst_tela.moc"
