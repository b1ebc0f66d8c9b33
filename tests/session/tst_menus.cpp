/*
 * Builds the finance module's menus, button bar and launcher panel in a test window and checks
 * captions, order, visibility and the screen that each entry opens. Most tests share the window
 * made in initTestCase, where the exit callback merely counts and the guard callback records an
 * error tag before running the entry's body. A test triggers an action or clicks a panel button,
 * then reads the opened dialog from the navigator kept by teste::Servicos. That record and the
 * last title handed over are shared state, so screens are closed and the record emptied around
 * each test. Other tests build windows of their own to vary the session or the user's access
 * flags.
 */
#include "session/abertura.h"
#include "session/financeiro_frmformulario.h"
#include "session/menus.h"
#include "session/sis_frmajuda.h"

#include "finance/postings/collections/financeiro_frmdcc.h"
#include "finance/postings/panels/financeiro_frmcsta_detalhe_duplifat.h"
#include "finance/postings/posting/abertura_lancamento.h"
#include "finance/registrations/currencies/financeiro_frmcadastro_moeda.h"
#include "finance/treasury/account_transfer/financeiro_frmtrconta.h"
#include "finance/treasury/card_statement/financeiro_frmconta_cartao.h"
#include "finance/treasury/commissions/financeiro_frmcomissaovdaserv.h"
#include "finance/treasury/partner_expenses/financeiro_frmsocio_despesas.h"
#include "purchasing/ctrlepf/ctrleprod_frmctrlepf_despesa.h"
#include "purchasing/occ/financeiro_frmordemdecompra_oac.h"
#include "purchasing/occ/financeiro_frmordemdecompra_occ.h"
#include "purchasing/occ/financeiro_frmordemdecompra_occ_detalheoc.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_cmer.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_cstrelest.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_detalheoc.h"
#include "purchasing/purchase_requests/compra_frmsolicitacompra.h"
#include "purchasing/transport_tasks/fatlog_frmsttl.h"

#include "core/db/conexao.h"
#include "core/records/log_acesso.h"
#include "core/ui/area_tela.h"
#include "core/ui/guarda.h"
#include "core/ui/navegador.h"
#include "core/ui/tela.h"
#include "core/ui/titulo_entregue.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <utility>
#include <vector>

using namespace arv;
using arv::teste::valorEm;
using namespace arv::sessao;
using namespace Qt::StringLiterals;

namespace {

using AbrirNoCanto = std::function<void(const db::Sessao &, QWidget *)>;

// Screens whose loading places them at the top left corner, each by its opener.
const std::vector<std::pair<const char *, AbrirNoCanto>> &telasNoCanto()
{
    // Built on the first call and kept for the rest of the run, so an index taken in
    // abreNoCanto_data still names the same screen in abreNoCanto. Wrapping each opener in one
    // std::function signature lets functions with different arguments, and screens built by hand,
    // stand in one list.
    static const std::vector<std::pair<const char *, AbrirNoCanto>> t = {
        {"currency",
         [](const db::Sessao &s, QWidget *p) { cadastros::abrirFinanceiroFrmCadastroMoeda(s, u"REAL"_s, p); }},
        {"posting",
         [](const db::Sessao &s, QWidget *p) {
             // The opening data is left at its defaults, because this row checks where the screen
             // stands and not what it is opened with.
             lancamentos::abrirLancamento(s, u"REAL"_s, lancamentos::AberturaLancamento{}, p);
         }},
        {"collections",
         [](const db::Sessao &s, QWidget *p) { lancamentos::abrirFinanceiroFrmDcc(s, u"REAL"_s, u"RECEITA"_s, p); }},
        {"partner expenses",
         [](const db::Sessao &s, QWidget *p) {
             tesouraria::abrirFinanceiroFrmSocioDespesas(s, u"REAL"_s, tesouraria::AberturaDespesaSocio{}, p);
         }},
        {"commissions",
         [](const db::Sessao &s, QWidget *p) { tesouraria::abrirFinanceiroFrmComissaoVdaServ(s, u"REAL"_s, p); }},
        {"account transfer", [](const db::Sessao &s, QWidget *p) { tesouraria::abrirFinanceiroFrmTrConta(s, p); }},
        {"card statement",
         [](const db::Sessao &s, QWidget *p) { tesouraria::abrirFinanceiroFrmContaCartao(s, u"REAL"_s, p); }},
        {"supplier-order approval",
         [](const db::Sessao &s, QWidget *p) { compras::abrirFinanceiroFrmOrdemDeCompraOcf(s, p); }},
        {"supplier-order detail",
         [](const db::Sessao &s, QWidget *p) {
             // Built here and given to the navigator directly, so the screen is recorded in
             // abertas(), where abreNoCanto looks for it.
             ui::Navegador::atual().abrirModal(new compras::FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC(s, p));
         }},
        {"supplier-order maintenance",
         [](const db::Sessao &s, QWidget *p) { compras::abrirFinanceiroFrmOrdemDeCompraOcfCmer(s, QString(), p); }},
        {"supplier-order query",
         [](const db::Sessao &s, QWidget *p) {
             ui::Navegador::atual().abrirModal(new compras::FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST(s, QString(), p));
         }},
        {"customer order", [](const db::Sessao &s, QWidget *p) { compras::abrirFinanceiroFrmOrdemDeCompraOcc(s, p); }},
        {"parts in stock", [](const db::Sessao &s, QWidget *p) { compras::abrirFinanceiroFrmOrdemDeCompraOac(s, p); }},
        {"customer-order detail",
         [](const db::Sessao &s, QWidget *p) { compras::abrirFinanceiroFrmOrdemDeCompraOccDetalheOc(s, p); }},
        {"outside-repair expense",
         [](const db::Sessao &s, QWidget *p) { compras::abrirCtrleprodFrmCtrlepfDespesa(s, p); }},
    };
    return t;
}

} // namespace

