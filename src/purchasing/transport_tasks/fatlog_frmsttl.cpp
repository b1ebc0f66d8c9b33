/*
 * Runs the screen for transport and logistics task requests, which also lets a supervisor call up
 * a purchase request. The chosen action gives a step, modoDoPasso turns the step into a mode, and
 * the mode in LBLPROCESSO decides which frames, tabs, fields and buttons appear. A new request
 * goes from type to task to the origin or destination panel, and confirming it checks the entries
 * without storing them. The supervisor goes from the waiting list or a typed number to the SEL
 * mode, where the stored header and items are read and can be printed. The same controls serve
 * several modes, so each mode has to undo what another left behind.
 */
#include "purchasing/transport_tasks/fatlog_frmsttl.h"

#include "checks/pedidos.h"
#include "core/db/configuracao.h"
#include "core/db/relogio.h"
#include "core/records/documentacao.h"
#include "core/text/datas.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/superficie.h"
#include "core/ui/titulo_entregue.h"
#include "purchasing/purchase_requests/compra_frmsolicitacompra_cmer.h"
#include "purchasing/purchase_requests/solicitacao_compra_dados.h"
#include "purchasing/purchase_requests/solicitacao_compra_impressao.h"
#include "purchasing/purchase_requests/solicitacao_compra_listas.h"
#include "purchasing/transport_tasks/painel_parte_sttl.h"
#include "purchasing/transport_tasks/sttl_dados.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::compras {

namespace kit = ui::kit;

using ui::nomeado;

namespace {

constexpr qint32 kCfs = 695;
// The step that modoDoPasso turns into the new-request mode.
constexpr qint32 kPseNovo = 7600;
// Serves both as the mode name held in LBLPROCESSO and as the text shown where a request number
// would stand, so changing it alters both.
const QString kNovo = QStringLiteral("NOVO");
const QString kSupervisor = QStringLiteral("SUPERVISOR");

} // namespace

