/*
 * Builds the RCFI ticket screen and connects it to its handlers. The constructor lays out the
 * action row, a status strip, nine tabs and the buttons, then wires the events and at the end
 * starts the screen in INICIAR mode. The montarAba methods each create one tab, fill the members
 * that belong to it and return the page, so those members can be used only after their tab is
 * built. The documentation cascade, the party filter and the date block work on their own and
 * report back through callbacks; the last two share ATUALIZAR_PESQUISA.
 */
#include "services/tickets/sis_frmrcfi.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"
#include "services/cascata_documentacao.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace arv::servicos {

namespace kit = ui::kit;
using ui::nomeado;

namespace {

constexpr qint32 kCfs = 224;
// The ticket's texts as the screen takes them: the title 60 characters, the
// detail and the support texts 255.
constexpr int kTitulo = 60;
constexpr int kTexto = 255;

// Stacks the frames from the top; the stretch at the end takes the spare height. The frames are
// created without a parent, and adding them to the layout makes the new page their parent, so they
// are deleted with it.
QWidget *pagina(std::initializer_list<QWidget *> quadros)
{
    auto *p = new QWidget;
    auto *l = new QVBoxLayout(p);
    for (QWidget *q : quadros)
        l->addWidget(q);
    l->addStretch(1);
    return p;
}

// A code label beside its list: the code of the choice, as text.
QLabel *codigo(QWidget *pai, const char *nome)
{
    return kit::rotulo(pai, nome, {.moldura = kit::Moldura::Afundada, .largura = 60});
}

} // namespace

