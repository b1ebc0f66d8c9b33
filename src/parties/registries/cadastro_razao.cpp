/*
 * Builds the window of a party registry from a descriptor: the search panel, the pages of party
 * data, address and contacts, the buttons, the right-click menu and their error tags. The
 * constructor runs the layout pieces in a fixed order, since later ones place widgets that earlier
 * ones made, and ends by starting the screen in its first mode. Flags of the descriptor decide
 * which boxes exist, which are made but hidden, and where they stand. The functions outside the
 * class fill a descriptor's common parts and must do so before the screen is built, because the
 * screen keeps a constant copy.
 */
#include "parties/registries/cadastro_razao.h"

#include "parties/cep_pesquisa.h"
#include "parties/pesquisa_partes.h"
#include "parties/sis_frmcep.h"
#include "parties/sis_subfrmcadastro_idfone.h"

#include "core/records/tipos_parte.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/superficie.h"
#include "core/ui/titulo_entregue.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::partes {

namespace kit = ui::kit;

namespace {

using ui::nomeado;
using Cabecalho = ui::Grade::Cabecalho;
constexpr auto centro = ui::Grade::Alinhamento::CentroCentro;
constexpr auto esquerda = ui::Grade::Alinhamento::EsquerdaCentro;

// The order of these headings is tied to the cell builder in montarPesquisa, which returns six
// texts by position. Moving a column here without moving its value there puts values under the
// wrong heading.
constexpr Cabecalho cabecalhosDados[] = {
    {u"CODIGO", 900, centro},   {u"RAZÃO SOCIAL", 5000, esquerda},   {u"TIPO RAZÃO", 2000, centro},
    {u"TELEFONE", 1100, centro}, {u"CONTATO PRINCIPAL", 2500, centro}, {u"CIDADE", 2500, centro},
};

// The registries whose parties have species list them by species and phone.
constexpr Cabecalho cabecalhosDadosEspecie[] = {
    {u"CODIGO", 900, centro},   {u"RAZÃO SOCIAL", 5000, esquerda}, {u"TIPO RAZÃO", 2000, centro},
    {u"ESPECIE", 2000, centro}, {u"TELEFONE", 1100, centro},       {u"CIDADE", 2500, centro},
};

constexpr Cabecalho cabecalhosContato[] = {
    {u"CTATO", 1000, centro},          {u"NOME DO CONTATO", 5000, esquerda}, {u"TELEFONE", 1000, centro},
    {u"CELULAR", 1000, centro},        {u"EMAIL", 3000, esquerda},           {u"TIPO DE CONTATO", 2000, esquerda},
    {u"CARGO", 2500, esquerda},        {u"ANIVERSARIO", 1500, centro},       {u"ATUALIZADA", 1500, centro},
    {u"CADASTRO", 1500, centro},
};

} // namespace