// The controls are created in the initialiser list with the screen as parent, and the layouts
// below then move them into their frames. The handlers are connected through guardar with a tag
// and a procedure name of their own. The titulos pointer may be null and is tested before each
// use.
FATLOG_FRMSTTL::FATLOG_FRMSTTL(const db::Sessao &sessao, const QString &tituloOrigem_, QWidget *pai,
                               PassagemTitulos *titulos)
    : ui::Tela(u'L', kCfs, sessao, pai),
      tituloOrigem(tituloOrigem_),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"))),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      FRACONTROLE(kit::quadro(this, "FRACONTROLE", QStringLiteral("INFORME A STL OU DE DUPLO CLICK NO ITEM DA GRID"))),
      TXTNUMERO(kit::caixa(this, "TXTNUMERO")),
      CMBORDENAR(kit::lista(this, "CMBORDENAR")),
      CMBOPCAO(kit::lista(this, "CMBOPCAO")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRASOLICITA(kit::quadro(this, "FRASOLICITA")),
      LBLNR_STTL(kit::rotulo(this, "LBLNR_STTL")),
      LBLSOLICITANTE(kit::rotulo(this, "LBLSOLICITANTE")),
      LBLDATA(kit::rotulo(this, "LBLDATA")),
      LBLHORA(kit::rotulo(this, "LBLHORA")),
      LBLDEPARTAMENTO(kit::rotulo(this, "LBLDEPARTAMENTO")),
      LBLDOE(kit::rotulo(this, "LBLDOE")),
      CMBTIPO_STL(kit::lista(this, "CMBTIPO_STL")),
      CMBSTATUSSCPRA(kit::lista(this, "CMBSTATUSSCPRA")),
      FRATAREFA(kit::quadro(this, "FRATAREFA")),
      CMBTAREFA_STTL(kit::lista(this, "CMBTAREFA_STTL")),
      TXTJUSTIFICATIVA(kit::texto(this, "TXTJUSTIFICATIVA")),
      FRATAREFA_AJUDA(kit::quadro(this, "FRATAREFA_AJUDA")),
      ORIG(new PainelParteSttl(PainelParteSttl::Lado::Origem, this)),
      DEST(new PainelParteSttl(PainelParteSttl::Lado::Destino, this)),
      FRARESULTADO(kit::quadro(this, "FRARESULTADO")),
      LBLnScpra(kit::rotulo(this, "LBLnScpra")),
      LBLTIPOSCPRA(kit::rotulo(this, "LBLTIPOSCPRA")),
      LBLUSUARIO_SCPRA(kit::rotulo(this, "LBLUSUARIO_SCPRA")),
      LBLTIPODEESTOQUE(kit::rotulo(this, "LBLTIPODEESTOQUE")),
      GRIDPEDIDO(nomeado(new ui::Grade(this), "GRIDPEDIDO")),
      LBLITENSELECIONADOS(kit::legenda(this, QStringLiteral("FORAM SELECIONADOS ITEMS"), "LBLITENSELECIONADOS")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      BtConfirmar(kit::botao(this, "BtConfirmar", QStringLiteral("Confirmar"))),
      BTIMPRIMIR(kit::botao(this, "BTIMPRIMIR", QStringLiteral("Im&primir"))),
      MNU_SCPRA(nomeado(new QMenu(this), "MNU_SCPRA")),
      titulos_(titulos)
{
    setWindowTitle(QStringLiteral("STTL-SOLICITAÇÃO DE TAREFAS DE TRANSPORTES E LOGISTICA"));
    // Holds the department code as text for the code to read back; the user sees the department's
    // name in LBLDEPARTAMENTO instead.
    LBLDOE->hide();
    TXTJUSTIFICATIVA->setToolTip(QString());
    ui::filtros::limitar(TXTJUSTIFICATIVA, 255);
    ui::filtros::somenteDigitos(TXTNUMERO);
    // Enter in the number box takes the same path as a click on the supervisor's list, which
    // copies the number here and calls the same method.
    ui::filtros::enterExecuta(TXTNUMERO, [this] {
        guardar(29, QStringLiteral("TXTNUMERO_KeyPress"), [this] { TXTNUMERO_Enter(); });
    });
    LBLSOLICITANTE->setToolTip(QStringLiteral("FUNCIONARIO QUE SOLICITOU A SOLICITAÇÃO DE COMPRAS"));
    BTIMPRIMIR->setToolTip(QStringLiteral("IMPRIMI O PEDIDO SELECIONADO"));

    // Request frame.
    auto *fs = new QFormLayout(FRASOLICITA);
    fs->addRow(QStringLiteral("STTL"), LBLNR_STTL);
    fs->addRow(QStringLiteral("SOLICITANTE"), LBLSOLICITANTE);
    auto *emissao = new QHBoxLayout;
    emissao->addWidget(LBLDATA);
    emissao->addWidget(LBLHORA);
    emissao->addStretch(1);
    fs->addRow(QStringLiteral("EMISSAO"), emissao);
    fs->addRow(QStringLiteral("DEPARTAMENTO"), LBLDEPARTAMENTO);
    fs->addRow(QStringLiteral("TIPO DE ACAO"), CMBTIPO_STL);
    fs->addRow(QStringLiteral("STATUS DO PEDIDO"), CMBSTATUSSCPRA);
    auto *ft = new QFormLayout(FRATAREFA);
    ft->addRow(QStringLiteral("TAREFA SOLICITADA .:"), CMBTAREFA_STTL);
    ft->addRow(QStringLiteral("OBSERVAÇÃO DA SOLICITAÇÃO maximo de 255 caracters"), TXTJUSTIFICATIVA);
    auto *fa = new QVBoxLayout(FRATAREFA_AJUDA);
    auto *msg = kit::legenda(FRATAREFA_AJUDA,
                             QStringLiteral("SELECIONE A TAREFA A SER REALIZADA E INFORME A ORIGEM E O DESTINO "
                                            "DO SERVIÇO SOLICITADO"),
                             "LBLMSGTAREFA",
                             {.quebra = true});
    fa->addWidget(msg);
    fs->addRow(FRATAREFA);
    fs->addRow(FRATAREFA_AJUDA);
    auto *pagSolicita = new QWidget;
    auto *vs = new QVBoxLayout(pagSolicita);
    vs->addWidget(FRASOLICITA);
    vs->addStretch(1);

    // Purchase request shown to the supervisor.
    auto *fr = new QVBoxLayout(FRARESULTADO);
    auto *cab = new QFormLayout;
    cab->addRow(QStringLiteral("SCPRA"), LBLnScpra);
    cab->addRow(QStringLiteral("TIPO SCPRA"), LBLTIPOSCPRA);
    cab->addRow(QStringLiteral("SOLICITANTE"), LBLUSUARIO_SCPRA);
    cab->addRow(QStringLiteral("TIPO DE ESTOQUE"), LBLTIPODEESTOQUE);
    fr->addLayout(cab);
    fr->addWidget(GRIDPEDIDO, 1);
    fr->addWidget(LBLITENSELECIONADOS);

    // The pages are later shown and hidden through the indices Solicita, Origem, Destino and
    // Consultas, so the order of these four calls has to agree with those values.
    TABGERAL->addTab(pagSolicita, QStringLiteral("SOLICITAÇÃO A LOGISTICA"));
    TABGERAL->addTab(ORIG, QStringLiteral("ORIGEM"));
    TABGERAL->addTab(DEST, QStringLiteral("DESTINO"));
    TABGERAL->addTab(FRARESULTADO, QStringLiteral("CONSULTAS"));

    auto *fc = new QHBoxLayout(FRACONTROLE);
    fc->addWidget(kit::legenda(FRACONTROLE, QStringLiteral("STTL")));
    fc->addWidget(TXTNUMERO);
    fc->addWidget(kit::legenda(FRACONTROLE, QStringLiteral("ORDENAR")));
    fc->addWidget(CMBORDENAR);
    fc->addStretch(1);

    // The choice area: the action list, the help line and the number entry.
    auto *opcao = new QGridLayout(FRAOPCAO);
    opcao->addWidget(CMBSEL, 0, 0);
    opcao->addWidget(CMBOPCAO, 0, 1);
    opcao->addWidget(LBLAJUDA, 1, 0, 1, 2);
    opcao->addWidget(FRACONTROLE, 2, 0, 1, 2);
    opcao->setColumnStretch(0, 1);
    // Hidden here and again by MOSTRAR_OBJETOS, so the second list takes no room beside the action
    // list.
    CMBOPCAO->hide();
    linhaAcao()->insertWidget(0, FRAOPCAO, 1);

    auto *v = new QVBoxLayout(corpo());
    v->addWidget(TABGERAL, 1);
    v->addWidget(GRIDDADOS, 1);
    auto *b = new QHBoxLayout;
    b->addStretch(1);
    b->addWidget(BtConfirmar);
    b->addWidget(BTIMPRIMIR);
    v->addLayout(b);

    // The standard buttons exist from the start.
    botao(Botao::BTAJUDA);
    botao(Botao::BtCancelar);
    botao(Botao::BTSAIR);
    botao(Botao::BTAJUDA)->setText(QStringLiteral("A&JUDA"));
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCANCELAR"));
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
    // The base class owns these three handlers, so their tags and names are replaced to match this
    // screen's own numbering.
    renomearProcedimento(ui::proc::BTAJUDA_Click, etiqueta(8), QStringLiteral("BTAJUDA_Click"));
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(9), QStringLiteral("BTCANCELAR_Click"));
    renomearProcedimento(ui::proc::BTSAIR_Click, etiqueta(10), QStringLiteral("BtSair_Click"));
    botao(Botao::BTAJUDA)->setToolTip(
        QStringLiteral("FORNECE TODAS AS INFORMAÇOES NECESSARIA PARA ENTENDER O SISTEMA "));
    botao(Botao::BtCancelar)->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));

    // The panels get a function and not a value because the step changes after construction: each
    // call reads LBLPSE as it stands at that moment.
    ORIG->vincular(this, [this] { return LBLPSE.toInt(); });
    DEST->vincular(this, [this] { return LBLPSE.toInt(); });

    // The activated signal fires on a choice by the user, not when code fills the list or sets its
    // index, so loading the combos does not set off these handlers.
    connect(CMBTIPO_STL, &QComboBox::activated, this,
            [this] { guardar(55, QStringLiteral("CMBTIPO_STL_Click "), [this] { CMBTIPO_STL_Click(); }); });
    connect(CMBTAREFA_STTL, &QComboBox::activated, this,
            [this] { guardar(54, QStringLiteral("CMBTAREFA_STTL_Click"), [this] { CMBTAREFA_STTL_Click(); }); });
    connect(BtConfirmar, &QPushButton::clicked, this,
            [this] { guardar(13, QStringLiteral("BTCONFIRMAR_Click"), [this] { BtConfirmar_Click(); }); });
    connect(BTIMPRIMIR, &QPushButton::clicked, this,
            [this] { guardar(15, QStringLiteral("BTIMPRIMIR_Click"), [this] { BTIMPRIMIR_Click(); }); });
    // The signal counts data rows from 0 and the handler from 1, with 0 left for the heading: a
    // click on the first request arrives as 0 and is passed on as 1.
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this](int linha) {
        guardar(16, QStringLiteral("GRIDDADOS_Click"), [this, linha] { GRIDDADOS_Click(linha + 1); });
    });

    // The order matters in three places: this table, the tags after it and the words in
    // MNU_SCPRA_Click share one index. Index 1, for example, is MANUTENÇÃO with tag 19 and the
    // word Reparo.
    const std::pair<const char *, QString> entradas[] = {
        {"MNU_SCPRA_ESTORNAR", QStringLiteral("ESTORNAR")},
        {"MNU_SCPRA_REPARO", QStringLiteral("MANUTENÇÃO")},
        {"MNU_SCPRA_REIMPRIMIR", QStringLiteral("REIMPRIMIR")},
    };
    // These follow the menu order and not the numeric one, so sorting them would attach the wrong
    // tag to two of the entries.
    const int etiquetas[] = {17, 19, 18};
    for (int i = 0; i < 3; ++i) {
        QAction *a = MNU_SCPRA->addAction(entradas[i].second);
        a->setObjectName(QString::fromLatin1(entradas[i].first));
        const QString nome = QString::fromLatin1(entradas[i].first) + QStringLiteral("_Click ");
        const int etiqueta = etiquetas[i];
        // The index, name and tag are captured by value because the loop's variables are gone by
        // the time an entry is picked.
        connect(a, &QAction::triggered, this,
                [this, i, nome, etiqueta] { guardar(etiqueta, nome, [this, i] { MNU_SCPRA_Click(i); }); });
    }
    // Every letter typed on the screen arrives in capitals, in the panels' boxes too.
    for (QLineEdit *caixa : findChildren<QLineEdit *>())
        ui::filtros::maiusculas(caixa);
    // The loop above finds line edits only, so the multi-line box needs its own call. Both must
    // come after the panels are built, or their boxes would be missed.
    ui::filtros::maiusculas(TXTJUSTIFICATIVA);
    // 12000 by 9000 twips at the top left corner.
    move(0, 0);
    // At 15 twips to the pixel, 12000 / 15 gives 800 and 9000 / 15 gives 600.
    resize(800, 600);
}