// The order matters: widgets first, then their connections, then the first mode. Form_Load comes
// last because it restarts the whole screen and so needs the controls in place.
SIS_FRMRCFI::SIS_FRMRCFI(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'S', kCfs, sessao, pai), ui::BlocoDatas(this, {})
{
    setObjectName(QStringLiteral("SIS_FRMRCFI"));
    setWindowTitle(QStringLiteral("RELATORIO COMUNICACAO FUNCIONARIO INTERNO -COM O SISTEMA ARVENTIS"));

    FRAOPCAO = kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"));
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA", {.quebra = true});
    // CMBSEL already sits in the action row and must leave that layout before it joins the
    // frame's. removeWidget only ends the layout's hold on it; the frame becomes its parent when
    // its own layout is installed around it.
    linhaAcao()->removeWidget(CMBSEL);
    auto *lo = new QHBoxLayout(FRAOPCAO);
    lo->addWidget(CMBSEL);
    lo->addWidget(LBLAJUDA, 1);
    // The frame takes the whole action row, so the help line reads on one line.
    for (int i = linhaAcao()->count() - 1; i >= 0; --i)
        if (linhaAcao()->itemAt(i)->spacerItem())
            delete linhaAcao()->takeAt(i);
    // The stretch of 1 gives the frame the room the deleted spacers held. The loop before it runs
    // from the last item down because takeAt moves the later items one place forward, and an
    // upward loop would skip some.
    linhaAcao()->insertWidget(0, FRAOPCAO, 1);

    FRAMOSTRA = kit::quadro(corpo(), "FRAMOSTRA", QStringLiteral("STATUS DO RCFI"));
    LBLSPS = kit::valor(FRAMOSTRA, "LBLSPS");
    LBLSTATUSARVENTIS = kit::valor(FRAMOSTRA, "LBLSTATUSARVENTIS", {kit::Moldura::Painel, 360, {}, true});
    auto *lm = new QHBoxLayout(FRAMOSTRA);
    lm->addWidget(LBLSPS);
    lm->addWidget(LBLSTATUSARVENTIS, 1);

    // The order of the addTab calls fixes the tab indexes: RCFI 0, Diagnostico 1, Solução 2,
    // Posição Us 3, Desenvolv 4, Estatitica 5, Pesquisa 6, Resultado 7 and Informação 8. A tab put
    // in between shifts all those after it.
    TABGERAL = nomeado(new QTabWidget(corpo()), QStringLiteral("TABGERAL"));
    TABGERAL->addTab(montarAbaRcfi(), QStringLiteral("RCFI"));
    TABGERAL->addTab(montarAbaDiagnostico(), QStringLiteral("Diagnostico"));
    TABGERAL->addTab(montarAbaSolucao(), QStringLiteral("Solução"));
    FRAPOSICAO_USUARIO = kit::quadro(nullptr, "FRAPOSICAO_USUARIO", QStringLiteral("POSIÇÃO DO USUARIO"));
    TABGERAL->addTab(pagina({FRAPOSICAO_USUARIO}), QStringLiteral("Posição Us"));
    FRAPOSICAO_DESENVOLVEDOR = kit::quadro(nullptr, "FRAPOSICAO_DESENVOLVEDOR", QStringLiteral("DESENVOLVEDOR"));
    TXTDESENVOLVEDOR = kit::texto(FRAPOSICAO_DESENVOLVEDOR, "TXTDESENVOLVEDOR", kTexto);
    TXTDESENVOLVEDOR->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QVBoxLayout(FRAPOSICAO_DESENVOLVEDOR))->addWidget(TXTDESENVOLVEDOR);
    TABGERAL->addTab(pagina({FRAPOSICAO_DESENVOLVEDOR}), QStringLiteral("Desenvolv"));
    FRAESTATISTICA = kit::quadro(nullptr, "FRAESTATISTICA", QStringLiteral("ESTATISTICA"));
    TABGERAL->addTab(pagina({FRAESTATISTICA}), QStringLiteral("Estatitica"));
    TABGERAL->addTab(montarAbaPesquisa(), QStringLiteral("Pesquisa"));
    TABGERAL->addTab(montarAbaResultado(), QStringLiteral("Resultado"));
    TABGERAL->addTab(montarAbaInformacao(), QStringLiteral("Informação"));

    auto *raiz = new QVBoxLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(FRAMOSTRA);
    raiz->addWidget(TABGERAL, 1);

    BTSOLICITAR = kit::botao(this, "BTSOLICITAR", QStringLiteral("Solicitar RCFI"));
    BTCSTA = kit::botao(this, "BTCSTA", QStringLiteral("Csta"));
    BTPOSICAO = kit::botao(this, "BTPOSICAO", QStringLiteral("Posição"));
    BTPESQUISAR = kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"));
    BTRCFIOFF = kit::botao(this, "BTRCFIOFF", QStringLiteral("RCFI-OFF"));
    BTCONFIRMAR = kit::botao(this, "BTCONFIRMAR", QStringLiteral("Confirmar"));
    BtConcluir = kit::botao(this, "BtConcluir", QStringLiteral("Concluir"));
    BtCancelar = kit::botao(this, "BtCancelar", QStringLiteral("Cancelar"));
    BtSair = kit::botao(this, "BtSair", QStringLiteral("&Sair"));
    for (QPushButton *b :
         {BTSOLICITAR, BTCSTA, BTPOSICAO, BTPESQUISAR, BTRCFIOFF, BTCONFIRMAR, BtConcluir, BtCancelar, BtSair})
        linhaBotoes()->addWidget(b);

    // Both calls use pointers set above, among them CASCATA, PAINEL, GRIDDADOS and BtCancelar, so
    // they cannot move above the tabs or the buttons.
    ligarEventos();
    ligarPesquisa();

    // The divisions are exact and give a window of 800 by 600, placed at the top left. The size is
    // set before the INICIAR mode is entered.
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        move(0, 0);
        resize(12000 / 15, 9000 / 15);
        reiniciarEm(ui::modo::INICIAR);
    });
}

SIS_FRMRCFI::~SIS_FRMRCFI()
{
    // Called in the destructor's body, while this class's members still exist. The child widgets
    // are deleted only later, by the QWidget base.
    desligarControles();
}

