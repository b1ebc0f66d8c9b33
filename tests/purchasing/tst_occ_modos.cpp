// The customer-order screen's set-up per mode: the tabs it switches on, the
// buttons it shows and whether the action list can be used, along the paths
// a user takes to each mode.
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/ui/quadro_busca.h"
#include "parties/pesquisa_partes.h"
#include "purchasing/occ/financeiro_frmordemdecompra_occ.h"
#include "core/ui/grade.h"
#include "purchasing/occ/occ_acoes_extras.h"

#include "planilha_teste.h"
#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace arv;
using namespace Qt::StringLiterals;
using arv::compras::AcoesExtrasOcc;
using arv::compras::FINANCEIRO_FRMORDEMDECOMPRA_OCC;
using arv::teste::escolher;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// Runs one or more statements, separated by semicolons, on the arventis schema. Values are spliced
// into the text by the callers, so a column passed as the word NULL becomes an SQL NULL, not a
// string.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// Walks the tabs by index, so the result comes in tab order and the expected lists must be written
// in that order too. It reads the tab's own visibility, not which tab is current.
QStringList abasLigadas(const QTabWidget *abas)
{
    QStringList r;
    for (int i = 0; i < abas->count(); ++i)
        if (abas->isTabVisible(i))
            r << abas->tabText(i);
    return r;
}

// The result follows the order of the list below, not the layout on the screen, and expected lists
// must match it. A button missing from this list is not checked by any row.
QStringList botoesVisiveis(FINANCEIRO_FRMORDEMDECOMPRA_OCC *t)
{
    QStringList r;
    // isHidden() reads the button's own flag, so a button that is switched on still counts when a
    // parent is out of sight. isVisible() would mix in the state of the parents.
    for (QPushButton *b : {t->BTAJUDA, t->BTSAIR, t->BTCANCELAR, t->BtSalvar, t->BtConfirmar, t->BtAbortar,
                           t->BtConcluir, t->BTADICIONAR, t->BTIMPRIMIR, t->BTOC, t->BTOAC, t->BTCTRL_VAL_OCC,
                           t->BTCONSULTA, t->BTRELATORIO, t->BTCARREGARRAZAO, t->BTIMPORTAR, t->BTESTORNAR})
        if (!b->isHidden())
            r << b->objectName();
    return r;
}

// The routes modos() can drive the screen along. Two of them, OrdemAEstornar and OrdemAReparar,
// end in the same mode word, SEL_OC, so the route and not the mode identifies a test row.
enum class Caminho {
    Inicio,
    Planilha,
    Importada,
    Pesquisa,
    OrdemAEstornar,
    OrdemAReparar,
    Surcharge,
    ValorContrato,
    Razao,
};

} // namespace

// Lets the enum travel through addColumn and QFETCH. The macro specialises a Qt template, so it
// has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Caminho)

class tst_OccModos : public QObject {
    Q_OBJECT

private:
    // Filled once in initTestCase() and handed to each screen that abrir() creates, so a change
    // made to it in one test would carry over to the later ones.
    db::Sessao sessao_;
    // Holds the two workbooks for the import tests; the directory and its content go away with the
    // test object.
    QTemporaryDir dir_;

