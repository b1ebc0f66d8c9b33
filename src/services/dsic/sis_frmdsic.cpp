/*
 * Builds and drives the tabbed screen that searches system errors, creates DSIC protocols, and
 * consults or reprints them. Control turns on two values: the mode in LBLPROCESSO and the step
 * returned by passo(), which together decide the lists CARREGAR_COMBO fills, the buttons
 * MOSTRAR_BOTOES offers and the tabs MOSTRAR_OBJETOS opens. The constructor creates the widgets
 * tab by tab and connects them last, and carregar() then puts the screen in its opening mode.
 * Search filters keep a visible name in a list and its code in a neighbouring label, and the two
 * have to change together. A filter changed by the user goes through ATUALIZAR_PESQUISA, which
 * withdraws the results found under the old one.
 */
#include "services/dsic/sis_frmdsic.h"

#include "core/db/configuracao.h"
#include "core/records/documentacao.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "services/cascata_documentacao.h"
#include "services/dsic/dsic_dados.h"
#include "services/dsic/sis_frmdsic_ids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <tuple>

namespace arv::servicos {

namespace kit = ui::kit;
using namespace dsic::ids;

namespace {

// Returns the label it was given, so the call can wrap the creation of a widget in one assignment.
// The font is copied, changed and set back because QWidget::font() gives read-only access;
// changing the copy alone would leave the label as it was.
QLabel *negrito(QLabel *l)
{
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// CMBSEL comes from the base class and is placed here, not created. The members below start to
// point at widgets as the body advances, so a step that uses one has to stay after the step that
// makes it.
SIS_FRMDSIC::SIS_FRMDSIC(const db::Sessao &sessao, QWidget *pai) : ui::Tela(u'S', kCfs, sessao, pai)
{
    setObjectName(QStringLiteral("SIS_FRMDSIC"));
    setWindowTitle(QStringLiteral("SUPERVISOR GERAL"));
    // The template procedures count under the screen's own tag.
    for (const auto &[numero, nome] : std::initializer_list<std::pair<int, const char *>>{
             {ui::proc::Form_Load, "Form_Load"},
             {ui::proc::IDENTIFICAR_FORMULARIO, "IDENTIFICAR_FORMULARIO"},
             {ui::proc::INICIAR_TELA, "INICIAR_TELA"},
             {ui::proc::LIMPAR_CAMPOS, "LIMPAR_CAMPOS"},
             {ui::proc::CARREGAR_COMBO, "CARREGAR_COMBO"},
             {ui::proc::MOSTRAR_BOTOES, "MOSTRAR_BOTOES"},
             {ui::proc::MOSTRAR_OBJETOS, "MOSTRAR_OBJETOS"},
             {ui::proc::CONSISTE, "CONSISTE"},
             {ui::proc::CMBSEL_Click, "CMBSEL_Click"},
             {ui::proc::MOSTRAR_DADOS, "MOSTRAR_DADOS"},
             {ui::proc::BtCancelar_Click, "BTCANCELAR_Click"}})
        renomearProcedimento(numero, etiquetaDsic(numero == ui::proc::BtCancelar_Click ? BTCANCELAR_Click_ : numero),
                             QString::fromLatin1(nome));

    // The button row along the top, each a large pictured button, square like the
    // other rows of picture buttons, 1000 twips a side.
    const std::tuple<QPushButton **, const char *, QString, QStyle::StandardPixmap> botoes[] = {
        {&BTGERARDSIC, "BTGERARDSIC", QStringLiteral("Gerar DSIC"), QStyle::SP_FileDialogNewFolder},
        {&BTPDS, "BTPDS", QStringLiteral("PDS"), QStyle::SP_DialogApplyButton},
        {&btconcluir, "btconcluir", QStringLiteral("Conclui&r"), QStyle::SP_DialogYesButton},
        {&BTPESQUISAR, "BTPESQUISAR", QStringLiteral("&Pesquisar"), QStyle::SP_FileDialogContentsView},
        {&BTSALVAR, "BTSALVAR", QStringLiteral("SALVAR"), QStyle::SP_DialogSaveButton},
        {&BTIMPRIMIR, "BTIMPRIMIR", QStringLiteral("Im&primir"), QStyle::SP_FileIcon},
        {&BTREIMPRIMIR, "BTREIMPRIMIR", QStringLiteral("Reimprimir"), QStyle::SP_BrowserReload},
        {&BTAJUDA, "BTAJUDA", QStringLiteral("AJUDA"), QStyle::SP_DialogHelpButton},
        {&BTCANCELAR, "BTCANCELAR", QStringLiteral("CANCELAR"), QStyle::SP_DialogCancelButton},
        {&BTSAIR, "BTSAIR", QStringLiteral("SAIR"), QStyle::SP_DialogCloseButton},
    };
    // The table holds the address of each member pointer, so the loop both creates the button and
    // stores it in the class. The order of its rows is the order on screen, from BTGERARDSIC on
    // the left to BTSAIR. MOSTRAR_BOTOES later decides which of them are seen.
    auto *topo = new QHBoxLayout;
    for (const auto &[membro, nome, legenda, figura] : botoes) {
        *membro = kit::botao(this, nome, legenda);
        (*membro)->setIcon(style()->standardIcon(figura));
        (*membro)->setIconSize(QSize(32, 32));
        (*membro)->setMinimumSize(ui::Grade::twipsParaPixels(1000), ui::Grade::twipsParaPixels(1000));
        topo->addWidget(*membro);
    }
    // The stretch takes the spare width, which keeps the buttons together at the left when the
    // window grows.
    topo->addStretch(1);

    FRAOPCAO = kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"));
    LBLSELECAO_TELA = negrito(kit::rotulo(FRAOPCAO, "LBLSELECAO"));
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA", {.quebra = true});
    CMBOPCAO = kit::lista(FRAOPCAO, "CMBOPCAO", {.largura = 40});
    // FRACONTROLE sits inside FRAOPCAO, so hiding or disabling the outer frame does the same to
    // the protocol number box. In the mode that asks for a number, MOSTRAR_OBJETOS therefore has
    // to show both frames.
    FRACONTROLE = kit::quadro(FRAOPCAO, "FRACONTROLE", QStringLiteral("INFORME O NUMERO DO PROTOCOLO E TECLE ENTER"));
    TXTNUMERO = kit::caixa(FRACONTROLE, "TXTNUMERO", {.maximo = 10, .largura = 100});
    auto *controle = new QHBoxLayout(FRACONTROLE);
    controle->addWidget(kit::legenda(FRACONTROLE, QStringLiteral("PROTOCOLO")));
    controle->addWidget(TXTNUMERO);
    controle->addStretch(1);
    auto *opcao = new QGridLayout(FRAOPCAO);
    opcao->addWidget(LBLSELECAO_TELA, 0, 0);
    opcao->addWidget(CMBSEL, 0, 1);
    opcao->addWidget(CMBOPCAO, 0, 2);
    opcao->addWidget(LBLAJUDA, 1, 0, 1, 3);
    opcao->addWidget(FRACONTROLE, 2, 0, 1, 3);
    opcao->setColumnStretch(2, 1);
    CMBSEL->setMinimumContentsLength(30);

    TABGERAL = ui::nomeado(new QTabWidget(this), "TABGERAL");
    // The row order here becomes the tab index. mostrarAba, ATUALIZAR_PESQUISA and setCurrentIndex
    // pass Aba values as that index, so a row moved or inserted without the same change in Aba
    // would open the wrong page. For instance, "Pesquisar" is added first and gets index 0, and
    // "Erros Sistema" is third and gets index 2.
    const std::pair<void (SIS_FRMDSIC::*)(QWidget *), const char *> abas[] = {
        {&SIS_FRMDSIC::montarPesquisa, "Pesquisar"},   {&SIS_FRMDSIC::montarArvore, "AST---PSE"},
        {&SIS_FRMDSIC::montarErros, "Erros Sistema"},  {&SIS_FRMDSIC::montarProtocolo, "DSIC"},
        {&SIS_FRMDSIC::montarCes, "CES-Sistema"},      {&SIS_FRMDSIC::montarPosicao, "Posição Dsic"},
        {&SIS_FRMDSIC::montarInformacao, "Informação"},
    };
    for (const auto &[montar, legenda] : abas) {
        // The page is created without a parent; addTab hands it to TABGERAL, which owns it from
        // then on.
        auto *aba = new QWidget;
        (this->*montar)(aba);
        TABGERAL->addTab(aba, QString::fromUtf8(legenda));
    }

    auto *raiz = new QVBoxLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addLayout(topo);
    raiz->addWidget(FRAOPCAO);
    raiz->addWidget(TABGERAL, 1);
    // Connected last, because the connections use widgets that the tab builders create. It also
    // means that the initial values set while building, such as the checked "BAIXA", run none of
    // this screen's handlers.
    ligarEventos();
}

SIS_FRMDSIC::~SIS_FRMDSIC()
{
    // Called from this destructor, while the members of this class are still alive. The base
    // destructor and Qt's deletion of the child widgets come afterwards, when a handler that
    // reached back into the screen would find those members gone.
    desligarControles();
}

void SIS_FRMDSIC::montarPesquisa(QWidget *aba)
{
    FRAPESQUISA = ui::nomeado(new QWidget(aba), "FRAPESQUISA");
    // The three captions made with .mao are also controls: ligarEventos connects a click on one of
    // them to emptying its own filter. The code label to the right of each list holds the key that
    // belongs to the name shown, and an empty label means that filter is not in use.
    LBLMMODARVENTIS = kit::legenda(FRAPESQUISA, QStringLiteral("MODULO ARVENTIS"), "LBLMMODARVENTIS", {.mao = true});
    CMBMODULOARVENTIS = kit::lista(FRAPESQUISA, "CMBMODULOARVENTIS", {.largura = 30});
    LBLCODCMS = kit::valor(FRAPESQUISA, "LBLCODCMS", {kit::Moldura::Afundada, 60});
    LBLMFORMULARIOARVENTIS =
        kit::legenda(FRAPESQUISA, QStringLiteral("FORMULARIO ARVENTIS"), "LBLMFORMULARIOARVENTIS", {.mao = true});
    CMBFORMULARIO = kit::lista(FRAPESQUISA, "CMBFORMULARIO", {.largura = 30});
    LBLCODCFS = kit::valor(FRAPESQUISA, "LBLCODCFS", {kit::Moldura::Afundada, 60});
    LBLMUSSUARIO = kit::legenda(FRAPESQUISA, QStringLiteral("USUARIO"), "LBLMUSSUARIO", {.mao = true});
    CMBUSUARIO = kit::lista(FRAPESQUISA, "CMBUSUARIO", {.largura = 30});
    LBLCODUSUARIO = kit::valor(FRAPESQUISA, "LBLCODUSUARIO", {kit::Moldura::Afundada, 60});
    MSKDATAEMISSAO = kit::caixaMascara(FRAPESQUISA, "MSKDATAEMISSAO");
    TXTCODIGOERRO = kit::caixa(FRAPESQUISA, "TXTCODIGOERRO", {.maximo = 100});
    CMBORDENAR = kit::lista(FRAPESQUISA, "CMBORDENAR", {.largura = 20});
    LBLOPERACAO = negrito(kit::rotulo(FRAPESQUISA, "LBLOPERACAO"));
    BTAPAGADOR = kit::botao(FRAPESQUISA, "BTAPAGADOR");
    BTAPAGADOR->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    auto *g = new QGridLayout(FRAPESQUISA);
    g->addWidget(LBLOPERACAO, 0, 0, 1, 3);
    g->addWidget(LBLMMODARVENTIS, 1, 0);
    g->addWidget(CMBMODULOARVENTIS, 1, 1);
    g->addWidget(LBLCODCMS, 1, 2);
    g->addWidget(LBLMFORMULARIOARVENTIS, 2, 0);
    g->addWidget(CMBFORMULARIO, 2, 1);
    g->addWidget(LBLCODCFS, 2, 2);
    g->addWidget(LBLMUSSUARIO, 3, 0);
    g->addWidget(CMBUSUARIO, 3, 1);
    g->addWidget(LBLCODUSUARIO, 3, 2);
    g->addWidget(kit::legenda(FRAPESQUISA, QStringLiteral("EMISSAO")), 4, 0);
    g->addWidget(MSKDATAEMISSAO, 4, 1, Qt::AlignLeft);
    g->addWidget(kit::legenda(FRAPESQUISA, QStringLiteral("CODIGO ERRO")), 5, 0);
    g->addWidget(TXTCODIGOERRO, 5, 1);
    g->addWidget(kit::legenda(FRAPESQUISA, QStringLiteral("ORDERNAR POR")), 6, 0);
    g->addWidget(CMBORDENAR, 6, 1, Qt::AlignLeft);
    g->addWidget(BTAPAGADOR, 6, 2);
    g->setColumnStretch(1, 1);
    g->setRowStretch(7, 1);
    auto *l = new QVBoxLayout(aba);
    l->addWidget(FRAPESQUISA);
}

void SIS_FRMDSIC::montarArvore(QWidget *aba)
{
    FRADADOS_GERAIS = kit::quadro(aba, "FRADADOS_GERAIS", QStringLiteral("ARVORE DOS PROCESSOS -ARVENTIS 18"));
    // The subject list stands on the tree's frame itself, under the level's caption.
    CASCATA = new CascataDocumentacao({.assuntoSemQuadro = true}, FRADADOS_GERAIS);
    // These members are second names for widgets that belong to CASCATA, not new ones. They must
    // not be deleted or laid out here, and a value that CASCATA writes is seen at once through
    // them. The two object names are changed so that the labels answer to this screen's names.
    CMBDOC_AST = CASCATA->CMBDOC_AST;
    CMBDOC_TOPICO = CASCATA->CMBDOC_TOPICO;
    CMBDOC_PROCEDIMENTO = CASCATA->CMBDOC_PROCEDIMENTO;
    CMBPROCESSOS = CASCATA->CMBPROCESSOS;
    LBLAST = CASCATA->LBLAST;
    LBLTOP = CASCATA->LBLTOP;
    LBLPRC_CSTA = CASCATA->LBLTPPAST;
    LBLPRC_CSTA->setObjectName(QStringLiteral("LBLPRC_CSTA"));
    LBLPSE_CSTA = CASCATA->LBLPSE;
    LBLPSE_CSTA->setObjectName(QStringLiteral("LBLPSE_CSTA"));
    // The subject's code shows once a subject is chosen.
    LBLAST->hide();
    CHECKDSIC = kit::marca(FRADADOS_GERAIS, "CHECKDSIC", QStringLiteral("DESABILTAR A IMPRESSAO DO DSIC"));
    auto *l = new QVBoxLayout(FRADADOS_GERAIS);
    l->addWidget(CASCATA);
    l->addWidget(CHECKDSIC);
    auto *p = new QVBoxLayout(aba);
    p->addWidget(FRADADOS_GERAIS);
}

void SIS_FRMDSIC::montarErros(QWidget *aba)
{
    FRAERROS = ui::nomeado(new QWidget(aba), "FRAERROS");
    LBLMENSAGEM = negrito(kit::rotulo(FRAERROS, "LBLMENSAGEM"));
    GRIDERRO = ui::nomeado(new ui::Grade(FRAERROS), "GRIDERRO");
    LBLITENSELECIONADOS = kit::rotulo(FRAERROS, "LBLITENSELECIONADOS");
    // Hidden here and left so by mostrarAba, which shows just the direct children of a page; this
    // label is one level deeper, inside FRAERROS.
    LBLITENSELECIONADOS->hide();
    auto *l = new QVBoxLayout(FRAERROS);
    l->addWidget(LBLMENSAGEM);
    l->addWidget(GRIDERRO, 1);
    l->addWidget(LBLITENSELECIONADOS);
    auto *p = new QVBoxLayout(aba);
    p->addWidget(FRAERROS);
}

void SIS_FRMDSIC::montarProtocolo(QWidget *aba)
{
    FRAPRC_DSIC = kit::quadro(aba, "FRAPRC_DSIC", QStringLiteral("SOLICITAÇÃO"));
    TXTTITULO = kit::caixa(FRAPRC_DSIC, "TXTTITULO", {.maximo = 60});
    TXTDETALHE_DSIC = kit::texto(FRAPRC_DSIC, "TXTDETALHE_DSIC", 255);
    // The four options share this box as parent, and Qt makes radio buttons with the same parent
    // exclude one another. Moving one to another parent would let two priorities be checked at
    // once.
    auto *prioridades = kit::quadro(FRAPRC_DSIC, nullptr, QStringLiteral("PRIORIDADE"));
    OPTPRI_BAIXA = kit::opcao(prioridades, "OPTPRI_BAIXA", QStringLiteral("BAIXA"));
    OPTPRI_MEDIA = kit::opcao(prioridades, "OPTPRI_MEDIA", QStringLiteral("MEDIA"));
    OPTPRI_ALTA = kit::opcao(prioridades, "OPTPRI_ALTA", QStringLiteral("ALTA"));
    OPTPRI_SUPERALTA = kit::opcao(prioridades, "OPTPRI_SUPERALTA", QStringLiteral("SUPER ALTA"));
    OPTPRI_BAIXA->setChecked(true);
    auto *lp = new QVBoxLayout(prioridades);
    for (QRadioButton *o : {OPTPRI_BAIXA, OPTPRI_MEDIA, OPTPRI_ALTA, OPTPRI_SUPERALTA})
        lp->addWidget(o);
    LBLNR_DSIC = negrito(kit::valor(FRAPRC_DSIC, "LBLNR_DSIC"));
    LBLFCEMDTHR_DSIC = kit::valor(FRAPRC_DSIC, "LBLFCEMDTHR_DSIC");
    FRAPDS = kit::quadro(FRAPRC_DSIC, "FRAPDS", QStringLiteral("STATUS DO PROCESSO -PDS"));
    CMBPOSICAO_PDS = kit::lista(FRAPDS, "CMBPOSICAO_PDS", {.largura = 40});
    LBLIDPSE = kit::valor(FRAPDS, "LBLIDPSE", {kit::Moldura::Afundada, 40});
    auto *lpds = new QHBoxLayout(FRAPDS);
    lpds->addWidget(CMBPOSICAO_PDS, 1);
    lpds->addWidget(LBLIDPSE);
    CHKFIN = kit::marca(FRAPRC_DSIC, "CHKFIN", QStringLiteral("INFORMAR A POSICAO DO PROTOCOLO"));
    // The detail box covers rows 2 to 4 in columns 0 and 1. Column 2 of those same rows holds the
    // priorities, the protocol caption and its number, one per row, so a row added among them also
    // needs a larger span for the detail box.
    auto *g = new QGridLayout(FRAPRC_DSIC);
    g->addWidget(kit::legenda(FRAPRC_DSIC, QStringLiteral("TITULO")), 0, 0);
    g->addWidget(TXTTITULO, 0, 1, 1, 2);
    g->addWidget(kit::legenda(FRAPRC_DSIC, QStringLiteral("DETALHES DO DSIC")), 1, 0, 1, 2);
    g->addWidget(TXTDETALHE_DSIC, 2, 0, 3, 2);
    g->addWidget(prioridades, 2, 2);
    g->addWidget(kit::legenda(FRAPRC_DSIC, QStringLiteral("PROTOCOLO")), 3, 2);
    g->addWidget(LBLNR_DSIC, 4, 2, Qt::AlignTop);
    g->addWidget(kit::legenda(FRAPRC_DSIC, QStringLiteral("EMITIDO POR  -DATA E HORA")), 5, 0);
    g->addWidget(LBLFCEMDTHR_DSIC, 5, 1, 1, 2);
    g->addWidget(FRAPDS, 6, 0, 1, 3);
    g->addWidget(CHKFIN, 7, 0, 1, 3);
    g->setColumnStretch(1, 1);
    auto *p = new QVBoxLayout(aba);
    p->addWidget(FRAPRC_DSIC);
}

void SIS_FRMDSIC::montarCes(QWidget *aba)
{
    FRACES = ui::nomeado(new QWidget(aba), "FRACES");
    LBLNR_ERRO = negrito(kit::valor(FRACES, "LBLNR_ERRO"));
    LBLCOD_ERRO = kit::valor(FRACES, "LBLCOD_ERRO");
    LBLERRO = kit::valor(FRACES, "LBLERRO");
    LBLQTDE = kit::valor(FRACES, "LBLQTDE", kit::kValorNumero);
    LBLSTATUS_ERRO = kit::valor(FRACES, "LBLSTATUS_ERRO");
    LBLFCEMISSAO = kit::valor(FRACES, "LBLFCEMISSAO");
    GRIDDETALHE_ERRO = ui::nomeado(new ui::Grade(FRACES), "GRIDDETALHE_ERRO");
    // Its parent is the page, not FRACES, so it counts as a direct child when mostrarAba shows the
    // page's content. That does not wake it: a Qt widget disabled on its own account stays
    // disabled when its parent is enabled.
    BTESTCAD = kit::botao(aba, "BTESTCAD", QStringLiteral("ESTATISTICA CADASTRO"));
    BTESTCAD->setToolTip(QStringLiteral("CADASTRA A RELAÇÃO ENTRE CLIENTE E VENDEDOR"));
    // Its screen belongs to another program of the suite.
    BTESTCAD->setEnabled(false);
    auto *g = new QGridLayout(FRACES);
    g->addWidget(kit::legenda(FRACES, QStringLiteral("CES .:")), 0, 0);
    g->addWidget(LBLNR_ERRO, 0, 1);
    g->addWidget(kit::legenda(FRACES, QStringLiteral("CODIGO .:")), 0, 2);
    g->addWidget(LBLCOD_ERRO, 0, 3);
    g->addWidget(kit::legenda(FRACES, QStringLiteral("QTDE .:")), 0, 4);
    g->addWidget(LBLQTDE, 0, 5);
    g->addWidget(kit::legenda(FRACES, QStringLiteral("ERRO")), 1, 0);
    g->addWidget(LBLERRO, 1, 1, 1, 5);
    g->addWidget(kit::legenda(FRACES, QStringLiteral("STATUS DO ERRO")), 2, 0);
    g->addWidget(LBLSTATUS_ERRO, 2, 1, 1, 5);
    g->addWidget(kit::legenda(FRACES, QStringLiteral("EMITIDO POR  -DATA E HORA")), 3, 0);
    g->addWidget(LBLFCEMISSAO, 3, 1, 1, 5);
    g->addWidget(GRIDDETALHE_ERRO, 4, 0, 1, 6);
    g->setColumnStretch(3, 1);
    g->setRowStretch(4, 1);
    // The button stands beside the error's frame.
    auto *p = new QHBoxLayout(aba);
    p->addWidget(FRACES, 1);
    p->addWidget(BTESTCAD, 0, Qt::AlignTop);
}

void SIS_FRMDSIC::montarPosicao(QWidget *aba)
{
    FRAPOSICAO = ui::nomeado(new QWidget(aba), "FRAPOSICAO");
    CMBPOSICAO_DSIC = kit::lista(FRAPOSICAO, "CMBPOSICAO_DSIC", {.largura = 30});
    TXTPOSICAO = kit::caixa(FRAPOSICAO, "TXTPOSICAO", {.maximo = 60});
    TXTPOSICAO_DSIC = kit::texto(FRAPOSICAO, "TXTPOSICAO_DSIC", 255);
    LBLNR_PDS = negrito(kit::valor(FRAPOSICAO, "LBLNR_PDS"));
    // Set once while building. LIMPAR_CAMPOS does not touch this label, so the text survives a
    // reset of the screen unless another method changes it.
    LBLNR_PDS->setText(QStringLiteral("NOVO"));
    auto *g = new QGridLayout(FRAPOSICAO);
    g->addWidget(kit::legenda(FRAPOSICAO, QStringLiteral("TIPO DE POSIÇÃO")), 0, 0);
    g->addWidget(CMBPOSICAO_DSIC, 0, 1);
    g->addWidget(kit::legenda(FRAPOSICAO, QStringLiteral("NR PDS .:")), 0, 2);
    g->addWidget(LBLNR_PDS, 0, 3);
    g->addWidget(kit::legenda(FRAPOSICAO, QStringLiteral("Posição-TITULO BREVE 256 caracters")), 1, 0);
    g->addWidget(TXTPOSICAO, 1, 1, 1, 3);
    g->addWidget(kit::legenda(FRAPOSICAO, QStringLiteral("DETALHES DA POSIÇÃO DO DSIC")), 2, 0, 1, 4);
    g->addWidget(TXTPOSICAO_DSIC, 3, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setRowStretch(3, 1);
    auto *p = new QVBoxLayout(aba);
    p->addWidget(FRAPOSICAO);
}

void SIS_FRMDSIC::montarInformacao(QWidget *aba)
{
    FRADADOS = ui::nomeado(new QWidget(aba), "FRADADOS");
    auto *l = new QVBoxLayout(FRADADOS);
    for (const char16_t *linha :
         {u"PROTOCOLO DSIC-Desenvolvimento do Sistema Arventis-Correçoes e Informaçoes",
          u"946-DSIC-NORMAL AGUARDANDO POSIÇÃO", u"947-DSIC-URGENTE AGUARDANDO POSIÇÃO",
          u"948-DSIC-SUPER URGENTE AGUARDANDO POSIÇÃO",
          u"949-DSIC-SUPER PRIORITARIO SUPER URGENTE AGUARDANDO POSIÇÃO ", u"CORREÇOES DE ERRO DO SISTEMA ARVENTIS",
          u"975-ERRO DE SISTEMA -AGUARDA POSIÇÃO TECNICA ", u"976-ERRO DO SISTEMA -AGUARDA DIAGNOSTICO TECNICO",
          u"977-ERRO DO SISTEMA -CORRIGIDO"}) {
        QLabel *legenda = kit::legenda(FRADADOS, QString::fromUtf16(linha));
        // The two section headings are recognised by how their text begins. "975-ERRO DE
        // SISTEMA..." starts with a digit and stays plain, while "CORREÇOES DE ERRO..." turns
        // bold. Rewording a heading means changing the prefix tested here as well.
        if (legenda->text().startsWith(u"PROTOCOLO") || legenda->text().startsWith(u"CORREÇOES"))
            negrito(legenda);
        l->addWidget(legenda);
    }
    l->addStretch(1);
    auto *p = new QVBoxLayout(aba);
    p->addWidget(FRADADOS);
}

void SIS_FRMDSIC::guardarDsic(int procedimento, const QString &nome, const std::function<void()> &corpo)
{
    // Runs the body through the base class's guard under this screen's own tag. Methods called
    // from code, such as CARREGAR_FORMULARIO, use it to carry their own tag and name instead of
    // those of the event that led to them.
    guardar(etiquetaDsic(procedimento), nome, corpo);
}

QString SIS_FRMDSIC::passo() const
{
    // The step comes back as text, which is why the callers turn constants such as kPassoGerar
    // into text before comparing.
    return textoPSE();
}

// Has to be called once after construction: the constructor only builds and connects, and the
// opening mode is set here. BtCancelar_Click later returns to that same mode by the same route,
// without moving or resizing the window.
void SIS_FRMDSIC::carregar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        move(0, 0);
        resize(800, 600);
        reiniciarEm(modo::INICIAR);
    });
}

void SIS_FRMDSIC::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    // LBLSELECAO is the text kept by the base class, and LBLSELECAO_TELA is the label that
    // displays it. It is copied after identificarProcedimento so that the label shows what that
    // call leaves behind. With PRC at zero the action list is not filled.
    LBLSELECAO_TELA->setText(LBLSELECAO);
    if (PRC)
        preencherAcoes();
}

