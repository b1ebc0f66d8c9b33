/*
 * Builds the manual's screen and switches it between a start view and three working views. The
 * mode text in LBLPROCESSO drives it: choosing an action sets the mode, and CARREGAR_COMBO and
 * MOSTRAR_OBJETOS read it to decide what to fill and show. The constructor puts the widgets
 * together, connects the handlers and only then enters the start mode. The screen's own process
 * number is kept apart from the current one, so the action list keeps working while the tree moves
 * to other procedures.
 */
#include "services/manual/sis_frmajuda_manual_processo.h"

#include "core/records/documentacao.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "services/cascata_documentacao.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::servicos {

namespace kit = ui::kit;

namespace {

constexpr qint32 kCfs = 145;

// Steps of the action list, known to the screen by their numbers only.
constexpr qint32 PASSO_SUPORTE = 9990;
constexpr qint32 PASSO_IDENTIFICAR = 9991;
constexpr qint32 PASSO_VERARV18 = 9992;

namespace modo {
// Values of LBLPROCESSO for the three working views; the start view uses ui::modo::INICIAR.
constexpr QStringView IDENTIFICAR = u"IDENTIFICAR";
constexpr QStringView VERARV18 = u"VERARV18";
constexpr QStringView SUPORTE = u"SUPORTE";
} // namespace modo

// Error tags of this screen's own procedures.
constexpr int CMBSEL_Click_ = 6;
constexpr int BTCANCELAR_Click_ = 2;
constexpr int MOSTRAR_ARVENTIS18_ = 10;
constexpr int AJUSTAR_GRIDFLUXO_TRABALHO_ = 13;
constexpr int BTSAIR_Click_ = 23;

// The headings stand in the order of the fields of manual::LinhaFluxo; change the two together.
constexpr ui::Grade::Cabecalho kColunasFluxo[] = {
    {u"NR OS", 900},
    {u"PN CLIENTE", 1800},
    {u"PRODUTO", 5000},
    {u"CTRLI", 850},
    {u"SERIE/MATRICULA", 1600, ui::Grade::Alinhamento::CentroCentro},
    {u"TECNICO", 3500},
    {u"COMENTARIO", 5000},
    {u"RAZAO SOCIAL", 5000},
    {u"NOTA ENTRADA", 2000},
    {u"STATUS DO PROCESSO ARVENTIS", 7000},
};

QPushButton *botaoFigura(QWidget *pai, const char *nome, const QString &legenda, QStyle::StandardPixmap figura)
{
    auto *b = kit::botao(pai, nome, legenda);
    b->setIcon(pai->style()->standardIcon(figura));
    return b;
}

} // namespace