    // Returns a screen that owns itself: with WA_DeleteOnClose, close() is what destroys it. Each
    // test therefore closes it through a scope guard, which also runs when a failed check returns
    // early, and must not delete the pointer itself.
    FINANCEIRO_FRMORDEMDECOMPRA_OCC *abrir()
    {
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCC(sessao_, u"OCC"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        return t;
    }

    // Looks only at the direct entries of MNU_SISOC and matches the object name, not the visible
    // text. Returns false when no entry has that name, and then nothing has been triggered.
    static bool menu(FINANCEIRO_FRMORDEMDECOMPRA_OCC *t, QStringView entrada)
    {
        for (QAction *a : t->MNU_SISOC->actions())
            if (a->objectName() == entrada) {
                a->trigger();
                return true;
            }
        return false;
    }

    // The stored order found by its internal number, in the maintenance of a word.
    static void ordemAchada(FINANCEIRO_FRMORDEMDECOMPRA_OCC *t, QStringView entrada, const QString &acao)
    {
        // The entry is triggered before the action is chosen, as on the Pesquisa path of modos(),
        // which stops at INFORMAR. The number typed afterwards takes the screen on to SEL_OC.
        menu(t, entrada);
        escolher(t->CMBSEL, acao);
        // Switches the search to the internal number. 8971 is the NR_OCC stored in initTestCase();
        // the customer's own number for the same order is 4509701, which is what TXTOCC shows once
        // it is found.
        t->findChild<AcoesExtrasOcc *>()->OPTNR_OCC->setChecked(true);
        QTest::keyClicks(t->TXTORDEMCPRA, u"8971"_s);
        QTest::keyClick(t->TXTORDEMCPRA, Qt::Key_Return);
    }

    // A workbook read into the import grid.
    void importar(FINANCEIRO_FRMORDEMDECOMPRA_OCC *t, const QString &arquivo)
    {
        escolher(t->CMBSEL, u"OCC - GERAR OCC DA PLANILHA DO CLIENTE"_s);
        const QString caminho = dir_.filePath(arquivo);
        // The answer must be installed before BTARQUIVO is clicked, because the file dialog opens
        // during that click. The path is captured by value, as the handler is kept by the service
        // beyond this statement. A dialog that is not a file dialog is rejected.
        servicos().navegador.aoAbrir([caminho](QDialog *d) {
            auto *escolha = qobject_cast<QFileDialog *>(d);
            if (!escolha)
                return int(QDialog::Rejected);
            escolha->selectFile(caminho);
            // QFileDialog makes accept() protected while QDialog has it public. Calling through
            // the base type reaches it, and virtual dispatch still runs the file dialog's own
            // version, which takes the selected file.
            static_cast<QDialog *>(escolha)->accept();
            return int(QDialog::Accepted);
        });
        AcoesExtrasOcc *x = t->findChild<AcoesExtrasOcc *>();
        x->BTARQUIVO->click();
        // Nine is more than the single data line planilha() writes. The grid is still expected to
        // hold one line, so the figure typed here does not have to match the workbook.
        x->TXTQTDE_REG->setText(u"9"_s);
        t->BTIMPORTAR->click();
    }

    // The customer's first running contract picked for an order of the action.
    static void contratoEscolhido(FINANCEIRO_FRMORDEMDECOMPRA_OCC *t, const QString &acao)
    {
        escolher(t->CMBSEL, acao);
        // The text fits only customer 972, CLIENTE FRETE MODOS LTDA. Customer 971, CLIENTE MODOS
        // LTDA, lacks the word FRETE, so row 1 of the result is the one that has the contracts.
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"CLIENTE FRETE MODOS"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        // The search does not end with the key press, so the grid may be clicked only after this
        // wait; otherwise row 1 might not be there yet.
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        // After the customer is loaded, GRIDDADOS lists the contracts that fit the action: 9771
        // for service and RMA orders, 9772 for sale orders. Picking one must bring the mode word
        // to SEL; if it does not, the messages given so far are printed as the explanation.
        teste::clicarLinha(t->GRIDDADOS, 1);
        QVERIFY2(t->LBLPROCESSO == u"SEL"_s, qPrintable(servicos().mensagens.textos().join(u" | "_s)));
    }

    // Writes a heading line and one data line with the given part number, the only value that
    // differs between the two workbooks. That is how segundaImportacao() tells which file filled
    // the grid.
    static void planilha(const QString &caminho, const QString &pn)
    {
        using teste::CelulaTeste;
        auto t_ = [](const QString &s) { return std::optional(CelulaTeste::txt(s)); };
        // The quantity is a numeric cell, while the order number and the date are text cells. The
        // last cell, under DT VAL, is left out on purpose as an empty value.
        const teste::LinhasTeste linhas = {
            {t_(u"PN CLIENTE"_s), t_(u"QTDE"_s), t_(u"ORDEM COMPRA"_s), t_(u"SI"_s), t_(u"DATA OCC"_s),
             t_(u"DT VAL"_s)},
            {t_(pn), CelulaTeste::num(1), t_(u"4609001"_s), t_(u"SI-1"_s), t_(u"01/03/2024"_s), std::nullopt},
        };
        QVERIFY(teste::gravarXlsTeste(caminho, linhas));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // The clock is fixed at the same day as the session's date, 15 March 2024, so that nothing
        // depends on the day the tests run. The seeded order, valid from 1 March to 31 December
        // 2024, is current on that day.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)); });
        sessao_.CUS = 7;
        sessao_.usuario = u"USER1"_s;
        sessao_.empresa = u"EMPRESA TESTE"_s;
        sessao_.NA_SHA = 2;
        sessao_.data = QDate(2024, 3, 15);
        // Customer 971 has the stored order 8971 for the search paths; customer 972 has contracts
        // 9771 (service) and 9772 (sale), both in progress with SPS 850, for the contract paths.
        // INSERT IGNORE is used for the user, the customer type and the carrier, which may already
        // be in the base. Later tests change 9771, so its values here are the ones their guards go
        // back to.
        executar(u"INSERT IGNORE INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (7, 'USER1', 'E');"
                 "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES "
                 "(971, 'CLIENTE MODOS LTDA', 1, 'E');"
                 "INSERT INTO FIN_OCC (NR_OCC, OCC, CRS, IDtRS, DT_OCC, DT_VAL, SPS, SIT_REG) VALUES "
                 "(8971, '4509701', 971, 1, '2024-03-01', '2024-12-31', 736, 'E');"
                 "INSERT IGNORE INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES (1, 'CLIENTE', 'E');"
                 "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, SIT_REG) VALUES "
                 "(972, 'CLIENTE FRETE MODOS LTDA', 1, 3, 972, 'J', 'E');"
                 "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATSERV (CRS, TFOP, SIT_REG) VALUES (972, 1, 'E');"
                 "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATCOM (CRS, TFOP, SIT_REG) VALUES (972, 1, 'E');"
                 "INSERT IGNORE INTO SIS_RS_TRANSPORTADORA (CRS, RAZAO_SOCIAL, cFRETE, SIT_REG) VALUES "
                 "(9781, 'TRANSPORTES MODOS LTDA', 2, 'E');"
                 "INSERT INTO adm_contrato (NR_CTRATO, CONTRATO, IDtCTRATO, CRS, IDtRS, DT_INI, CUS, DT_EM, HR_EM, SPS, "
                 "SIT_REG) VALUES (9771, 'SERVICO MODOS', 3, 972, 1, '2024-01-01', 7, '2024-01-02', '08:00:00', 850, "
                 "'E'), (9772, 'VENDA MODOS', 1, 972, 1, '2024-01-01', 7, '2024-01-02', '08:00:00', 850, 'E');"
                 "INSERT INTO adm_contrato_financeiro (NR_CTRATO, fOPFI, OPFI, PR_BOL, CCSP, cCTA, SIT_REG) VALUES "
                 "(9771, 4, 3, 'S', 19, 1, 'E'), (9772, 4, 3, 'S', 19, 1, 'E');"
                 "INSERT INTO adm_contrato_transporte (NR_CTRATO, ModFrete, SIT_REG) VALUES (9771, 9, 'E'), "
                 "(9772, 9, 'E')"_s);
        planilha(dir_.filePath(u"um.xls"_s), u"PN-UM"_s);
        planilha(dir_.filePath(u"dois.xls"_s), u"PN-DOIS"_s);
    }

    // Runs after each data row, once the row's guard has closed the screen. Dialogs still open are
    // marked for deletion, then the pending deletions are carried out at once, the closed screen's
    // included. The services are cleared last, so messages and dialog answers do not reach the
    // next row.
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        servicos().limpar();
    }