QString SIS_FRMDSIC::modoDoPasso(qint32 pse)
{
    // Chooses the mode that an action leads to. The three search steps share one screen, kPassoPds
    // goes to the documentation tree, and whatever else arrives falls to INFORMAR, which asks for
    // a protocol number. The consult and reprint steps rely on that default, so a new step that
    // needs no number must get its own case.
    switch (pse) {
    case kPassoPesquisa:
    case kPassoCorrecoes:
    case kPassoGerar: return modo::PESQUISAR.toString();
    case kPassoPds: return modo::PDS.toString();
    default: return modo::INFORMAR.toString();
    }
}

void SIS_FRMDSIC::LIMPAR_CAMPOS()
{
    // LBLCODUSUARIO is emptied here while the name in CMBUSUARIO stays selected. CARREGAR_COMBO
    // settles the difference in search mode: a name whose code is empty is deselected once the
    // list has been refilled.
    for (QLabel *l : {LBLCODCFS, LBLPSE_CSTA, LBLPRC_CSTA, LBLTOP, LBLAST, LBLCODCMS, LBLNR_DSIC, LBLCODUSUARIO})
        l->clear();
    CHKFIN->setChecked(false);
    // The priority keeps the last choice: "BAIXA" only when the screen opens.
    for (QLineEdit *c : {TXTCODIGOERRO, TXTNUMERO, TXTTITULO})
        c->clear();
    {
        // Emptied by the screen: no position is being typed.
        const QSignalBlocker b(TXTDETALHE_DSIC);
        TXTDETALHE_DSIC->clear();
    }
    TXTPOSICAO_DSIC->clear();
    // A state chosen for a protocol given up would be stamped, unseen, on the step
    // of the next position.
    LBLIDPSE->clear();
    CMBPOSICAO_PDS->setCurrentIndex(-1);
    for (QComboBox *c : {CMBFORMULARIO, CMBDOC_AST, CMBDOC_PROCEDIMENTO, CMBDOC_TOPICO, CMBPROCESSOS,
                         CMBMODULOARVENTIS})
        c->setCurrentIndex(-1);
}