// Builds the ticket kind and, below it, the place in the documentation. The frames and lists of
// the place are not created here but taken over from the cascade.
QWidget *SIS_FRMRCFI::montarAbaRcfi()
{
    FRARCFI = kit::quadro(nullptr, "FRARCFI", QStringLiteral("TIPO DE RCFI"));
    CMBTIPO_RCFI = kit::lista(FRARCFI, "CMBTIPO_RCFI", {.largura = 30});
    LBLIDtRCFI = codigo(FRARCFI, "LBLIDtRCFI");

    FRAPESQUISA_RCFI = kit::quadro(FRARCFI, "FRAPESQUISA_RCFI");
    FRAPESQUISA_RCFI->setFlat(true);
    CMBMODULO = kit::lista(FRAPESQUISA_RCFI, "CMBMODULO", {.largura = 30});
    // Starts disabled, so the module cannot be picked by hand in this list.
    CMBMODULO->setEnabled(false);
    LBLcMS_RCFI = codigo(FRAPESQUISA_RCFI, "LBLcMS_RCFI");
    CASCATA = new CascataDocumentacao({.avisoSoNosPassos = true, .topicosCompartilhados = true}, FRAPESQUISA_RCFI);
    // From here on the screen's members are second names for widgets that CASCATA made and owns.
    // They are set once, must not be deleted here, and would go stale if the cascade were
    // replaced.
    FRAASSUNTO = CASCATA->FRAASSUNTO;
    CMBDOC_AST = CASCATA->CMBDOC_AST;
    LBLAST = CASCATA->LBLAST;
    FRATOPICO = CASCATA->FRATOPICO;
    CMBDOC_TOPICO = CASCATA->CMBDOC_TOPICO;
    LBLTOP = CASCATA->LBLTOP;
    FRAPROCEDIMENTO = CASCATA->FRAPROCEDIMENTO;
    CMBDOC_PROCEDIMENTO = CASCATA->CMBDOC_PROCEDIMENTO;
    LBLTPPAST = CASCATA->LBLTPPAST;
    FRAPROCESSOS = CASCATA->FRAPROCESSOS;
    CMBPROCESSOS = CASCATA->CMBPROCESSOS;
    // The screen's own step is the action's; the step the ticket points at has its own label.
    LBLPSE_RCFI = CASCATA->LBLPSE;
    // Only the object name changes, so a lookup by the old name no longer finds it;
    // CASCATA->LBLPSE and LBLPSE_RCFI remain the same label.
    LBLPSE_RCFI->setObjectName(QStringLiteral("LBLPSE_RCFI"));

    auto *lmod = new QGridLayout(FRAPESQUISA_RCFI);
    lmod->setContentsMargins(0, 0, 0, 0);
    lmod->addWidget(kit::legenda(FRAPESQUISA_RCFI, QStringLiteral("MODULO DO SISTEMA ARVENTIS")), 0, 0);
    lmod->addWidget(CMBMODULO, 0, 1);
    lmod->addWidget(LBLcMS_RCFI, 0, 2);
    lmod->addWidget(CASCATA, 1, 0, 1, 3);
    lmod->setColumnStretch(1, 1);

    auto *l = new QGridLayout(FRARCFI);
    l->addWidget(CMBTIPO_RCFI, 0, 0);
    l->addWidget(LBLIDtRCFI, 0, 1);
    l->addWidget(FRAPESQUISA_RCFI, 1, 0, 1, 2);
    l->setColumnStretch(0, 1);
    // Row 2 holds nothing; it takes the spare height so that the two rows above stay together at
    // the top of the frame.
    l->setRowStretch(2, 1);
    return pagina({FRARCFI});
}

// Builds the request itself: title, detail and priority to fill in, and two value labels for the
// protocol and for who asked and when.
QWidget *SIS_FRMRCFI::montarAbaDiagnostico()
{
    FRASOLICITA = kit::quadro(nullptr, "FRASOLICITA", QStringLiteral("SOLICITAÇÃO"));
    QWidget *f = FRASOLICITA;
    TXTTITULO_RCFI = kit::caixa(f, "TXTTITULO_RCFI", {.maximo = kTitulo});
    TXTDETALHE_RCFI = kit::texto(f, "TXTDETALHE_RCFI", kTexto);
    TXTDETALHE_RCFI->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *prioridades = kit::quadro(f, "FRAPRIORIDADE", QStringLiteral("PRIORIDADE"));
    OPTPRI_SUPERALTA = kit::opcao(prioridades, "OPTPRI_SUPERALTA", QStringLiteral("SUPER ALTA"));
    OPTPRI_ALTA = kit::opcao(prioridades, "OPTPRI_ALTA", QStringLiteral("ALTA"));
    OPTPRI_MEDIA = kit::opcao(prioridades, "OPTPRI_MEDIA", QStringLiteral("MEDIA"));
    OPTPRI_BAIXA = kit::opcao(prioridades, "OPTPRI_BAIXA", QStringLiteral("BAIXA"));
    // Radio buttons under one parent exclude each other, so with BAIXA checked from the start
    // there is one priority at any time and a request cannot be left without one by clicking.
    OPTPRI_BAIXA->setChecked(true);
    auto *lp = new QVBoxLayout(prioridades);
    for (QRadioButton *o : {OPTPRI_SUPERALTA, OPTPRI_ALTA, OPTPRI_MEDIA, OPTPRI_BAIXA})
        lp->addWidget(o);
    LBLRCFI = kit::valor(f, "LBLRCFI");
    LBLFC_DT_HR_EM_RCFI = kit::valor(f, "LBLFC_DT_HR_EM_RCFI", {kit::Moldura::Painel, 300, {}, true});
    auto *g = new QGridLayout(f);
    g->addWidget(kit::legenda(f, QStringLiteral("PROTOCOLO")), 0, 0);
    g->addWidget(kit::legenda(f, QStringLiteral("SOLICITADO POR - DATA E HORA")), 0, 1);
    g->addWidget(LBLRCFI, 1, 0);
    g->addWidget(LBLFC_DT_HR_EM_RCFI, 1, 1);
    g->addWidget(kit::legenda(f, QStringLiteral("ASSUNTO-TITULO BREVE 60caracters")), 2, 0, 1, 2);
    g->addWidget(TXTTITULO_RCFI, 3, 0, 1, 2);
    g->addWidget(kit::legenda(f, QStringLiteral("DETALHES DO ASSUNTO 256caracters")), 4, 0, 1, 2);
    g->addWidget(TXTDETALHE_RCFI, 5, 0, 1, 2);
    // Starts at row 3 and spans rows 3 to 5 in a third column, beside title and detail. Aligned to
    // the top, the frame keeps its own height instead of growing with the detail box.
    g->addWidget(prioridades, 3, 2, 3, 1, Qt::AlignTop);
    g->setColumnStretch(1, 1);
    g->setRowStretch(5, 1);
    return pagina({FRASOLICITA});
}