    // Each mode switches on only its own tabs and shows only its own buttons; the
    // action list is locked where the work in hand must end first, and otherwise
    // left as the mode before left it.
    void modos_data()
    {
        QTest::addColumn<Caminho>("caminho");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QStringList>("abas");
        QTest::addColumn<QStringList>("botoes");
        QTest::addColumn<bool>("acoes");
        // The buttons common to the modes that offer nothing beyond leaving or cancelling. Modes
        // with something to store add BtSalvar, as the imported lines and the contract price do.
        const QStringList sairCancelar = {u"BTAJUDA"_s, u"BTSAIR"_s, u"BTCANCELAR"_s};
        QTest::newRow("start") << Caminho::Inicio << u"INICIAR"_s << QStringList{u"Informação"_s}
                               << QStringList{u"BTAJUDA"_s, u"BTSAIR"_s, u"BTOC"_s, u"BTOAC"_s, u"BTCTRL_VAL_OCC"_s,
                                              u"BTCONSULTA"_s, u"BTRELATORIO"_s}
                               << true;
        QTest::newRow("spreadsheet file") << Caminho::Planilha << u"GERAR_PLANILHA"_s << QStringList{u"Arquivo"_s}
                                          << sairCancelar << true;
        QTest::newRow("imported lines") << Caminho::Importada << u"IMPORTAR"_s << QStringList{u"Planilha Kuv"_s}
                                        << QStringList{u"BTAJUDA"_s, u"BTSAIR"_s, u"BTCANCELAR"_s, u"BtSalvar"_s}
                                        << true;
        QTest::newRow("order search") << Caminho::Pesquisa << u"INFORMAR"_s << QStringList{u"Pesquisar"_s}
                                      << sairCancelar << true;
        // Shares its mode word, buttons and locked list with the order to repair below; the
        // Estornar tab is the only difference between the two, and it depends on the menu entry
        // and action used.
        QTest::newRow("order to reverse")
            << Caminho::OrdemAEstornar << u"SEL_OC"_s
            << QStringList{u"OCC"_s, u"Razão Social"_s, u"Financeiro"_s, u"Estornar"_s} << sairCancelar << false;
        QTest::newRow("order to repair") << Caminho::OrdemAReparar << u"SEL_OC"_s
                                         << QStringList{u"OCC"_s, u"Razão Social"_s, u"Financeiro"_s}
                                         << sairCancelar << false;
        QTest::newRow("surcharge") << Caminho::Surcharge << u"SURCHARGE"_s << QStringList{u"Surcharge"_s}
                                   << sairCancelar << true;
        QTest::newRow("contract price") << Caminho::ValorContrato << u"CADVALOR"_s
                                        << QStringList{u"Incluir Produto"_s}
                                        << QStringList{u"BTAJUDA"_s, u"BTSAIR"_s, u"BTCANCELAR"_s, u"BtSalvar"_s}
                                        << false;
        QTest::newRow("customer search") << Caminho::Razao << u"SELECIONANDO RAZAO"_s
                                         << QStringList{u"Razão Social"_s} << sairCancelar << false;
    }
    void modos()
    {
        QFETCH(Caminho, caminho);
        QFETCH(QString, modo);
        QFETCH(QStringList, abas);
        QFETCH(QStringList, botoes);
        QFETCH(bool, acoes);
        auto *t = abrir();
        const auto fechar = qScopeGuard([t] { t->close(); });
        // There is no default case, so a compiler that checks enum switches can point out a path
        // added to Caminho but not handled here.
        switch (caminho) {
        case Caminho::Inicio:
            break;
        case Caminho::Planilha:
            escolher(t->CMBSEL, u"OCC - GERAR OCC DA PLANILHA DO CLIENTE"_s);
            break;
        case Caminho::Importada:
            importar(t, u"um.xls"_s);
            break;
        case Caminho::Pesquisa:
            // Stops before a number is typed, which leaves the screen in INFORMAR with its search
            // tab. OrdemAEstornar takes the same two steps and then looks the order up.
            menu(t, u"MNU_SISOC_ESTORNO");
            escolher(t->CMBSEL, u"ESTORNAR ORDEM DE COMPRA OCC"_s);
            break;
        case Caminho::OrdemAEstornar:
            ordemAchada(t, u"MNU_SISOC_ESTORNO", u"ESTORNAR ORDEM DE COMPRA OCC"_s);
            break;
        case Caminho::OrdemAReparar:
            ordemAchada(t, u"MNU_SISOC_REPARO", u"MANUTENÇÃO DE ORDEM DE COMPRA OCC"_s);
            break;
        case Caminho::Surcharge:
            escolher(t->CMBSEL, u"OCC - LIBERAR SURCHARGE"_s);
            break;
        case Caminho::ValorContrato:
            escolher(t->CMBSEL, u"CADASTRAR VALOR CONTRATO - SERVIÇO"_s);
            break;
        case Caminho::Razao:
            escolher(t->CMBSEL, u"OCC - ORDEM DE CONSERTO"_s);
            break;
        }
        // The mode is checked first, with the screen's messages in the failure text, because a
        // wrong mode would make the tab and button differences below hard to interpret.
        QVERIFY2(t->LBLPROCESSO == modo, qPrintable(t->LBLPROCESSO + u" | "_s
                                                     + servicos().mensagens.textos().join(u" | "_s)));
        QCOMPARE(abasLigadas(t->TABGERAL), abas);
        QCOMPARE(botoesVisiveis(t), botoes);
        QCOMPARE(t->CMBSEL->isEnabled(), acoes);
        // An order found is shown in its own fields, whatever the action.
        if (modo == u"SEL_OC")
            QCOMPARE((QStringList{t->TXTOCC->text(), t->LBLRAZAOSOCIAL->text()}),
                     (QStringList{u"4509701"_s, u"CLIENTE MODOS LTDA"_s}));
        // The picture is named after the row, with spaces turned into underscores: "order to
        // reverse" gives occ_modo_order_to_reverse. Renaming a row therefore renames its picture.
        teste::retratar(*t, u"occ_modo_"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    }

    // The steps not yet available tell so and change the mode word alone: the tabs,
    // the buttons and the action list stay as the mode before left them.
    void passosNaoImplantados_data()
    {
        QTest::addColumn<int>("passo");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("mensagem");
        // The message is compared exactly, so the blank at the end of this text is part of what is
        // expected.
        QTest::newRow("295") << 295 << u"ALTERAR VENCVAL"_s << u"AGUARDA IMPLANTAR ALTERAR VENCIMENTO OU VALIDADE "_s;
        QTest::newRow("297") << 297 << u"BLOQUEAR"_s << u"AGUARDA IMPLANTAR BLOQUEAR ORDEM DE COMPRA"_s;
        QTest::newRow("299") << 299 << u"CANCELAR"_s << u"AGUARDA IMPLANTAR CANCELAR ORDEM DE COMPRA"_s;
    }
    void passosNaoImplantados()
    {
        QFETCH(int, passo);
        QFETCH(QString, modo);
        QFETCH(QString, mensagem);
        const QString acao = u"OCC - PASSO TST %1"_s.arg(passo);
        // Adds a process row with the step's number and a label such as "OCC - PASSO TST 295", so
        // that the action list has an entry leading to that step. It is stored before the screen
        // is opened.
        teste::BancoTeste::atual().executarScript(
            u"arventis_doc"_s, u"INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, CMER, PROCESSO, SIT_REG) "
                               "VALUES (%1, '%2', 34601, NULL, 'TST', 'E')"_s.arg(passo).arg(acao));
        // Declared before the guard that closes the screen. Guards run in reverse order, so the
        // screen is closed first and its process row removed afterwards.
        const auto semPasso = qScopeGuard([passo] {
            teste::BancoTeste::atual().executarScript(
                u"arventis_doc"_s, u"DELETE FROM arventis_doc_pse_processo WHERE PSE = %1"_s.arg(passo));
        });
        auto *t = abrir();
        const auto fechar = qScopeGuard([t] { t->close(); });
        // Starts from the file step rather than from the opening mode. Its tab and buttons differ
        // from those of INICIAR, so a step that wrongly went back to the start would be noticed in
        // the comparisons below.
        escolher(t->CMBSEL, u"OCC - GERAR OCC DA PLANILHA DO CLIENTE"_s);
        QCOMPARE(t->LBLPROCESSO, u"GERAR_PLANILHA"_s);
        const QStringList abas = abasLigadas(t->TABGERAL);
        const QStringList botoes = botoesVisiveis(t);
        const int aba = t->TABGERAL->currentIndex();
        const QString ajuda = t->LBLAJUDA->text();
        // Drops the messages given so far, so that the list compared below holds only what the
        // chosen step says.
        servicos().mensagens.limpar();
        escolher(t->CMBSEL, acao);
        QCOMPARE(servicos().mensagens.textos(), QStringList{mensagem});
        QCOMPARE(t->LBLPROCESSO, modo);
        QCOMPARE(abasLigadas(t->TABGERAL), abas);
        QCOMPARE(botoesVisiveis(t), botoes);
        QCOMPARE(t->TABGERAL->currentIndex(), aba);
        QCOMPARE(t->LBLAJUDA->text(), ajuda);
        QVERIFY(t->CMBSEL->isEnabled());
    }

    // A mode that does not set the action list keeps it as the mode before left it.
    void acoesMantidas_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<bool>("manutencao");
        QTest::addColumn<bool>("antes");
        // Each of the five modes runs twice, once from a locked list and once from an open one,
        // which makes ten rows. One state alone could not tell a mode that keeps the list from one
        // that sets it to that same state.
        for (const bool antes : {false, true}) {
            const char *estado = antes ? " after an open list" : " after a locked list";
            // The flag tells whether the mode belongs to the maintenance menu. Only INFORMAR needs
            // the menu entry triggered before the mode can be entered.
            for (const auto &[modo, manutencao] : {std::pair{u"INFORMAR"_s, true}, std::pair{u"GERAR_PLANILHA"_s, false},
                                                   std::pair{u"IMPORTAR"_s, false},
                                                   std::pair{u"LIBERAR SURCHARGE"_s, false},
                                                   std::pair{u"CONCLUIR"_s, false}})
                QTest::newRow(qPrintable(modo + QString::fromLatin1(estado))) << modo << manutencao << antes;
        }
    }
    void acoesMantidas()
    {
        QFETCH(QString, modo);
        QFETCH(bool, manutencao);
        QFETCH(bool, antes);
        auto *t = abrir();
        const auto fechar = qScopeGuard([t] { t->close(); });
        if (manutencao)
            QVERIFY(menu(t, u"MNU_SISOC_ESTORNO"));
        // Set after the menu entry, so that whatever the entry does to the list is overridden and
        // the value of antes is the state the mode really finds. The mode is then entered
        // directly, without its usual user path.
        t->CMBSEL->setEnabled(antes);
        t->reiniciarEm(modo);
        QCOMPARE(t->LBLPROCESSO, modo);
        QCOMPARE(t->CMBSEL->isEnabled(), antes);
    }