// D is a copy, so the caller's descriptor may be a temporary, and the lambdas below may read D for
// as long as the screen lives. A change made to the descriptor afterwards has no effect here.
CadastroRazao::CadastroRazao(const DescritorCadastro &descritor, const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'S', descritor.cfs, sessao, pai), D(descritor), LBLFORMULARIO(descritor.titulo)
{
    // Done before the guarded start at the end of the constructor, so that a failure in the first
    // run is already recorded under this registry's own numbers and names.
    renomearModelo();
    setWindowTitle(D.legenda);
    // Every registry opens at the desktop's top left corner, 12000 by 9000 twips;
    // a page that needs more grows it when shown.
    move(0, 0);
    // A twip is 1/1440 of an inch, so at 96 dots per inch these 12000 by 9000 twips are 800 by 600
    // pixels.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));

    LBLSELECAOTXT = kit::rotulo(this, "LBLSELECAO");
    LBLCRS = kit::rotulo(this, "LBLCRS");
    // The label is made without a text; the minimum width keeps room for the code, so the row does
    // not shift when one appears.
    LBLCRS->setMinimumWidth(70);
    linhaAcao()->addWidget(LBLSELECAOTXT);
    // With codigoNoQuadro the label stays unplaced for now, because FRACLIENTE does not exist yet.
    // It is put there once montarDados has run.
    if (!D.codigoNoQuadro) {
        linhaAcao()->addWidget(kit::legenda(this, QStringLiteral("CODIGO ")));
        linhaAcao()->addWidget(LBLCRS);
    }

    // Must come before the body layout and the button row below: it makes FRAOPCAO, PESQUISA,
    // BTPESQUISAR and FRAORDEN, which both use.
    montarPesquisa();

    // Made before the pages, since montarDados and montarContatos give it as the parent of what
    // they build.
    TABGERAL = nomeado(new QTabWidget(corpo()), "TABGERAL");
    TABGERAL->addTab(montarDados(), QStringLiteral("DADOS"));
    if (D.codigoNoQuadro) {
        // Top right of the frame, past the columns the registries lay out.
        auto *g = qobject_cast<QGridLayout *>(FRACLIENTE->layout());
        // The cast above needs FRACLIENTE to carry a QGridLayout, whichever of montarDados and
        // montarIdentidade built it; with another kind of layout g would be null. Columns 4 and 5
        // are free because montarDados stays within columns 0 to 3.
        g->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("CODIGO ")), 0, 4);
        g->addWidget(LBLCRS, 0, 5);
    }
    // The lambda asks inserindo() at the moment the block needs it, so the answer follows the
    // action chosen then and not the one at construction.
    ENDERECO = new BlocoEndereco(*this, D.tituloCep.isEmpty() ? D.titulo : D.tituloCep,
                                 {D.proc.BTCEP_Click, D.proc.CMBCOMPLEMENTO_Click, D.proc.MSKCEP_KeyPress,
                                  D.proc.MOSTRAR_CEP},
                                 [this] { return inserindo(); }, TABGERAL);
    ENDERECO->definirMensagemNaoLocalizado(D.mensagemCepNaoLocalizado);
    ENDERECO->definirCepVazioNaoLocalizado(D.cepVazioNaoLocalizado);
    TABGERAL->addTab(ENDERECO, QStringLiteral("ENDEREÇO"));
    TABGERAL->addTab(montarContatos(), QStringLiteral("INFORMAÇOES"));
    // The place box belongs to ENDERECO but is laid out by the screen, here or in the address
    // frame, so one of the two branches must run. The date labels come from the party page, where
    // montarDados leaves them unplaced when this flag is set; adding them to this grid also moves
    // them to the new parent.
    if (D.abaOutros) {
        FRAOUTROS = kit::quadro(TABGERAL, "FRAOUTROS");
        auto *g = new QGridLayout(FRAOUTROS);
        g->addWidget(kit::legenda(FRAOUTROS, QStringLiteral("DATA CADASTRO")), 0, 0);
        g->addWidget(LblDtCadastro, 0, 1);
        g->addWidget(kit::legenda(FRAOUTROS, QStringLiteral("DATA ATUALIZAÇÃO")), 1, 0);
        g->addWidget(LblDtAtualizacao, 1, 1);
        g->addWidget(kit::legenda(FRAOUTROS, QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO ")), 2, 0);
        g->addWidget(ENDERECO->TXTREFERENCIALOCALEND, 2, 1, 1, 2);
        g->setColumnStretch(2, 1);
        g->setRowStretch(3, 1);
        TABGERAL->addTab(FRAOUTROS, QStringLiteral("OUTROS"));
    } else {
        auto *g = qobject_cast<QGridLayout *>(ENDERECO->FRAENDERECO_PRINCIPAL_CAD->layout());
        g->addWidget(kit::legenda(ENDERECO->FRAENDERECO_PRINCIPAL_CAD, QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO ")),
                     6, 0);
        g->addWidget(ENDERECO->TXTREFERENCIALOCALEND, 6, 1, 1, 5);
    }

    // PESQUISA and TABGERAL have the same stretch: shown together they share the spare height, and
    // when one is hidden the other takes it whole. FRAOPCAO keeps its natural height.
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(FRAOPCAO);
    v->addWidget(PESQUISA, 1);
    v->addWidget(TABGERAL, 1);

    // The members point at buttons the base frame already has; nothing new is made. They get this
    // screen's object names, and the exit button takes its name from the descriptor, since
    // registries differ there.
    BtSalvar = nomeado(botao(Botao::BTSALVAR), "BtSalvar");
    BtAlterar = nomeado(botao(Botao::BtAlterar), "BtAlterar");
    BtExcluir = nomeado(botao(Botao::BtExcluir), "BtExcluir");
    BTCancel = nomeado(botao(Botao::BtCancelar), "BTCancel");
    BTAJUDA = botao(Botao::BTAJUDA);
    BtSair = nomeado(botao(Botao::BTSAIR), D.nomeSair);
    BTAJUDA->setText(D.legendaAjuda);
    BtSair->setText(D.legendaSair);
    if (D.botoesNoAlto) {
        // Square buttons of 1000 twips a side.
        const int lado = ui::Grade::twipsParaPixels(1000);
        for (QPushButton *b : {BtExcluir, BTCancel, BtAlterar, BtSalvar, BTPESQUISAR, BTAJUDA, BtSair})
            b->setMinimumSize(lado, lado);
        // montarPesquisa leaves FRAORDEN out of its grid when ordemNoAlto is set, so this row is
        // what places it. The flag therefore has to be used together with botoesNoAlto.
        if (D.ordemNoAlto)
            porNoAlto({BtExcluir, BTCancel, BtAlterar, BtSalvar, BTPESQUISAR, FRAORDEN, BTAJUDA, BtSair});
        else
            porNoAlto({BtExcluir, BTCancel, BtAlterar, BtSalvar, BTPESQUISAR, BTAJUDA, BtSair});
    }
    // BtExcluir_Click is not an override of a base handler, as those of save, alter and help are,
    // so its click is connected here and run inside guardar under the registry's own number.
    connect(BtExcluir, &QPushButton::clicked, this,
            [this] { guardar(D.proc.BtExcluir_Click, QStringLiteral("BtExcluir_Click"), [this] { BtExcluir_Click(); }); });

    MENU = new QMenu(D.legendaMenu, this);
    MENU->setObjectName(QString::fromLatin1(D.nomeMenu));
    for (const DescritorCadastro::EntradaMenu &e : D.menu) {
        QAction *a = MENU->addAction(e.legenda);
        a->setObjectName(QString::fromLatin1(e.nome));
        const QString nome = QString::fromLatin1(e.nome) + QStringLiteral("_Click");
        // The tag's number is picked by the entry's object name: the contact entry has its own,
        // and whatever other name an entry carries falls to the postal-code number. An entry named
        // MNU_FRMCACCLI_CEP is recorded as MNU_FRMCACCLI_CEP_Click, number 30 unless the
        // descriptor changes it.
        const int numero = QString::fromLatin1(e.nome) == u"MNU_FRMCACCLI_CONTATO" ? D.proc.MNU_FRMCACCLI_CONTATO_Click
                                                                                   : D.proc.MNU_FRMCACCLI_CEP_Click;
        // The connection keeps its own copy of the function, and the click hands it this screen,
        // so one entry can serve different registries.
        auto abrir = e.abrir;
        connect(a, &QAction::triggered, this, [this, numero, nome, abrir] { guardar(numero, nome, [this, abrir] { abrir(*this); }); });
    }

    if (D.dicas) {
        ENDERECO->definirDicas();
        TXTCONTATOPRINCIPAL->setToolTip(QStringLiteral("NOME DO CONTATO PRINCIPAL DA EMPRESA"));
        MSKTELEFONE->setToolTip(QStringLiteral("FONE - TELEFONE "));
        MSKFAX->setToolTip(QStringLiteral("FAX - NUMERO DE FAX"));
    }

    // Placed after the last widget is made and before the first start, so the rules find their
    // controls and are in force when the start begins to fill them.
    ligarRegras();

    // While this constructor runs, virtual calls reach the versions of CadastroRazao, not those of
    // a derived registry, whose own members do not exist yet. What a derived class adds to the
    // start has to be done in its own constructor or on a later restart.
    guardar(D.proc.Form_Load, QStringLiteral("Form_Load"), [this] {
        LBLIDtRS = QString::number(D.idtRS);
        LBLIDcRS = QStringLiteral("1");
        // Whoever handed a title over last in the run counts as the opener: the
        // main menu hands none.
        tituloOrigem_ = ui::TituloEntregue::ultimo();
        reiniciarEm(ui::modo::INICIAR);
    });
}

// Ties each procedure of the base frame to the number and name this registry records it under.
// With the default descriptor INICIAR_TELA is recorded as 4; after numerarPartida it is 2. The
// numbers come from D.proc, so D must be set first.
void CadastroRazao::renomearModelo()
{
    const auto renomear = [this](int modelo, int numero, const char *nome) {
        renomearProcedimento(modelo, etiqueta(numero), QString::fromLatin1(nome));
    };
    renomear(ui::proc::INICIAR_TELA, D.proc.INICIAR_TELA, "INICIAR_TELA");
    renomear(ui::proc::LIMPAR_CAMPOS, D.proc.LIMPAR_CAMPOS, "LIMPAR_CAMPOS");
    renomear(ui::proc::CARREGAR_COMBO, D.proc.CARREGAR_COMBO, "CARREGAR_COMBO");
    renomear(ui::proc::MOSTRAR_BOTOES, D.proc.MOSTRAR_BOTOES, "MOSTRAR_BOTOES");
    renomear(ui::proc::MOSTRAR_OBJETOS, D.proc.MOSTRAR_OBJETOS, "MOSTRAR_OBJETOS");
    renomear(ui::proc::CONSISTE, D.proc.CONSISTE, "CONSISTE");
    renomear(ui::proc::CMBSEL_Click, D.proc.CMBSEL_Click, "CMBSEL_Click");
    renomear(ui::proc::MOSTRAR_DADOS, D.proc.MOSTRAR_DADOS, "MOSTRAR_DADOS");
    renomear(ui::proc::BTAJUDA_Click, D.proc.BTAJUDA_Click, "BTAJUDA_Click");
    // The base calls this step BtCancelar_Click, while the registries record it as BTCancel_Click.
    renomear(ui::proc::BtCancelar_Click, D.proc.BTCancel_Click, "BTCancel_Click");
    renomear(ui::proc::BTSAIR_Click, D.proc.BTSAIR_Click, "BTSAIR_Click");
    renomear(ui::proc::BTSALVAR_Click, D.proc.BtSalvar_Click, "BTSALVAR_Click");
    renomear(ui::proc::BtAlterar_Click, D.proc.BtAlterar_Click, "BtAlterar_Click");
}

// Fills "SELECIONE" and prepares the name search. The criterion search and the name search get the
// same grid cell, so the code that shows one must hide the other. It needs LBLSELECAOTXT to stand
// in the action row already, as it may move it from there.
void CadastroRazao::montarPesquisa()
{
    FRAOPCAO = kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("SELECIONE"));
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA");
    LBLAJUDA->setWordWrap(true);
    CMBOPCAO = kit::lista(FRAOPCAO, "CMBOPCAO");

    FRAPESQUISAR = kit::quadro(FRAOPCAO, "FRAPESQUISAR", QStringLiteral("PESQUISAR"));
    CMBSELPESQUISA = kit::lista(FRAPESQUISAR, "CMBSELPESQUISA");
    TXTOPCAO = kit::caixa(FRAPESQUISAR, "TXTOPCAO", {.maximo = 20});
    // Its width until a criterion gives another (the state registration keeps it).
    TXTOPCAO->setFixedWidth(ui::Grade::twipsParaPixels(3135));
    MSKCEP_PESQUISA = kit::caixaMascara(FRAPESQUISAR, "MSKCEP_PESQUISA", ui::mascara::CEP);
    MSKCNPJ_PESQUISA = kit::caixaMascara(FRAPESQUISAR, "MSKCNPJ_PESQUISA", ui::mascara::CNPJ);
    MSKFONE_PESQUISA = kit::caixaMascara(FRAPESQUISAR, "MSKFONE_PESQUISA", ui::mascara::FONE);
    MSKCPF_PESQUISA = kit::caixaMascara(FRAPESQUISAR, "MSKCPF_PESQUISA", ui::mascara::CPF);
    // The search button is the screen's, in its button row: hiding the criteria
    // (the name search) leaves a button a value's Enter has shown in sight.
    BTPESQUISAR = kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"));
    linhaBotoes()->insertWidget(0, BTPESQUISAR);
    {
        auto *h = new QHBoxLayout(FRAPESQUISAR);
        h->addWidget(CMBSELPESQUISA);
        // The value boxes stand side by side in one row. A hidden widget takes no room in a box
        // layout, so the box in use sits right beside the criterion list. The element type is
        // spelled out because the pointers are of different classes and the list's type could not
        // be deduced.
        for (QWidget *w : std::initializer_list<QWidget *>{TXTOPCAO, MSKCEP_PESQUISA, MSKCNPJ_PESQUISA, MSKFONE_PESQUISA,
                                                           MSKCPF_PESQUISA})
            h->addWidget(w);
        h->addStretch(1);
    }
    FRAORDEN = kit::quadro(FRAOPCAO, "FRAORDEN", QStringLiteral("ORDENAR POR"));
    CMBORDENAR = kit::lista(FRAORDEN, "CMBORDENAR");
    (new QHBoxLayout(FRAORDEN))->addWidget(CMBORDENAR);

    auto *g = new QGridLayout(FRAOPCAO);
    // The row of the search-way combo and the search frames, which share one place.
    int linhaBusca = 1;
    if (D.botoesNoAlto) {
        // The procedure's name over the action combo, the help line beside them.
        linhaAcao()->removeWidget(LBLSELECAOTXT);
        linhaAcao()->removeWidget(CMBSEL);
        g->addWidget(LBLSELECAOTXT, 0, 0);
        g->addWidget(CMBSEL, 1, 0, Qt::AlignLeft);
        g->addWidget(LBLAJUDA, 0, 1, 2, 2);
        // The help line covers rows 0 and 1 beside the label and the combo, so the search row
        // moves to 2. In the other arrangement help fills row 0 alone and the search row stays at
        // 1.
        linhaBusca = 2;
    } else {
        g->addWidget(LBLAJUDA, 0, 0, 1, 3);
    }
    g->addWidget(CMBOPCAO, linhaBusca, 0);
    g->addWidget(FRAPESQUISAR, linhaBusca, 1);
    if (!D.ordemNoAlto)
        g->addWidget(FRAORDEN, linhaBusca, 2);
    g->setColumnStretch(1, 1);
    if (D.quadroCidadeBairro) {
        const QuadroCidadeBairro q =
            montarQuadroCidadeBairro(FRAOPCAO, QStringLiteral("ESTADO.:"), QStringLiteral("CIDADE.:"));
        FRACIDADEBAIRRO = q.quadro;
        CMBESTADO_CST = q.estado;
        CMBCIDADE_CST = q.cidade;
        CMBBAIRRO_CST = q.bairro;
        CMBLOGRADOURO_CST = q.logradouro;
        g->addWidget(FRACIDADEBAIRRO, linhaBusca, 1);
        FRACIDADEBAIRRO->hide();
    }

    // The name search and its grid: the party search of the registries. Its frame
    // stands in "SELECIONE", in the place of the criterion search; one of the two
    // is shown at a time.
    PESQUISA = new PesquisaPartes(corpo());
    // Once FRAGRID is moved to the "SELECIONE" grid its parent is FRAOPCAO, though PESQUISA still
    // works with it. Hiding PESQUISA then hides the result grid but not the search box, so the two
    // are shown and hidden separately.
    FRAGRID = PESQUISA->FRAGRID;
    PESQUISA->layout()->removeWidget(FRAGRID);
    g->addWidget(FRAGRID, linhaBusca, 1);
    TXTPESQUISA = FRAGRID->TXTPESQUISA;
    GRIDDADOS = PESQUISA->GRIDDADOS;
    if (D.resultadoColunaFixa)
        GRIDDADOS->fixarPrimeiraColuna();
    CMBPESQUISARPOR = kit::lista(FRAGRID, "CMBPESQUISARPOR", kit::Lista{.digitavel = D.colunaDigitavel});
    // A typed column is only told apart from the list's names, the longest of 12.
    if (CMBPESQUISARPOR->lineEdit())
        CMBPESQUISARPOR->lineEdit()->setMaxLength(20);
    // Its names come after the screen is first shown: sized by them, not by the
    // empty list it was shown with, and never narrower, so "RAZAO SOCIAL" is read whole.
    CMBPESQUISARPOR->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // With the Minimum policy the size hint is also the lower bound, so a narrow window cannot
    // squeeze the list below its longest name.
    CMBPESQUISARPOR->setSizePolicy(QSizePolicy::Minimum, CMBPESQUISARPOR->sizePolicy().verticalPolicy());
    FRAGRID->grade()->addWidget(kit::legenda(FRAGRID, QStringLiteral("PESQUISAR POR .:")),
                                ui::QuadroBusca::linhaLivre(), 0);
    FRAGRID->grade()->addWidget(CMBPESQUISARPOR, ui::QuadroBusca::linhaLivre(), 1);
    // The registries know the frame's caption under this name, the one that the tag
    // LBLMNOMEPRODUTO_Click belongs to. The caption may be absent, hence the test.
    if (FRAGRID->LBLMNOME)
        FRAGRID->LBLMNOME->setObjectName(QStringLiteral("LBLMNOMEPRODUTO"));
    RegistroPartes r;
    r.tabela = D.registro.tabela;
    r.temNomeFilial = true;
    // The species table is named just for the grid that has an ESPECIE column; in the other
    // arrangement the cell builder below does not read the species.
    r.temCpf = r.temRg = r.temClasse = true;
    if (D.gradeEspecie)
        r.tabelaEspecies = D.registro.tabelaEspecies;
    r.tabelaTipos = D.tiposNaGrade;
    PESQUISA->definirRegistro(r);
    PESQUISA->definirCuringas(D.curingasNaPesquisa);
    // Zero stands for no limit, so every row found is listed.
    if (D.pesquisaSemLimite)
        PESQUISA->definirLimite(0);
    // The numbers are filled in by position and are all plain integers: two of them swapped would
    // still compile, and failures would be recorded under the wrong procedure. Their order has to
    // follow the fields of ProcedimentosPesquisa.
    ProcedimentosPesquisa procedimentos{D.proc.CARREGAR_GRIDDADOS, D.proc.AJUSTAR_GRIDDADOS, D.proc.GRIDDADOS_Click,
                                        D.proc.TXTPESQUISA_KeyPress, D.proc.TXTPESQUISA_Change, D.proc.OPTFIM_Click,
                                        D.proc.OPTQQPARTE_Click, D.proc.OPTCOMECA_Click, D.proc.LBLMNOMEPRODUTO_Click,
                                        D.proc.LBLLIMPARPESQUISA_Click};
    // The registries' grid is loaded and reset under the grid's own names.
    procedimentos.nomeCarregar = QStringLiteral("CARREGAR_GRIDDADOS");
    procedimentos.nomeAjustar = QStringLiteral("AJUSTAR_GRIDDADOS");
    PESQUISA->vincular(this, procedimentos);
    PESQUISA->definirAjuste([especie = D.gradeEspecie](ui::Grade &g) {
        if (especie)
            g.definirCabecalhos(cabecalhosDadosEspecie);
        else
            g.definirCabecalhos(cabecalhosDados);
    });
    // Gives one row's texts in the order of the headings chosen above. A party with code 15 starts
    // with "15", its name and its type; then come species and phone with gradeEspecie, or phone
    // and main contact without it, and the city last. A NULL column becomes an empty text.
    PESQUISA->definirCelulas([especie = D.gradeEspecie](const ParteEncontrada &p) {
        const auto t = [](const db::Campo &c) { return c.value_or(QString()); };
        return QStringList{QString::number(p.CRS), t(p.razaoSocial), t(p.tipoRS),
                           t(especie ? p.especie : p.telefone), t(especie ? p.telefone : p.contato), t(p.cidade)};
    });
    // Comes after the two functions above are set, so the empty grid is laid out with this
    // registry's headings.
    PESQUISA->AJUSTAR_GRIDSELRAZAO();
    // Just the code of the chosen row is passed on, not the values shown in the grid.
    connect(PESQUISA, &PesquisaPartes::parteEscolhida, this,
            [this](const ParteEncontrada &p) { parteEscolhida(p.CRS); });
}

// Builds the "DADOS" page and returns its frame. The counter linha moves on as optional parts are
// placed. With a bank branch and a trade name: type 0, bank 1, name 2 and 3, trade name 4 and 5,
// CNPJ 6, manager 7, dates 8. Without the branch the name is on 1 and 2, the CNPJ on 5 and the
// dates on 6.
QWidget *CadastroRazao::montarDados()
{
    // A registry with the identity block gets its whole page from montarIdentidade, and nothing
    // below runs for it.
    if (D.identidade.ativa)
        return montarIdentidade();
    FRACLIENTE = kit::quadro(TABGERAL, "FRACLIENTE", QStringLiteral("DADOS DO CLIENTE"));
    auto *g = new QGridLayout(FRACLIENTE);
    int linha = 0;
    // Two rules for boxes a registry lacks: CMBTIPO, TXTFANTASIA and the CNPJ and IE boxes are
    // made in any case and at most hidden, so they can be used without a test. The species, bank,
    // branch, manager and label boxes stay null and must be tested before use.
    CMBTIPO = kit::lista(FRACLIENTE, D.nomeComboTipo);
    if (D.legendaTipo.isEmpty()) {
        CMBTIPO->hide(); // a registry of one type has no type to choose
    } else {
        g->addWidget(kit::legenda(FRACLIENTE, D.legendaTipo), linha, 0);
        g->addWidget(CMBTIPO, linha, 1);
    }
    if (!D.registro.tabelaEspecies.isEmpty()) {
        CMBESPECIE_RS = kit::lista(FRACLIENTE, D.nomeComboEspecie);
        g->addWidget(kit::legenda(FRACLIENTE, D.legendaEspecie), linha, 2);
        g->addWidget(CMBESPECIE_RS, linha, 3);
    }
    ++linha;
    if (D.registro.temAgencia) {
        CMBBANCO = kit::lista(FRACLIENTE, "CMBBANCO");
        TXTAGENCIA = kit::caixa(FRACLIENTE, "TXTAGENCIA", {.maximo = 7});
        TXTDV_AGENCIA = kit::caixa(FRACLIENTE, "TXTDV_AGENCIA", {.maximo = 2});
        g->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("BANCO")), linha, 0);
        g->addWidget(CMBBANCO, linha, 1);
        auto *h = new QHBoxLayout;
        h->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("AGENCIA")));
        h->addWidget(TXTAGENCIA);
        h->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("DV")));
        h->addWidget(TXTDV_AGENCIA);
        h->addStretch(1);
        g->addLayout(h, linha, 2, 1, 2);
        ++linha;
    }
    TXTNOMECLIENTE = kit::caixa(FRACLIENTE, "TXTNOMECLIENTE", {.maximo = 60});
    g->addWidget(kit::legenda(FRACLIENTE, D.legendaNome), linha++, 0, 1, 4);
    g->addWidget(TXTNOMECLIENTE, linha++, 0, 1, 4);
    TXTFANTASIA = kit::caixa(FRACLIENTE, "TXTFANTASIA", {.maximo = 40});
    if (D.registro.temFantasiaIe) {
        // The label name, where the register keeps one, stands beside the trade name.
        const bool etiqueta = D.registro.temEtiqueta;
        // With a label name the caption covers columns 0 to 2 and leaves column 3 to the other
        // caption; without it the caption takes all four. The label box is made inside this
        // branch, so temEtiqueta has no effect without temFantasiaIe.
        g->addWidget(kit::legenda(FRACLIENTE, D.legendaFantasia), linha, 0, 1, etiqueta ? 3 : 4);
        if (etiqueta) {
            TXTETIQUETA = kit::caixa(FRACLIENTE, "TXTETIQUETA", {.maximo = 10});
            g->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("ETIQUETA 10 caracteres")), linha, 3);
        }
        ++linha;
        g->addWidget(TXTFANTASIA, linha, 0, 1, 3);
        if (etiqueta)
            g->addWidget(TXTETIQUETA, linha, 3);
        ++linha;
    } else {
        TXTFANTASIA->hide();
    }
    MSKCNPJ = kit::caixaMascara(FRACLIENTE, "MSKCNPJ", ui::mascara::CNPJ);
    OPTIE = kit::opcao(FRACLIENTE, "OPTIE", QStringLiteral("I.ESTADUAL"));
    OPTISENTO = kit::opcao(FRACLIENTE, "OPTISENTO", QStringLiteral("ISENTO"));
    // The party counts as having a state registration until told otherwise. Both options share one
    // parent, so Qt makes them exclusive and choosing one clears the other.
    OPTIE->setChecked(true);
    TXTIE = kit::caixa(FRACLIENTE, "TXTIE", {.maximo = 20});
    // In this case MSKCNPJ and TXTIE are left without a place in the grid and no row is used up;
    // the registry that sets the flag has to lay them out after this constructor.
    if (D.identidade.dispostaPelaTela) {
        // The screen places the boxes with its own person class.
        OPTIE->hide();
        OPTISENTO->hide();
    } else {
        g->addWidget(
            kit::legenda(FRACLIENTE, D.registro.temFantasiaIe ? QStringLiteral("CNPJ") : QStringLiteral("CNPJ.:")),
            linha, 0);
        g->addWidget(MSKCNPJ, linha, 1);
        // Without a trade name and IE in the register the three state-registration controls are
        // made but kept out of sight, and the CNPJ stands alone in its row.
        if (!D.registro.temFantasiaIe) {
            for (QWidget *w : std::initializer_list<QWidget *>{OPTIE, OPTISENTO, TXTIE})
                w->hide();
        } else {
            auto *h = new QHBoxLayout;
            h->addWidget(OPTIE);
            h->addWidget(OPTISENTO);
            h->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("IE")));
            h->addWidget(TXTIE);
            g->addLayout(h, linha, 2, 1, 2);
        }
        ++linha;
    }
    LblDtCadastro = kit::rotulo(FRACLIENTE, "LblDtCadastro");
    LblDtAtualizacao = kit::rotulo(FRACLIENTE, "LblDtAtualizacao");
    if (D.registro.temAgencia) {
        TXTGERENTE = kit::caixa(FRACLIENTE, "TXTGERENTE", {.maximo = 20});
        g->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("GERENTE.:")), linha, 0);
        g->addWidget(TXTGERENTE, linha++, 1);
    }
    if (!D.abaOutros) {
        auto *h = new QHBoxLayout;
        h->addWidget(kit::legenda(FRACLIENTE, D.legendaDtCadastro));
        h->addWidget(LblDtCadastro);
        h->addWidget(kit::legenda(FRACLIENTE, D.legendaDtAtualizacao));
        h->addWidget(LblDtAtualizacao);
        h->addStretch(1);
        g->addLayout(h, linha++, 0, 1, 4);
    }
    // The empty row after the last one takes the spare height, which keeps the filled rows
    // together at the top.
    g->setRowStretch(linha, 1);
    g->setColumnStretch(3, 1);
    return FRACLIENTE;
}