void SIS_FRMDSIC::CARREGAR_COMBO()
{
    if (LBLPROCESSO == modo::PESQUISAR) {
        // The list is emptied before its items are added because this branch runs again on each
        // entry into search mode; without the clear the five orderings would pile up. "DATA
        // EMISSAO" becomes the selection again each time.
        CMBORDENAR->clear();
        CMBORDENAR->addItems({QStringLiteral("DATA EMISSAO"), QStringLiteral("COMPUTADOR"), QStringLiteral("ERRO"),
                              QStringLiteral("USUARIO"), QStringLiteral("FORMULARIO")});
        CMBORDENAR->setCurrentIndex(0);
        // The module and user chosen under another search step keep narrowing the
        // search: they stay shown in their refilled lists, or go with their codes.
        const QString modulo = CMBMODULOARVENTIS->currentText();
        const QString usuario = CMBUSUARIO->currentText();
        ui::PREENCHER_COMBO_MODULO(CMBMODULOARVENTIS);
        ui::PREENCHER_COMBO(CMBUSUARIO, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("NOME"));
        for (const auto &[lista, nome, codigo] : {std::tuple{CMBMODULOARVENTIS, modulo, LBLCODCMS},
                                                  std::tuple{CMBUSUARIO, usuario, LBLCODUSUARIO}}) {
            // A name is selected again only if it still had a code and is found in the new list.
            // Say a user was chosen with code 12 and has since left the table: findText gives -1,
            // nothing is selected and the 12 is cleared, so the search is not narrowed by a user
            // no longer shown.
            lista->setCurrentIndex(nome.isEmpty() || codigo->text().isEmpty() ? -1 : lista->findText(nome));
            if (lista->currentIndex() < 0)
                codigo->clear();
        }
        if (passo() == QString::number(kPassoGerar)) {
            CMBOPCAO->clear();
            for (const dsic::TipoProtocolo &t : dsic::tiposProtocolo())
                CMBOPCAO->addItem(t.texto, t.id);
            CMBOPCAO->setCurrentIndex(0);
            // Called directly so that LBLIDtDSIC agrees with the first type in the list even if
            // the user picks nothing. With no types at all there is no current data, and the
            // earlier value stays.
            CMBOPCAO_Click();
        }
    } else if (LBLPROCESSO == modo::PDS) {
        ui::PREENCHER_COMBO_DOC_SIMPLES(CMBDOC_AST, QStringLiteral("arventis_doc_ast"), QStringLiteral("ASSUNTO"));
        ui::PREENCHER_COMBO_STATUS_PROCESSO(CMBPOSICAO_PDS);
    } else if (LBLPROCESSO == modo::SEL) {
        ui::PREENCHER_COMBO_STATUS_PROCESSO(CMBPOSICAO_PDS);
    }
}