    // A contract's order shows the freight kind while the header's checks still
    // need it: without a kind, or without a carrier, which only the kind's freight
    // sub-form gives; a customer collecting the goods needs neither.
    void freteDoContrato_data()
    {
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QString>("frete");
        QTest::addColumn<QString>("transportadora");
        QTest::addColumn<bool>("mostrado");
        // The columns are modality, freight kind and carrier. With kind 2 and carrier 9781 nothing
        // is left to ask, so the field stays hidden; taking away either one brings it back, unless
        // the modality is 9, as in the last row.
        QTest::newRow("kind and carrier") << u"1"_s << u"2"_s << u"9781"_s << false;
        QTest::newRow("carrier without kind") << u"1"_s << u"NULL"_s << u"9781"_s << true;
        QTest::newRow("kind without carrier") << u"1"_s << u"2"_s << u"NULL"_s << true;
        QTest::newRow("customer collects") << u"9"_s << u"NULL"_s << u"NULL"_s << false;
    }
    void freteDoContrato()
    {
        QFETCH(QString, modalidade);
        QFETCH(QString, frete);
        QFETCH(QString, transportadora);
        QFETCH(bool, mostrado);
        // The contract is changed before the screen opens and is not set back. The other tests
        // that depend on these three columns write them again for themselves.
        executar(u"UPDATE adm_contrato_transporte SET ModFrete = %1, CFRETE = %2, CTP = %3 WHERE NR_CTRATO = 9771"_s
                     .arg(modalidade, frete, transportadora));
        auto *t = abrir();
        const auto fechar = qScopeGuard([t] { t->close(); });
        contratoEscolhido(t, u"OCC - ORDEM DE CONSERTO"_s);
        QCOMPARE(t->LBLNR_CTRATO->text(), u"9771"_s);
        QCOMPARE(t->CMBFRETE->currentText().isEmpty(), frete == u"NULL");
        QCOMPARE(t->LBLcTP.isEmpty(), transportadora == u"NULL");
        QCOMPARE(!t->CMBFRETE->isHidden(), mostrado);
        QCOMPARE(!t->LBLMFRETE->isHidden(), mostrado);
    }