void FATLOG_FRMSTTL::keyPressEvent(QKeyEvent *e)
{
    ui::Tela::keyPressEvent(e);
}

void FATLOG_FRMSTTL::mouseReleaseEvent(QMouseEvent *e)
{
    // Only the screen's own surface offers the menu, not a control on it.
    if (e->button() == Qt::RightButton && ui::naSuperficie(*this, corpo(), e->position().toPoint()))
        MNU_SCPRA->popup(e->globalPosition().toPoint());
    // The menu's popup call returns at once, so the base class handles the release while the menu
    // is still open.
    ui::Tela::mouseReleaseEvent(e);
}

// The argument is the entry's index from the constructor's loop, 0 to 2, and is used unchecked to
// index the table.
void FATLOG_FRMSTTL::MNU_SCPRA_Click(int palavra)
{
    static const PalavraCmer palavras[] = {PalavraCmer::Estornar, PalavraCmer::Reparo, PalavraCmer::Reimprimir};
    // The word is handed over: the next screen opened from the launcher reads it.
    if (titulos_)
        titulos_->ultimoTitulo = textoPalavra(palavras[palavra]);
    // The word has to be registered before the screen below opens, so that it is already in place
    // for whatever reads it while opening.
    ui::TituloEntregue::registrar(textoPalavra(palavras[palavra]));
    abrirSolicitacaoCompraCmer(sessao(), palavras[palavra], this);
}