// Builds the support team's answer. The three lists go from general to particular, each with a
// label for the code of its choice: the solution code is looked up under the position's code and
// the justification's under the solution's.
QWidget *SIS_FRMRCFI::montarAbaSolucao()
{
    FRASOLUCAO = kit::quadro(nullptr, "FRASOLUCAO", QStringLiteral("POSIÇÃO DO SUPORTE TECNICO"));
    QWidget *f = FRASOLUCAO;
    CMBPOSICAO_TEC = kit::lista(f, "CMBPOSICAO_TEC", {.largura = 30});
    LBLpTecSis = codigo(f, "LBLpTecSis");
    CMBSOLUCAO_TECNICA = kit::lista(f, "CMBSOLUCAO_TECNICA", {.largura = 30});
    LBLsTecSis = codigo(f, "LBLsTecSis");
    CMBJUSTIFICATIVA_RCFI = kit::lista(f, "CMBJUSTIFICATIVA_RCFI", {.largura = 30});
    LBLjRCFI = codigo(f, "LBLjRCFI");
    TXTSOLUCAO = kit::texto(f, "TXTSOLUCAO", kTexto);
    TXTSOLUCAO->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MSKDT_FIM = kit::caixaMascara(f, "MSKDT_FIM");
    auto *g = new QGridLayout(f);
    int linha = 0;
    // Each pass lays one row of caption, list and code label. Another list is added by one more
    // tuple, and the rows below move down by themselves.
    for (const auto &[legenda, lista, cod] :
         {std::tuple{QStringLiteral("POSIÇÃO TECNICA"), CMBPOSICAO_TEC, LBLpTecSis},
          std::tuple{QStringLiteral("SOLUÇÃO TECNICA"), CMBSOLUCAO_TECNICA, LBLsTecSis},
          std::tuple{QStringLiteral("JUSTIFICATIVA"), CMBJUSTIFICATIVA_RCFI, LBLjRCFI}}) {
        g->addWidget(kit::legenda(f, legenda), linha, 0);
        g->addWidget(lista, linha, 1);
        g->addWidget(cod, linha, 2);
        ++linha;
    }
    // After the three lists linha is 3, so this caption stands in row 3, the text box in row 4 and
    // the closing date in row 5.
    g->addWidget(kit::legenda(f, QStringLiteral("SOLUÇÃO APLICADA")), linha, 0, 1, 3);
    g->addWidget(TXTSOLUCAO, linha + 1, 0, 1, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("DATA DO FECHAMENTO")), linha + 2, 0);
    g->addWidget(MSKDT_FIM, linha + 2, 1, Qt::AlignLeft);
    g->setColumnStretch(1, 1);
    return pagina({FRASOLUCAO});
}