// Builds the page of the main contact and the three lists, and returns it. The frames follow each
// other in one column, so hiding one closes the gap.
QWidget *CadastroRazao::montarContatos()
{
    auto *pagina = new QWidget(TABGERAL);
    FRACONTATOS_PRINCIPAL =
        kit::quadro(pagina, "FRACONTATOS_PRINCIPAL", QStringLiteral("INFORMAÇÕES DO CONTATO PRINCIPAL DO CLIENTE"));
    TXTCONTATOPRINCIPAL = kit::caixa(FRACONTATOS_PRINCIPAL, "TXTCONTATOPRINCIPAL", {.maximo = 30});
    MSKTELEFONE = kit::caixaMascara(FRACONTATOS_PRINCIPAL, "MSKTELEFONE", ui::mascara::FONE);
    MSKFAX = kit::caixaMascara(FRACONTATOS_PRINCIPAL, "MSKFAX", ui::mascara::FONE);
    TXTEMAIL = kit::caixa(FRACONTATOS_PRINCIPAL, D.nomeEmail, {.maximo = 30});
    TXTSITE = kit::caixa(FRACONTATOS_PRINCIPAL, "TXTSITE", {.maximo = 30});
    // Room for 32 capital W, about the widest letter, while the boxes take at most 30 characters:
    // a full text is seen without scrolling.
    for (QLineEdit *c : {TXTCONTATOPRINCIPAL, TXTEMAIL, TXTSITE})
        c->setMinimumWidth(c->fontMetrics().horizontalAdvance(QString(32, u'W')));
    {
        auto *g = new QGridLayout(FRACONTATOS_PRINCIPAL);
        g->addWidget(kit::legenda(FRACONTATOS_PRINCIPAL, D.legendaContato), 0, 0);
        g->addWidget(TXTCONTATOPRINCIPAL, 0, 1, 1, 3);
        g->addWidget(kit::legenda(FRACONTATOS_PRINCIPAL, QStringLiteral("FONE:")), 1, 0);
        g->addWidget(MSKTELEFONE, 1, 1);
        g->addWidget(kit::legenda(FRACONTATOS_PRINCIPAL, QStringLiteral("FAX:")), 1, 2);
        g->addWidget(MSKFAX, 1, 3);
        g->addWidget(kit::legenda(FRACONTATOS_PRINCIPAL, QStringLiteral("EMAIL:")), 2, 0);
        g->addWidget(TXTEMAIL, 2, 1, 1, 3);
        g->addWidget(kit::legenda(FRACONTATOS_PRINCIPAL, QStringLiteral("SITE:")), 3, 0);
        g->addWidget(TXTSITE, 3, 1, 1, 3);
        g->setColumnStretch(4, 1);
    }

    FRACONTATOS_OUTROS = kit::quadro(pagina, "FRACONTATOS_OUTROS", QStringLiteral("OUTROS"));
    TABCONTATO = nomeado(new QTabWidget(FRACONTATOS_OUTROS), "TABCONTATO");
    // Builds one list page: button and count above, grid below. The grid and the count are written
    // straight into the members passed by reference; the page and the button are returned, because
    // the page is still to be added to TABCONTATO.
    const auto aba = [this](const char *nomeBotao, const QString &legendaBotao, const char *nomeGrade,
                            const char *nomeContagem, ui::Grade *&grade, QLabel *&contagem, bool fixa) {
        auto *w = new QWidget(TABCONTATO);
        auto *bt = kit::botao(w, nomeBotao, legendaBotao);
        grade = nomeado(new ui::Grade(w), nomeGrade);
        if (fixa)
            grade->fixarPrimeiraColuna();
        contagem = kit::legenda(w, QStringLiteral("QTDE DE ITENS SELECIONADOS"), nomeContagem);
        auto *v = new QVBoxLayout(w);
        auto *h = new QHBoxLayout;
        h->addWidget(bt);
        h->addStretch(1);
        h->addWidget(contagem);
        v->addLayout(h);
        v->addWidget(grade, 1);
        return std::pair{w, bt};
    };
    // listasColunaFixa fixes the first column of the three lists, fonesColunaFixa that of phones
    // and channels alone. With just the second set, the contact list scrolls as a whole.
    const bool fonesFixos = D.listasColunaFixa || D.fonesColunaFixa;
    auto [w0, b0] = aba("BTCONTATO", QStringLiteral(" CONTATOS"), "GRIDCONTATO", "LBLITGCONTATO", GRIDCONTATO, LBLITGCONTATO,
                        D.listasColunaFixa);
    auto [w1, b1] =
        aba("BTTELEFONE", QStringLiteral("TELEFONE"), "GRIDFONE", "LBLITGFONE", GRIDFONE, LBLITGFONE, fonesFixos);
    auto [w2, b2] = aba("BTCOMUNICAÇÃO", QStringLiteral("MEIOS CONUNICAÇÃO"), "GRIDCOM", "LBLITGMEIOS", GRIDCOM,
                        LBLITGMEIOS, fonesFixos);
    BTCONTATO = b0;
    BTTELEFONE = b1;
    BTCOMUNICACAO = b2;
    // The name has accented letters and reached the button as plain chars. Setting it again from a
    // UTF-16 literal makes it exact, whatever conversion was applied on the way.
    BTCOMUNICACAO->setObjectName(QStringLiteral("BTCOMUNICAÇÃO"));
    // value() gives an empty caption when the descriptor lists fewer than three tabs, where
    // indexing would go out of range.
    TABCONTATO->addTab(w0, D.abasContato.value(0));
    TABCONTATO->addTab(w1, D.abasContato.value(1));
    TABCONTATO->addTab(w2, D.abasContato.value(2));
    BTCONTATO->setToolTip(D.dicaContato);
    BTTELEFONE->setToolTip(D.dicaTelefone);
    BTCOMUNICACAO->setToolTip(D.dicaComunicacao);
    TABCONTATO->setCurrentIndex(2);
    (new QVBoxLayout(FRACONTATOS_OUTROS))->addWidget(TABCONTATO);
    GRIDCONTATO->definirCabecalhos(cabecalhosContato);
    GRIDFONE->definirCabecalhos(cabecalhosFone());
    if (D.comunicacaoComColunaVazia) {
        // The extra column is added to a copy, leaving the common headings as they are for the
        // other screens. The range is taken from two separate calls, so cabecalhosComunicacao must
        // refer to the same lasting array each time.
        std::vector<Cabecalho> colunas(cabecalhosComunicacao().begin(), cabecalhosComunicacao().end());
        colunas.push_back({u"", -1, ui::Grade::ALINHAMENTO_PADRAO});
        GRIDCOM->definirCabecalhos(colunas);
    } else {
        GRIDCOM->definirCabecalhos(cabecalhosComunicacao());
    }
    // A child hidden explicitly stays hidden when its page is shown, so the counts remain out of
    // sight until some step shows them.
    for (QLabel *l : {LBLITGCONTATO, LBLITGFONE, LBLITGMEIOS})
        l->hide();

    FRACONTATOS_MSGCAD =
        kit::quadro(pagina, "FRACONTATOS_MSGCAD", QStringLiteral("CADASTRO DE OUTRAS INFORMAÇOES"));
    {
        auto *texto = kit::legenda(FRACONTATOS_MSGCAD, D.textoMsgCad);
        texto->setWordWrap(true);
        (new QVBoxLayout(FRACONTATOS_MSGCAD))->addWidget(texto);
    }
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRACONTATOS_PRINCIPAL);
    v->addWidget(FRACONTATOS_OUTROS, 1);
    v->addWidget(FRACONTATOS_MSGCAD);
    // While the lists frame is visible its stretch of 1 wins and this spacer gets nothing. When
    // that frame is hidden the spacer takes the free height, so the other two frames stay at the
    // top instead of spreading out.
    v->addStretch(0);

    // The contact button's recorded name goes through nomeRegistrado, so a descriptor can replace
    // it; the phone and channel buttons are recorded under the fixed names given here.
    connect(BTCONTATO, &QPushButton::clicked, this, [this] {
        guardar(D.proc.BTCONTATO_Click, nomeRegistrado(QStringLiteral("BTCONTATO_Click")), [this] { BTCONTATO_Click(); });
    });
    connect(BTTELEFONE, &QPushButton::clicked, this,
            [this] { guardar(D.proc.BTTELEFONE_Click, QStringLiteral("BTTELEFONE_Click"), [this] { BTTELEFONE_Click(); }); });
    connect(BTCOMUNICACAO, &QPushButton::clicked, this, [this] {
        guardar(D.proc.BTCOMUNICACAO_Click, QStringLiteral("BTCOMUNICAÇÃO_Click"), [this] { BTCOMUNICACAO_Click(); });
    });
    return pagina;
}