// ---- Template -------------------------------------------------------------

void FATLOG_FRMSTTL::IDENTIFICAR_OUTROFORMULARIO()
{
    // Runs guarded, so that a failure is reported under this procedure's own tag and name.
    guardar(28, QStringLiteral("IDENTIFICAR_OUTROFORMULARIO"), [this] {
        // A title of no sector leaves both the department and the purchase-request
        // screen's caption as they were.
        if (const auto s = setorDoTitulo(tituloOrigem)) {
            // The caption goes back to the opener through the shared object, which is there only
            // when the screen was opened with one.
            if (titulos_)
                titulos_->legendaSolicitacaoCompra = s->legenda;
            // Kept as text: the new-request mode looks up the department's name by this code, and
            // an empty label makes it skip the lookup.
            LBLDOE->setText(QString::number(s->doe));
        }
    });
}

// Fills the action list according to the user's NA_SHA. Above 2 the list holds the process's
// actions plus the supervisor's; at 2 or below it holds a single fixed entry. Both ways end with
// nothing selected, so the user has to pick.
void FATLOG_FRMSTTL::IDENTIFICAR_FORMULARIO()
{
    IDENTIFICAR_OUTROFORMULARIO();
    identificarProcedimento();
    if (sessao().NA_SHA > 2) {
        preencherAcoes();
        // The supervisor's step belongs to the purchase-request process; this
        // screen offers it beside its own.
        textoSupervisor_ = db::OBTER_SEL_PROCESSO(kPseSupervisor);
        // SEM PSE is the answer for a step without a text. Clearing it keeps that answer out of
        // the list and makes modoDoPasso skip its supervisor test.
        if (textoSupervisor_ == u"SEM PSE")
            textoSupervisor_.clear();
        // The search avoids a second copy when the process's own actions already include this
        // text.
        if (!textoSupervisor_.isEmpty() && CMBSEL->findText(textoSupervisor_) < 0)
            CMBSEL->addItem(textoSupervisor_);
        CMBSEL->setCurrentIndex(-1);
    } else {
        CMBSEL->clear();
        CMBSEL->addItem(QStringLiteral("PSC01-EMISSÃO DO PEDIDO SOLCPRA"));
        CMBSEL->setCurrentIndex(-1);
    }
}

void FATLOG_FRMSTTL::LIMPAR_CAMPOS()
{
    // Only the action: the earlier request's fields stay in place.
    if (LBLPROCESSO == ui::modo::INICIAR)
        CMBSEL->setCurrentIndex(-1);
}

// The lists are filled for a new request alone. The clear matters because MOSTRAR_DADOS leaves
// just the stored request's status in CMBSTATUSSCPRA; without it that status would stay beside the
// three standard ones.
void FATLOG_FRMSTTL::CARREGAR_COMBO()
{
    if (LBLPROCESSO != kNovo)
        return;
    CMBSTATUSSCPRA->clear();
    CMBSTATUSSCPRA->addItems({QStringLiteral("NORMAL"), QStringLiteral("URGENTE"), QStringLiteral("URGENTISSIMO")});
    CMBSTATUSSCPRA->setCurrentIndex(0);
    // Only types marked S in SelSTTL are offered.
    ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBTIPO_STL, QStringLiteral("fatlog_sttl_idtipo"), QStringLiteral("TIPO_STTL"),
                                     QStringLiteral("SelSTTL"), QStringLiteral("S"));
}