// Builds the search form from its own fields, the party filter and the date block. FRADATAS is not
// created here: it comes with the BlocoDatas base and is only titled, set up and placed in this
// tab.
QWidget *SIS_FRMRCFI::montarAbaPesquisa()
{
    FRAPESQUISA = kit::quadro(nullptr, "FRAPESQUISA", QStringLiteral("PESQUISA RCFI"));
    QWidget *f = FRAPESQUISA;
    // Ten characters are enough for the largest 32-bit protocol number, 2147483647.
    TXTNUMERO = kit::caixa(f, "TXTNUMERO", {.maximo = 10});
    // A head office chosen opens the branch picker under this screen's title, which
    // lists no branch for it and hands nothing back: the head office stays chosen.
    PAINEL = partes::criarFiltroParte(sessao(), LBLFORMULARIO, f);
    PAINEL->LBLMTIPORAZAO->setText(QStringLiteral("TIPO RS :"));
    PAINEL->FRARAZAO->setTitle(QStringLiteral("Razão Social"));
    PAINEL->FRAMOSTRARRS->setTitle(QStringLiteral("RAZAO SOCIAL SELECIONADA"));
    // The chosen party shows by its name alone.
    PAINEL->LBLTIPORAZAO->hide();
    PAINEL->LBLRAZAOSOCIAL->setToolTip(partes::PainelParte::dicaLimpar());
    // Narrows the filter's kinds to these two, as the search looks for the person who filed the
    // ticket.
    PAINEL->definirTipos({QStringLiteral("FUNCIONARIO"), QStringLiteral("CONVIDADO")});
    CMBSTATUS = kit::lista(f, "CMBSTATUS", {.largura = 30});
    // This caption is kept in a member, unlike the plain ones, because ligarPesquisa gives it a
    // click handler.
    LBLMSPS = kit::legenda(f, QStringLiteral("Status do  Sistema Arventis-Status Serviço"), "LBLMSPS", {.mao = true});
    FRADATAS->setTitle(QStringLiteral("Tempo"));
    definirTiposTempo({QStringLiteral("ANO"), QStringLiteral("DIA/MES/ANO"), QStringLiteral("DIA/MES"),
                       QStringLiteral("DIA/ANO"), QStringLiteral("MES/ANO"), QStringLiteral("PERIODO")});
    montarBlocoTempo();

    auto *numero = new QHBoxLayout;
    numero->addWidget(kit::legenda(f, QStringLiteral("PROTOCOLO RCFI")));
    numero->addWidget(TXTNUMERO);
    numero->addStretch(1);
    auto *status = new QHBoxLayout;
    status->addWidget(LBLMSPS);
    status->addWidget(CMBSTATUS, 1);
    auto *l = new QVBoxLayout(f);
    l->addLayout(numero);
    l->addWidget(PAINEL);
    l->addLayout(status);
    // Adding the frame to this layout moves it under FRAPESQUISA, so it is shown and hidden with
    // the tab.
    l->addWidget(FRADATAS);
    return pagina({FRAPESQUISA});
}

// Builds the result list with two rows of options above it: whose tickets, and which kind. One
// button of each row is checked here, so neither row is ever without a choice.
QWidget *SIS_FRMRCFI::montarAbaResultado()
{
    FRARESULTADO = kit::quadro(nullptr, "FRARESULTADO", QStringLiteral("RCFI"));
    QWidget *f = FRARESULTADO;
    OPTCES = kit::opcao(f, "OPTCES", QStringLiteral("CES"));
    OPTUSUARIO = kit::opcao(f, "OPTUSUARIO", QStringLiteral("USUARIO"));
    OPTTODOS = kit::opcao(f, "OPTTODOS", QStringLiteral("Todos "));
    OPTUSUARIO->setChecked(true);
    FRARESULTADO_SELECIONADO = kit::quadro(f, "FRARESULTADO_SELECIONADO");
    OPTUSUARIO_TODOS = kit::opcao(FRARESULTADO_SELECIONADO, "OPTUSUARIO_TODOS", QStringLiteral("Todos "));
    OPTUSUARIO_CORRIGIR = kit::opcao(FRARESULTADO_SELECIONADO, "OPTUSUARIO_CORRIGIR", QStringLiteral("Corrigir"));
    Option3 = kit::opcao(FRARESULTADO_SELECIONADO, "Option3", QStringLiteral("Orientar"));
    OPTUSUARIO_IMPLEMENTAR = kit::opcao(FRARESULTADO_SELECIONADO, "OPTUSUARIO_IMPLEMENTAR", QStringLiteral("Implemntar"));
    OPTUSUARIO_CORRIGIR->setChecked(true);
    auto *ls = new QHBoxLayout(FRARESULTADO_SELECIONADO);
    for (QRadioButton *o : {OPTUSUARIO_TODOS, OPTUSUARIO_CORRIGIR, Option3, OPTUSUARIO_IMPLEMENTAR})
        ls->addWidget(o);
    // The two rows of options are groups of their own.
    auto *grupo = new QButtonGroup(f);
    // Only the first row needs the button group. The second is kept exclusive by its frame, which
    // is the parent of its four buttons and of none of the others.
    for (QRadioButton *o : {OPTCES, OPTUSUARIO, OPTTODOS})
        grupo->addButton(o);
    GRIDDADOS = nomeado(new ui::Grade(f), QStringLiteral("GRIDDADOS"));
    auto *opcoes = new QHBoxLayout;
    for (QRadioButton *o : {OPTCES, OPTUSUARIO, OPTTODOS})
        opcoes->addWidget(o);
    opcoes->addWidget(FRARESULTADO_SELECIONADO);
    opcoes->addStretch(1);
    auto *l = new QVBoxLayout(f);
    l->addLayout(opcoes);
    l->addWidget(GRIDDADOS, 1);
    // The page is made by hand because pagina() ends with a stretch, which would compete with the
    // grid for the height. Here the frame fills the page and the grid, with stretch 1, fills the
    // frame.
    auto *p = new QWidget;
    (new QVBoxLayout(p))->addWidget(FRARESULTADO);
    return p;
}