    // The contract's freight kind decides what its order shows of the freight: kind 9
    // shows no carrier and no freight values; any other kind, whatever the modality,
    // shows the contract's carrier and values ("0,00" for a value it lacks).
    void blocoDeFreteDoContrato_data()
    {
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QString>("frete");
        QTest::addColumn<bool>("transportadoraVisivel");
        QTest::addColumn<QString>("transportadora");
        QTest::addColumn<QString>("valorFrete");
        QTest::addColumn<QString>("valorTransporte");
        // The 9 here is the freight kind, in CFRETE, and not the modality. The two rows after it
        // have 9 as modality and still show the carrier, which proves that the modality does not
        // decide.
        QTest::newRow("kind 9") << u"1"_s << u"9"_s << false << QString() << QString() << QString();
        QTest::newRow("no transport, kind 2")
            << u"9"_s << u"2"_s << true << u"TRANSPORTES MODOS LTDA"_s << u"12,50"_s << u"0,00"_s;
        QTest::newRow("no transport, no kind")
            << u"9"_s << u"NULL"_s << true << u"TRANSPORTES MODOS LTDA"_s << u"12,50"_s << u"0,00"_s;
        QTest::newRow("kind 2") << u"1"_s << u"2"_s << true << u"TRANSPORTES MODOS LTDA"_s << u"12,50"_s << u"0,00"_s;
    }
    void blocoDeFreteDoContrato()
    {
        QFETCH(QString, modalidade);
        QFETCH(QString, frete);
        // The stored 12.50 is expected on screen as "12,50", and the missing vTotTRANSP as "0,00",
        // except for kind 9, where both texts are empty.
        executar(u"UPDATE adm_contrato_transporte SET ModFrete = %1, CFRETE = %2, CTP = 9781, vTotFRETE = 12.50, "
                 "vTotTRANSP = NULL WHERE NR_CTRATO = 9771"_s.arg(modalidade, frete));
        // Only vTotFRETE is set back, since the modality, the kind and the carrier are written
        // again by the tests that need them.
        const auto repor = qScopeGuard([] {
            executar(u"UPDATE adm_contrato_transporte SET vTotFRETE = NULL WHERE NR_CTRATO = 9771"_s);
        });
        auto *t = abrir();
        const auto fechar = qScopeGuard([t] { t->close(); });
        contratoEscolhido(t, u"OCC - ORDEM DE CONSERTO"_s);
        QCOMPARE(t->LBLNR_CTRATO->text(), u"9771"_s);
        // A contract without a kind gives the code "0", not an empty text. As that is not 9, the
        // carrier and the values are shown for it as well.
        QCOMPARE(t->LBLcFRETE, frete == u"NULL" ? u"0"_s : frete);
        QTEST(!t->LBLTRANSPORTADORA->isHidden(), "transportadoraVisivel");
        QTEST(t->LBLTRANSPORTADORA->text(), "transportadora");
        QTEST(t->LBLFRETE->text(), "valorFrete");
        QTEST(t->LBLVLTRANSPORTE->text(), "valorTransporte");
    }