// Turns a step into the mode name and records the step in LBLPSE, which the panels, the checks and
// the list loading read later. Step 7600 gives NOVO, the supervisor's step gives SUPERVISOR, and
// any other gives an empty name.
QString FATLOG_FRMSTTL::modoDoPasso(qint32 pse)
{
    // The supervisor's entry was added by hand and can arrive as step 0, so it is recognised by
    // its text. PSE is corrected too, to keep it equal to LBLPSE. The empty test keeps a blank
    // selection from matching a missing supervisor text.
    if (pse == 0 && !textoSupervisor_.isEmpty() && CMBSEL->currentText() == textoSupervisor_) {
        pse = kPseSupervisor;
        PSE = pse;
    }
    LBLPSE = QString::number(pse);
    if (pse == kPseNovo)
        return kNovo;
    if (pse == kPseSupervisor)
        return kSupervisor;
    return QString();
}

// Derives the buttons from the mode and from what has been chosen or loaded, so it gives the right
// answer only after those are up to date.
void FATLOG_FRMSTTL::MOSTRAR_BOTOES()
{
    const bool iniciar = LBLPROCESSO == ui::modo::INICIAR;
    botao(Botao::BTAJUDA)->show();
    botao(Botao::BtCancelar)->setVisible(!iniciar);
    botao(Botao::BTSAIR)->show();
    // A new request can be confirmed once a task is picked. MOSTRAR_OBJETOS resets that flag and
    // CMBTAREFA_STTL_Click sets it, showing the button itself at the same time.
    BtConfirmar->setVisible(LBLPROCESSO == kNovo && tarefaEscolhida_);
    // LBLnScpra has text only when MOSTRAR_DADOS found the request's header, so a number without a
    // header offers no printing.
    BTIMPRIMIR->setVisible(LBLPROCESSO == ui::modo::SEL && !LBLnScpra->text().isEmpty());
}

// Hides everything that depends on the mode and then shows what the current mode needs. Starting
// from a blank screen spares each branch from knowing which mode came before it.
void FATLOG_FRMSTTL::MOSTRAR_OBJETOS()
{
    tarefaEscolhida_ = false;
    for (QWidget *w : {static_cast<QWidget *>(FRAOPCAO), static_cast<QWidget *>(CMBOPCAO),
                       static_cast<QWidget *>(FRACONTROLE), static_cast<QWidget *>(LBLAJUDA),
                       static_cast<QWidget *>(GRIDDADOS), static_cast<QWidget *>(TABGERAL),
                       static_cast<QWidget *>(FRATAREFA), static_cast<QWidget *>(FRATAREFA_AJUDA)})
        w->hide();
    // The pages are hidden one by one as well, because showing TABGERAL again would otherwise
    // bring back the tabs of the earlier mode.
    for (int a = 0; a < TABGERAL->count(); ++a)
        TABGERAL->setTabVisible(a, false);
    // This is a copy, so a size set on it has no effect until it is given back with setFont, which
    // the new-request branch does.
    QFont f = LBLAJUDA->font();
    // The choice area stays in every mode: another action can be picked at any time.
    FRAOPCAO->show();
    if (LBLPROCESSO == ui::modo::INICIAR) {
        FRAOPCAO->setEnabled(true);
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE A OPÇÃO DESEJADA E SIGLA AS INSTRUÇOES DA TELA DE AJUDA"));
        GRIDDADOS->show();
        // Lays out the headings only; no workflow rows are loaded at this point.
        AJUSTAR_GRIDFLUXO_TRABALHO();
    } else if (LBLPROCESSO == kNovo) {
        TABGERAL->show();
        TABGERAL->setTabVisible(Solicita, true);
        FRATAREFA_AJUDA->show();
        LBLSOLICITANTE->setText(sessao().usuario);
        LBLCF_EM = QString::number(sessao().CUS);
        // Without a department code there is nothing to look up, and the label keeps the text it
        // had.
        if (!LBLDOE->text().isEmpty())
            LBLDEPARTAMENTO->setText(db::OBTER_CAMPO(LBLDOE->text(), QStringLiteral("sis_rs_empresa_depto"),
                                                     QStringLiteral("DOE"), QStringLiteral("NOME_DEPTO")));
        LBLDATA->setText(sessao().data.toString(QStringLiteral("dd/MM/yyyy")));
        // The time comes from db::agora, whereas the date above is the session's.
        LBLHORA->setText(db::agora().time().toString(QStringLiteral("HH:mm:ss")));
        LBLNR_STTL->setText(kNovo);
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("INFORME O TIPO DE TAREFA QUE DESEJA SELECIONAR E SIGA A TELA DE AJUDA"));
        f.setPointSize(8);
        LBLAJUDA->setFont(f);
        TABGERAL->setCurrentIndex(Solicita);
    } else if (LBLPROCESSO == kSupervisor) {
        // The supervisor picks a waiting request from the list or by its number.
        FRACONTROLE->show();
        GRIDDADOS->show();
        // The type filter comes from the opener's title. A title outside the sector table gives no
        // type, and the list then covers every type at this step.
        guardar(21, QStringLiteral("CARREGAR_GRIDSCPRA"), [this] {
            CARREGAR_GRIDSCPRA(*GRIDDADOS, LayoutListas::Solicitacao, std::nullopt, tipoDoSetor(tituloOrigem),
                               LBLPSE.toInt());
        });
    } else if (LBLPROCESSO == ui::modo::SEL) {
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("DE UM DUPLO CLICK NO ITEM DO PEDIDO QUE DESEJE POSICIONAR"));
        TABGERAL->show();
        TABGERAL->setTabVisible(Solicita, true);
        TABGERAL->setTabVisible(Consultas, true);
        FRATAREFA->show();
        // A stored request is for viewing here, so the entry fields are locked.
        for (QWidget *w : {static_cast<QWidget *>(CMBTIPO_STL), static_cast<QWidget *>(CMBSTATUSSCPRA),
                           static_cast<QWidget *>(CMBTAREFA_STTL), static_cast<QWidget *>(TXTJUSTIFICATIVA)})
            w->setEnabled(false);
        TABGERAL->setCurrentIndex(Solicita);
        // Leaving early is what keeps the fields locked: the loop at the end of the method enables
        // the same four controls again.
        return;
    }
    // Undoes the lock of the SEL mode; without it a new request started after viewing a stored one
    // could not be filled in.
    for (QWidget *w : {static_cast<QWidget *>(CMBTIPO_STL), static_cast<QWidget *>(CMBSTATUSSCPRA),
                       static_cast<QWidget *>(CMBTAREFA_STTL), static_cast<QWidget *>(TXTJUSTIFICATIVA)})
        w->setEnabled(true);
}