// Fixed help text only: no widget here reacts to the user, and of the widgets made only FRADADOS
// is kept in a member. The captions wrap, since each is longer than the window is wide.
QWidget *SIS_FRMRCFI::montarAbaInformacao()
{
    FRADADOS = kit::quadro(nullptr, "FRADADOS", QStringLiteral("RCFI-Relatos de Correção Falhas e Informação"));
    QWidget *f = FRADADOS;
    auto *l = new QVBoxLayout(f);
    for (const QString &texto :
         {QStringLiteral("RCFI  -Canal de Informação entre o Usuario e o Sistema -Permiti o usuario informar Erros "
                         "Ocorridos Durante a Operação de Um Processo ,Solicitar Orientaçoes e Implantaçoes"),
          QStringLiteral("CORRIGIR-ESTE TIPO DE PROTOCOLO SERVE PARA INFORMAR UM ERRO OCORRIDO NO SISTEMA E RELATAR O "
                         "FATO PARA SER CORRIGIDO"),
          QStringLiteral("IMPLANTAR-ESTE TIPO DE PROTOCOLO SERVE PARA O USUARIO INFORMAR UMA OPÇÃO QUE ELE NÃO ESTEJA "
                         "VISUALIZANDO OU UM IDEIA QUE ELE QUER DEIXAR PARA SER IMPLANTADA "),
          QStringLiteral("ORIENTAR-ESTE TIPO DE PROTOCOLO SERVE PARA O USUARIO SOLICITAR UMA ORIENTAÇÃO SOBRE O "
                         "PROCESSO REFERIDO NO RELATORIO")})
        l->addWidget(kit::legenda(f, texto, nullptr, {.quebra = true}));
    l->addStretch(1);
    auto *p = new QWidget;
    (new QVBoxLayout(p))->addWidget(FRADADOS);
    return p;
}