    // The contract's billing terms as the order takes them: its account only where
    // the account list offers it (a live current account in use), and its
    // operation shown with its code also when the contract names no form.
    void cobrancaDoContrato_data()
    {
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("cCTA");
        QTest::addColumn<QString>("contaMostrada");
        QTest::addColumn<QString>("operacao");
        // The account text joins the name and the check digit with a hyphen: CC MODOS and 5 give
        // "CC MODOS-5". The rows for 9762 and 9763 expect an empty code although the contract
        // names an account.
        QTest::newRow("account offered") << u"4"_s << u"9761"_s << u"9761"_s << u"CC MODOS-5"_s << u"BOLETO BANCARIO"_s;
        QTest::newRow("account closed") << u"4"_s << u"9762"_s << QString() << QString() << u"BOLETO BANCARIO"_s;
        QTest::newRow("account deleted") << u"4"_s << u"9763"_s << QString() << QString() << u"BOLETO BANCARIO"_s;
        QTest::newRow("no account") << u"4"_s << u"NULL"_s << QString() << QString() << u"BOLETO BANCARIO"_s;
        QTest::newRow("operation without form")
            << u"NULL"_s << u"9761"_s << u"9761"_s << u"CC MODOS-5"_s << u"BOLETO BANCARIO"_s;
    }
    void cobrancaDoContrato()
    {
        QFETCH(QString, forma);
        QFETCH(QString, conta);
        // The three accounts differ in one respect each: 9761 is in use (SPS 785), 9762 is closed
        // (SPS 786) and 9763 has the same status as the first but is marked deleted with SIT_REG
        // X.
        executar(u"INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, DV_CTA, IDtCTA, SPS, SIT_REG) VALUES "
                 "(9761, 'CC MODOS', '5', 1, 785, 'E'), (9762, 'CC FECHADA', '6', 1, 786, 'E'), "
                 "(9763, 'CC APAGADA', '7', 1, 785, 'X');"
                 "UPDATE adm_contrato_financeiro SET fOPFI = %1, cCTA = %2 WHERE NR_CTRATO = 9771"_s.arg(forma, conta));
        // Removes the accounts so that the next row can insert the same numbers again, and gives
        // the contract back the form 4 and account 1 it was created with.
        const auto repor = qScopeGuard([] {
            executar(u"DELETE FROM FIN_CONTA WHERE cCTA IN (9761, 9762, 9763);"
                     "UPDATE adm_contrato_financeiro SET fOPFI = 4, cCTA = 1 WHERE NR_CTRATO = 9771"_s);
        });
        auto *t = abrir();
        const auto fechar = qScopeGuard([t] { t->close(); });
        contratoEscolhido(t, u"OCC - ORDEM DE CONSERTO"_s);
        QTEST(t->LBLcCTA, "cCTA");
        QTEST(t->CMBCTACORRENTE->currentText(), "contaMostrada");
        QTEST(t->LBLNOMECTA_CORRENTE->text(), "contaMostrada");
        // The operation 3 comes from the contract as first stored; the update above changes only
        // the form and the account. It must therefore appear in each row, also where the form is
        // NULL and both form lists stay empty.
        QCOMPARE(t->LBLOPFI, u"3"_s);
        QTEST(t->CMBOPERACAO_FINANCEIRA->currentText(), "operacao");
        QCOMPARE(t->LBLfOpfi, forma == u"NULL" ? QString() : forma);
        if (forma == u"NULL")
            QCOMPARE(t->CMBFORMA_OPFI->currentText() + t->CMBTIPO_OPFI->currentText(), QString());
    }