SIS_FRMAJUDA_MANUAL_PROCESSO::SIS_FRMAJUDA_MANUAL_PROCESSO(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'S', kCfs, sessao, pai)
{
    setObjectName(QStringLiteral("SIS_FRMAJUDA_MANUAL_PROCESSO"));
    setWindowTitle(QStringLiteral("MANUAL DO USUARIO DO SISTEMA ARVENTIS VERSÃO 18.0"));

    BTCANCELAR = botaoFigura(this, "BTCANCELAR", QStringLiteral("&Cancelar"), QStyle::SP_DialogCancelButton);
    BTSAIR = botaoFigura(this, "BTSAIR", QStringLiteral("SAIR"), QStyle::SP_DialogCloseButton);
    auto *topo = new QHBoxLayout;
    topo->addWidget(BTCANCELAR);
    topo->addWidget(BTSAIR);
    topo->addStretch(1);
    // The cast relies on the screen's outer layout being a QVBoxLayout. Inserting at 0 puts the
    // buttons above everything else, and the outer layout becomes the owner of the row.
    static_cast<QVBoxLayout *>(layout())->insertLayout(0, topo);

    // The option frame takes the action row: the procedure's name over the
    // action list, the hint beside it.
    FRAOPCAO = kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"));
    LBLSELECAOTEXTO = kit::rotulo(FRAOPCAO, "LBLSELECAO");
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA", {.quebra = true});
    LBLAJUDA->setAutoFillBackground(true);
    LBLAJUDA->setStyleSheet(QStringLiteral("background-color: cyan; color: black;"));
    auto *opcao = new QGridLayout(FRAOPCAO);
    opcao->addWidget(LBLSELECAOTEXTO, 0, 0);
    // Adding the list to this layout makes FRAOPCAO its parent, so hiding the frame hides the list
    // as well.
    opcao->addWidget(CMBSEL, 1, 0);
    opcao->addWidget(LBLAJUDA, 0, 1, 2, 1);
    opcao->setColumnStretch(1, 1);
    // Goes backwards because takeAt shifts the later items down. Only spacers go, since they would
    // share the row's width with the frame; takeAt gives up ownership, hence the delete.
    for (int i = linhaAcao()->count() - 1; i >= 0; --i)
        if (linhaAcao()->itemAt(i)->spacerItem())
            delete linhaAcao()->takeAt(i);
    linhaAcao()->insertWidget(0, FRAOPCAO, 1);

    GRIDDADOS = ui::nomeado(new ui::Grade(corpo()), "GRIDDADOS");
    TABGERAL = ui::nomeado(new QTabWidget(corpo()), "TABGERAL");
    TABGERAL->addTab(montarAbaProcessos(), QStringLiteral("PROCESSOS"));
    TABGERAL->addTab(montarAbaFormularios(), QStringLiteral("FORMULARIOS"));
    TABGERAL->addTab(montarAbaCadastro(), QStringLiteral("CADASTRO"));
    // Grid and tabs have equal stretch, but a hidden widget takes no room, so whichever one the
    // mode shows fills the body.
    auto *raiz = new QVBoxLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(GRIDDADOS, 1);
    raiz->addWidget(TABGERAL, 1);

    // The action list's steps belong to the screen's own process, whatever
    // procedure the tree shows at the moment.
    disconnect(CMBSEL, &QComboBox::activated, this, nullptr);
    // Connected after the disconnect, which therefore cannot remove it; one choice in the list
    // runs this handler alone.
    aoEscolher(CMBSEL, CMBSEL_Click_, QStringLiteral("CMBSEL_Click"), [this] { CMBSEL_Click(); });
    aoClicarBotao(BTCANCELAR, BTCANCELAR_Click_, QStringLiteral("BTCANCELAR_Click"), [this] { BTCANCELAR_Click(); });
    aoClicarBotao(BTSAIR, BTSAIR_Click_, QStringLiteral("BtSair_Click"), [this] { reject(); });
    ligarArvore();
    ligarImpressoes();

    // Form_Load
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        move(0, 0);
        resize(800, 600);
        // Left to the end because the mode works on the widgets built above.
        reiniciarEm(ui::modo::INICIAR);
    });
}

SIS_FRMAJUDA_MANUAL_PROCESSO::~SIS_FRMAJUDA_MANUAL_PROCESSO()
{
    // Done here, while this class's own members still exist; by the time the base destructor runs
    // they are gone.
    desligarControles();
}

// Keeps the label and PRC in step. The label takes the text as given, while PRC is empty when the
// text is no number or does not fit 32 bits: "12" gives 12, empty text gives no value.
void SIS_FRMAJUDA_MANUAL_PROCESSO::definirProcesso(const QString &prc)
{
    LBLPRC->setText(prc);
    bool ok = false;
    const qint32 n = prc.toInt(&ok);
    PRC = ok ? std::optional<qint32>(n) : std::nullopt;
}