void FATLOG_FRMSTTL::AJUSTAR_GRIDFLUXO_TRABALHO()
{
    guardar(25, QStringLiteral("AJUSTAR_GRIDFLUXO_TRABALHO"), [this] {
        using A = ui::Grade::Alinhamento;
        // These eight headings describe the workflow list; the supervisor's request list later
        // lays out the same grid with its own columns.
        static const ui::Grade::Cabecalho colunas[] = {
            {u"NR FLUXO", 1000, A::EsquerdaCentro},
            {u"CTRL", 1000, A::EsquerdaCentro},
            {u"NR_CTRL", 1200, A::EsquerdaCentro},
            {u"COMENTARIO", 5000, A::EsquerdaCentro},
            {u"STATUS", 4000, A::CentroCentro},
            {u"PSE-PROCESSO ARVENTIS A EXECUTAR", 5000, A::EsquerdaCentro},
            {u"DADOS DA EMISSÃO ", 4000, A::EsquerdaCentro},
            {u"STATUS DO PROCESSO ARVENTIS", 10000, A::EsquerdaCentro},
        };
        GRIDDADOS->montarDeNovo(colunas);
    });
}

// Returns nothing when the entries pass, otherwise the control at fault. Messages are shown here
// or by ui::aceitar, and jaMostrada marks them as already shown so the user is not told twice.
// Modes other than NOVO and SEL pass without a test.
std::optional<ui::Inconsistencia> FATLOG_FRMSTTL::CONSISTE()
{
    // The tests stop at the first failure, in the order status, justification, type, so the user
    // deals with one message at a time.
    if (LBLPROCESSO == kNovo) {
        if (CMBSTATUSSCPRA->currentText().isEmpty()) {
            ui::Mensagens::atual().mostrar(this, QStringLiteral("FAVOR INFORMAR O STATUS DO PEDIDO! "),
                                           QStringLiteral("ATENÇÃO"), ui::Mensagens::Icone::Alerta,
                                           ui::Mensagens::Botoes::Ok);
            return ui::Inconsistencia::jaMostrada(CMBSTATUSSCPRA);
        }
        if (TXTJUSTIFICATIVA->toPlainText().isEmpty()) {
            ui::Mensagens::atual().mostrar(
                this, QStringLiteral("POR FAVOR INFORME UMA JUSTIFICATIVA DA SOLICITAÇÃO DE COMPRA"), ui::tituloPadrao(),
                ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
            return ui::Inconsistencia::jaMostrada(TXTJUSTIFICATIVA);
        }
        // A lookup result of 0 is stored as the text 0, so it counts as no type just as an empty
        // text does.
        if (LBLIDtSTLL.isEmpty() || LBLIDtSTLL == u"0") {
            ui::Mensagens::atual().mostrar(this, QStringLiteral("POR FAVOR INFORME O TIPO DE SCPRA QUE DESEJA SOLICITAR"),
                                           ui::tituloPadrao(), ui::Mensagens::Icone::Informacao,
                                           ui::Mensagens::Botoes::Ok);
            return ui::Inconsistencia::jaMostrada(CMBTIPO_STL);
        }
        return std::nullopt;
    }
    if (LBLPROCESSO == ui::modo::SEL) {
        if (TXTNUMERO->text().isEmpty()) {
            ui::MSG(QStringLiteral("POR FAVOR INFORME O NUMERO DA SCPRA "), QString(), this);
            return ui::Inconsistencia::jaMostrada(TXTNUMERO);
        }
        // An opener whose title has no type checks the number against any type. The box takes
        // digits, but a number too large for an int reaches this call as 0, which is what toInt
        // returns on overflow.
        const db::Verificacao v = verificacoes::CONSISTIR_SOLICITACAO_COMPRA(
            LBLPSE.toInt(), tipoDoSetor(tituloOrigem).value_or(verificacoes::kQualquerTipoSolicitacao), TXTNUMERO->text().toInt());
        if (!ui::aceitar(v, this))
            return ui::Inconsistencia::jaMostrada(TXTNUMERO);
    }
    return std::nullopt;
}

// ---- Request ----------------------------------------------------------------

void FATLOG_FRMSTTL::CMBTIPO_STL_Click()
{
    // An empty choice is ignored, which keeps the code and tasks of the type chosen before.
    const QString tipo = CMBTIPO_STL->currentText();
    if (tipo.isEmpty())
        return;
    // The list holds only texts, so the code is looked up again by the text. It is kept in
    // LBLIDtSTLL, where the task filter, the checks and the choice of tabs read it.
    LBLIDtSTLL = QString::number(db::OBTER_CODIGO(tipo, QStringLiteral("fatlog_sttl_idtipo"),
                                                  QStringLiteral("TIPO_STTL"), QStringLiteral("IDtSTLL")));
    // The two tables spell the type column differently: IDtSTLL in the types, IDtSTTL in the
    // tasks. Each name has to stay as its own table has it.
    ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBTAREFA_STTL, QStringLiteral("fatlog_sttl_tarefas"),
                                     QStringLiteral("TAREFA_STTL"), QStringLiteral("IDtSTTL"), LBLIDtSTLL);
    // The hint gives way to the task frame, since there are now tasks to choose from.
    FRATAREFA_AJUDA->hide();
    FRATAREFA->show();
}