    // The statistics account shows where the header's checks may ask for it:
    // service and RMA orders, whose contract may have none; a sale order needs none.
    void contaEstatistica_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("contrato");
        QTest::addColumn<bool>("mostrada");
        QTest::newRow("service") << u"OCC - ORDEM DE CONSERTO"_s << u"9771"_s << true;
        QTest::newRow("sale") << u"OCC - ORDEM DE VENDA"_s << u"9772"_s << false;
        QTest::newRow("rma") << u"OCC - ORDEM RMA"_s << u"9771"_s << true;
    }
    void contaEstatistica()
    {
        QFETCH(QString, acao);
        QFETCH(QString, contrato);
        QFETCH(bool, mostrada);
        // The freight tests leave contract 9771 with another modality, a kind and a carrier.
        // Setting it back to modality 9 without either makes the rows independent of the tests run
        // before.
        executar(u"UPDATE adm_contrato_transporte SET ModFrete = 9, CFRETE = NULL, CTP = NULL WHERE NR_CTRATO = 9771"_s);
        auto *t = abrir();
        const auto fechar = qScopeGuard([t] { t->close(); });
        contratoEscolhido(t, acao);
        QCOMPARE(t->LBLNR_CTRATO->text(), contrato);
        QCOMPARE(!t->CMBCONTA->isHidden(), mostrada);
        QCOMPARE(!t->LBLMCCSP->isHidden(), mostrada);
    }

    // After the contract list is loaded, with contracts or without, the statistics
    // account is switched on in the order header; the header itself stays off until
    // a contract is picked. Contracts found hide the detail tabs.
    void contaAposListaDeContratos_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("contrato"); // kept out of progress while listed
        QTest::addColumn<int>("listados");
        QTest::newRow("service") << u"OCC - ORDEM DE CONSERTO"_s << QString() << 1;
        QTest::newRow("sale") << u"OCC - ORDEM DE VENDA"_s << QString() << 1;
        QTest::newRow("rma") << u"OCC - ORDEM RMA"_s << QString() << 1;
        // With 9771 moved out of progress, the customer still has 9772 running, but that is a sale
        // contract, so a service order has nothing to list.
        QTest::newRow("service, none running") << u"OCC - ORDEM DE CONSERTO"_s << u"9771"_s << 0;
    }
    void contaAposListaDeContratos()
    {
        QFETCH(QString, acao);
        QFETCH(QString, contrato);
        QFETCH(int, listados);
        if (!contrato.isEmpty())
            executar(u"UPDATE adm_contrato SET SPS = 851 WHERE NR_CTRATO = "_s + contrato);
        // Captures the number by value and puts the contract back in progress even when a check
        // fails, since the other tests pick 9771 from the list.
        const auto repor = qScopeGuard([contrato] {
            if (!contrato.isEmpty())
                executar(u"UPDATE adm_contrato SET SPS = 850 WHERE NR_CTRATO = "_s + contrato);
        });
        auto *t = abrir();
        const auto fechar = qScopeGuard([t] { t->close(); });
        // The same steps as contratoEscolhido(), but ending before a contract is clicked, because
        // the state between the list and the choice is what is tested.
        escolher(t->CMBSEL, acao);
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"CLIENTE FRETE MODOS"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"CADASTRAR"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), listados);
        if (!listados)
            QCOMPARE(servicos().mensagens.ultimoTexto(), u"NÃO FOI ENCONTRADO NENHUM CONTRATO EM ANDAMENTO"_s);
        // The detail tabs are hidden only when contracts were listed; with an empty list they must
        // stay switched on.
        QCOMPARE(t->TABDETALHE->isHidden(), listados > 0);
        // The two lines look at different things. isHidden() is false because the account itself
        // is switched on, while isVisible() is false because a parent is still off. It will appear
        // with the header, without being switched on again.
        QVERIFY(!t->CMBCONTA->isHidden() && !t->LBLMCCSP->isHidden());
        QVERIFY(!t->FRADADOS_SEL->isVisible() && !t->CMBCONTA->isVisible());
    }

    // The imported lines are shown alone; another import is the file step again,
    // from the action list the import left open, and it replaces the first.
    void segundaImportacao()
    {
        // Both imports go through the same screen and the same extras object, so the second starts
        // with the first one's line still in the grid.
        auto *t = abrir();
        const auto fechar = qScopeGuard([t] { t->close(); });
        AcoesExtrasOcc *x = t->findChild<AcoesExtrasOcc *>();
        importar(t, u"um.xls"_s);
        QCOMPARE(t->LBLPROCESSO, u"IMPORTAR"_s);
        QVERIFY(t->FRAARQUIVO->isHidden() && t->BTIMPORTAR->isHidden());
        QCOMPARE(x->GRIDIMPORTA->linhasDados(), 1);
        QCOMPARE(x->GRIDIMPORTA->texto(1, 0), u"PN-UM"_s);
        QVERIFY(t->CMBSEL->isEnabled());
        // The file step again: the import waits for a file to be chosen anew.
        escolher(t->CMBSEL, u"OCC - GERAR OCC DA PLANILHA DO CLIENTE"_s);
        QCOMPARE(t->LBLPROCESSO, u"GERAR_PLANILHA"_s);
        QVERIFY(!t->FRAARQUIVO->isHidden());
        // The button is offered again only after a file is picked, which is why importar() clicks
        // BTARQUIVO before BTIMPORTAR.
        QVERIFY(t->BTIMPORTAR->isHidden());
        importar(t, u"dois.xls"_s);
        QCOMPARE(t->LBLPROCESSO, u"IMPORTAR"_s);
        // One line again, now with the second file's part number. Had the import added to the
        // grid, there would be two lines and row 1 would still be PN-UM; the count in the label
        // must follow in the same way.
        QCOMPARE(x->GRIDIMPORTA->linhasDados(), 1);
        QCOMPARE(x->GRIDIMPORTA->texto(1, 0), u"PN-DOIS"_s);
        QCOMPARE(x->LBLITENSELECIONADOS_IMPORTACAO->text(), u"Foram selecionados >> 1 Items"_s);
    }
};

// The generated moc source is included after this line because the Q_OBJECT class is defined in a
// .cpp file; without it the class's meta-object code would be missing at link time.
ARV_TEST_MAIN(tst_OccModos)
#include "tst_occ_modos.moc"