// Fills just the identity, the steps and the register's table, which is looked up by the party
// type; the rest keeps the defaults of DescritorCadastro for the caller to change. The last five
// arguments share one type, so a wrong order compiles unnoticed.
DescritorCadastro descritorDoTipo(const QString &titulo, const QString &legenda, qint32 cfs, qint32 idtRS,
                                  qint32 passoIncluir, qint32 passoConsultar, qint32 passoReparar)
{
    DescritorCadastro d;
    d.titulo = titulo;
    d.legenda = legenda;
    d.cfs = cfs;
    d.idtRS = idtRS;
    d.passoIncluir = passoIncluir;
    d.passoConsultar = passoConsultar;
    d.passoReparar = passoReparar;
    d.registro.tabela = db::tabelaDoTipoRS(idtRS);
    return d;
}

// deQuem brings its own preposition and no blanks at its ends, as the pieces around it supply
// them. With "CADASTRO BANCO" and "DO BANCO" the text starts "CADASTRO BANCO - SELECIONE OPÇÃO
// DESEJADA" and goes on to "CONSULTAR OS DADOS DO BANCO ,".
QString textoAjudaRegistro(const QString &titulo, const QString &deQuem, bool doisEspacos)
{
    return titulo + QStringLiteral(" - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS ") + deQuem
           + QStringLiteral(" ,<< MANUTENÇÃO >> PERMITE ALTERAR OS DADOS ") + (doisEspacos ? QStringLiteral(" ") : QString())
           + QStringLiteral("OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM NOVO CADASTRO ");
}