// Choosing a task makes the request confirmable and opens the tabs for the parties involved. Which
// tabs open depends on the type, not on the task.
void FATLOG_FRMSTTL::CMBTAREFA_STTL_Click()
{
    const QString tarefa = CMBTAREFA_STTL->currentText();
    if (tarefa.isEmpty())
        return;
    LBLcSTTL = QString::number(db::OBTER_CODIGO(tarefa, QStringLiteral("fatlog_sttl_tarefas"),
                                                QStringLiteral("TAREFA_STTL"), QStringLiteral("cSTTL")));
    // Set as well as showing the button, so that a later MOSTRAR_BOTOES keeps Confirmar in view.
    tarefaEscolhida_ = true;
    BtConfirmar->show();
    // Both tabs are hidden first, so that a tab opened for an earlier type does not stay behind.
    TABGERAL->setTabVisible(Origem, false);
    TABGERAL->setTabVisible(Destino, false);
    const QString t = LBLIDtSTLL;
    const QStringList clienteFornecedor = {QStringLiteral("CLIENTE"), QStringLiteral("FORNECEDOR")};
    // The tests are separate rather than exclusive because a type may need both sides. Type 4
    // passes this one and the next and opens origin and destination; type 1 opens the origin
    // alone, and types 3, 5 and 6 the destination alone.
    if (t == u"1" || t == u"4") {
        TABGERAL->setTabVisible(Origem, true);
        ORIG->abrir(clienteFornecedor);
    }
    if (t == u"3" || t == u"4" || t == u"5" || t == u"6") {
        TABGERAL->setTabVisible(Destino, true);
        DEST->abrir(clienteFornecedor);
    }
    // Types 7 and 8 reuse the origin panel with a single kind of party, a bank or a notary's
    // office, in place of the client and supplier pair.
    if (t == u"7") {
        TABGERAL->setTabVisible(Origem, true);
        ORIG->abrir({QStringLiteral("BANCO")});
    }
    if (t == u"8") {
        TABGERAL->setTabVisible(Origem, true);
        ORIG->abrir({QStringLiteral("CARTORIO")});
    }
}