namespace {

// Ends a test's screens. The record holds QPointers, which turn null when their dialog is
// destroyed, so a screen already gone is skipped. limpar has to come after the loop, because the
// loop reads the list it empties. A caller that still needs the last title handed over must save
// it first, as the fechar lambda of sttlPeloUltimoTitulo does.
void fecharAbertas()
{
    for (const QPointer<QDialog> &d : teste::Servicos::atual().navegador.abertas())
        if (d)
            d->close();
    teste::Servicos::atual().limpar();
}

// Pending layouts settle, as they do before the screen is painted.
void assentar()
{
    // With a null receiver, sendPostedEvents delivers the waiting events of this type to every
    // object. Laying out one widget can post a new request for its parent, hence the repeated
    // passes: ten is a fixed limit, not a test that nothing is left. Other posted events, such as
    // deferred deletes, stay queued.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace

// The helpers stand outside the slots section because Qt Test runs a private slot as a test, apart
// from the set-up, clean-up and _data ones.
class tst_Menus : public QObject {
    Q_OBJECT

    QTemporaryDir ajustes_;
    // The shared window's entries get the address of this session, so it has to outlive janela_
    // and is declared before it. Tests that need another user or module change a copy, otherwise
    // the later tests would run under the changed session.
    db::Sessao sessao_;
    // Owns the shared window. Screens opened from its menus and from the launcher are expected to
    // have it as parent.
    std::unique_ptr<QMainWindow> janela_;
    // How many times the exit callback ran since init; semTela expects 1 for the two exit entries
    // and 0 for the others.
    int saidas_ = 0;
    // What the guard callback recorded since init, in the order the entries ran, one text such as
    // "F-0325-00044 MNU_RELFIN_Click" for each guarded call.
    QStringList etiquetas_;

    // Finds menu entries and bar buttons alike, since both are actions below the window. The
    // warning puts the missing name in the test log before the caller gets the null result.
    QAction *acao(const QString &nome) const
    {
        QAction *a = janela_->findChild<QAction *>(nome);
        if (!a)
            qWarning("no entry %s", qPrintable(nome));
        return a;
    }

    // Goes through the BTFORMULARIOS entry as a user would and takes the navigator's last dialog.
    // The cast gives null if something other than the launcher was opened last. The launcher is
    // thereby recorded as an open screen, so callers that want just the next screen empty the
    // record afterwards.
    FINANCEIRO_FRMFORMULARIO *abrirPainel()
    {
        acao(QStringLiteral("BTFORMULARIOS"))->trigger();
        return qobject_cast<FINANCEIRO_FRMFORMULARIO *>(teste::Servicos::atual().navegador.ultima());
    }

    // The entries that open a screen: every enabled one but the two that end the run
    // and the two whose handlers open nothing.
    QStringList entradasComTela() const
    {
        QStringList r;
        // The search is recursive and returns submenu headers and nameless actions too, such as
        // the toolbar's own show/hide action. The conditions below drop those, and disabled
        // entries like BTPREÇO. Visibility is not asked for, so a hidden but enabled entry would
        // still be listed.
        for (QAction *a : janela_->findChildren<QAction *>()) {
            const QString nome = a->objectName();
            if (nome.isEmpty() || a->menu() || !a->isEnabled() || nome == u"Fim" || nome == u"BtSair"
                || nome == u"MNUCADRS" || nome == u"MNUCSTACADFIN")
                continue;
            r << nome;
        }
        return r;
    }

    // The launcher's enabled buttons but its exit, which only hides it.
    QStringList botoesComTela()
    {
        QStringList r;
        // The panel is opened merely to read its buttons. Reading them from the live panel means a
        // button added or enabled later joins the tests without a change here.
        FINANCEIRO_FRMFORMULARIO *painel = abrirPainel();
        for (QToolButton *b : painel->findChildren<QToolButton *>())
            if (b->isEnabled() && !b->objectName().isEmpty() && b->objectName() != u"BTSAIR")
                r << b->objectName();
        // Closed again so that collecting the names leaves no screen open for the rows that
        // follow.
        fecharAbertas();
        return r;
    }

    // The screen a menu entry or a launcher button opens; nullptr when none opened.
    QDialog *abrirEntrada(const QString &entrada, const QString &botaoPainel)
    {
        // Exactly one of the two arguments is meant to be filled: an empty botaoPainel selects the
        // menu entry, otherwise entrada is ignored.
        if (botaoPainel.isEmpty()) {
            teste::Servicos::atual().limpar();
            acao(entrada)->trigger();
        } else {
            FINANCEIRO_FRMFORMULARIO *painel = abrirPainel();
            // abrirPainel has just recorded the launcher itself. Without emptying the record here,
            // first() below would return the launcher instead of the screen its button opens.
            teste::Servicos::atual().limpar();
            QTest::mouseClick(painel->botaoPainel(botaoPainel), Qt::LeftButton);
        }
        const auto &abertas = teste::Servicos::atual().navegador.abertas();
        // The first dialog is the entry's own screen even if that screen opens another one on top.
        // data() is null as well when the dialog has already been destroyed.
        return abertas.isEmpty() ? nullptr : abertas.first().data();
    }

    // Replaces the user's access row, so calling it again for the same user leaves one row and not
    // two. For user 61, level 3, flags S and N the inserted values are ('MENUS61', 61, 3, 'S',
    // 'N', 'E').
    static void acessoDoUsuario(qint32 cus, const QVariant &ccc, const QVariant &cxa, int nivel)
    {
        // A null variant must become the bare word NULL. Put in quotes it would be stored as a
        // four-letter text, and the null-flags row of visibilidadePorFlags would no longer test a
        // null.
        auto letra = [](const QVariant &v) {
            return v.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(v.toString());
        };
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("DELETE FROM SISINI_ACESSO WHERE CUS = %1;"
                           "INSERT INTO SISINI_ACESSO (USUARIO, CUS, NA_SHA, P_FIN_CCC, P_FIN_CXA, SIT_REG) "
                           "VALUES ('MENUS%1', %1, %2, %3, %4, 'E');")
                .arg(cus)
                .arg(nivel)
                .arg(letra(ccc), letra(cxa)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(ajustes_.isValid());
        // Done before any window exists, so that where native settings are files, what the screens
        // read and write stays in the temporary folder and does not touch the settings of whoever
        // runs the tests.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ajustes_.path());
        // atualizarSenha depends on this number and on the computer name below: it inserts log
        // rows for user 7, one of them on this computer, and expects the session's user to have
        // them closed.
        sessao_.CUS = 7;
        sessao_.data = QDate(2026, 3, 9);
        sessao_.computador = QStringLiteral("VORNIX-TESTE");

        janela_ = std::make_unique<QMainWindow>();
        auto *botoes = janela_->addToolBar(QStringLiteral("BOTOES"));
        // This object ends with initTestCase while the entries run much later. What its pointers
        // and callbacks refer to therefore has to be members: the session, the window, the counter
        // and the tag list.
        AmbienteMenus amb;
        amb.sessao = &sessao_;
        amb.moedaPadrao = QStringLiteral("REAL");
        amb.janela = janela_.get();
        // Counting instead of quitting lets the exit entries be triggered in the middle of the
        // run.
        amb.sair = [this] { ++saidas_; };
        // The tag is noted before the body runs, so it is there even if the body fails. The number
        // is padded: proc 44 with the name MNU_RELFIN_Click gives "F-0325-00044 MNU_RELFIN_Click",
        // the form abreSuaTela_data expects.
        amb.guardar = [this](int proc, const QString &nome, const std::function<void()> &corpo) {
            etiquetas_ << ui::etiquetaErro(u'F', 325, proc) + u' ' + nome;
            ui::executarGuardado(ui::Procedimento{QStringLiteral("9943"), QStringLiteral("98403"),
                                                  ui::etiquetaErro(u'F', 325, proc), nome},
                                 corpo);
        };
        // Both bars must exist by now, as montarMenus fills the ones it is given. The tests find
        // the entries afterwards by object name.
        montarMenus(janela_->menuBar(), botoes, amb);
        janela_->show();
    }
    void cleanupTestCase() { janela_.reset(); }
    // Qt Test calls this before each data row as well, so a row sees just the tags and exits it
    // causes itself. It also wipes what the data functions leave behind, since botoesComTela
    // triggers the launcher entry while the rows are being built.
    void init()
    {
        fecharAbertas();
        saidas_ = 0;
        etiquetas_.clear();
    }
    void cleanup()
    {
        // Back to the monitor every test executable sees.
        ui::fixarAreaDisponivel(QRect(0, 0, 1024, 768));
        // No test may lead the program to end itself. A failing QVERIFY returns at once, which is
        // why the monitor area is put back before it; screens left open in that case are closed by
        // the next init.
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
        fecharAbertas();
    }

    // The menu bar and the button bar, in screen order.
    void ordemNaTela()
    {
        QStringList menu;
        // actions() gives the entries in display order, hidden ones included, so this list fixes
        // the order whatever the visibility. Its eleven entries are the number that
        // barraInteiraEm800 counts.
        for (QAction *a : janela_->menuBar()->actions())
            menu << a->text();
        QCOMPARE(menu, (QStringList{QStringLiteral("ANALISE CREDITO"), QStringLiteral("CONTA CORRENTE"),
                                    QStringLiteral("BAIXA"), QStringLiteral("DESPESA"),
                                    QStringLiteral("RECEITA"), QStringLiteral("CAMBIO"), QStringLiteral("OPFI"),
                                    QStringLiteral("CAIXA"),
                                    QStringLiteral("FINANCEIRO"), QStringLiteral("AJUDA"), QStringLiteral("&FIM")}));
        QStringList botoes;
        // The window has a single toolbar, so a search without a name finds it. Object names are
        // compared here; the captions of these buttons are checked in legendaEEstado.
        for (QAction *a : janela_->findChild<QToolBar *>()->actions())
            botoes << a->objectName();
        QCOMPARE(botoes, (QStringList{QStringLiteral("BTAGENDA"), QStringLiteral("BTCTRAL_RH"), QStringLiteral("BTCORREIO"),
                                      QStringLiteral("BTFORMULARIOS"), QStringLiteral("BTGERSERV"),
                                      QStringLiteral("BTPREÇO"), QStringLiteral("BtSair"), QStringLiteral("BTARVENTIS"),
                                      QStringLiteral("BTVERSAO"), QStringLiteral("BTRCFI")}));
        QStringList financeiro;
        // The name is spelled as the code sets it and must match letter for letter. First, last
        // and count fix the ends and the length of the menu, while the order in between is not
        // checked.
        for (QAction *a : janela_->findChild<QMenu *>(QStringLiteral("MNU_FINANANCEIRO_CADASTRO"))->actions())
            financeiro << a->text();
        QCOMPARE(financeiro.first(), QStringLiteral("CADASTRO DE OPERAÇOES"));
        QCOMPARE(financeiro.last(), QStringLiteral("RELATORIO DE CADASTRO"));
        // QMenu::actions also returns separators, so adding one changes this count just as adding
        // an entry does.
        QCOMPARE(financeiro.size(), 12);
    }

    // Captions as the users know them; an entry whose screen is not in the program is disabled.
    void legendaEEstado_data()
    {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<bool>("habilitada");
        // One C string serves as row name and as object name. It is read back as UTF-8 because
        // BTPREÇO has a letter outside ASCII, and any other decoding would look for a name that
        // does not exist.
        auto linha = [](const char *c, const QString &l, bool h) {
            QTest::newRow(c) << QString::fromUtf8(c) << l << h;
        };
        linha("NNU_FIN_ANALISECRED", QStringLiteral("ANALISE CREDITO"), true);
        linha("MNU_CONTACC", QStringLiteral("CONTA CORRENTE"), true);
        linha("MNU_CAIXAINTERNO", QStringLiteral("CAIXA INTERNO"), true);
        linha("MNU_CAIXACENTRAL", QStringLiteral("CX CENTRAL"), true);
        linha("MNU_FIN_CAD_CARTAOCREDITO", QStringLiteral("CADASTRAR CARTAO CREDITO"), true);
        linha("MNU_CAD_CCCARTAO", QStringLiteral("CADASTRO DE CONTA CARTAO"), true);
        linha("MNU_CAD_FIM_ADM", QStringLiteral("CADASTRO ADM CARTAO"), true);
        linha("MNUCADCONVENIO", QStringLiteral("CADASTRAR CONVENIO"), true);
        // The two spaces belong to the caption: the comparison is exact, so closing the gap in the
        // menu fails this row.
        linha("MNUCADRESGATE", QStringLiteral("CADASTRAR  RESGATE"), true);
        linha("MNU_FRM_CAD_PRAZOOPFI", QStringLiteral("CADASTRAR PRAZO DE OPERAÇÃO FINANCEIRA"), true);
        linha("MNUCADOPFI", QStringLiteral("CADASTRO DE OPERAÇOES FINANCEIRAS"), true);
        linha("MNU_FIM_CADCC", QStringLiteral("CADASTRO DE CONTAS DE MOVIMENTO"), true);
        linha("MNU_CAD_FIN_OPCX", QStringLiteral("CADASTRO DE OPERADOR DE CAIXA"), true);
        linha("MNU_CAD_FIM_BANCO", QStringLiteral("CADASTRO INSTITUIÇÃO FINANCEIRA"), true);
        linha("MNUCADADMINISTRADORA", QStringLiteral("CADASTRO ADMINISTRADORA"), true);
        linha("MNU_CADSOCIO", QStringLiteral("CADASTRO SOCIO"), true);
        linha("MNU_CADASTRO_CONTADOR", QStringLiteral("CADASTRO CONTADOR"), true);
        linha("MNU_CADORGAOPUBLICO", QStringLiteral("CADASTRO ORGÃO PUBLICO"), true);
        linha("MNU_CADCARTORIO", QStringLiteral("CADASTRO CARTORIOS"), true);
        linha("MNU_CADPSPUBLICO", QStringLiteral("CADASTRO PS PUBLICO"), true);
        linha("MNU_CADSINDCATO", QStringLiteral("CADASTRO SINDICATO"), true);
        linha("MNUCAD_SEGURADORA", QStringLiteral("CADASTRO SEGURADORA"), true);
        linha("MNUCAD_AGENTEIMOB", QStringLiteral("CADASTRO AGENTE IMOBILIARIO"), true);
        linha("MNU_CADPRESTASERV", QStringLiteral("CADASTRO P.SERVIÇO"), true);
        linha("MNUCADRS", QStringLiteral("CADASTRO RAZAO"), true);
        linha("MNU_CADFORNFIN", QStringLiteral("CADASTRO FORNECEDOR_FICHA FINANCEIRA"), true);
        linha("MNU_CADFICHACADASTRAL", QStringLiteral("CADASTRO CLIENTE - FICHA CADASTRAL"), true);
        linha("MNU_CADFICHACADE", QStringLiteral("CADASTRO EMPRESA - FICHA DE CADASTRO"), true);
        linha("MNU_FIM_CADMOEDA", QStringLiteral("CADASTRO DA MOEDA"), true);
        linha("MNU_CADVALCTRATO", QStringLiteral("CADASTRO VALORES SERVIÇO-CONTRATO"), true);
        linha("MNU_CADVAL_AE", QStringLiteral("CADASTRO VALORES SERVIÇO-CHAMADO TECNICO"), true);
        linha("MNU_CADVAL_TABSERV", QStringLiteral("CADASTRO VALORES SERVIÇO-TABELA SERVIÇO"), true);
        linha("MNUCSTACADFIN", QStringLiteral("CONSULTA DE CADASTRO"), true);
        // One of three rows that expect a disabled entry, with BTPREÇO and BTARVENTIS.
        // entradasComTela leaves disabled entries out, so enabling one adds it to the rows of
        // abreDentroDaTela, where it then has to open a screen.
        linha("MNU_POSICAODUPLICATA", QStringLiteral("POSIÇÃO DE DUPLICATA"), false);
        linha("MNU_RELFIN", QStringLiteral("RELATORIOS GERAIS"), true);
        linha("MNU_DESPESARH", QStringLiteral("LANÇAMENTO DESPESA RH"), true);
        linha("MNURELCADFIN", QStringLiteral("RELATORIO DE CADASTRO"), true);
        linha("MNU_DESPESA", QStringLiteral("DESPESA"), true);
        linha("MNU_RECEITA", QStringLiteral("RECEITA"), true);
        linha("MNU_OPFI", QStringLiteral("OPFI"), true);
        linha("MNU_FATORY", QStringLiteral("CAMBIO"), true);
        linha("MNU_AJUDA", QStringLiteral("AJUDA"), true);
        // text() returns the caption with its mnemonic mark, so the ampersand is part of the
        // expected value here and in ordemNaTela.
        linha("Fim", QStringLiteral("&FIM"), true);
        linha("BTAGENDA", QStringLiteral("AGENDA"), true);
        linha("BTCTRAL_RH", QStringLiteral("Central RH"), true);
        linha("BTCORREIO", QStringLiteral("Correio"), true);
        linha("BTFORMULARIOS", QStringLiteral("Formularios"), true);
        linha("BTGERSERV", QStringLiteral("TAREFA"), true);
        linha("BTPREÇO", QStringLiteral("ESTOQUE"), false);
        linha("BtSair", QStringLiteral("&Sair"), true);
        linha("BTARVENTIS", QStringLiteral("9.0"), false);
        linha("BTVERSAO", QStringLiteral("ARVENTIS 18.0"), true);
        linha("BTRCFI", QStringLiteral("RCFI"), true);
    }
    void legendaEEstado()
    {
        QFETCH(QString, controle);
        QFETCH(QString, legenda);
        QFETCH(bool, habilitada);
        QAction *a = acao(controle);
        // acao returns null for an unknown name, so this has to come before the entry is used.
        QVERIFY(a);
        QCOMPARE(a->text(), legenda);
        QCOMPARE(a->isEnabled(), habilitada);
        // This window is filled by montarMenus alone and no user flags are applied, so even
        // MNU_CONTACC is expected to be visible. Hiding by flags is tested on the real window in
        // visibilidadePorFlags. For an action inside a closed menu, isVisible still tells whether
        // it would be shown.
        QVERIFY(a->isVisible());
    }

    // Each entry whose screen is in the program opens it, under the entry's own tag.
    void abreSuaTela_data()
    {
        // tela holds the class name with its namespaces, as the meta-object reports it, so moving
        // a screen to another namespace changes the expected text. etiqueta holds the whole tag,
        // number and handler name together.
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("etiqueta");
        QTest::newRow("general reports") << QStringLiteral("MNU_RELFIN")
                                         << QStringLiteral("arv::relatorios::gerais::FINANCEIRO_FRMRELATORIO_GERAIS")
                                         << QStringLiteral("F-0325-00044 MNU_RELFIN_Click");
        QTest::newRow("registry report") << QStringLiteral("MNURELCADFIN")
                                         << QStringLiteral("arv::relatorios::cadastro::SIS_FRMRELATORIO_CADASTRO_FIN")
                                         << QStringLiteral("F-0325-00065 MNURELCADFIN_Click");
        QTest::newRow("agreements") << QStringLiteral("MNUCADCONVENIO")
                                    << QStringLiteral("arv::cadastros::FINANCEIRO_FRMCADASTRO_CONVENIO")
                                    << QStringLiteral("F-0325-00045 MNUCADCONVENIO_Click");
        // Same class and same number as the row above: the handler name is what tells the two
        // entries apart. Numbers repeat in other rows too, 00018 and 00003 among them, so a number
        // alone does not identify an entry.
        QTest::newRow("redemptions") << QStringLiteral("MNUCADRESGATE")
                                     << QStringLiteral("arv::cadastros::FINANCEIRO_FRMCADASTRO_CONVENIO")
                                     << QStringLiteral("F-0325-00045 MNUCADRESGATE_Click");
        QTest::newRow("terms") << QStringLiteral("MNU_FRM_CAD_PRAZOOPFI")
                               << QStringLiteral("arv::cadastros::FINANCEIRO_FRMCADASTRO_PRAZOOPFI")
                               << QStringLiteral("F-0325-00034 MNU_FRM_CAD_PRAZOOPFI_Click");
        QTest::newRow("operations") << QStringLiteral("MNUCADOPFI")
                                    << QStringLiteral("arv::cadastros::FINANCEIRO_FRMCADASTRO_OPFI")
                                    << QStringLiteral("F-0325-00045 MNUCADOPFI_Click");
        QTest::newRow("accounts") << QStringLiteral("MNU_FIM_CADCC")
                                  << QStringLiteral("arv::cadastros::FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO")
                                  << QStringLiteral("F-0325-00026 MNU_FIM_CADCC_Click");
        QTest::newRow("cashiers") << QStringLiteral("MNU_CAD_FIN_OPCX")
                                  << QStringLiteral("arv::cadastros::FINANCEIRO_FRMCADASTRO_OPERADORCAIXA")
                                  << QStringLiteral("F-0325-00017 MNU_CAD_FIN_OPCX_Click");
        QTest::newRow("card administrators")
            << QStringLiteral("MNU_CAD_FIM_ADM") << QStringLiteral("arv::cadastros::FINANCEIRO_FRMCADASTRO_ADM")
            << QStringLiteral("F-0325-00015 MNU_CAD_FIM_ADM_Click");
        QTest::newRow("bank registry")
            << QStringLiteral("MNU_CAD_FIM_BANCO") << QStringLiteral("arv::cadastros::SIS_FRMCADASTRO_BANCO")
            << QStringLiteral("F-0325-00052 MNU_CAD_FIM_BANCO_Click");
        QTest::newRow("card-administrator registry")
            << QStringLiteral("MNUCADADMINISTRADORA") << QStringLiteral("arv::cadastros::SIS_FRMCADASTRO_ADMINISTRADORA")
            << QStringLiteral("F-0325-00045 MNUCADADMINISTRADORA_Click");
        QTest::newRow("public-service-provider registry")
            << QStringLiteral("MNU_CADPSPUBLICO") << QStringLiteral("arv::cadastros::SIS_FRMCADASTRO_PSPUBLICO")
            << QStringLiteral("F-0325-00055 MNU_CADPSPUBLICO_Click");
        QTest::newRow("union registry")
            << QStringLiteral("MNU_CADSINDCATO") << QStringLiteral("arv::cadastros::SIS_FRMCADASTRO_SINDICATO")
            << QStringLiteral("F-0325-00056 MNU_CADSINDCATO_Click");
        QTest::newRow("partner registry")
            << QStringLiteral("MNU_CADSOCIO") << QStringLiteral("arv::cadastros::SIS_FRMCADASTRO_SOCIO")
            << QStringLiteral("F-0325-00057 MNU_CADSOCIO_Click");
        QTest::newRow("accounting-office registry")
            << QStringLiteral("MNU_CADASTRO_CONTADOR") << QStringLiteral("arv::cadastros::SIS_FRMCADASTRO_CONTADOR")
            << QStringLiteral("F-0325-00018 MNU_CADASTRO_CONTADOR_Click");
        QTest::newRow("insurer registry")
            << QStringLiteral("MNUCAD_SEGURADORA") << QStringLiteral("arv::cadastros::SIS_FRMCADASTRO_SEGURADORA")
            << QStringLiteral("F-0325-00059 MNUCAD_SEGURADORA_Click");
        QTest::newRow("real-estate-agent registry")
            << QStringLiteral("MNUCAD_AGENTEIMOB") << QStringLiteral("arv::cadastros::SIS_FRMCADASTRO_AGENTEIMOBILIARIO")
            << QStringLiteral("F-0325-00058 MNUCAD_AGENTEIMOB_Click");
        QTest::newRow("service-provider registry")
            << QStringLiteral("MNU_CADPRESTASERV") << QStringLiteral("arv::cadastros::SIS_FRMCADASTRO_PSSERVICO")
            << QStringLiteral("F-0325-00060 MNU_CADPRESTASERV_Click");
        QTest::newRow("public-body registry")
            << QStringLiteral("MNU_CADORGAOPUBLICO") << QStringLiteral("arv::cadastros::SIS_FRMCADASTRO_ORGAOPUBLICO")
            << QStringLiteral("F-0325-00054 MNU_CADORGAOPUBLICO_Click");
        QTest::newRow("notary-office registry")
            << QStringLiteral("MNU_CADCARTORIO") << QStringLiteral("arv::cadastros::SIS_FRMCADASTRO_CARTORIO")
            << QStringLiteral("F-0325-00018 MNU_CADCARTORIO_Click");
        QTest::newRow("company credit cards")
            << QStringLiteral("MNU_FIN_CAD_CARTAOCREDITO")
            << QStringLiteral("arv::cadastros::FINANCEIRO_FRMCADASTRO_CARTAOCREDITO")
            << QStringLiteral("F-0325-00030 MNU_FIN_CAD_CARTAOCREDITO_Click");
        QTest::newRow("card receivable accounts")
            << QStringLiteral("MNU_CAD_CCCARTAO") << QStringLiteral("arv::cadastros::FINANCEIRO_FRMCADASTRO_CARTAOCREDITO")
            << QStringLiteral("F-0325-00037 MNU_CAD_CCCARTAO_Click");
        QTest::newRow("client credit file")
            << QStringLiteral("MNU_CADFICHACADASTRAL")
            << QStringLiteral("arv::cadastros::FINANCEIRO_FRMCADASTRO_CLIENTE_FICHACADASTRAL")
            << QStringLiteral("F-0325-00018 MNU_CADFICHACADASTRAL_Click");
        QTest::newRow("company credit file")
            << QStringLiteral("MNU_CADFICHACADE") << QStringLiteral("arv::cadastros::FINANCEIRO_FRMCADASTRO_EMPRESA_FICHACADASTRAL")
            << QStringLiteral("F-0325-00019 MNU_CADFICHACADE_Click");
        QTest::newRow("currencies") << QStringLiteral("MNU_FIM_CADMOEDA")
                                    << QStringLiteral("arv::cadastros::FINANCEIRO_FRMCADASTRO_MOEDA")
                                    << QStringLiteral("F-0325-00027 MNU_FIM_CADMOEDA_Click");
        QTest::newRow("contract prices")
            << QStringLiteral("MNU_CADVALCTRATO") << QStringLiteral("arv::compras::FINANCEIRO_FRMCADASTRO_VALCTRATO")
            << QStringLiteral("F-0325-00061 MNU_CADVALCTRATO_Click");
        QTest::newRow("call-out prices")
            << QStringLiteral("MNU_CADVAL_AE") << QStringLiteral("arv::compras::FINANCEIRO_FRMCADASTRO_VALCHAMADO")
            << QStringLiteral("F-0325-00062 MNU_CADVAL_AE_Click");
        QTest::newRow("service price table")
            << QStringLiteral("MNU_CADVAL_TABSERV") << QStringLiteral("arv::compras::FINANCEIRO_FRMCADASTRO_VALTABSERV")
            << QStringLiteral("F-0325-00063 MNU_CADVAL_TABSERV_Click");
        QTest::newRow("current account")
            << QStringLiteral("MNU_CONTACC") << QStringLiteral("arv::tesouraria::FINANCEIRO_FRMCTACORRENTE")
            << QStringLiteral("F-0325-00023 MNU_CONTACC_Click");
        QTest::newRow("operator cash register")
            << QStringLiteral("MNU_CAIXAINTERNO") << QStringLiteral("arv::tesouraria::FINANCEIRO_FRMCAIXA_INTERNO")
            << QStringLiteral("F-0325-00021 MNU_CAIXAINTERNO_Click");
        QTest::newRow("hr expenses") << QStringLiteral("MNU_DESPESARH")
                                     << QStringLiteral("arv::lancamentos::FINANCEIRO_FRMARQUIVO_LANCTO_OPFI")
                                     << QStringLiteral("F-0325-00013 MNU_DESPESARH_Click");
        QTest::newRow("payables hub") << QStringLiteral("MNU_DESPESA")
                                      << QStringLiteral("arv::lancamentos::FINANCEIRO_FRMCTRLE_RECDESP")
                                      << QStringLiteral("F-0325-00025 MNU_DESPESA_Click");
        // The payables entry opens the same class, so here the tag is what shows which entry ran.
        // The side that the screen works on is checked in botaoDoPainelAbre through its context
        // word and its PRC.
        QTest::newRow("receivables hub") << QStringLiteral("MNU_RECEITA")
                                         << QStringLiteral("arv::lancamentos::FINANCEIRO_FRMCTRLE_RECDESP")
                                         << QStringLiteral("F-0325-00043 MNU_RECEITA_Click");
        QTest::newRow("operations panel") << QStringLiteral("MNU_OPFI")
                                          << QStringLiteral("arv::lancamentos::FINANCEIRO_FRMOPERACAO_FINANCEIRA")
                                          << QStringLiteral("F-0325-00035 MNU_OPFI_Click");
        QTest::newRow("central cash") << QStringLiteral("MNU_CAIXACENTRAL")
                                      << QStringLiteral("arv::tesouraria::FINANCEIRO_FRMCXCENTRAL")
                                      << QStringLiteral("F-0325-00022 MNU_CAIXACENTRAL_Click");
        QTest::newRow("help") << QStringLiteral("MNU_AJUDA") << QStringLiteral("arv::sessao::SIS_FRMAJUDA")
                              << QStringLiteral("F-0325-00014 MNU_AJUDA_Click");
        QTest::newRow("contact book") << QStringLiteral("BTAGENDA") << QStringLiteral("arv::servicos::SIS_FRMAGENDA")
                                      << QStringLiteral("F-0325-00003 BTAGENDA_Click");
        QTest::newRow("hr desk") << QStringLiteral("BTCTRAL_RH") << QStringLiteral("arv::servicos::ADM_FRMRH_CENTRAL")
                                 << QStringLiteral("F-0325-00003 BTCTRAL_RH_Click");
        QTest::newRow("internal mail") << QStringLiteral("BTCORREIO") << QStringLiteral("arv::servicos::SIS_FRMCORREIO")
                                       << QStringLiteral("F-0325-00005 BTCORREIO_Click");
        QTest::newRow("task manager") << QStringLiteral("BTGERSERV") << QStringLiteral("arv::servicos::SIS_FRMGERSERV")
                                      << QStringLiteral("F-0325-00007 BTGERSERV_Click");
        QTest::newRow("support tickets") << QStringLiteral("BTRCFI") << QStringLiteral("arv::servicos::SIS_FRMRCFI")
                                         << QStringLiteral("F-0325-00051 BTRCFI_Click");
        QTest::newRow("information") << QStringLiteral("BTVERSAO") << QStringLiteral("arv::sessao::FINANCEIRO_FRMINFO")
                                     << QStringLiteral("F-0325-00011 BTVERSAO_Click");
        QTest::newRow("launcher") << QStringLiteral("BTFORMULARIOS")
                                  << QStringLiteral("arv::sessao::FINANCEIRO_FRMFORMULARIO")
                                  << QStringLiteral("F-0325-00006 BTFORMULARIOS_Click");
    }
    void abreSuaTela()
    {
        QFETCH(QString, controle);
        QFETCH(QString, tela);
        QFETCH(QString, etiqueta);
        acao(controle)->trigger();
        QDialog *aberta = teste::Servicos::atual().navegador.ultima();
        QVERIFY(aberta);
        // Comparing names through the meta-object spares this file the headers of several dozen
        // screens.
        QCOMPARE(QString::fromLatin1(aberta->metaObject()->className()), tela);
        QCOMPARE(aberta->parentWidget(), janela_.get());
        // A list of exactly one tag means that the entry passed through the guard once. An entry
        // that skipped the guard, or ran a second guarded handler, fails here although the right
        // screen is open.
        QCOMPARE(etiquetas_, QStringList{etiqueta});
        QCOMPARE(saidas_, 0);
    }

    // The exit entries end the run; the two entries without a screen do nothing, enabled.
    // An entry's context word is handed over all the same, as the last title of the run.
    void semTela_data()
    {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<int>("saidas");
        QTest::addColumn<QString>("entregue");
        // The title semTela registers before it triggers the entry. Rows that expect it back say
        // that the entry handed nothing over.
        const QString antes = QStringLiteral("CADASTRO ADMINISTRADORA");
        QTest::newRow("FIM") << QStringLiteral("Fim") << 1 << antes;
        QTest::newRow("Sair") << QStringLiteral("BtSair") << 1 << antes;
        // The one row where the title changes: it goes from CADASTRO ADMINISTRADORA to FINANCEIRO
        // although no screen opens. sttlPeloUltimoTitulo relies on this entry as a way to hand
        // over a sector's title without opening anything.
        QTest::newRow("CADASTRO RAZAO") << QStringLiteral("MNUCADRS") << 0 << QStringLiteral("FINANCEIRO");
        QTest::newRow("CONSULTA DE CADASTRO") << QStringLiteral("MNUCSTACADFIN") << 0 << antes;
    }
    // The main window hands the help window no title of its own: the help line
    // names the area of the screen that took the last title, and the general
    // line when that title names no area.
    void ajudaDaUltimaArea_data()
    {
        QTest::addColumn<QString>("ultimo");
        QTest::addColumn<QString>("linha");
        const QString geral =
            QStringLiteral("SELECIONE UMA DAS OPÇOES DE AJUDA E SIGA A TELA DE AJUDA-PARA MAIORES INFORMAÇOES");
        // The blanks at both ends of this line are part of the expected text, while the client
        // file's line has none. The comparison would notice either being trimmed or padded.
        QTest::newRow("payables") << QStringLiteral("CONTAS A PAGAR") << QStringLiteral(" AJUDA CONTAS A PAGAR ");
        QTest::newRow("client file") << QStringLiteral("CADASTRO CLIENTE") << QStringLiteral("AJUDA CADASTRO CLIENTE");
        QTest::newRow("no area") << QStringLiteral("CADASTRO ADMINISTRADORA") << geral;
        QTest::newRow("none yet") << QString() << geral;
    }
    void ajudaDaUltimaArea()
    {
        QFETCH(QString, ultimo);
        QFETCH(QString, linha);
        // Set here and not in the data function, because init runs between the two and empties the
        // shared state.
        ui::TituloEntregue::registrar(ultimo);
        acao(QStringLiteral("MNU_AJUDA"))->trigger();
        auto *ajuda = qobject_cast<SIS_FRMAJUDA *>(teste::Servicos::atual().navegador.ultima());
        QVERIFY(ajuda);
        QCOMPARE(ajuda->LBLAJUDA->text(), linha);
        // Opening the help must leave the title as it was. If the entry registered one of its own,
        // the help line would name the area of that title and no longer the one of the user's last
        // screen.
        QCOMPARE(ui::TituloEntregue::ultimo(), ultimo);
    }

    // Takes its rows from semTela_data further up; Qt Test pairs the two by name, so the functions
    // in between do not matter.
    void semTela()
    {
        QFETCH(QString, controle);
        QFETCH(int, saidas);
        QFETCH(QString, entregue);
        ui::TituloEntregue::registrar(QStringLiteral("CADASTRO ADMINISTRADORA"));
        acao(controle)->trigger();
        QCOMPARE(ui::TituloEntregue::ultimo(), entregue);
        QCOMPARE(saidas_, saidas);
        // init emptied the record, so anything listed here was opened by this entry. The line
        // below makes sure that it did not show a message either.
        QVERIFY(teste::Servicos::atual().navegador.abertas().isEmpty());
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
    }

    // The panel is made once: its exit only hides it, and it comes back as it was.
    // The launcher hands the transport task screen no title of its own: the screen
    // takes the last one handed over. A sector's title sets its department and the
    // caption the purchase-request screen opens with; a word of no sector after it
    // leaves the department empty and that caption as it was. Each row runs on a
    // main window of its own, outside the finance module, where the purchase-request
    // screen sets no caption of its own.
    void sttlPeloUltimoTitulo_data()
    {
        // passos lists what is done before the transport task screen is checked. A name starting
        // with MNU is an entry of the main window, another name is a launcher button, a part after
        // a colon is an entry of the screen just opened, and a leading equals sign registers a
        // title directly.
        QTest::addColumn<QStringList>("passos");
        // doe is the department the transport task screen must show, legenda the caption of the
        // purchase request opened after it.
        QTest::addColumn<QString>("doe");
        QTest::addColumn<QString>("legenda");
        const QString financeiro = QStringLiteral("FINANCEIRO - SOLICITAÇÃO DE COMPRA");
        QTest::newRow("nothing handed over") << QStringList{} << QString() << QString();
        // MNUCADRS hands over FINANCEIRO. The transport task screen opened after the steps takes
        // it, shows department 2 and prepares the caption for the purchase request.
        QTest::newRow("CADASTRO RAZAO") << QStringList{QStringLiteral("MNUCADRS")} << QStringLiteral("2")
                                        << financeiro;
        // The calculator's word belongs to no sector, so department and caption stay empty. In the
        // next row BTSTTL is clicked while FINANCEIRO is still the last title, which prepares the
        // caption; the calculator's word then empties the department but leaves that caption.
        // Without a BTSTTL step in between, as in the row with CONTROLE CHEQUE, no caption has
        // been prepared and both are empty.
        QTest::newRow("a word of no sector") << QStringList{QStringLiteral("BTCALCULADORA")} << QString() << QString();
        QTest::newRow("CADASTRO RAZAO, then a word of no sector")
            << QStringList{QStringLiteral("MNUCADRS"), QStringLiteral("BTSTTL"), QStringLiteral("BTCALCULADORA")}
            << QString() << financeiro;
        // The transport task screen's pop-up menu hands its word over too.
        QTest::newRow("CADASTRO RAZAO, then the pop-up menu's word")
            << QStringList{QStringLiteral("MNUCADRS"), QStringLiteral("BTSTTL:MNU_SCPRA_ESTORNAR")} << QString()
            << financeiro;
        // "=<title>": a screen opening another with that title, as the current-account
        // screen opens the cheque control: the last title is that one, not the menu's.
        QTest::newRow("CADASTRO RAZAO, then a screen's title of no sector")
            << QStringList{QStringLiteral("MNUCADRS"), QStringLiteral("=CONTROLE CHEQUE")} << QString() << QString();
        QTest::newRow("a word of no sector, then a screen's sector title")
            << QStringList{QStringLiteral("BTCALCULADORA"), QStringLiteral("=TECNICO")} << QStringLiteral("7")
            << QStringLiteral("TECNICO - SOLICITAÇÃO DE COMPRA");
    }
    void sttlPeloUltimoTitulo()
    {
        QFETCH(QStringList, passos);
        QFETCH(QString, doe);
        QFETCH(QString, legenda);
        // A copy, since setting CMS on sessao_ would change the module for the shared window and
        // for the tests that follow. It is declared before the window whose entries point to it,
        // so it is destroyed after it.
        db::Sessao sessao = sessao_;
        sessao.CMS = QStringLiteral("5");
        QMainWindow janela;
        AmbienteMenus amb;
        amb.sessao = &sessao;
        amb.moedaPadrao = QStringLiteral("REAL");
        amb.janela = &janela;
        amb.sair = [] {};
        // Runs the body under the same guard as the shared window but records no tag, because this
        // test does not look at etiquetas_.
        amb.guardar = [](int proc, const QString &nome, const std::function<void()> &corpo) {
            ui::executarGuardado(ui::Procedimento{QStringLiteral("9943"), QStringLiteral("98403"),
                                                  ui::etiquetaErro(u'F', 325, proc), nome},
                                 corpo);
        };
        montarMenus(janela.menuBar(), janela.addToolBar(QStringLiteral("BOTOES")), amb);
        // Performs one step as a user would. The launcher is opened anew for each button, since it
        // hides itself when a button is clicked.
        const auto clicar = [&janela](const QString &nome) {
            if (nome.startsWith(u"MNU")) {
                janela.findChild<QAction *>(nome)->trigger();
                return;
            }
            janela.findChild<QAction *>(QStringLiteral("BTFORMULARIOS"))->trigger();
            auto *painel = qobject_cast<FINANCEIRO_FRMFORMULARIO *>(teste::Servicos::atual().navegador.ultima());
            QVERIFY(painel);
            QTest::mouseClick(painel->botaoPainel(nome), Qt::LeftButton);
        };
        // Closing the screens of a step is no new run: the last title stays.
        const auto fechar = [] {
            // Read before closing, because fecharAbertas also drops the last title. It is put back
            // just when there was one, so the row with nothing handed over really stays without a
            // title.
            const QString ultimo = ui::TituloEntregue::ultimo();
            fecharAbertas();
            if (!ultimo.isEmpty())
                ui::TituloEntregue::registrar(ultimo);
        };
        for (const QString &passo : passos) {
            if (passo.startsWith(u'=')) {
                // What the navigator notes when one screen opens another with a title.
                ui::TituloEntregue::registrar(passo.mid(1));
                // Such a step opens no screen, so there is nothing to click or to close.
                continue;
            }
            // "BTSTTL:<entry>": the entry of the opened screen's pop-up menu.
            const QString nome = passo.section(u':', 0, 0);
            clicar(nome);
            // Everything after the first colon. "BTSTTL:MNU_SCPRA_ESTORNAR" gives the button
            // BTSTTL and the entry MNU_SCPRA_ESTORNAR; "MNUCADRS" gives itself and an empty entry,
            // and this block is skipped.
            if (const QString entrada = passo.section(u':', 1); !entrada.isEmpty()) {
                auto *aberta = teste::Servicos::atual().navegador.ultima();
                QVERIFY(aberta);
                // The action is looked up below the opened screen and triggered without showing
                // the pop-up menu, which would otherwise wait for a choice.
                QAction *a = aberta->findChild<QAction *>(entrada);
                QVERIFY(a);
                a->trigger();
            }
            fechar();
        }
        // The order from here on matters. The transport task screen takes the last title and
        // prepares the caption, and the purchase request opened after it shows that caption.
        // Opened the other way round, the request would not yet have the caption these last steps
        // prepare.
        clicar(QStringLiteral("BTSTTL"));
        auto *t = qobject_cast<compras::FATLOG_FRMSTTL *>(teste::Servicos::atual().navegador.ultima());
        QVERIFY(t);
        QCOMPARE(t->LBLDOE->text(), doe);
        fechar();
        clicar(QStringLiteral("BTSOLCPRA"));
        auto *s = qobject_cast<compras::COMPRA_FRMSOLICITACOMPRA *>(teste::Servicos::atual().navegador.ultima());
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), legenda);
        fechar();
        // The caption went with the screen it was prepared on: once that one is
        // closed, the next purchase request starts with its own.
        clicar(QStringLiteral("BTSOLCPRA"));
        s = qobject_cast<compras::COMPRA_FRMSOLICITACOMPRA *>(teste::Servicos::atual().navegador.ultima());
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), QString());
        fecharAbertas();
    }

    void painelFicaCarregado()
    {
        FINANCEIRO_FRMFORMULARIO *painel = abrirPainel();
        QVERIFY(painel);
        QCOMPARE(painel->windowTitle(), QStringLiteral("FORMULARIOS"));
        QVERIFY(painel->isVisible());
        QTest::mouseClick(painel->botaoPainel(QStringLiteral("BTSAIR")), Qt::LeftButton);
        QVERIFY(!painel->isVisible());
        // Empties the record so that the dialog abrirPainel returns next can only come from the
        // second trigger. Comparing the pointers then shows that the same panel came back and not
        // a new one that looks alike.
        teste::Servicos::atual().limpar();
        QCOMPARE(abrirPainel(), painel);
        painel->hide();
    }

    void botoesDoPainel_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<bool>("habilitado");
        QTest::addColumn<QString>("dica");
        // The two hints shared by several rows are written once: one for OCC and OCF, one for both
        // payment forecasts.
        const QString compras = QStringLiteral("GERENCIADOR DE COMPRAS");
        const QString previsao = QStringLiteral(
            "Prev Pag -Previsão de Pagamento -Permite enviar Relatorios de faturas a Vencer e confirmar as datas de "
            "pagamento no sistema financeiro do FORNECEDOR ajustar com o sistema arventis");
        QTest::newRow("BTATUALIZAR_SHA") << QStringLiteral("BTATUALIZAR_SHA") << QStringLiteral("&ATUALIZAR SENHA")
                                         << true << QString();
        QTest::newRow("BTSAIR") << QStringLiteral("BTSAIR") << QStringLiteral("SAIR") << true << QString();
        QTest::newRow("BTDIAS") << QStringLiteral("BTDIAS") << QStringLiteral("DIAS") << true << QString();
        QTest::newRow("BTOCC") << QStringLiteral("BTOCC") << QStringLiteral("OCC") << true << compras;
        QTest::newRow("BTOCF") << QStringLiteral("BTOCF") << QStringLiteral("OCF") << true << compras;
        QTest::newRow("BTSOLCPRA") << QStringLiteral("BTSOLCPRA") << QStringLiteral("&Solicitação de Compra") << true
                                   << QStringLiteral("SOLICITAR COMPRA - SOLICITA AO DEPTO DE COMPRAS OS PRODUTOS "
                                                     "INDICADOS NA SOLICITAÇÃO");
        QTest::newRow("BTSTTL") << QStringLiteral("BTSTTL") << QStringLiteral("Solicitação Transp Tarefa a Logistica")
                                << true
                                << QStringLiteral("SOLICITAÇÃO TRANSPORTE E TAREFA A LOGISTICA  -PERMITE ABRIR UMA "
                                                  "SOLICITAÇÃO A LOGISTICA PARA A EXECUÇÃO DE SERVIÇOS DE LOGISTICA E "
                                                  "ENTREGA");
        QTest::newRow("BTPREVPAG_RECEITA") << QStringLiteral("BTPREVPAG_RECEITA") << QStringLiteral("Prev Pag -RECEITA")
                                           << true << previsao;
        QTest::newRow("BTPREVPAG_DESPESA") << QStringLiteral("BTPREVPAG_DESPESA") << QStringLiteral("Prev Pag -DESPESA")
                                           << true << previsao;
        QTest::newRow("BTDETALHAR_FATURA") << QStringLiteral("BTDETALHAR_FATURA") << QStringLiteral("Detalhar Fatura")
                                           << true << QString();
        QTest::newRow("BTNOTAFISCAL") << QStringLiteral("BTNOTAFISCAL") << QStringLiteral("&Detalhe Documento Fiscal")
                                      << true << QString();
        QTest::newRow("BTCALCULADORA") << QStringLiteral("BTCALCULADORA") << QStringLiteral("Calculadora") << true
                                       << QString();
        // This button and the next are expected to be disabled, so botoesComTela skips them and
        // the tests that open screens have no rows for them.
        QTest::newRow("BTLANCAR") << QStringLiteral("BTLANCAR") << QStringLiteral("Despesas OD") << false << QString();
        QTest::newRow("BTPAGAR") << QStringLiteral("BTPAGAR") << QStringLiteral("Pagar Despesas") << false << QString();
    }
    void botoesDoPainel()
    {
        QFETCH(QString, botao);
        QFETCH(QString, legenda);
        QFETCH(bool, habilitado);
        QFETCH(QString, dica);
        FINANCEIRO_FRMFORMULARIO *painel = abrirPainel();
        QToolButton *bt = painel->botaoPainel(botao);
        QVERIFY(bt);
        QCOMPARE(bt->text(), legenda);
        QCOMPARE(bt->isEnabled(), habilitado);
        // Rows without a hint expect an empty tooltip, so adding a hint to such a button fails
        // here as well.
        QCOMPARE(bt->toolTip(), dica);
        painel->hide();
    }

    // The launcher's buttons of the payables panels, the day count, the detail query, and
    // the controls and settlements of both sides (the built screens those buttons name).
    void botaoDoPainelAbre_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("tela");
        // An empty lado or palavra and a prc of 0 mean that the row does not check that value, not
        // that it must be empty. The calculator is the exception: for it the test demands an empty
        // context word.
        QTest::addColumn<QString>("lado");
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<int>("prc");
        QTest::newRow("BTPREVPAG_DESPESA") << QStringLiteral("BTPREVPAG_DESPESA")
                                           << QStringLiteral("arv::lancamentos::FINANCEIRO_FRMPREVISAOPAG_DESPESA")
                                           << QString() << QString() << 35121;
        QTest::newRow("BTDIAS") << QStringLiteral("BTDIAS") << QStringLiteral("arv::lancamentos::FINANCEIRO_FRMCSTA_PRAZO")
                                << QString() << QString() << 0;
        // The row's context word is not handed to the calculator.
        QTest::newRow("BTCALCULADORA") << QStringLiteral("BTCALCULADORA")
                                       << QStringLiteral("arv::servicos::SIS_FRMCALCULADORA") << QString()
                                       << QString() << 9701;
        QTest::newRow("BTNOTAFISCAL") << QStringLiteral("BTNOTAFISCAL")
                                      << QStringLiteral("arv::fiscal::FISCAL_FRMDETALHE_DOCFISCAL") << QString()
                                      << QString() << 16601;
        // This button and BTDETALHAR_FATURA open the same class. The side shown in LBLTIPO, DEBITO
        // here and CREDITO there, is what tells them apart.
        QTest::newRow("BTDETALHAR") << QStringLiteral("BTDETALHAR")
                                    << QStringLiteral("arv::lancamentos::FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT")
                                    << QStringLiteral("DEBITO") << QString() << 0;
        QTest::newRow("BTDETALHAR_FATURA") << QStringLiteral("BTDETALHAR_FATURA")
                                           << QStringLiteral("arv::lancamentos::FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT")
                                           << QStringLiteral("CREDITO") << QString() << 0;
        // Each of these two screens is reached by two buttons, so the class alone would not reveal
        // swapped handlers. The context word and the PRC do, for example CTRLE DESPESA with 35101
        // against CTRLE RECEITA with 35001.
        const QString hub = QStringLiteral("arv::lancamentos::FINANCEIRO_FRMCTRLE_RECDESP");
        const QString baixa = QStringLiteral("arv::lancamentos::FINANCEIRO_FRMBAIXA_CONCILIABANCARIA");
        QTest::newRow("BTCTRLE_DESPESA") << QStringLiteral("BTCTRLE_DESPESA") << hub << QString()
                                         << QStringLiteral("CTRLE DESPESA") << 35101;
        QTest::newRow("BTCTRLE_RECEITA") << QStringLiteral("BTCTRLE_RECEITA") << hub << QString()
                                         << QStringLiteral("CTRLE RECEITA") << 35001;
        QTest::newRow("BTBAIXAR_DUPLICATA") << QStringLiteral("BTBAIXAR_DUPLICATA") << baixa << QString()
                                            << QStringLiteral("BAIXAR DUPLICATA") << 34503;
        QTest::newRow("BTBAIXAR_RECEITA") << QStringLiteral("BTBAIXAR_RECEITA") << baixa << QString()
                                          << QStringLiteral("BAIXAR FATURA") << 34502;
    }
    void botaoDoPainelAbre()
    {
        QFETCH(QString, botao);
        QFETCH(QString, tela);
        QFETCH(QString, lado);
        QFETCH(QString, palavra);
        QFETCH(int, prc);
        FINANCEIRO_FRMFORMULARIO *painel = abrirPainel();
        // A disabled button ignores the click, and the test would then fail further on with a less
        // telling message.
        QVERIFY(painel->botaoPainel(botao)->isEnabled());
        QTest::mouseClick(painel->botaoPainel(botao), Qt::LeftButton);
        QVERIFY(!painel->isVisible());
        QDialog *aberta = teste::Servicos::atual().navegador.ultima();
        QVERIFY(aberta);
        QCOMPARE(QString::fromLatin1(aberta->metaObject()->className()), tela);
        // The parent is the main window and not the launcher, which has hidden itself by now.
        QCOMPARE(aberta->parentWidget(), janela_.get());
        // The cast is used without a check, so lado may be filled only in rows whose screen is
        // FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT, as it is in the two present ones.
        if (!lado.isEmpty())
            QCOMPARE(qobject_cast<lancamentos::FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *>(aberta)->LBLTIPO, lado);
        auto *t = qobject_cast<ui::Tela *>(aberta);
        QVERIFY(t);
        if (!palavra.isEmpty())
            QCOMPARE(t->LBLOUTROFORM, palavra);
        if (botao == u"BTCALCULADORA")
            QVERIFY(t->LBLOUTROFORM.isEmpty());
        // PRC is an optional, so comparing it with a filled one also fails when the screen was
        // given no number at all.
        if (prc)
            QCOMPARE(t->PRC, std::optional<qint32>(prc));
        aberta->close();
    }

    // Screens that load at the screen's top left corner stand there whatever
    // window opens them, not centred over it.
    void abreNoCanto_data()
    {
        // A row carries just the position in telasNoCanto; the test looks the opener up again in
        // the same table. The table's text is the row name, so keep those names distinct.
        QTest::addColumn<int>("tela");
        for (int i = 0; i < static_cast<int>(telasNoCanto().size()); ++i)
            QTest::newRow(telasNoCanto()[static_cast<size_t>(i)].first) << i;
    }
    void abreNoCanto()
    {
        QFETCH(int, tela);
        const std::unique_ptr<QWidget> abridor = teste::abridorAfastado();
        // Emptied after the opener window is made, so that the first recorded dialog is the screen
        // under test.
        teste::Servicos::atual().limpar();
        telasNoCanto()[static_cast<size_t>(tela)].second(sessao_, abridor.get());
        const auto &abertas = teste::Servicos::atual().navegador.abertas();
        QVERIFY(!abertas.isEmpty() && abertas.first());
        QPointer<QDialog> d = abertas.first().data();
        d->show();
        // The position counts only once the window system has really shown the window; asked for
        // earlier, it could still be the one from before placement.
        QVERIFY(QTest::qWaitForWindowExposed(d));
        const QPoint canto = teste::naTela(d).topLeft();
        // The corner is already copied, so the screen can go. It is deleted before the comparison
        // because a failing QCOMPARE returns at once and would skip anything after it.
        delete d.data();
        QCOMPARE(canto, QPoint(0, 0));
    }

    // Every screen the main window opens, from its menus, its buttons and the launcher
    // panel, opens within the screen of a 1024x768 or a 1280x1024 monitor, its frame
    // and title bar included, with its buttons whole in sight; every enabled entry
    // opens one.
    void abreDentroDaTela_data()
    {
        // The rows come from the live window and panel, so a new enabled entry is tested without
        // being added here. Each row fills either entrada or botaoPainel and leaves the other
        // empty, which is how abrirEntrada tells the two routes apart.
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("botaoPainel");
        QTest::addColumn<QSize>("monitor");
        const QStringList entradas = entradasComTela();
        const QStringList botoes = botoesComTela();
        for (const QSize monitor : {QSize(1024, 768), QSize(1280, 1024)}) {
            // The monitor's size is part of the row name, as in "MNU_CONTACC 1024x768", because
            // each entry appears once for each monitor and the names have to differ.
            const QString tamanho = QStringLiteral(" %1x%2").arg(monitor.width()).arg(monitor.height());
            for (const QString &e : entradas)
                QTest::newRow(qPrintable(e + tamanho)) << e << QString() << monitor;
            for (const QString &b : botoes)
                QTest::newRow(qPrintable(u"FORMULARIOS " + b + tamanho)) << QString() << b << monitor;
        }
    }
    void abreDentroDaTela()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, botaoPainel);
        QFETCH(QSize, monitor);
        const QRect area(QPoint(0, 0), monitor);
        // Has to be set before the screen opens, since a screen fits and places itself while it is
        // opening. cleanup puts the usual area back.
        ui::fixarAreaDisponivel(area);
        // Made before the screen opens and kept in scope until the last check, so that the
        // measurements count a frame and title bar.
        const teste::MolduraDeDesktop desktop;

        QDialog *tela = abrirEntrada(entrada, botaoPainel);
        QVERIFY2(tela, "the entry opens no screen");
        QVERIFY(tela->isVisible());
        assentar();
        // The window with its frame and title bar, as a desktop draws them.
        const QRect moldura = teste::naTela(tela);
        // A frame may fill the area exactly: 1024 by 768 at 0,0 passes on the smaller monitor,
        // while one pixel further in any direction fails. The message gives class, place and size,
        // since the row name tells just the entry.
        QVERIFY2(area.contains(moldura), qPrintable(QStringLiteral("%1 opens at %2,%3 %4x%5")
                                                        .arg(QString::fromLatin1(tela->metaObject()->className()))
                                                        .arg(moldura.x())
                                                        .arg(moldura.y())
                                                        .arg(moldura.width())
                                                        .arg(moldura.height())));
        // Without this, a screen in which no button was found would pass the next check with
        // nothing looked at.
        QVERIFY(!teste::botoesDaTela(tela).isEmpty());
        // Empty when the buttons are whole in sight, otherwise a text on the one that is not,
        // which becomes the failure message.
        const QString fora = teste::botaoForaDeVista(tela);
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
    }

    // Every step of the action list of every screen the main window opens shows the
    // buttons whole in sight on a 1024x768 and a 1280x1024 monitor, and so does every
    // screen a step opens.
    void passosDentroDaTela_data() { abreDentroDaTela_data(); }
    // Walks through the texts of the screen's CMBSEL and measures after each one. Screens that a
    // step opens are measured once and closed; their own steps are not walked.
    void passosDentroDaTela()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, botaoPainel);
        QFETCH(QSize, monitor);
        ui::fixarAreaDisponivel(QRect(QPoint(0, 0), monitor));
        const teste::MolduraDeDesktop desktop;
        // A guarded pointer, because a step may close and destroy the very screen being walked;
        // the loop checks it before each use.
        QPointer<QDialog> tela = abrirEntrada(entrada, botaoPainel);
        QVERIFY(tela);
        // The action list belongs to ui::Tela. A dialog of another kind has no steps, so its row
        // ends here and passes.
        auto *t = qobject_cast<ui::Tela *>(tela.data());
        if (!t)
            return;
        QStringList fora;
        // Collects the misses instead of failing at the first, so that one run names each screen
        // and step that needs work.
        auto conferir = [&fora](QDialog *d, const QString &passo) {
            assentar();
            const QString f = teste::botaoForaDeVista(d);
            if (!f.isEmpty())
                fora << QString::fromLatin1(d->metaObject()->className()) + u" (" + passo + u"): " + f;
        };
        // The texts are copied before the first choice, because choosing a step may refill the
        // list and positions would no longer match.
        QStringList passos;
        for (int i = 0; i < t->CMBSEL->count(); ++i)
            if (!t->CMBSEL->itemText(i).isEmpty())
                passos << t->CMBSEL->itemText(i);
        for (const QString &passo : passos) {
            // The order of the conditions matters: t is a plain pointer to the same screen, so the
            // list may be read only after tela has proved that the screen still exists. The walk
            // also stops when a step has left the list.
            if (!tela || !tela->isVisible() || t->CMBSEL->findText(passo) < 0)
                break;
            teste::escolher(t->CMBSEL, passo);
            // A screen the step opened is looked at, then closed.
            for (const QPointer<QDialog> &d : teste::Servicos::atual().navegador.abertas())
                if (d && d != tela && d->isVisible()) {
                    conferir(d, passo);
                    d->close();
                }
            // Measured after the screens on top were closed, and skipped when the step closed this
            // one.
            if (tela && tela->isVisible())
                conferir(t, passo);
        }
        QVERIFY2(fora.isEmpty(), qPrintable(fora.join(u" | ")));
    }

    // Where the monitor has room (frame included), a screen keeps the size it was laid out for.
    void tamanhoMantidoComEspaco_data()
    {
        // An entry may be a path: the part before ">" is opened from the menu, the part after it
        // is a push button on that screen.
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QSize>("tamanho");
        // At 96 dots an inch a pixel is 15 twips, so a layout of 12000 by 9000 twips comes out at
        // 800 by 600.
        QTest::newRow("cash register") << QStringLiteral("MNU_CAIXAINTERNO") << QSize(800, 600);
        QTest::newRow("title settlement") << QStringLiteral("MNU_CTRLBAIXA") << QSize(800, 682);
        // Reached through the operations panel's button, as the menu has no entry for it.
        QTest::newRow("account settlement") << QStringLiteral("MNU_OPFI>BTACERTO") << QSize(800, 600);
        // 12000 by 9000 twips, grown only where a page needs more: the posting
        // screen to the least its pages take, the current account to its start page.
        QTest::newRow("posting screen") << QStringLiteral("MNU_DESPESARH") << QSize(980, 640);
        QTest::newRow("current account") << QStringLiteral("MNU_CONTACC") << QSize(806, 600);
        QTest::newRow("party registry") << QStringLiteral("MNU_CADPSPUBLICO") << QSize(800, 600);
        QTest::newRow("central cash") << QStringLiteral("MNU_CAIXACENTRAL") << QSize(800, 600);
        QTest::newRow("HR desk") << QStringLiteral("BTCTRAL_RH") << QSize(800, 600);
        QTest::newRow("general reports") << QStringLiteral("MNU_RELFIN") << QSize(800, 600);
    }
    void tamanhoMantidoComEspaco()
    {
        QFETCH(QString, entrada);
        QFETCH(QSize, tamanho);
        // Larger than each size in the table with room left for a frame, so a smaller result
        // cannot be blamed on the monitor.
        ui::fixarAreaDisponivel(QRect(0, 0, 1600, 1200));
        // "MNU_OPFI>BTACERTO" splits into two parts and the button is clicked as well;
        // "MNU_RELFIN" stays a single part and the entry's own screen is measured.
        const QStringList caminho = entrada.split(u'>');
        QDialog *tela = abrirEntrada(caminho.first(), QString());
        QVERIFY(tela);
        if (caminho.size() > 1) {
            auto *botao = tela->findChild<QPushButton *>(caminho.at(1));
            QVERIFY(botao);
            QTest::mouseClick(botao, Qt::LeftButton);
            const auto &abertas = teste::Servicos::atual().navegador.abertas();
            // The first screen has to stay open under the second. The exact count makes sure that
            // last() below is the one the button opened.
            QCOMPARE(abertas.size(), 2);
            tela = abertas.last().data();
        }
        // size() leaves the frame out, so the expected values are those of the window's inside.
        QCOMPARE(tela->size(), tamanho);
    }

    // The password button closes the user's sessions everywhere before the password screen.
    void atualizarSenha()
    {
        // Two open sessions of user 7, on different computers and with different CMS, and one of
        // user 8 on one of those computers. Closing by computer or by CMS alone would miss one of
        // the first two or take in the third.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis_log"),
            QStringLiteral("DELETE FROM ARVENTIS_LOG;"
                           "INSERT INTO ARVENTIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) VALUES "
                           "(7, 3, 'VORNIX-TESTE', 'ARVENTIS', '2026-03-09', '08:00:00', 'E'),"
                           "(7, 1, 'OUTRO-PC', 'ARVENTIS', '2026-03-09', '08:10:00', 'E'),"
                           "(8, 3, 'OUTRO-PC', 'ARVENTIS', '2026-03-09', '08:20:00', 'E');"));
        FINANCEIRO_FRMFORMULARIO *painel = abrirPainel();
        teste::Servicos::atual().limpar();
        QTest::mouseClick(painel->botaoPainel(QStringLiteral("BTATUALIZAR_SHA")), Qt::LeftButton);
        QVERIFY(!painel->isVisible());
        // Both rows of user 7 must be closed, with date and hour filled in. The count is compared
        // as text because valorEm returns text.
        QCOMPARE(valorEm(QStringLiteral("ARVENTIS_LOG"),
                       QStringLiteral("SELECT COUNT(*) FROM ARVENTIS_LOG WHERE CUS = 7 AND SIT_REG = 'F' "
                                      "AND DT_FECHA IS NOT NULL AND HR_FECHA IS NOT NULL")),
                 QStringLiteral("2"));
        // User 8 shares OUTRO-PC with user 7 and must keep an open session.
        QCOMPARE(valorEm(QStringLiteral("ARVENTIS_LOG"),
                       QStringLiteral("SELECT SIT_REG FROM ARVENTIS_LOG WHERE CUS = 8")),
                 QStringLiteral("E"));
        QDialog *senha = teste::Servicos::atual().navegador.ultima();
        QVERIFY(senha);
        QCOMPARE(QString::fromLatin1(senha->metaObject()->className()),
                 QStringLiteral("arv::sessao::SIS_FRMATUALIZA_SENHA"));
        QCOMPARE(senha->parentWidget(), janela_.get());
    }

    // The receivables forecast opens from its launcher button, in its starting mode.
    // A panel button's context word is the last title handed over, even where the
    // screen it opens does not take it.
    void painelEntregaSuaPalavra()
    {
        // A different title is registered first, so that finding RELATORIO RECEITA afterwards
        // shows that the click handed it over.
        ui::TituloEntregue::registrar(QStringLiteral("CADASTRO ADMINISTRADORA"));
        FINANCEIRO_FRMFORMULARIO *painel = abrirPainel();
        QVERIFY(painel);
        QTest::mouseClick(painel->botaoPainel(QStringLiteral("BTCALCULADORA")), Qt::LeftButton);
        QCOMPARE(ui::TituloEntregue::ultimo(), QStringLiteral("RELATORIO RECEITA"));
        fecharAbertas();
    }

    void previsaoPeloPainel()
    {
        FINANCEIRO_FRMFORMULARIO *painel = abrirPainel();
        teste::Servicos::atual().limpar();
        QTest::mouseClick(painel->botaoPainel(QStringLiteral("BTPREVPAG_RECEITA")), Qt::LeftButton);
        QVERIFY(!painel->isVisible());
        // The base class is enough to read LBLPROCESSO; which screen it is gets checked by name
        // below.
        auto *tela = qobject_cast<ui::Tela *>(teste::Servicos::atual().navegador.ultima());
        QVERIFY(tela);
        QCOMPARE(QString::fromLatin1(tela->metaObject()->className()),
                 QStringLiteral("arv::lancamentos::FINANCEIRO_FRMPREVISAOPAG_RECEITA"));
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
        fecharAbertas();
    }

    // The main window shows the current-account entry and the cash menu by the
    // user's flags, exactly "S"; the access level changes nothing.
    void visibilidadePorFlags_data()
    {
        // The flags are QVariant so that a row can ask for a null in the database, which differs
        // from an empty text. nivel varies between the rows to show that it has no influence.
        QTest::addColumn<bool>("temAcesso");
        QTest::addColumn<QVariant>("ccc");
        QTest::addColumn<QVariant>("cxa");
        QTest::addColumn<int>("nivel");
        QTest::addColumn<bool>("contaCorrente");
        QTest::addColumn<bool>("caixa");
        const QVariant S = QStringLiteral("S");
        const QVariant N = QStringLiteral("N");
        QTest::newRow("both allowed") << true << S << S << 3 << true << true;
        QTest::newRow("cash only") << true << N << S << 3 << false << true;
        QTest::newRow("account only, level 5") << true << S << N << 5 << true << false;
        QTest::newRow("lower-case s") << true << QVariant(QStringLiteral("s")) << QVariant(QStringLiteral("s")) << 3
                                      << false << false;
        // A high level with no flags must still hide both, so the level cannot stand in for a
        // flag.
        QTest::newRow("null flags, level 9") << true << QVariant() << QVariant() << 9 << false << false;
        // The flags and the level of this row are never written, as temAcesso is false; what is
        // tested is a user without an access row.
        QTest::newRow("no access row") << false << S << S << 0 << false << false;
    }
    void visibilidadePorFlags()
    {
        QFETCH(bool, temAcesso);
        QFETCH(QVariant, ccc);
        QFETCH(QVariant, cxa);
        QFETCH(int, nivel);
        QFETCH(bool, contaCorrente);
        QFETCH(bool, caixa);
        // A user apart from the 7 of the shared session and the 62 of barraInteiraEm800, so
        // changing this access row and log leaves those tests alone.
        const qint32 cus = 61;
        // Needed for the row without access, which must not find what an earlier row inserted.
        teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                                  QStringLiteral("DELETE FROM SISINI_ACESSO WHERE CUS = 61"));
        if (temAcesso)
            acessoDoUsuario(cus, ccc, cxa, nivel);
        // Each row is a sign-in of its own: the previous row's session is over.
        db::FECHAR_LOG_ACESSO(QStringLiteral("ARVENTIS"), cus);
        db::Sessao s = sessao_;
        s.CUS = cus;
        auto *janela = new ABERTURA(s);
        // The test deletes the window itself at the end, so closing it must not delete it too.
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        janela->carregar();
        // Loading must not end the program, not even for the user without an access row: the
        // window stays and just hides those two places.
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
        QCOMPARE(janela->findChild<QAction *>(QStringLiteral("MNU_CONTACC"))->isVisible(), contaCorrente);
        // A menu's place in the bar is shown or hidden through its menuAction. Asking the QMenu
        // itself would give false for any menu that is not popped up at the moment.
        QCOMPARE(janela->findChild<QMenu *>(QStringLiteral("MNU_CAIXAGERAL"))->menuAction()->isVisible(), caixa);
        // These entries do not depend on the flags and have to be there in each row, the one
        // without access included.
        for (const char *sempre : {"NNU_FIN_ANALISECRED", "MNU_CTRLBAIXA", "MNU_DESPESA", "MNU_RECEITA", "MNU_OPFI",
                                   "MNU_AJUDA", "Fim"})
            QVERIFY2(janela->findChild<QAction *>(QString::fromLatin1(sempre))->isVisible(), sempre);
        QVERIFY(janela->findChild<QMenu *>(QStringLiteral("MNU_FINANANCEIRO_CADASTRO"))->menuAction()->isVisible());
        // The entries work on the real window too.
        janela->findChild<QAction *>(QStringLiteral("MNU_AJUDA"))->trigger();
        QCOMPARE(QString::fromLatin1(teste::Servicos::atual().navegador.ultima()->metaObject()->className()),
                 QStringLiteral("arv::sessao::SIS_FRMAJUDA"));
        // Before the window is deleted, because the help screen opened from it is still recorded
        // as open.
        fecharAbertas();
        delete janela;
    }

    // On an 800-pixel-wide screen (offices still have them; the offscreen test
    // screen is 800 wide) the main window keeps every
    // top-level entry of its menu bar in sight, "FIM" too: none goes behind the
    // bar's extension button, also when the user makes the window narrower.
    void barraInteiraEm800()
    {
        const qint32 cus = 62;
        // Both flags: every entry shows, the widest bar.
        acessoDoUsuario(cus, QStringLiteral("S"), QStringLiteral("S"), 3);
        db::FECHAR_LOG_ACESSO(QStringLiteral("ARVENTIS"), cus);
        db::Sessao s = sessao_;
        s.CUS = cus;
        std::unique_ptr<ABERTURA> janela(new ABERTURA(s));
        // The unique_ptr owns the window; without this, closing it would delete it a second time.
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        janela->carregar();
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
        // A condition of the test and not a result: it needs a platform whose screen is 800 wide,
        // and on any other it stops here rather than measure something else.
        QCOMPARE(janela->screen()->availableGeometry().width(), 800);
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));

        QMenuBar *barra = janela->menuBar();
        const auto tudoAVista = [barra](const char *quando) {
            // The name Qt gives to the button that a menu bar shows when its entries do not fit.
            // It is searched by that name because QMenuBar offers no access to it.
            const auto *extensao = barra->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
            QVERIFY2(extensao && !extensao->isVisible(), quando);
            int visiveis = 0;
            for (QAction *a : barra->actions()) {
                if (!a->isVisible())
                    continue;
                ++visiveis;
                // An entry that got no room in the bar has an empty rectangle, so that is tested
                // apart from lying inside the bar.
                const QRect r = barra->actionGeometry(a);
                QVERIFY2(!r.isEmpty() && barra->rect().contains(r), qPrintable(a->text() + u' ' + quando));
            }
            // Guards against passing with entries hidden: the loop skips invisible ones, and with
            // both flags set the eleven of ordemNaTela must have been looked at.
            QCOMPARE(visiveis, 11);
            QVERIFY(barra->rect().contains(barra->actionGeometry(barra->findChild<QAction *>(QStringLiteral("Fim")))));
        };
        QCOMPARE(janela->width(), 800);
        tudoAVista("at 800");
        // A failing check inside the lambda returns only from the lambda, so the test has to ask
        // here whether to go on.
        if (QTest::currentTestFailed())
            return;

        janela->resize(600, janela->height());
        // The window must refuse the 600 asked for and stop at a minimum that the bar needs.
        // Together with the next line the width has to end between 601 and 800, or it would not
        // fit the small screen.
        QVERIFY(janela->width() > 600);
        QVERIFY(janela->width() <= 800);
        // Lets the bar take in its new width before its entries are measured again.
        QApplication::processEvents();
        tudoAVista("made narrower");
        fecharAbertas();
        // Closes the log entry of this sign-in, so user 62 is not left with an open session.
        db::FECHAR_LOG_ACESSO(QStringLiteral("ARVENTIS"), cus);
    }
};

// The class uses Q_OBJECT inside a .cpp, so the moc output included below has to come after the
// class it describes.
ARV_TEST_MAIN(tst_Menus)
#include "tst_menus.moc"