// Connects the cascade, the ticket lists, the two typed fields and the buttons. Each handler is
// registered with a tag and a procedure name, which several handlers share, so neither tells for
// certain which control was used.
void SIS_FRMRCFI::ligarEventos()
{
    using Nivel = CascataDocumentacao::Nivel;
    // A subject chosen here leaves the topic's code where it stood, shown or not.
    auto topicoOculto = std::make_shared<bool>(false);
    // antes and escolhido work as a pair around the cascade's own reaction to a choice. Both
    // callbacks outlive this method, so the flag they pass between them is held by a shared
    // pointer and not by a local variable.
    CASCATA->ligar({.guarda = guarda(),
                    .assunto = QStringLiteral("S-0224-00021"),
                    .topico = {},
                    .procedimento = QStringLiteral("S-0224-00019"),
                    .passo = QStringLiteral("S-0224-00022"),
                    .antes =
                        [this, topicoOculto](Nivel n) {
                            // isHidden tells whether the label itself was hidden. isVisible would
                            // also be false when only the tab around it is not showing, and the
                            // label would then be hidden wrongly afterwards.
                            if (n == Nivel::Assunto)
                                *topicoOculto = LBLTOP->isHidden();
                        },
                    .escolhido =
                        [this, topicoOculto](Nivel n) {
                            // Put back before nivelEscolhido runs, so that whatever that method
                            // decides about the label is not overwritten.
                            if (n == Nivel::Assunto)
                                LBLTOP->setHidden(*topicoOculto);
                            nivelEscolhido(static_cast<int>(n));
                        }});
    aoEscolher(CMBTIPO_RCFI, 7, QStringLiteral("CMBTIPO_RCFI_Click"), [this] { CMBTIPO_RCFI_Click(); });
    // The position, solution and justification lists are registered under one and the same tag and
    // name; only the function called differs.
    aoEscolher(CMBPOSICAO_TEC, QStringLiteral("D-0144-00596"), QStringLiteral("CMBNOME_SETOR_Click"),
               [this] { CMBPOSICAO_TEC_Click(); });
    aoEscolher(CMBSOLUCAO_TECNICA, QStringLiteral("D-0144-00596"), QStringLiteral("CMBNOME_SETOR_Click"),
               [this] { CMBSOLUCAO_TECNICA_Click(); });
    aoEscolher(CMBJUSTIFICATIVA_RCFI, QStringLiteral("D-0144-00596"), QStringLiteral("CMBNOME_SETOR_Click"),
               [this] { CMBJUSTIFICATIVA_RCFI_Click(); });

    // Enter in the title moves to the detail; every key reaches the box.
    aoTecla(TXTTITULO_RCFI, 23, QStringLiteral("TXTNUMERO_KeyPress"), [this](QKeyEvent *e) {
        // Qt reports the main Return key and the keypad's Enter as two different keys, so both are
        // tested.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            TXTDETALHE_RCFI->setFocus();
        return false;
    });
    // The protocol box takes digits only, and Enter in it has a handler of its own, apart from the
    // Pesquisar button.
    ui::filtros::somenteDigitos(TXTNUMERO);
    aoEnter(TXTNUMERO, 23, QStringLiteral("TXTNUMERO_KeyPress"), [this] { TXTNUMERO_Enter(); });

    // Solicitar, Csta and Posição do no work themselves: each calls atalho with its own step, so a
    // change to that method reaches all three.
    aoClicarBotao(BTSOLICITAR, QStringLiteral("D-0157-00100"), QStringLiteral("BTCSTA_Click "),
                  [this] { atalho(PASSO_SOLICITAR); });
    aoClicarBotao(BTCSTA, QStringLiteral("D-0157-00100"), QStringLiteral("BTCSTA_Click "),
                  [this] { atalho(PASSO_CONSULTAR); });
    aoClicarBotao(BTPOSICAO, QStringLiteral("D-0157-00100"), QStringLiteral("BTPOSICAO_Click"),
                  [this] { atalho(PASSO_POSICIONAR); });
    aoClicarBotao(BTCONFIRMAR, 3, QStringLiteral("BTCONFIRMAR_Click"), [this] { BTCONFIRMAR_Click(); });
    // Confirmar and Concluir share their number and name but call separate methods. The same goes
    // for Sair and RCFI-OFF below.
    aoClicarBotao(BtConcluir, 3, QStringLiteral("BTCONFIRMAR_Click"), [this] { BtConcluir_Click(); });
    aoClicarBotao(BtCancelar, ui::proc::BtCancelar_Click, QStringLiteral("BtCancelar_Click"),
                  [this] { BtCancelar_Click(); });
    aoClicarBotao(BtSair, ui::proc::BTSAIR_Click, QStringLiteral("BtSair_Click"), [this] { BtSair_Click(); });
    aoClicarBotao(BTRCFIOFF, ui::proc::BTSAIR_Click, QStringLiteral("BtSair_Click"), [this] { BTRCFIOFF_Click(); });
}