// As in the help line, deQuem is set between two blanks: "DO CLIENTE" gives "CADASTRO INICIAL DO
// CLIENTE ,VOCE PODE".
QString textoAposCadastro(const QString &deQuem)
{
    return QStringLiteral("APOS FAZER O CADASTRO INICIAL ") + deQuem
           + QStringLiteral(" ,VOCE PODE ENTRAR NO CADASTRO NOVAMENTE ,ATRAVES DA OPÇÃO DE MANUTENÇÃO , E ACRESCENTAR "
                            "NOVOS CONTATOS ,TELEFONES E MEIOS DE COMUNICAÇÃO.");
}

// Holds the five default criteria of DescritorCadastro plus the three parts of an address. A
// criterion is passed on as its text, for instance to condicaoDoCriterio, so the spelling here has
// to agree with the code that interprets it.
QStringList criteriosComEndereco()
{
    return {QStringLiteral("CEP"),          QStringLiteral("CNPJ"),        QStringLiteral("CODIGO"),
            QStringLiteral("ENDEREÇO_RUA"), QStringLiteral("ENDEREÇO_NR"), QStringLiteral("ENDEREÇO_COMPL"),
            QStringLiteral("FONE"),         QStringLiteral("INSCR.ESTADUAL")};
}

// The descriptor keeps the pointer nome and not a copy of its letters, so it must be a literal or
// otherwise outlive the screen. The function holds no screen of its own: session and parent come
// from the one whose menu was clicked.
DescritorCadastro::EntradaMenu entradaMenuCep(const char *nome)
{
    return {nome, QStringLiteral("CADASTRO CEP"), [](ui::Tela &tela) { abrirSisFrmCep(tela.sessao(), &tela); }};
}

// A registry without entries shows no menu at all, rather than an empty one. The surface test
// takes the position in this window's coordinates, while the menu needs the one on the desktop.
void CadastroRazao::contextMenuEvent(QContextMenuEvent *evento)
{
    if (D.menu.empty())
        return;
    // A frame, a tab page or a label hands the click on unhandled; only the
    // window's own surface offers the menu.
    if (D.menuSoNoFundo && !ui::naSuperficie(*this, corpo(), evento->pos()))
        return;
    abrirMenu(evento->globalPos());
}

void CadastroRazao::abrirMenu(const QPoint &onde)
{
    // popup returns at once, without waiting for a choice; the entry chosen acts later through the
    // connection made in the constructor.
    MENU->popup(onde);
}

} // namespace arv::partes