// The same pairing for the step: label and PSE change together, so set them through here and not
// one by one.
void SIS_FRMAJUDA_MANUAL_PROCESSO::definirPasso(const QString &pse)
{
    LBLPSE->setText(pse);
    bool ok = false;
    const qint32 n = pse.toInt(&ok);
    PSE = ok ? std::optional<qint32>(n) : std::nullopt;
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::IDENTIFICAR_FORMULARIO()
{
    LBLCFS = QString::number(kCfs);
    identificarProcedimento();
    LBLSELECAOTEXTO->setText(LBLSELECAO);
    // Remembers the screen's own process, because PRC follows the tree later on; CMBSEL_Click
    // looks up its steps with this copy. Without a process it is 0, and the next line writes that
    // 0 back to the label and PRC.
    prcProprio_ = PRC.value_or(0);
    definirProcesso(QString::number(prcProprio_));
    preencherAcoes();
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::CARREGAR_COMBO()
{
    // The subjects are read in the IDENTIFICAR mode only, the one that shows their list.
    if (LBLPROCESSO != modo::IDENTIFICAR)
        return;
    cascata->preencherAssuntos(db::listaComboDocSimples(QStringLiteral("arventis_doc_ast"), QStringLiteral("ASSUNTO")).valor);
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::MOSTRAR_BOTOES()
{
    BTSAIR->show();
    BTCANCELAR->show();
}

// Hides everything first and then shows what the mode needs, so no view depends on the one before
// it. A mode that matches no branch leaves just the two buttons.
void SIS_FRMAJUDA_MANUAL_PROCESSO::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    FRAOPCAO->hide();
    FRADADOS->hide();
    FRATOPICO->hide();
    FRAPROCEDIMENTO->hide();
    FRAPROCESSOS->hide();
    // Hidden on their own as well as through their frames: a widget hidden explicitly stays hidden
    // when its parent is shown again, so the lower levels do not return with the frame.
    CMBDOC_TOPICO->hide();
    CMBDOC_PROCEDIMENTO->hide();
    GRIDDADOS->hide();
    TABGERAL->hide();
    for (int aba : {PROCESSOS, FORMULARIOS, CADASTRO})
        TABGERAL->setTabVisible(aba, false);
    FRARELATORIO->hide();
    TABFORMULARIO->hide();
    // The frames of the inner tabs are their pages: they show and hide with their tabs.
    for (int aba = 0; aba < TABFORMULARIO->count(); ++aba)
        TABFORMULARIO->setTabVisible(aba, false);

    // Expects the tabs to have been hidden by the loop above, which makes the given one the only
    // tab left. It is made visible before it becomes current.
    auto soAba = [this](int aba) {
        TABGERAL->setTabVisible(aba, true);
        TABGERAL->setCurrentIndex(aba);
        TABGERAL->show();
    };
    if (LBLPROCESSO == ui::modo::INICIAR) {
        FRAOPCAO->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER"));
        GRIDDADOS->show();
        CMBSEL->setEnabled(true);
        // Headings only: each return to the start drops the rows; nothing lists the items.
        guardar(AJUSTAR_GRIDFLUXO_TRABALHO_, QStringLiteral("AJUSTAR_GRIDFLUXO_TRABALHO"),
                [this] { AJUSTAR_GRIDFLUXO_TRABALHO(); });
    } else if (LBLPROCESSO == modo::IDENTIFICAR) {
        FRAOPCAO->show();
        CMBSEL->show();
        soAba(PROCESSOS);
        // Only the subject level opens here; topic, procedure and process frames stay hidden from
        // above.
        FRADADOS->show();
        cascata->nivelAssunto->show();
        CMBDOC_AST->show();
    } else if (LBLPROCESSO == modo::VERARV18) {
        FRAOPCAO->show();
        CMBSEL->show();
        guardar(MOSTRAR_ARVENTIS18_, QStringLiteral("MOSTRAR_ARVENTIS18"), [this] { MOSTRAR_ARVENTIS18(); });
        soAba(FORMULARIOS);
        TABFORMULARIO->show();
        // Undoes the hiding above for every inner tab before the first is selected, so the view
        // opens on the same page each time.
        for (int aba = 0; aba < TABFORMULARIO->count(); ++aba)
            TABFORMULARIO->setTabVisible(aba, true);
        TABFORMULARIO->setCurrentIndex(0);
    } else if (LBLPROCESSO == modo::SUPORTE) {
        FRAOPCAO->show();
        CMBSEL->show();
        soAba(CADASTRO);
    }
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::CMBSEL_Click()
{
    const QString texto = CMBSEL->currentText();
    if (texto.isEmpty())
        return;
    // The step is found by its text within prcProprio_ and not PRC, which may by now be the
    // procedure chosen in the tree.
    const qint32 pse = db::OBTER_PSE(texto, prcProprio_);
    definirPasso(QString::number(pse));
    // Step 9991, for example, sets IDENTIFICAR. A step that is none of the three leaves the mode
    // as it was, and the screen is set up again in it.
    if (pse == PASSO_IDENTIFICAR)
        LBLPROCESSO = modo::IDENTIFICAR.toString();
    else if (pse == PASSO_VERARV18)
        LBLPROCESSO = modo::VERARV18.toString();
    else if (pse == PASSO_SUPORTE)
        LBLPROCESSO = modo::SUPORTE.toString();
    INICIAR_TELA();
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTCANCELAR_Click()
{
    reiniciarEm(ui::modo::INICIAR);
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::AJUSTAR_GRIDFLUXO_TRABALHO()
{
    // Rebuilds the grid from its headings, which also clears rows left from before.
    GRIDDADOS->montarDeNovo(kColunasFluxo);
}

void abrirSisFrmAjudaManualProcesso(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMAJUDA_MANUAL_PROCESSO(sessao, pai);
    // Nothing here deletes the screen: it frees itself when closed, so the pointer must not be
    // used after abrirModal.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::servicos