// Connects the search and result tabs. A change in the party filter or in the date block ends in
// the same ATUALIZAR_PESQUISA, which must therefore cope with being called from either one.
void SIS_FRMRCFI::ligarPesquisa()
{
    aoClicarBotao(BTPESQUISAR, 3, QStringLiteral("BTPESQUISAR_Click"), [this] { BTPESQUISAR_Click(); });
    using P = partes::EventoParte;
    // The panel handles its own events and calls back through atualizar. It is also handed
    // BtCancelar, one reason why the buttons have to be created before this method runs.
    partes::ligarFiltroParte(*PAINEL, {.etiquetas = {{P::CMBTIPORAZAO_Click, ui::Etiqueta::anonima()},
                                                     {P::CMBRAZAOSOCIAL_Click, QStringLiteral("K-0151-00529")},
                                                     {P::parteEscolhida, QStringLiteral("K-0151-00529"),
                                                      QStringLiteral("CMBRAZAOSOCIAL_Click"), true},
                                                     {P::LBLRAZAOSOCIAL_Click, QStringLiteral("K-0151-00530")},
                                                     {P::LBLMTIPORAZAO_Click, QStringLiteral("K-0151-00528"),
                                                      QStringLiteral("LBLTIPORS_Click")}},
                                       .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                                       .cancelar = BtCancelar,
                                       .guarda = guarda()});
    // The kind is chosen from the list only; Tab still moves on.
    aoTecla(PAINEL->CMBTIPORAZAO, QStringLiteral("K-0151-00527"), QStringLiteral("CMBTIPORAZAO_KeyPress"),
            [](QKeyEvent *e) { return e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab; });
    // The list and its caption are registered with the same tag but different names, and lead to
    // different handlers.
    aoEscolher(CMBSTATUS, QStringLiteral("K-0151-00582"), QStringLiteral("CMBSTATUS_Click"),
               [this] { CMBSTATUS_Click(); });
    aoRotulo(LBLMSPS, QStringLiteral("K-0151-00582"), QStringLiteral("LBLMSPS_Click"), [this] { LBLMSPS_Click(); });
    // One handler serves the three buttons and is not told which was clicked, so it has to look at
    // their state itself.
    for (QRadioButton *o : {OPTCES, OPTTODOS, OPTUSUARIO})
        aoClicarBotao(o, 22, QStringLiteral("OPTTODOS_Click "), [this] { OPCAO_LISTA_Click(); });
    // The row and column carried by the signal are dropped, so GRIDDADOS_Click must ask the grid
    // where it stands. With this as context, Qt ends the connection when the screen is destroyed.
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(QStringLiteral("K-0151-00539"), QStringLiteral("LBLMFILTRAR_Click"), [this] { GRIDDADOS_Click(); });
    });

    // Common start of the date block's tags. tag() adds the number padded with zeros to five
    // digits: tag(531) gives "K-0151-00531".
    const QString k = QStringLiteral("K-0151-");
    using V = Evento;
    // A QString, not the string builder: the builder would keep a reference to the
    // temporary of arg() past the return.
    const auto tag = [&k](int n) -> QString { return k + QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')); };
    // Gives each event of the date block its tag. Numbers 532 and 534 are absent from this table
    // because the key handlers of the two lists are connected separately below.
    ligarDatas({.etiquetas = {{V::CMBFILTRO_Click, tag(531)},
                              {V::CMBDATA_Click, tag(533)},
                              {V::LBLMFILTRAR_Click, tag(539)},
                              {V::LBLMSEL_Click, tag(540)},
                              {V::LBLMDATA_Click, tag(541)},
                              {V::LBLINICIO_Click, tag(542), QStringLiteral("LBLINICIO_Click ")},
                              {V::LBLFIM_Click, tag(543)},
                              {V::MSKDATA_KeyPress, tag(544)},
                              {V::MSKDATA_LostFocus, tag(545)},
                              {V::MSKDATAINICIO_KeyPress, tag(546)},
                              {V::MSKDATAINICIO_LostFocus, tag(547)},
                              {V::MSKDATAFIM_KeyPress, tag(548)},
                              {V::MSKDATAFIM_LostFocus, tag(549)}},
                .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                .guarda = guardaDe(*this),
                .saidaData = SaidaData::PorTipo,
                .teclasDoBloco = true});
    // The two date lists take no key; their key rules stand under their own tags.
    const auto semTecla = [](QKeyEvent *e) { return ui::eventos::codigoTecla(e) != 0; };
    // Returning true stops the key. A key for which codigoTecla gives 0 is let through to the
    // list, so the choice itself is made with the mouse or with such keys.
    aoTecla(CMBFILTRO, tag(532), QStringLiteral("CMBFILTRO_Click"), semTecla);
    aoTecla(CMBDATA, tag(534), QStringLiteral("CMBDATA_KeyPress"), semTecla);
}

// Each call creates a new screen, so nothing typed in an earlier one is carried over.
void abrirSisFrmRcfi(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMRCFI(sessao, pai);
    // Set before the screen opens, so that closing it also deletes it. The pointer must not be
    // used after abrirModal, since the screen may be gone by then.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::servicos