void FATLOG_FRMSTTL::BtConfirmar_Click()
{
    if (!consistir())
        return;
    // Nothing is recorded: say so, so that silence is not taken for a saved request.
    ui::Mensagens::atual().mostrar(
        this, QStringLiteral("SOLICITAÇÃO CONFERIDA - O SISTEMA FINANCEIRO NÃO GRAVA SOLICITAÇÕES DE TAREFA"),
        ui::tituloPadrao(), ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
}

// ---- Supervisor -------------------------------------------------------------

void FATLOG_FRMSTTL::GRIDDADOS_Click(int linha)
{
    // The same grid also shows the workflow headings in the starting mode, so a click counts only
    // while the supervisor's list is up. The range test drops the heading row and anything past
    // the last data row.
    if (LBLPSE != u"706" || LBLPROCESSO != kSupervisor || linha < 1 || linha > GRIDDADOS->linhasDados())
        return;
    // The first column of the list holds the request number. Putting it in the box lets a click
    // and a typed number share the same checks and loading.
    TXTNUMERO->setText(GRIDDADOS->texto(linha, 0));
    TXTNUMERO_Enter();
}

void FATLOG_FRMSTTL::TXTNUMERO_Enter()
{
    // The mode has to change before the check, because CONSISTE picks its tests by LBLPROCESSO:
    // still in SUPERVISOR, the number would pass untested.
    LBLPROCESSO = ui::modo::SEL.toString();
    if (!consistir())
        return;
    // Restarts the screen in the mode just set, which replaces the list with the request's tabs.
    INICIAR_TELA();
}

// Fills the request tab and the query tab from the number in TXTNUMERO. When no header is found,
// the header fields keep their earlier text, apart from LBLnScpra.
void FATLOG_FRMSTTL::MOSTRAR_DADOS()
{
    const qint32 nr = TXTNUMERO->text().toInt();
    // A stored request's department is the directorate's, whose code its save wrote.
    const std::optional<Cabecalho> h = lerCabecalho(nr);
    // Cleared before the header is tested, so that a request not found leaves it empty and
    // MOSTRAR_BOTOES keeps the print button hidden.
    LBLnScpra->clear();
    if (h) {
        LBLnScpra->setText(QString::number(h->nrScpra));
        LBLDATA->setText(texto::FORMATAR_DATA_INVERTIDA(h->dtEm));
        // The first five characters drop the seconds: 14:30:59 becomes 14:30.
        LBLHORA->setText(h->hrEm.left(5));
        // The list is replaced by the one stored status, as the field is locked here;
        // CARREGAR_COMBO restores the three choices for a new request.
        CMBSTATUSSCPRA->clear();
        CMBSTATUSSCPRA->addItem(h->statusPedido);
        // A request without a department shows none, not the one shown before it;
        // the hidden code stays for a new request's department.
        if (h->doe)
            LBLDOE->setText(QString::number(*h->doe));
        LBLDEPARTAMENTO->setText(h->doe ? h->nomeDepto : QString());
        TXTJUSTIFICATIVA->setPlainText(h->justificativa);
        LBLTIPOSCPRA->setText(h->tipoScpra);
        // Shown as code and name, such as 12 - NAME. A missing user code empties the label so that
        // the previous request's user does not linger.
        LBLUSUARIO_SCPRA->setText(h->cus ? QString::number(*h->cus) + QStringLiteral(" - ") + h->nomeUsuario
                                         : QString());
        LBLTIPODEESTOQUE->setText(h->te ? QString::number(*h->te) + QStringLiteral(" - ") + h->nomeEstoque
                                        : QString());
        LBLNR_STTL->setText(QString::number(h->nrScpra));
    }
    // The items are loaded whether or not a header was found, under a guard of their own, so a
    // failure here leaves the header fields already filled.
    guardar(23, QStringLiteral("CARREGAR_GRIDSCPRA_PEDIDO"), [this, nr] {
        // The list's layout runs under its own tag, 22, nested inside the loading's 23, so a
        // failure in either is reported under the right name.
        const ResumoItens r = CARREGAR_GRIDSCPRA_ARQPEDIDO(
            *GRIDPEDIDO, LayoutListas::Solicitacao, nr,
            [this](const std::function<void()> &f) { guardar(22, QStringLiteral("AJUSTAR_GRIDSCPRA_PEDIDO"), f); });
        LBLITENSELECIONADOS->setText(QStringLiteral("FORAM SELECIONADOS %1 ITEMS").arg(r.itens));
        // The mode writes its own caption after this; the size stays.
        mostrarAjudaDosItens(*LBLAJUDA, r.itens);
    });
}

void FATLOG_FRMSTTL::BTIMPRIMIR_Click()
{
    // Printed once: the button comes back with the next request shown.
    BTIMPRIMIR->hide();
    botao(Botao::BTSAIR)->show();
    botao(Botao::BtCancelar)->show();
    FolhaSolicitacao folha;
    // The sheet is filled through a reference, so a failure trapped by the guard leaves it as it
    // was created, with an empty nrCtrle, and the test below then stops the printing.
    guardar(14, QStringLiteral("IMPRESSAO"), [this, &folha] { folha = IMPRESSAO(sessao(), LBLnScpra->text().toInt()); });
    if (folha.nrCtrle.isEmpty())
        return;
    imprimirFolha(sessao(), folha);
}

// The help window is handed nothing before it opens and hands nothing back: it
// names the area of the last title handed over, as from the main menu.
void FATLOG_FRMSTTL::BTAJUDA_Click()
{
    ui::abrirAjudaSemTitulo(sessao(), this);
}

namespace {

// The screen has to come from new, as it deletes itself on closing and must not be used after
// that. INICIAR_TELA runs before the window opens, so the user first sees it already set up.
void abrirModal(FATLOG_FRMSTTL *tela)
{
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace

// Opened this way the screen has no shared titles, so a menu word is only registered with
// TituloEntregue and no caption is handed back.
void abrirSttl(const db::Sessao &sessao, const QString &tituloOrigem, QWidget *pai)
{
    abrirModal(new FATLOG_FRMSTTL(sessao, tituloOrigem, pai));
}

// The last title handed over becomes this screen's origin. The address of titulos is kept for the
// menu and the caption, so the object must outlive the screen.
void abrirSttl(const db::Sessao &sessao, PassagemTitulos &titulos, QWidget *pai)
{
    abrirModal(new FATLOG_FRMSTTL(sessao, titulos.ultimoTitulo, pai, &titulos));
}

} // namespace arv::compras