void SIS_FRMDSIC::MOSTRAR_BOTOES()
{
    // Everything that depends on the mode is hidden first, so the code below names just what the
    // mode adds. BTPESQUISAR and BTIMPRIMIR are not brought back here: the search button returns
    // through ATUALIZAR_PESQUISA, once a filter has been touched.
    for (QPushButton *b : {BTCANCELAR, BTSALVAR, BTIMPRIMIR, BTPESQUISAR, BTREIMPRIMIR, btconcluir, BTPDS, BTGERARDSIC})
        b->hide();
    BTAJUDA->show();
    BTSAIR->show();
    BTAJUDA->setEnabled(ui::ajudaDisponivel());
    if (LBLPROCESSO == modo::INICIAR) {
        BTGERARDSIC->show();
        return;
    }
    BTCANCELAR->show();
    if (LBLPROCESSO == modo::SEL && passo() == QString::number(kPassoReimprimir))
        BTREIMPRIMIR->show();
    // Saving is offered when an error has been chosen for a new protocol, that is, in mode
    // SEL_ERRO under the step kPassoGerar. The same mode under the corrections step is a
    // consultation and gets no save button.
    if (LBLPROCESSO == modo::SEL_ERRO && passo() == QString::number(kPassoGerar))
        BTSALVAR->show();
}

