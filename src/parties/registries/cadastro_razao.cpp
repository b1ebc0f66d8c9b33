#include "parties/registries/cadastro_razao.h"

#include "parties/pesquisa_partes.h"
#include "parties/sis_subfrmcadastro_idfone.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"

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

namespace {

using ui::nomeado;
using Cabecalho = ui::Grade::Cabecalho;
constexpr auto centro = ui::Grade::Alinhamento::CentroCentro;
constexpr auto esquerda = ui::Grade::Alinhamento::EsquerdaCentro;

constexpr Cabecalho cabecalhosDados[] = {
    {u"CODIGO", 900, centro},   {u"RAZÃO SOCIAL", 5000, esquerda},   {u"TIPO RAZÃO", 2000, centro},
    {u"TELEFONE", 1100, centro}, {u"CONTATO PRINCIPAL", 2500, centro}, {u"CIDADE", 2500, centro},
};

constexpr Cabecalho cabecalhosContato[] = {
    {u"CTATO", 1000, centro},          {u"NOME DO CONTATO", 5000, esquerda}, {u"TELEFONE", 1000, centro},
    {u"CELULAR", 1000, centro},        {u"EMAIL", 3000, esquerda},           {u"TIPO DE CONTATO", 2000, esquerda},
    {u"CARGO", 2500, esquerda},        {u"ANIVERSARIO", 1500, centro},       {u"ATUALIZADA", 1500, centro},
    {u"CADASTRO", 1500, centro},
};

QLineEdit *caixa(QWidget *pai, const char *nome, int maximo)
{
    auto *c = nomeado(new QLineEdit(pai), nome);
    c->setMaxLength(maximo);
    return c;
}

QLabel *rotulo(QWidget *pai, const QString &texto)
{
    return new QLabel(texto, pai);
}

} // namespace