// Makes a tab reachable and sets whether its content can be used; with false the page can be read
// but not edited. Just the direct children are shown again, so deeper widgets hidden on purpose,
// such as FRAPDS, CHKFIN and LBLAST, remain hidden.
void SIS_FRMDSIC::mostrarAba(Aba aba, bool habilitada)
{
    TABGERAL->setTabVisible(aba, true);
    QWidget *w = TABGERAL->widget(aba);
    w->setEnabled(habilitada);
    for (QWidget *filho : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        filho->show();
}

void SIS_FRMDSIC::MOSTRAR_OBJETOS()
{
    // Done before the screen is arranged, so that what the branches below show, hide or write has
    // the last word over anything MOSTRAR_ERRO changes.
    if (LBLPROCESSO == modo::SEL_ERRO)
        guardarDsic(MOSTRAR_ERRO_, QStringLiteral("MOSTRAR_ERRO"), [this] { MOSTRAR_ERRO(); });
    // A common starting point for all modes: optional parts hidden, pages and selection frame
    // enabled. It undoes the previous arrangement, including the disabling done for a selected
    // record. Without it, the action list would stay dead after a cancel and tabs from the last
    // action would linger.
    FRACONTROLE->hide();
    FRAOPCAO->hide();
    LBLAJUDA->hide();
    CMBOPCAO->hide();
    TABGERAL->show();
    for (int i = 0; i < TABGERAL->count(); ++i) {
        TABGERAL->setTabVisible(i, false);
        TABGERAL->widget(i)->setEnabled(true);
    }
    FRAPDS->hide();
    CHKFIN->hide();
    CMBSEL->show();
    FRAOPCAO->setEnabled(true);

    const QString pse = passo();
    auto ajuda = [this](const QString &texto) {
        LBLAJUDA->setText(texto);
        LBLAJUDA->show();
    };
    if (LBLPROCESSO == modo::INICIAR || LBLPROCESSO == modo::INFORMAR) {
        FRAOPCAO->show();
        mostrarAba(INFORMACAO);
        TABGERAL->setCurrentIndex(INFORMACAO);
        if (LBLPROCESSO == modo::INICIAR) {
            ajuda(QStringLiteral("RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO"));
        } else {
            ajuda(QStringLiteral("INFORME O NUMERO DO PROTOCOLO E TECLE ENTER"));
            FRACONTROLE->show();
            TXTNUMERO->setFocus(Qt::OtherFocusReason);
        }
    } else if (LBLPROCESSO == modo::PESQUISAR) {
        // PESQUISAR alone is a tab index, while modo::PESQUISAR is the mode just compared; the two
        // are not interchangeable.
        FRAOPCAO->show();
        ajuda(QStringLiteral("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"));
        mostrarAba(PESQUISAR);
        mostrarAba(AST_PSE);
        CASCATA->mostrarInicio();
        TABGERAL->setCurrentIndex(PESQUISAR);
        if (pse == QString::number(kPassoCorrecoes)) {
            LBLOPERACAO->setText(QStringLiteral("CONTROLE DE CORREÇOES DO SISTEMA ARVENTIS"));
            LBLMENSAGEM->setText(QStringLiteral("CORREÇOES A REPARAR DO SISTEMA ARVENTIS"));
        } else if (pse == QString::number(kPassoGerar)) {
            CMBOPCAO->show();
        }
    } else if (LBLPROCESSO == modo::PDS) {
        FRAOPCAO->show();
        ajuda(QStringLiteral("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"));
        mostrarAba(AST_PSE);
        CASCATA->mostrarInicio();
        TABGERAL->setCurrentIndex(AST_PSE);
    } else if (LBLPROCESSO == modo::SEL || LBLPROCESSO == modo::SEL_ERRO) {
        FRAOPCAO->show();
        // While a record is open the action cannot be changed, and BTCANCELAR is the way back.
        // CMBOPCAO lies inside this frame, so in the generating step it is shown but locked: the
        // protocol type remains the one chosen before the error was picked.
        FRAOPCAO->setEnabled(false);
        const bool protocolo = pse == QString::number(kPassoConsultar) || pse == u"5453" || pse == u"5455"
                               || pse == QString::number(kPassoReimprimir);
        if (pse == QString::number(kPassoCorrecoes)) {
            ajuda(QStringLiteral("CONSULTA A CORREÇÃO DE ERROS"));
            mostrarAba(AST_PSE, false);
            mostrarAba(CES);
            TABGERAL->setCurrentIndex(CES);
            GRIDDETALHE_ERRO->setEnabled(true);
            // First in the tab order; the focus stays where it is.
            ui::primeiroNaTabulacao(TXTDETALHE_DSIC);
        } else if (pse == QString::number(kPassoGerar)) {
            ajuda(QStringLiteral("GERAR PROTOCOLO DSIC-INFORME OS DADOS DO PROTOCOLO E TECLE SALVAR"));
            mostrarAba(AST_PSE, false);
            mostrarAba(DSIC);
            FRAPDS->hide();
            CHKFIN->hide();
            mostrarAba(CES);
            TABGERAL->setCurrentIndex(DSIC);
            CMBOPCAO->show();
            LBLNR_DSIC->setText(QStringLiteral("NOVO"));
            // Type "1" is the protocol born of a system error, so its title is proposed from that
            // error: code "3021" with the text "OVERFLOW" gives "3021-OVERFLOW". Other types leave
            // the title as it is. The same test further down decides whether a consulted protocol
            // also shows the error's tab.
            if (LBLIDtDSIC == u"1")
                TXTTITULO->setText(LBLCOD_ERRO->text() + u'-' + LBLERRO->text());
            GRIDDETALHE_ERRO->setEnabled(true);
        } else if (protocolo) {
            ajuda(pse == QString::number(kPassoConsultar) ? QStringLiteral("DSIC-CONSULTA DO PROTOCOLO")
                                                          : QStringLiteral("REIMPRIMIR PROTOCOLO"));
            mostrarAba(AST_PSE, false);
            mostrarAba(DSIC);
            FRAPDS->show();
            // Hidden again after the display filled the detail box: only the user's
            // own edit of it opens the way to a position.
            CHKFIN->hide();
            if (LBLIDtDSIC == u"1") {
                mostrarAba(CES);
                GRIDDETALHE_ERRO->setEnabled(true);
            }
            TABGERAL->setCurrentIndex(DSIC);
        }
    }
}

void SIS_FRMDSIC::BtCancelar_Click()
{
    reiniciarEm(modo::INICIAR);
}

void SIS_FRMDSIC::ligarEventos()
{
    // The helpers aoEscolher, aoRotulo, aoClicarBotao and aoEnter take a tag and a name along with
    // the action, so each handler is identified like the other procedures. Connections made with
    // plain connect do not get this, which is why those for GRIDERRO and TXTDETALHE_DSIC call
    // guardarDsic themselves.
    aoEscolher(CMBMODULOARVENTIS, etiquetaDsic(CMBMODULOARVENTIS_Click_), QStringLiteral("CMBMODULOARVENTIS_Click"),
               [this] { CMBMODULOARVENTIS_Click(); });
    aoEscolher(CMBFORMULARIO, etiquetaDsic(CMBFORMULARIO_Click_), QStringLiteral("CMBFORMULARIO_Click"),
               [this] { CMBFORMULARIO_Click(); });
    aoEscolher(CMBUSUARIO, etiquetaDsic(CMBUSUARIO_Click_), QStringLiteral("CMBUSUARIO_Click"),
               [this] { CMBUSUARIO_Click(); });
    aoEscolher(CMBOPCAO, etiquetaDsic(CMBOPCAO_Click_), QStringLiteral("CMBOPCAO_Click"), [this] { CMBOPCAO_Click(); });
    aoEscolher(CMBPOSICAO_PDS, etiquetaDsic(CMBPOSICAO_PDS_Click_), QStringLiteral("CMBPOSICAO_PDS_Click"),
               [this] { CMBPOSICAO_PDS_Click(); });
    aoRotulo(LBLMFORMULARIOARVENTIS, etiquetaDsic(LBLMFORMULARIOARVENTIS_Click_),
             QStringLiteral("LBLMFORMULARIOARVENTIS_Click"), [this] {
                 CMBFORMULARIO->setCurrentIndex(-1);
                 LBLCODCFS->clear();
                 ATUALIZAR_PESQUISA();
             });
    // A filter emptied withdraws the rows found under it: printed, they would be
    // headed as a listing without that filter, and the search would stay hidden.
    aoRotulo(LBLMMODARVENTIS, etiquetaDsic(LBLMMODARVENTIS_Click_), QStringLiteral("LBLMMODARVENTIS_Click"), [this] {
        CMBMODULOARVENTIS->setCurrentIndex(-1);
        LBLCODCMS->clear();
        ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMUSSUARIO, etiquetaDsic(LBLMUSSUARIO_Click_), QStringLiteral("LBLMUSSUARIO_Click"), [this] {
        CMBUSUARIO->setCurrentIndex(-1);
        LBLCODUSUARIO->clear();
        ATUALIZAR_PESQUISA();
    });
    // The error name narrows the search as the lists do: a typed one asks for it again.
    connect(TXTCODIGOERRO, &QLineEdit::textEdited, this, [this] { ATUALIZAR_PESQUISA(); });
    aoClicarBotao(BTAPAGADOR, etiquetaDsic(BTAPAGADOR_Click_), QStringLiteral("BTAPAGADOR_Click"),
                  [this] { BTAPAGADOR_Click(); });
    aoClicarBotao(BTPESQUISAR, etiquetaDsic(BTPESQUISAR_Click_), QStringLiteral("BTPESQUISAR_Click"),
                  [this] { BTPESQUISAR_Click(); });
    aoClicarBotao(BTIMPRIMIR, etiquetaDsic(BTIMPRIMIR_Click_), QStringLiteral("BTIMPRIMIR_Click"),
                  [this] { BTIMPRIMIR_Click(); });
    aoClicarBotao(BTREIMPRIMIR, etiquetaDsic(BTREIMPRIMIR_Click_), QStringLiteral("BTREIMPRIMIR_Click"),
                  [this] { BTREIMPRIMIR_Click(); });
    aoClicarBotao(BTSALVAR, etiquetaDsic(BtSalvar_Click_), QStringLiteral("BtSalvar_Click"),
                  [this] { BtSalvar_Click(); });
    aoClicarBotao(btconcluir, etiquetaDsic(BtConcluir_Click_), QStringLiteral("BtConcluir_Click"),
                  [this] { BtConcluir_Click(); });
    aoClicarBotao(BTPDS, etiquetaDsic(BTPDS_Click_), QStringLiteral("BTPDS_Click"), [this] { BTPDS_Click(); });
    aoClicarBotao(BTGERARDSIC, etiquetaDsic(BTGERARDSIC_Click_), QStringLiteral("BTGERARDSIC_Click"),
                  [this] { BTGERARDSIC_Click(); });
    aoClicarBotao(CHKFIN, etiquetaDsic(CHKFIN_Click_), QStringLiteral("CHKFIN_Click"), [this] { CHKFIN_Click(); });
    aoClicarBotao(BTAJUDA, etiquetaDsic(BTAJUDA_Click_), QStringLiteral("BTAJUDA_Click"),
                  [this] { ui::abrirAjudaSemTitulo(sessao(), this); });
    aoClicarBotao(BTCANCELAR, etiquetaDsic(BTCANCELAR_Click_), QStringLiteral("BTCANCELAR_Click"),
                  [this] { BtCancelar_Click(); });
    aoClicarBotao(BTSAIR, etiquetaDsic(BTSAIR_Click_), QStringLiteral("BTSAIR_Click"), [this] { reject(); });
    connect(GRIDERRO, &arv::ui::Grade::cellClicked, this, [this] {
        guardarDsic(GRIDERRO_Click_, QStringLiteral("GRIDERRO_Click"), [this] { GRIDERRO_Click(); });
    });
    // textChanged also answers to text set by code, unlike the signal used for the error name.
    // Code that fills or empties this box without meaning a user's edit has to block its signals,
    // as LIMPAR_CAMPOS does.
    connect(TXTDETALHE_DSIC, &QPlainTextEdit::textChanged, this, [this] {
        guardarDsic(TXTDETALHE_DSIC_Change_, QStringLiteral("TXTDETALHE_DSIC_Change"),
                    [this] { TXTDETALHE_DSIC_Change(); });
    });
    // Digits and backspace only; Enter looks the protocol up.
    ui::filtros::somenteDigitos(TXTNUMERO);
    aoEnter(TXTNUMERO, etiquetaDsic(TXTNUMERO_KeyPress_), QStringLiteral("TXTNUMERO_KeyPress"),
            [this] { TXTNUMERO_Enter(); });
    // The four documentation lists are connected by CASCATA, not above, and their choices come
    // back through a single callback. nivelEscolhido receives the level as an int and turns it
    // back into Nivel, so both casts must keep using the same enumeration.
    CASCATA->ligar({.guarda = guarda(),
                    .assunto = etiquetaDsic(CMBDOC_AST_Click_),
                    .topico = etiquetaDsic(CMBDOC_TOPICO_Click_),
                    .procedimento = etiquetaDsic(CMBDOC_PROCEDIMENTO_Click_),
                    .passo = etiquetaDsic(CMBPROCESSOS_Click_),
                    .escolhido = [this](CascataDocumentacao::Nivel n) { nivelEscolhido(static_cast<int>(n)); }});
}

// ---- Search filters ------------------------------------------------------------

void SIS_FRMDSIC::CMBMODULOARVENTIS_Click()
{
    const QString modulo = CMBMODULOARVENTIS->currentText();
    if (modulo.isEmpty())
        return;
    // The form code belonged to the previous module, so it goes first. The new module code must be
    // in LBLCODCMS before CARREGAR_FORMULARIO runs, since that method reads the label. A module
    // that is not found leaves the label empty, and the list then offers the forms of every
    // module.
    LBLCODCFS->clear();
    LBLCODCMS->setText(db::OBTER_CMS_MODULO(modulo).value_or(QString()));
    CARREGAR_FORMULARIO();
    ATUALIZAR_PESQUISA();
}

void SIS_FRMDSIC::CARREGAR_FORMULARIO()
{
    guardarDsic(CARREGAR_FORMULARIO_, QStringLiteral("CARREGAR_FORMULARIO"), [this] {
        if (!LBLCODCMS->text().isEmpty())
            ui::PREENCHER_COMBO_DOC(CMBFORMULARIO, QStringLiteral("ARVENTIS18_FORMULARIO"),
                                    QStringLiteral("FORMULARIO"), QStringLiteral("CMS"), LBLCODCMS->text());
        else
            ui::PREENCHER_COMBO_DOC_SIMPLES(CMBFORMULARIO, QStringLiteral("ARVENTIS18_FORMULARIO"),
                                            QStringLiteral("FORMULARIO"));
        // No form is selected after a refill, in keeping with the code that
        // CMBMODULOARVENTIS_Click has just emptied. A first item left selected would look like a
        // filter that is not applied.
        CMBFORMULARIO->setCurrentIndex(-1);
    });
}

void SIS_FRMDSIC::CMBFORMULARIO_Click()
{
    const QString formulario = CMBFORMULARIO->currentText();
    if (formulario.isEmpty())
        return;
    const QString cfs = db::OBTER_CFS_FORMULARIO(formulario).value_or(QString());
    LBLCODCFS->setText(cfs);
    // A form renamed elsewhere since the list has no number: left shown, it would
    // stand over a search no form narrows.
    if (cfs.isEmpty()) {
        CMBFORMULARIO->setCurrentIndex(-1);
        ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"), QString(), this);
    }
    // Reached also when the form was not found: its code has just been emptied, so rows found
    // under the previous form no longer match the filters.
    ATUALIZAR_PESQUISA();
}

void SIS_FRMDSIC::CMBUSUARIO_Click()
{
    const QString nome = CMBUSUARIO->currentText();
    if (nome.isEmpty())
        return;
    // The label receives a number as text, so after a pick it is not empty; CARREGAR_COMBO takes
    // an empty label to mean that no user is chosen.
    LBLCODUSUARIO->setText(QString::number(dsic::codigoUsuarioVivo(nome)));
    ATUALIZAR_PESQUISA();
}

void SIS_FRMDSIC::BTAPAGADOR_Click()
{
    // Codes and names are emptied together, since a code left behind would go on narrowing the
    // search with nothing on screen to show it. Clearing the error name by code does not trigger
    // its textEdited connection, hence the explicit call at the end.
    for (QLabel *l : {LBLCODCMS, LBLCODCFS, LBLCODUSUARIO})
        l->clear();
    for (QComboBox *c : {CMBMODULOARVENTIS, CMBFORMULARIO, CMBUSUARIO})
        c->setCurrentIndex(-1);
    TXTCODIGOERRO->clear();
    ATUALIZAR_PESQUISA();
}

// Marks the results as out of date: the search is offered again, while printing and the result tab
// are withdrawn. The rows stay in GRIDERRO, merely out of reach. Call it after the filter's name
// and code have been updated.
void SIS_FRMDSIC::ATUALIZAR_PESQUISA()
{
    BTPESQUISAR->show();
    BTIMPRIMIR->hide();
    TABGERAL->setTabVisible(ERROS, false);
}

void SIS_FRMDSIC::CMBOPCAO_Click()
{
    const QVariant id = CMBOPCAO->currentData();
    // With nothing selected the data is invalid and the last type is kept, instead of being
    // replaced by a 0 that toInt would give.
    if (id.isValid())
        LBLIDtDSIC = QString::number(id.toInt());
}

void SIS_FRMDSIC::nivelEscolhido(int nivel)
{
    const auto n = static_cast<CascataDocumentacao::Nivel>(nivel);
    // This screen's procedure level also shows the topic code.
    if (n == CascataDocumentacao::Nivel::Procedimento)
        LBLTOP->show();
    const bool pds = passo() == QString::number(kPassoPds);
    // In the search steps a choice at any level is one more filter, so it just puts the results
    // out of date. For kPassoPds the levels above Passo have no effect of their own here, and work
    // begins when the step itself is chosen.
    if (!pds) {
        ATUALIZAR_PESQUISA();
        return;
    }
    if (n != CascataDocumentacao::Nivel::Passo)
        return;
    // A step deleted elsewhere since the list was filled looks up as 0: no
    // protocol is made for it.
    if (LBLPSE_CSTA->text() == u"0") {
        // The "0" is wiped so that it does not remain on screen as if it were the code of a step.
        // Returning here keeps prepararPds from running without one.
        LBLPSE_CSTA->clear();
        ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"), QString(), this);
        return;
    }
    prepararPds();
}

void SIS_FRMDSIC::BTGERARDSIC_Click()
{
    // Shortcut for choosing the kPassoPds action by hand. The text has to be in CMBSEL before the
    // signal is sent, because the signal carries the list's current index. Qt does not emit
    // activated for a selection made by code, so without the last line the text would change and
    // nothing would follow.
    PSE = kPassoPds;
    // The step's action text in the list, even the lookup's "SEM PSE" when the
    // step is not documented: the choice then finds no step and asks for a number.
    mostrarTexto(CMBSEL, db::OBTER_SEL_PROCESSO(kPassoPds));
    // The action list's choice, as the user's pick runs it.
    Q_EMIT CMBSEL->activated(CMBSEL->currentIndex());
}

// The screen is prepared by carregar before it is opened, so it appears already in its first mode.
// It deletes itself on closing, so the pointer must not be used after abrirModal.
void abrirSisFrmDsic(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMDSIC(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->carregar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::servicos