CadastroRazao::CadastroRazao(const DescritorCadastro &descritor, const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'S', descritor.cfs, sessao, pai), D(descritor), LBLFORMULARIO(descritor.titulo)
{
    renomearModelo();
    setWindowTitle(D.legenda);
    resize(1000, 720);

    LBLSELECAOTXT = nomeado(new QLabel(this), "LBLSELECAO");
    LBLCRS = nomeado(new QLabel(this), "LBLCRS");
    LBLCRS->setMinimumWidth(70);
    linhaAcao()->addWidget(LBLSELECAOTXT);
    linhaAcao()->addWidget(new QLabel(QStringLiteral("CODIGO "), this));
    linhaAcao()->addWidget(LBLCRS);

    montarPesquisa();

    TABGERAL = nomeado(new QTabWidget(corpo()), "TABGERAL");
    TABGERAL->addTab(montarDados(), QStringLiteral("DADOS"));
    ENDERECO = new BlocoEndereco(*this, D.titulo,
                                 {D.proc.BTCEP_Click, D.proc.CMBCOMPLEMENTO_Click, D.proc.MSKCEP_KeyPress,
                                  D.proc.MOSTRAR_CEP},
                                 [this] { return inserindo(); }, TABGERAL);
    TABGERAL->addTab(ENDERECO, QStringLiteral("ENDEREÇO"));
    TABGERAL->addTab(montarContatos(), QStringLiteral("INFORMAÇOES"));
    if (D.abaOutros) {
        FRAOUTROS = nomeado(new QGroupBox(TABGERAL), "FRAOUTROS");
        auto *g = new QGridLayout(FRAOUTROS);
        g->addWidget(rotulo(FRAOUTROS, QStringLiteral("DATA CADASTRO")), 0, 0);
        g->addWidget(LblDtCadastro, 0, 1);
        g->addWidget(rotulo(FRAOUTROS, QStringLiteral("DATA ATUALIZAÇÃO")), 1, 0);
        g->addWidget(LblDtAtualizacao, 1, 1);
        g->addWidget(rotulo(FRAOUTROS, QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO ")), 2, 0);
        g->addWidget(ENDERECO->TXTREFERENCIALOCALEND, 2, 1, 1, 2);
        g->setColumnStretch(2, 1);
        g->setRowStretch(3, 1);
        TABGERAL->addTab(FRAOUTROS, QStringLiteral("OUTROS"));
    } else {
        auto *g = qobject_cast<QGridLayout *>(ENDERECO->FRAENDERECO_PRINCIPAL_CAD->layout());
        g->addWidget(rotulo(ENDERECO->FRAENDERECO_PRINCIPAL_CAD, QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO ")), 6, 0);
        g->addWidget(ENDERECO->TXTREFERENCIALOCALEND, 6, 1, 1, 5);
    }

    auto *v = new QVBoxLayout(corpo());
    v->addWidget(FRAOPCAO);
    v->addWidget(PESQUISA, 1);
    v->addWidget(TABGERAL, 1);

    BtSalvar = nomeado(botao(Botao::BTSALVAR), "BtSalvar");
    BtAlterar = nomeado(botao(Botao::BtAlterar), "BtAlterar");
    BtExcluir = nomeado(botao(Botao::BtExcluir), "BtExcluir");
    BTCancel = nomeado(botao(Botao::BtCancelar), "BTCancel");
    BTAJUDA = botao(Botao::BTAJUDA);
    BtSair = nomeado(botao(Botao::BTSAIR), "BtSair");
    connect(BtExcluir, &QPushButton::clicked, this,
            [this] { guardar(D.proc.BtExcluir_Click, QStringLiteral("BtExcluir_Click"), [this] { BtExcluir_Click(); }); });

    MENU = new QMenu(QStringLiteral("MENU CLIENTE"), this);
    for (const DescritorCadastro::EntradaMenu &e : D.menu) {
        QAction *a = MENU->addAction(e.legenda);
        a->setObjectName(QString::fromLatin1(e.nome));
        const QString nome = QString::fromLatin1(e.nome) + QStringLiteral("_Click");
        const int numero = QString::fromLatin1(e.nome) == u"MNU_FRMCACCLI_CONTATO" ? D.proc.MNU_FRMCACCLI_CONTATO_Click
                                                                                   : D.proc.MNU_FRMCACCLI_CEP_Click;
        auto abrir = e.abrir;
        connect(a, &QAction::triggered, this, [this, numero, nome, abrir] { guardar(numero, nome, [this, abrir] { abrir(*this); }); });
    }

    ligarRegras();

    guardar(D.proc.Form_Load, QStringLiteral("Form_Load"), [this] {
        LBLIDtRS = QString::number(D.idtRS);
        LBLIDcRS = QStringLiteral("1");
        reiniciarEm(ui::modo::INICIAR);
    });
}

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
    renomear(ui::proc::BtCancelar_Click, D.proc.BTCancel_Click, "BTCancel_Click");
    renomear(ui::proc::BTSAIR_Click, D.proc.BTSAIR_Click, "BTSAIR_Click");
    renomear(ui::proc::BTSALVAR_Click, D.proc.BtSalvar_Click, "BTSALVAR_Click");
    renomear(ui::proc::BtAlterar_Click, D.proc.BtAlterar_Click, "BtAlterar_Click");
}

void CadastroRazao::montarPesquisa()
{
    FRAOPCAO = nomeado(new QGroupBox(QStringLiteral("SELECIONE"), corpo()), "FRAOPCAO");
    LBLAJUDA = nomeado(new QLabel(FRAOPCAO), "LBLAJUDA");
    LBLAJUDA->setWordWrap(true);
    CMBOPCAO = nomeado(new QComboBox(FRAOPCAO), "CMBOPCAO");

    FRAPESQUISAR = nomeado(new QGroupBox(QStringLiteral("PESQUISAR"), FRAOPCAO), "FRAPESQUISAR");
    CMBSELPESQUISA = nomeado(new QComboBox(FRAPESQUISAR), "CMBSELPESQUISA");
    TXTOPCAO = caixa(FRAPESQUISAR, "TXTOPCAO", 20);
    MSKCEP_PESQUISA = nomeado(new ui::CaixaMascara(ui::mascara::CEP, FRAPESQUISAR), "MSKCEP_PESQUISA");
    MSKCNPJ_PESQUISA = nomeado(new ui::CaixaMascara(ui::mascara::CNPJ, FRAPESQUISAR), "MSKCNPJ_PESQUISA");
    MSKFONE_PESQUISA = nomeado(new ui::CaixaMascara(ui::mascara::FONE, FRAPESQUISAR), "MSKFONE_PESQUISA");
    BTPESQUISAR = nomeado(new QPushButton(QStringLiteral("&Pesquisar"), FRAPESQUISAR), "BTPESQUISAR");
    {
        auto *h = new QHBoxLayout(FRAPESQUISAR);
        h->addWidget(CMBSELPESQUISA);
        for (QWidget *w : std::initializer_list<QWidget *>{TXTOPCAO, MSKCEP_PESQUISA, MSKCNPJ_PESQUISA, MSKFONE_PESQUISA})
            h->addWidget(w);
        h->addWidget(BTPESQUISAR);
        h->addStretch(1);
    }
    FRAORDEN = nomeado(new QGroupBox(QStringLiteral("ORDENAR POR"), FRAOPCAO), "FRAORDEN");
    CMBORDENAR = nomeado(new QComboBox(FRAORDEN), "CMBORDENAR");
    (new QHBoxLayout(FRAORDEN))->addWidget(CMBORDENAR);

    auto *g = new QGridLayout(FRAOPCAO);
    g->addWidget(LBLAJUDA, 0, 0, 1, 3);
    g->addWidget(CMBOPCAO, 1, 0);
    g->addWidget(FRAPESQUISAR, 1, 1);
    g->addWidget(FRAORDEN, 1, 2);
    g->setColumnStretch(1, 1);

    // The name search and its grid: the party search of the registries.
    PESQUISA = new PesquisaPartes(corpo());
    FRAGRID = PESQUISA->FRAGRID;
    TXTPESQUISA = FRAGRID->TXTPESQUISA;
    GRIDDADOS = PESQUISA->GRIDDADOS;
    CMBPESQUISARPOR = nomeado(new QComboBox(FRAGRID), "CMBPESQUISARPOR");
    FRAGRID->grade()->addWidget(rotulo(FRAGRID, QStringLiteral("PESQUISAR POR .:")), ui::QuadroBusca::linhaLivre(), 0);
    FRAGRID->grade()->addWidget(CMBPESQUISARPOR, ui::QuadroBusca::linhaLivre(), 1);
    if (FRAGRID->LBLMNOME)
        FRAGRID->LBLMNOME->setObjectName(QStringLiteral("LBLMNOMEPRODUTO"));
    RegistroPartes r;
    r.tabela = D.registro.tabela;
    r.temNomeFilial = true;
    r.temCpf = r.temRg = r.temClasse = true;
    PESQUISA->definirRegistro(r);
    PESQUISA->vincular(this, {D.proc.CARREGAR_GRIDDADOS, D.proc.AJUSTAR_GRIDDADOS, D.proc.GRIDDADOS_Click,
                              D.proc.TXTPESQUISA_KeyPress, D.proc.TXTPESQUISA_Change, D.proc.OPTFIM_Click,
                              D.proc.OPTQQPARTE_Click, D.proc.OPTCOMECA_Click});
    PESQUISA->definirAjuste([](ui::Grade &g) { g.definirCabecalhos(cabecalhosDados); });
    PESQUISA->definirCelulas([](const ParteEncontrada &p) {
        const auto t = [](const db::Campo &c) { return c.value_or(QString()); };
        return QStringList{QString::number(p.CRS), t(p.razaoSocial), t(p.tipoRS), t(p.telefone), t(p.contato),
                           t(p.cidade)};
    });
    PESQUISA->AJUSTAR_GRIDSELRAZAO();
    connect(PESQUISA, &PesquisaPartes::parteEscolhida, this,
            [this](const ParteEncontrada &p) { parteEscolhida(p.CRS); });
}

QWidget *CadastroRazao::montarDados()
{
    FRACLIENTE = nomeado(new QGroupBox(QStringLiteral("DADOS DO CLIENTE"), TABGERAL), "FRACLIENTE");
    auto *g = new QGridLayout(FRACLIENTE);
    int linha = 0;
    CMBTIPO = nomeado(new QComboBox(FRACLIENTE), D.nomeComboTipo);
    g->addWidget(rotulo(FRACLIENTE, D.legendaTipo), linha, 0);
    g->addWidget(CMBTIPO, linha, 1);
    if (!D.registro.tabelaEspecies.isEmpty()) {
        CMBESPECIE_RS = nomeado(new QComboBox(FRACLIENTE), "CMBESPECIE_RS");
        g->addWidget(rotulo(FRACLIENTE, QStringLiteral("ESPECIE")), linha, 2);
        g->addWidget(CMBESPECIE_RS, linha, 3);
    }
    ++linha;
    if (D.registro.temAgencia) {
        CMBBANCO = nomeado(new QComboBox(FRACLIENTE), "CMBBANCO");
        TXTAGENCIA = caixa(FRACLIENTE, "TXTAGENCIA", 7);
        TXTDV_AGENCIA = caixa(FRACLIENTE, "TXTDV_AGENCIA", 2);
        g->addWidget(rotulo(FRACLIENTE, QStringLiteral("BANCO")), linha, 0);
        g->addWidget(CMBBANCO, linha, 1);
        auto *h = new QHBoxLayout;
        h->addWidget(rotulo(FRACLIENTE, QStringLiteral("AGENCIA")));
        h->addWidget(TXTAGENCIA);
        h->addWidget(rotulo(FRACLIENTE, QStringLiteral("DV")));
        h->addWidget(TXTDV_AGENCIA);
        h->addStretch(1);
        g->addLayout(h, linha, 2, 1, 2);
        ++linha;
    }
    TXTNOMECLIENTE = caixa(FRACLIENTE, "TXTNOMECLIENTE", 60);
    g->addWidget(rotulo(FRACLIENTE, D.legendaNome), linha++, 0, 1, 4);
    g->addWidget(TXTNOMECLIENTE, linha++, 0, 1, 4);
    TXTFANTASIA = caixa(FRACLIENTE, "TXTFANTASIA", 40);
    g->addWidget(rotulo(FRACLIENTE, D.legendaFantasia), linha++, 0, 1, 4);
    g->addWidget(TXTFANTASIA, linha++, 0, 1, 3);
    MSKCNPJ = nomeado(new ui::CaixaMascara(ui::mascara::CNPJ, FRACLIENTE), "MSKCNPJ");
    OPTIE = nomeado(new QRadioButton(QStringLiteral("I.ESTADUAL"), FRACLIENTE), "OPTIE");
    OPTISENTO = nomeado(new QRadioButton(QStringLiteral("ISENTO"), FRACLIENTE), "OPTISENTO");
    OPTIE->setChecked(true);
    TXTIE = caixa(FRACLIENTE, "TXTIE", 20);
    g->addWidget(rotulo(FRACLIENTE, QStringLiteral("CNPJ")), linha, 0);
    g->addWidget(MSKCNPJ, linha, 1);
    {
        auto *h = new QHBoxLayout;
        h->addWidget(OPTIE);
        h->addWidget(OPTISENTO);
        h->addWidget(rotulo(FRACLIENTE, QStringLiteral("IE")));
        h->addWidget(TXTIE);
        g->addLayout(h, linha, 2, 1, 2);
    }
    ++linha;
    LblDtCadastro = nomeado(new QLabel(FRACLIENTE), "LblDtCadastro");
    LblDtAtualizacao = nomeado(new QLabel(FRACLIENTE), "LblDtAtualizacao");
    if (D.registro.temAgencia) {
        TXTGERENTE = caixa(FRACLIENTE, "TXTGERENTE", 20);
        g->addWidget(rotulo(FRACLIENTE, QStringLiteral("GERENTE.:")), linha, 0);
        g->addWidget(TXTGERENTE, linha++, 1);
    }
    if (!D.abaOutros) {
        auto *h = new QHBoxLayout;
        h->addWidget(rotulo(FRACLIENTE, QStringLiteral("CADASTRO")));
        h->addWidget(LblDtCadastro);
        h->addWidget(rotulo(FRACLIENTE, QStringLiteral("ATUALIZAÇÃO")));
        h->addWidget(LblDtAtualizacao);
        h->addStretch(1);
        g->addLayout(h, linha++, 0, 1, 4);
    }
    g->setRowStretch(linha, 1);
    g->setColumnStretch(3, 1);
    return FRACLIENTE;
}

QWidget *CadastroRazao::montarContatos()
{
    auto *pagina = new QWidget(TABGERAL);
    FRACONTATOS_PRINCIPAL = nomeado(new QGroupBox(QStringLiteral("INFORMAÇÕES DO CONTATO PRINCIPAL DO CLIENTE"), pagina),
                                    "FRACONTATOS_PRINCIPAL");
    TXTCONTATOPRINCIPAL = caixa(FRACONTATOS_PRINCIPAL, "TXTCONTATOPRINCIPAL", 30);
    MSKTELEFONE = nomeado(new ui::CaixaMascara(ui::mascara::FONE, FRACONTATOS_PRINCIPAL), "MSKTELEFONE");
    MSKFAX = nomeado(new ui::CaixaMascara(ui::mascara::FONE, FRACONTATOS_PRINCIPAL), "MSKFAX");
    TXTEMAIL = caixa(FRACONTATOS_PRINCIPAL, "TXTEMAIL", 30);
    TXTSITE = caixa(FRACONTATOS_PRINCIPAL, "TXTSITE", 30);
    for (QLineEdit *c : {TXTCONTATOPRINCIPAL, TXTEMAIL, TXTSITE})
        c->setMinimumWidth(c->fontMetrics().horizontalAdvance(QString(32, u'W')));
    {
        auto *g = new QGridLayout(FRACONTATOS_PRINCIPAL);
        g->addWidget(rotulo(FRACONTATOS_PRINCIPAL, QStringLiteral("CONTATO :")), 0, 0);
        g->addWidget(TXTCONTATOPRINCIPAL, 0, 1, 1, 3);
        g->addWidget(rotulo(FRACONTATOS_PRINCIPAL, QStringLiteral("FONE:")), 1, 0);
        g->addWidget(MSKTELEFONE, 1, 1);
        g->addWidget(rotulo(FRACONTATOS_PRINCIPAL, QStringLiteral("FAX:")), 1, 2);
        g->addWidget(MSKFAX, 1, 3);
        g->addWidget(rotulo(FRACONTATOS_PRINCIPAL, QStringLiteral("EMAIL:")), 2, 0);
        g->addWidget(TXTEMAIL, 2, 1, 1, 3);
        g->addWidget(rotulo(FRACONTATOS_PRINCIPAL, QStringLiteral("SITE:")), 3, 0);
        g->addWidget(TXTSITE, 3, 1, 1, 3);
        g->setColumnStretch(4, 1);
    }

    FRACONTATOS_OUTROS = nomeado(new QGroupBox(QStringLiteral("OUTROS"), pagina), "FRACONTATOS_OUTROS");
    TABCONTATO = nomeado(new QTabWidget(FRACONTATOS_OUTROS), "TABCONTATO");
    const auto aba = [this](const char *nomeBotao, const QString &legendaBotao, const char *nomeGrade,
                            const char *nomeContagem, ui::Grade *&grade, QLabel *&contagem) {
        auto *w = new QWidget(TABCONTATO);
        auto *bt = nomeado(new QPushButton(legendaBotao, w), nomeBotao);
        grade = nomeado(new ui::Grade(w), nomeGrade);
        contagem = nomeado(new QLabel(QStringLiteral("QTDE DE ITENS SELECIONADOS"), w), nomeContagem);
        auto *v = new QVBoxLayout(w);
        auto *h = new QHBoxLayout;
        h->addWidget(bt);
        h->addStretch(1);
        h->addWidget(contagem);
        v->addLayout(h);
        v->addWidget(grade, 1);
        return std::pair{w, bt};
    };
    auto [w0, b0] = aba("BTCONTATO", QStringLiteral(" CONTATOS"), "GRIDCONTATO", "LBLITGCONTATO", GRIDCONTATO, LBLITGCONTATO);
    auto [w1, b1] = aba("BTTELEFONE", QStringLiteral("TELEFONE"), "GRIDFONE", "LBLITGFONE", GRIDFONE, LBLITGFONE);
    auto [w2, b2] = aba("BTCOMUNICAÇÃO", QStringLiteral("MEIOS CONUNICAÇÃO"), "GRIDCOM", "LBLITGMEIOS", GRIDCOM,
                        LBLITGMEIOS);
    BTCONTATO = b0;
    BTTELEFONE = b1;
    BTCOMUNICACAO = b2;
    BTCOMUNICACAO->setObjectName(QStringLiteral("BTCOMUNICAÇÃO"));
    TABCONTATO->addTab(w0, QStringLiteral("CONTATOS"));
    TABCONTATO->addTab(w1, QStringLiteral("TELEFONE"));
    TABCONTATO->addTab(w2, QStringLiteral("OUTROS MEIOS DE COMUNICAÇÃO"));
    TABCONTATO->setCurrentIndex(2);
    (new QVBoxLayout(FRACONTATOS_OUTROS))->addWidget(TABCONTATO);
    GRIDCONTATO->definirCabecalhos(cabecalhosContato);
    GRIDFONE->definirCabecalhos(cabecalhosFone());
    GRIDCOM->definirCabecalhos(cabecalhosComunicacao());
    for (QLabel *l : {LBLITGCONTATO, LBLITGFONE, LBLITGMEIOS})
        l->hide();

    FRACONTATOS_MSGCAD =
        nomeado(new QGroupBox(QStringLiteral("CADASTRO DE OUTRAS INFORMAÇOES"), pagina), "FRACONTATOS_MSGCAD");
    {
        auto *texto = new QLabel(D.textoMsgCad, FRACONTATOS_MSGCAD);
        texto->setWordWrap(true);
        (new QVBoxLayout(FRACONTATOS_MSGCAD))->addWidget(texto);
    }
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRACONTATOS_PRINCIPAL);
    v->addWidget(FRACONTATOS_OUTROS, 1);
    v->addWidget(FRACONTATOS_MSGCAD);
    v->addStretch(0);

    connect(BTCONTATO, &QPushButton::clicked, this,
            [this] { guardar(D.proc.BTCONTATO_Click, QStringLiteral("BTCONTATO_Click"), [this] { BTCONTATO_Click(); }); });
    connect(BTTELEFONE, &QPushButton::clicked, this,
            [this] { guardar(D.proc.BTTELEFONE_Click, QStringLiteral("BTTELEFONE_Click"), [this] { BTTELEFONE_Click(); }); });
    connect(BTCOMUNICACAO, &QPushButton::clicked, this, [this] {
        guardar(D.proc.BTCOMUNICACAO_Click, QStringLiteral("BTCOMUNICAÇÃO_Click"), [this] { BTCOMUNICACAO_Click(); });
    });
    return pagina;
}

void CadastroRazao::contextMenuEvent(QContextMenuEvent *evento)
{
    if (!D.menu.empty())
        abrirMenu(evento->globalPos());
}

void CadastroRazao::abrirMenu(const QPoint &onde)
{
    MENU->popup(onde);
}

} // namespace arv::partes
