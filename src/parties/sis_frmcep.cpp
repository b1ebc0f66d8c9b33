#include "parties/sis_frmcep.h"

#include "parties/cep_dados.h"
#include "parties/receptores.h"

#include "core/db/configuracao.h"
#include "core/db/documentacao.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/quadro_busca.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::partes {

namespace {

const QString tituloAtencao = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");

// Openers whose address takes the chosen code back.
bool openerRecebeCep(const QString &titulo)
{
    static const QStringList titulos = {
        QStringLiteral("CADASTRO ADMINISTRADORA"), QStringLiteral("CADASTRO BANCO"),
        QStringLiteral("CADASTRO PS PUBLICO"),     QStringLiteral("CADASTRO CONTADOR"),
        QStringLiteral("CADASTRO ORGAOPUBLICO"),   QStringLiteral("CADASTRO SOCIO"),
        QStringLiteral("CADASTRO PSSERVICO"),
    };
    return titulos.contains(titulo);
}

using ui::nomeado;

QComboBox *combo(QWidget *pai, const char *nome, bool editavel = false)
{
    auto *c = nomeado(new QComboBox(pai), nome);
    c->setEditable(editavel);
    c->setMinimumContentsLength(18);
    return c;
}

QLineEdit *caixa(QWidget *pai, const char *nome, int maximo)
{
    auto *t = nomeado(new QLineEdit(pai), nome);
    t->setMaxLength(maximo);
    ui::filtros::maiusculas(t);
    return t;
}

} // namespace

SIS_FRMCEP::SIS_FRMCEP(const db::Sessao &sessao, const QString &tituloOpener, ReceptorCep *receptor, QWidget *pai)
    : ui::Tela(u'S', 134, sessao, pai), receptor_(receptor)
{
    renomearProcedimento(ui::proc::IDENTIFICAR_FORMULARIO, QStringLiteral("S-0134-000001"), QStringLiteral("IDENTIFICAR_FORMULARIO"));
    renomearProcedimento(ui::proc::BtCancelar_Click, QStringLiteral("S-0134-00101"), QStringLiteral("BTCANCELAR_Click"));
    renomearProcedimento(ui::proc::BTSALVAR_Click, QStringLiteral("S-0134-00103"), QStringLiteral("BtSalvar_Click"));
    setWindowTitle(QStringLiteral("CADASTRO DE CEP - ARVENTIS 18"));
    resize(980, 640);

    FRAOPCAO = nomeado(new QGroupBox(QStringLiteral("INFORME A OPÇÃO"), this), "FRAOPCAO");
    // The action combo sits inside its frame, in the action row.
    linhaAcao()->removeWidget(CMBSEL);
    (new QHBoxLayout(FRAOPCAO))->addWidget(CMBSEL);
    linhaAcao()->insertWidget(0, FRAOPCAO);
    TABGERAL = nomeado(new QTabWidget(corpo()), "TABGERAL");
    FRADADOS = nomeado(new QGroupBox(QStringLiteral("INFORMAÇOES SOBRE O CADASTRO DE CEP")), "FRADADOS");
    {
        auto *l = new QVBoxLayout(FRADADOS);
        for (const QString &t :
             {QStringLiteral("A BASE DE DADOS DE CEP DO CORREIO É MANTIDA À PARTE E CONSULTADA SOMENTE QUANDO UM CEP "
                             "NÃO É LOCALIZADO NO CADASTRO ATUAL."),
              QStringLiteral("SOMENTE OS CEPS CADASTRADOS PELOS USUARIOS PODEM SER ALTERADOS OU EXCLUIDOS."),
              QStringLiteral("HOMOLOGUE O CEP DEPOIS DE CONFERI-LO NA PAGINA DO CORREIO.")}) {
            auto *lbl = new QLabel(t, FRADADOS);
            lbl->setWordWrap(true);
            l->addWidget(lbl);
        }
        l->addStretch(1);
    }
    TABGERAL->addTab(FRADADOS, QStringLiteral("Informação"));
    TABGERAL->addTab(montarCadastro(), QStringLiteral("CEP"));
    TABGERAL->addTab(montarPesquisa(), QStringLiteral("Pesquisa"));

    LBLAJUDA = nomeado(new QLabel(corpo()), "LBLAJUDA");
    LBLAJUDA->setWordWrap(true);
    BTCARREGAR = nomeado(new QPushButton(QStringLiteral("Carre&gar Cep"), corpo()), "BTCARREGAR");
    BTPESQUISAR = nomeado(new QPushButton(QStringLiteral("&Pesquisar"), corpo()), "BTPESQUISAR");
    auto *extras = new QHBoxLayout;
    extras->addStretch(1);
    extras->addWidget(BTPESQUISAR);
    extras->addWidget(BTCARREGAR);

    auto *raiz = new QVBoxLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(TABGERAL, 1);
    raiz->addWidget(LBLAJUDA);
    raiz->addLayout(extras);

    botao(Botao::BTSALVAR);
    botao(Botao::BtAlterar)->setText(QStringLiteral("Altera&r"));
    botao(Botao::BtExcluir);
    botao(Botao::BtCancelar);
    botao(Botao::BTAJUDA)->setText(QStringLiteral("&Ajuda"));
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
    connect(botao(Botao::BtExcluir), &QPushButton::clicked, this,
            [this] { guardar(105, QStringLiteral("BtExcluir_Click"), [this] { BtExcluir_Click(); }); });
    connect(BTCARREGAR, &QPushButton::clicked, this,
            [this] { guardar(8, QStringLiteral("BTCARREGAR_Click"), [this] { BTCARREGAR_Click(); }); });
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] {
        guardar(20, QStringLiteral("BTPESQUISAR_Click"), [this] {
            CARREGAR_GRIDCEP();
            BTPESQUISAR->hide();
        });
    });

    // Load: the opener's title decides the role.
    LBLOUTROFORM = tituloOpener;
    LBLPROCESSO = QStringLiteral("INICIAR");
    INICIAR_TELA();
}

QWidget *SIS_FRMCEP::montarCadastro()
{
    FRACADASTRO = nomeado(new QGroupBox(QStringLiteral("CEP")), "FRACADASTRO");
    auto *g = new QGridLayout(FRACADASTRO);

    CHKHOMOLOGADO = nomeado(new QCheckBox(QStringLiteral("HOMOLOGAR A INFORMAÇÃO COM BASE DO CEP DO CORREIO")),
                           "CHKHOMOLOGADO");
    FRATIPO = nomeado(new QGroupBox(QStringLiteral("TIPO DE CEP")), "FRATIPO");
    CMBTIPOCEP = combo(FRATIPO, "CMBTIPOCEP");
    {
        auto *l = new QHBoxLayout(FRATIPO);
        l->addWidget(new QLabel(QStringLiteral("TIPO DE CEP:")));
        l->addWidget(CMBTIPOCEP, 1);
    }
    MSKCEP = nomeado(new ui::CaixaMascara(ui::mascara::CEP), "MSKCEP");
    MSKCEP->installEventFilter(this);
    LBLMIDCEP = nomeado(new QLabel(QStringLiteral("ID CEP:")), "LBLMIDCEP");
    LBLIDcep = nomeado(new QLabel, "LBLIDcep");
    CMBLOGRADOURO = combo(FRACADASTRO, "CMBLOGRADOURO");
    TXTENDERECO = caixa(FRACADASTRO, "TXTENDERECO", 60);
    CMBESTADO = combo(FRACADASTRO, "CMBESTADO");
    LBLUF = nomeado(new QLabel, "LBLUF");
    LBLMCIDADE = nomeado(new QLabel(QStringLiteral("CIDADE/MUNICIPIO.:")), "LBLMCIDADE");
    CMBCIDADE = combo(FRACADASTRO, "CMBCIDADE");
    BTBAIRRO = nomeado(new QPushButton(QStringLiteral("BAIRRO")), "BTBAIRRO");
    // The district registry belongs to another module, not built here.
    BTBAIRRO->setEnabled(false);
    CMBBAIRRO = combo(FRACADASTRO, "CMBBAIRRO");
    LBLMREGIAO = nomeado(new QLabel(QStringLiteral("REGIÃO BAIRRO.:")), "LBLMREGIAO");
    LBLREGIAOCID = nomeado(new QLabel, "LBLREGIAOCID");
    LBLPAIS = nomeado(new QLabel, "LBLPAIS");

    int r = 0;
    g->addWidget(CHKHOMOLOGADO, r++, 0, 1, 4);
    g->addWidget(FRATIPO, r++, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("CEP:")), r, 0);
    g->addWidget(MSKCEP, r, 1);
    g->addWidget(LBLMIDCEP, r, 2);
    g->addWidget(LBLIDcep, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("LOGRADOURO .:")), r, 0);
    g->addWidget(CMBLOGRADOURO, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("ENDEREÇO .:")), r, 0);
    g->addWidget(TXTENDERECO, r++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("UF/ESTADO.:")), r, 0);
    g->addWidget(CMBESTADO, r, 1);
    g->addWidget(LBLUF, r++, 2);
    g->addWidget(LBLMCIDADE, r, 0);
    g->addWidget(CMBCIDADE, r++, 1);
    g->addWidget(BTBAIRRO, r, 0);
    g->addWidget(CMBBAIRRO, r++, 1);
    g->addWidget(LBLMREGIAO, r, 0);
    g->addWidget(LBLREGIAOCID, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("PAÍS.:")), r, 0);
    g->addWidget(LBLPAIS, r++, 1);

    FRALADO_PAR = nomeado(new QGroupBox, "FRALADO_PAR");
    (new QVBoxLayout(FRALADO_PAR))->addWidget(new QLabel(QStringLiteral("SOMENTE NUMEROS PAR")));
    FRALADO_IMPAR = nomeado(new QGroupBox, "FRALADO_IMPAR");
    (new QVBoxLayout(FRALADO_IMPAR))->addWidget(new QLabel(QStringLiteral("SOMENTE NUMEROS IMPAR")));
    FRANUMERO = nomeado(new QGroupBox(QStringLiteral("NUMERO")), "FRANUMERO");
    TXTNRI = caixa(FRANUMERO, "TXTNRI", 10);
    TXTNRF = caixa(FRANUMERO, "TXTNRF", 10);
    ui::filtros::somenteDigitos(TXTNRI);
    ui::filtros::somenteDigitos(TXTNRF);
    {
        auto *f = new QFormLayout(FRANUMERO);
        f->addRow(QStringLiteral("NUMERO INICIAL"), TXTNRI);
        f->addRow(QStringLiteral("NUMERO  FINAL"), TXTNRF);
    }
    FRACEPESPECIAL = nomeado(new QGroupBox(QStringLiteral("CODIGO POSTAL ESPECIAL")), "FRACEPESPECIAL");
    TXTUSUARIO = caixa(FRACEPESPECIAL, "TXTUSUARIO", 100);
    TXTNUMERO = caixa(FRACEPESPECIAL, "TXTNUMERO", 6);
    CMBCOMPLEMENTO = combo(FRACEPESPECIAL, "CMBCOMPLEMENTO");
    TXTCOMPLEMENTO = caixa(FRACEPESPECIAL, "TXTCOMPLEMENTO", 9);
    {
        auto *f = new QFormLayout(FRACEPESPECIAL);
        f->addRow(QStringLiteral("USUARIO .:"), TXTUSUARIO);
        f->addRow(QStringLiteral("NUMERO .:"), TXTNUMERO);
        auto *linha = new QHBoxLayout;
        linha->addWidget(CMBCOMPLEMENTO);
        linha->addWidget(TXTCOMPLEMENTO);
        f->addRow(QStringLiteral("COMPLEMENTO .:"), linha);
    }
    g->addWidget(FRALADO_PAR, r, 0, 1, 4);
    g->addWidget(FRALADO_IMPAR, r + 1, 0, 1, 4);
    g->addWidget(FRANUMERO, r + 2, 0, 1, 4);
    g->addWidget(FRACEPESPECIAL, r + 3, 0, 1, 4);
    g->setRowStretch(r + 4, 1);
    g->setColumnStretch(3, 1);

    auto liga = [this](QComboBox *c, int numero, const char *nome, void (SIS_FRMCEP::*h)()) {
        connect(c, &QComboBox::activated, this,
                [this, numero, nome, h] { guardar(numero, QString::fromLatin1(nome), [this, h] { (this->*h)(); }); });
    };
    liga(CMBTIPOCEP, 51, "CMBTIPOCEP_Click", &SIS_FRMCEP::CMBTIPOCEP_Click);
    liga(CMBESTADO, 14, "CMBESTADO_Click", &SIS_FRMCEP::CMBESTADO_Click);
    liga(CMBCIDADE, 13, "CMBCIDADE_Click", &SIS_FRMCEP::CMBCIDADE_Click);
    liga(CMBBAIRRO, 12, "CMBBAIRRO_Click", &SIS_FRMCEP::CMBBAIRRO_Click);
    liga(CMBLOGRADOURO, 16, "CMBLOGRADOURO_Click", &SIS_FRMCEP::CMBLOGRADOURO_Click);
    liga(CMBCOMPLEMENTO, 38, "CMBCOMPLEMENTO_Click", &SIS_FRMCEP::CMBCOMPLEMENTO_Click);
    ui::filtros::enterExecuta(MSKCEP, [this] {
        guardar(29, QStringLiteral("MSKCEP_KeyPress"), [this] { MSKCEP_Enter(); });
    });
    return FRACADASTRO;
}

QWidget *SIS_FRMCEP::montarPesquisa()
{
    FRAPESQUISA = nomeado(new QGroupBox, "FRAPESQUISA");
    FRAGRID = new ui::QuadroBusca(QStringLiteral("NOME DO LOGRADOURO"),
                              ui::QuadroBusca::Alternavel | ui::QuadroBusca::Limpar, FRAPESQUISA);
    FRAGRID->LBLMNOME->setObjectName(QStringLiteral("LBLMNOMEPRODUTO"));
    TXTPESQUISA = FRAGRID->TXTPESQUISA;
    TXTPESQUISA->setMaxLength(100);
    CMBORDENAR = combo(FRAGRID, "CMBORDENAR", true);
    ui::filtros::maiusculas(CMBORDENAR);
    MSKCEPCST = nomeado(new ui::CaixaMascara(ui::mascara::CEP), "MSKCEPCST");
    FRACIDADEBAIRRO = nomeado(new QGroupBox, "FRACIDADEBAIRRO");
    CMBESTADO_CST = combo(FRACIDADEBAIRRO, "CMBESTADO_CST");
    CMBCIDADE_CST = combo(FRACIDADEBAIRRO, "CMBCIDADE_CST");
    CMBBAIRRO_CST = combo(FRACIDADEBAIRRO, "CMBBAIRRO_CST");
    CMBLOGRADOURO_CST = combo(FRACIDADEBAIRRO, "CMBLOGRADOURO_CST");
    {
        auto *f = new QGridLayout(FRACIDADEBAIRRO);
        f->addWidget(new QLabel(QStringLiteral("UF/ESTADO.:")), 0, 0);
        f->addWidget(CMBESTADO_CST, 0, 1);
        f->addWidget(new QLabel(QStringLiteral("CIDADADE.:")), 0, 2);
        f->addWidget(CMBCIDADE_CST, 0, 3);
        f->addWidget(new QLabel(QStringLiteral("BAIRRO.:")), 1, 0);
        f->addWidget(CMBBAIRRO_CST, 1, 1);
        f->addWidget(new QLabel(QStringLiteral("LOGRADOURO.:")), 1, 2);
        f->addWidget(CMBLOGRADOURO_CST, 1, 3);
    }
    BTLIMPARPESQUISA = nomeado(new QPushButton(QStringLiteral("LIMPAR")), "BTLIMPARPESQUISA");
    BTLIMPARPESQUISA->setToolTip(QStringLiteral("PERMITE LIMPAR A PESQUISA"));
    {
        QGridLayout *g = FRAGRID->grade();
        g->addWidget(new QLabel(QStringLiteral("ORDENAR POR:")), 2, 0);
        g->addWidget(CMBORDENAR, 2, 1);
        g->addWidget(new QLabel(QStringLiteral("CEP:")), 2, 2);
        g->addWidget(MSKCEPCST, 2, 3);
        g->addWidget(BTLIMPARPESQUISA, 2, 4);
        g->addWidget(FRACIDADEBAIRRO, 3, 0, 1, 5);
    }
    GRIDDADOS = nomeado(new ui::Grade(FRAPESQUISA), "GRIDDADOS");
    LBLITG = nomeado(new QLabel(QStringLiteral("QTDE DE ITENS SELECIONADOS"), FRAPESQUISA), "LBLITG");
    auto *l = new QVBoxLayout(FRAPESQUISA);
    l->addWidget(FRAGRID);
    l->addWidget(GRIDDADOS, 1);
    l->addWidget(LBLITG);

    auto liga = [this](QComboBox *c, int numero, const char *nome, void (SIS_FRMCEP::*h)()) {
        connect(c, &QComboBox::activated, this,
                [this, numero, nome, h] { guardar(numero, QString::fromLatin1(nome), [this, h] { (this->*h)(); }); });
    };
    // The state filter has no tag of its own; it is recorded under the search load's.
    liga(CMBESTADO_CST, 36, "CMBESTADO_CST_Click", &SIS_FRMCEP::CMBESTADO_CST_Click);
    liga(CMBCIDADE_CST, 2, "CMBCIDADE_CST_Click", &SIS_FRMCEP::CMBCIDADE_CST_Click);
    liga(CMBBAIRRO_CST, 21, "CMBBAIRRO_CST_Click", &SIS_FRMCEP::CMBBAIRRO_CST_Click);
    liga(CMBLOGRADOURO_CST, 4, "CMBLOGRADOURO_CST_Click", &SIS_FRMCEP::CMBLOGRADOURO_CST_Click);
    connect(BTLIMPARPESQUISA, &QPushButton::clicked, this, [this] {
        guardar(19, QStringLiteral("BTLIMPARPESQUISA_Click"), [this] { BTLIMPARPESQUISA_Click(); });
    });
    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this,
            [this] { guardar(35, QStringLiteral("TXTPESQUISA_KeyPress"), [this] { CARREGAR_GRIDCEP(); }); });
    connect(FRAGRID, &ui::QuadroBusca::textoMudou, this,
            [this] { guardar(34, QStringLiteral("TXTPESQUISA_Change"), [this] { CARREGAR_GRIDCEP(); }); });
    connect(FRAGRID, &ui::QuadroBusca::casamentoEscolhido, this, [this] {
        // Each option keeps its own tag.
        int numero = 48;
        switch (FRAGRID->casamento()) {
        case texto::Casamento::Fim: numero = 47; break;
        case texto::Casamento::QualquerParte: numero = 48; break;
        case texto::Casamento::Comeco: numero = 49; break;
        }
        guardar(numero, FRAGRID->opcaoEscolhida()->objectName() + QStringLiteral("_Click"), [this] {
            if (!FRAGRID->texto().isEmpty())
                CARREGAR_GRIDCEP();
        });
    });
    ui::filtros::enterExecuta(MSKCEPCST, [this] {
        guardar(28, QStringLiteral("MSKCEPCST_KeyPress"), [this] { MSKCEPCST_Enter(); });
    });
    connect(GRIDDADOS, &QTableWidget::cellClicked, this,
            [this] { guardar(27, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); }); });
    return FRAPESQUISA;
}

// --- template -----------------------------------------------------------------

void SIS_FRMCEP::LIMPAR_CAMPOS()
{
    MSKCEP->setText(cepVazio());
    gCEP_DIGITADO = cepVazio();
    for (QComboBox *c : {CMBBAIRRO, CMBLOGRADOURO, CMBESTADO, CMBCIDADE, CMBORDENAR})
        c->setCurrentIndex(-1);
    CMBORDENAR->setEditText(QString());
    for (QLineEdit *t : {TXTCOMPLEMENTO, TXTENDERECO, TXTNRF, TXTNRI, TXTNUMERO, TXTPESQUISA})
        t->clear();
    LBLCLG.clear();
    LBLCMUN.clear();
    LBLCODBAIRRO.clear();
    LBLCPAIS.clear();
    LBLCUF.clear();
    LBLIDcep->clear();
    LBLITG->clear();
    LBLPAIS->clear();
    LBLUF->clear();
    LBLREGIAOCID->clear();
    idEmEdicao_ = 0;
    cepEmEdicao_.clear();
    BTLIMPARPESQUISA_Click();
}

void SIS_FRMCEP::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    if (!papelCadastro()) {
        // The picker always searches (step 17), whether or not the step is documented.
        setWindowTitle(QStringLiteral("CADASTRO CEP-") + LBLOUTROFORM);
        PSE = 17;
        CMBSEL->clear();
        CMBSEL->addItem(db::OBTER_SEL_PROCESSO(17));
        CMBSEL->setCurrentIndex(0);
        return;
    }
    setWindowTitle(QStringLiteral("CADASTRO CEP"));
    PSE.reset();
    // An undocumented procedure (process 0) has no steps either: the filler says so.
    preencherAcoes();
}

void SIS_FRMCEP::CARREGAR_COMBO()
{
    if (LBLPROCESSO == u"INICIAR") {
        ui::PREENCHER_COMBO(CMBTIPOCEP, QStringLiteral("ZTR_CEP_IDTIPO"), QStringLiteral("TIPO_CEP"));
    } else if (LBLPROCESSO == u"INCLUIR" || LBLPROCESSO == u"SEL") {
        ui::PREENCHER_COMBO(CMBESTADO, QStringLiteral("ZTR_UF"), QStringLiteral("ESTADO"));
        ui::PREENCHER_COMBO(CMBLOGRADOURO, QStringLiteral("ZTR_LOGRADOURO"), QStringLiteral("LOGRADOURO"));
        CMBLOGRADOURO->setCurrentIndex(CMBLOGRADOURO->findText(QStringLiteral("RUA")));
        LBLCLG = QString::number(db::OBTER_CODIGO(QStringLiteral("RUA"), QStringLiteral("ZTR_LOGRADOURO"),
                                                  QStringLiteral("LOGRADOURO"), QStringLiteral("CLG")));
        ui::PREENCHER_COMBO(CMBCOMPLEMENTO, QStringLiteral("ZTR_COMPLEMENTO"), QStringLiteral("NOME_CCE"));
        CMBCOMPLEMENTO->setCurrentIndex(CMBCOMPLEMENTO->findText(QStringLiteral("S/COMPLEMENTO")));
        TXTCOMPLEMENTO->hide();
        LBLCCE = QString::number(db::OBTER_CODIGO(QStringLiteral("S/COMPLEMENTO"), QStringLiteral("ZTR_COMPLEMENTO"),
                                                  QStringLiteral("NOME_CCE"), QStringLiteral("CCE")));
    } else if (LBLPROCESSO == u"INFORMAR") {
        ui::PREENCHER_COMBO(CMBESTADO_CST, QStringLiteral("ZTR_UF"), QStringLiteral("ESTADO"));
        ui::PREENCHER_COMBO_TODOS(CMBLOGRADOURO_CST, QStringLiteral("ZTR_LOGRADOURO"), QStringLiteral("LOGRADOURO"));
        CMBORDENAR->clear();
        CMBORDENAR->addItems({QStringLiteral("CEP"), QStringLiteral("ENDERECO")});
        CMBORDENAR->setCurrentIndex(1);
    }
}

void SIS_FRMCEP::MOSTRAR_BOTOES()
{
    for (Botao b : {Botao::BtAlterar, Botao::BtExcluir, Botao::BTSALVAR, Botao::BtCancelar, Botao::BTSAIR})
        botao(b)->hide();
    BTCARREGAR->hide();
    botao(Botao::BTAJUDA)->show();
    auto mostrar = [this](std::initializer_list<Botao> bs) {
        for (Botao b : bs)
            botao(b)->show();
    };
    if (LBLPROCESSO == u"INICIAR") {
        mostrar({Botao::BTSAIR});
    } else if (LBLPROCESSO == u"INCLUIR" || LBLPROCESSO == u"ALTERAR") {
        mostrar({Botao::BTSALVAR, Botao::BtCancelar, Botao::BTSAIR});
    } else if (LBLPROCESSO == u"INFORMAR") {
        mostrar({Botao::BTSAIR, Botao::BtCancelar});
    } else if (LBLPROCESSO == u"SEL" && PSE == 17) {
        mostrar({Botao::BtCancelar, Botao::BTSAIR});
        BTCARREGAR->setVisible(!papelCadastro());
    } else if (LBLPROCESSO == u"SEL" && PSE == 18) {
        mostrar({Botao::BtCancelar, Botao::BTSAIR, Botao::BtExcluir, Botao::BtAlterar});
    }
}

void SIS_FRMCEP::MOSTRAR_OBJETOS()
{
    FRAOPCAO->show();
    TABGERAL->show();
    for (int i = 0; i < 3; ++i)
        TABGERAL->setTabEnabled(i, false);
    for (QWidget *w : std::initializer_list<QWidget *>{FRACEPESPECIAL, FRALADO_IMPAR, FRALADO_PAR, FRANUMERO,
                                                       LBLMIDCEP, LBLIDcep})
        w->hide();
    BTPESQUISAR->hide();

    if (LBLPROCESSO == u"INICIAR") {
        if (papelCadastro()) {
            TABGERAL->setTabEnabled(0, true);
            LBLAJUDA->setText(QStringLiteral("Selecione as Opçoes-CADASTRO/CONSULTA/MANUTENÇÃO-Siga a Tela de Ajuda"));
            CMBSEL->setEnabled(true);
            TABGERAL->setCurrentIndex(0);
        } else {
            LBLAJUDA->setText(QStringLiteral("Localize o CEP Desejado Atraves das Opçoes de Busca e Pesquisa,Tecle "
                                             "Carregar Para Transferir as Informaçoes Para o Formulario"));
            CMBSEL->setEnabled(false);
            // The picker goes straight to the search.
            PSE = 17;
            LBLPROCESSO = QStringLiteral("INFORMAR");
            INICIAR_TELA();
        }
    } else if (LBLPROCESSO == u"INFORMAR") {
        CMBSEL->setEnabled(false);
        LBLAJUDA->setText(QStringLiteral("Digite o Endereço do Cep,Tecle Enter para Carregar a Grid com os Dados do "
                                         "CEP ,Selecione os Parametros de Consulta,se Desejar uma Pesquisa "
                                         "Avançada,Siga a Tela de Ajuda"));
        TABGERAL->setTabEnabled(2, true);
        AJUSTAR_GRIDCEP();
        CMBESTADO_CST->setEnabled(true);
        CMBCIDADE_CST->setEnabled(false);
        CMBBAIRRO_CST->setEnabled(false);
        CMBLOGRADOURO_CST->setEnabled(true);
        TXTPESQUISA->clear();
        TABGERAL->setCurrentIndex(2);
        TXTPESQUISA->setFocus();
    } else if (LBLPROCESSO == u"SEL" || LBLPROCESSO == u"ALTERAR") {
        CMBSEL->setEnabled(false);
        TABGERAL->setTabEnabled(1, true);
        FRACADASTRO->setEnabled(LBLPROCESSO == u"ALTERAR");
        LBLMIDCEP->show();
        LBLIDcep->show();
        CMBTIPOCEP_Click();
        LBLAJUDA->setText(papelCadastro()
                              ? QStringLiteral("TECLE CANCELAR PARA CANCELAR A OPERAÇÃO ,TECLE SAIR PARA SAIR DA TELA "
                                               "DE CEP,TECLE AJUDA PARA MAIORES INFORMAÇOES")
                              : QStringLiteral("TECLE CARREGAR PARA TRANSFERIR OS DADOS DA TELA PARA O FORMULARIO "
                                               "PRINCIPAL,TECLE CANCELAR PARA CANCELAR A OPERAÇÃO ,TECLE SAIR PARA "
                                               "SAIR DA TELA DE CEP,TECLE AJUDA PARA MAIORES INFORMAÇOES"));
        TABGERAL->setCurrentIndex(1);
    } else if (LBLPROCESSO == u"INCLUIR") {
        CMBSEL->setEnabled(false);
        TABGERAL->setTabEnabled(1, true);
        FRACADASTRO->setEnabled(true);
        FRACADASTRO->setTitle(QStringLiteral("INCLUIR NOVO CEP"));
        LBLAJUDA->setText(QStringLiteral("SELECIONE O TIPO DE CEP E O MODELO DE CEP E INFORME OS DADOS OBTIDOS "
                                         "ATRAVES DO SITE DO CORREIO"));
        FRATIPO->show();
        LBLUF->clear();
        for (QWidget *w : std::initializer_list<QWidget *>{CMBCIDADE, LBLMCIDADE, BTBAIRRO, CMBBAIRRO, LBLREGIAOCID,
                                                           LBLMREGIAO})
            w->hide();
        LBLPAIS->setText(QStringLiteral("BRASIL"));
        LBLCPAIS = QStringLiteral("1058");
        TABGERAL->setCurrentIndex(1);
        MSKCEP->setFocus();
    }
}

QString SIS_FRMCEP::modoDoPasso(qint32 pse)
{
    if (pse == 16)
        return QStringLiteral("INCLUIR");
    if (pse == 17 || pse == 18)
        return QStringLiteral("INFORMAR");
    return LBLPROCESSO;
}

void SIS_FRMCEP::MOSTRAR_DADOS()
{
    const qint32 id = LBLIDcep->text().toInt();
    if (id == 0)
        return;
    const std::optional<db::Linha> l = lerCep(id, false);
    if (!l)
        return;
    MSKCEP->setText(l->texto(u"CEP"));
    gCEP_DIGITADO = l->texto(u"CEP");
    if (!l->nulo(u"PAIS"))
        LBLPAIS->setText(l->texto(u"PAIS"));
    LBLUF->setText(l->texto(u"UF"));
    CMBESTADO->setCurrentIndex(CMBESTADO->findText(l->texto(u"ESTADO")));
    CMBCIDADE->clear();
    CMBCIDADE->addItem(l->texto(u"CIDADE"));
    CMBBAIRRO->clear();
    CMBBAIRRO->addItem(l->texto(u"BAIRRO"));
    LBLCODBAIRRO = l->texto(u"cBAIRRO");
    LBLREGIAOCID->setText(l->texto(u"REGIAO"));
    LBLCLG = l->texto(u"CLG");
    CMBLOGRADOURO->setCurrentIndex(CMBLOGRADOURO->findText(l->texto(u"LOGRADOURO")));
    TXTENDERECO->setText(l->texto(u"ENDERECO"));
    if (l->nulo(u"IDtCEP")) {
        LBLIDtCEP.clear();
        CMBTIPOCEP->setCurrentIndex(-1);
    } else {
        LBLIDtCEP = l->texto(u"IDtCEP");
        CMBTIPOCEP->setCurrentIndex(CMBTIPOCEP->findText(l->texto(u"TIPO_CEP")));
    }
    if (LBLIDtCEP == u"5") {
        TXTNUMERO->setText(l->texto(u"NUMERO"));
        CMBCOMPLEMENTO->setCurrentIndex(CMBCOMPLEMENTO->findText(l->texto(u"NOME_CCE")));
        LBLCCE = l->texto(u"CCE");
        TXTCOMPLEMENTO->setText(l->texto(u"COMPLEMENTO"));
        TXTUSUARIO->setText(l->texto(u"USUARIO"));
    }
    TXTNRI->setText(l->texto(u"NR_MAIORQ"));
    TXTNRF->setText(l->texto(u"NR_MENORQ"));
    const db::Campo situacao = l->campo(u"SIT_REG");
    const QString texto = textoSituacaoCep(situacao);
    if (!texto.isEmpty()) {
        CHKHOMOLOGADO->setText(texto);
        CHKHOMOLOGADO->setChecked(cepHomologado(situacao));
    }
    idEmEdicao_ = id;
    cepEmEdicao_ = l->texto(u"CEP");
}

std::optional<ui::Inconsistencia> SIS_FRMCEP::CONSISTE()
{
    if (LBLPROCESSO == u"INCLUIR" || LBLPROCESSO == u"ALTERAR") {
        auto falha = [](const QString &texto, QWidget *controle) {
            return ui::Inconsistencia{texto, controle, tituloAtencao};
        };
        if (MSKCEP->texto() == cepVazio())
            return falha(QStringLiteral("FAVOR INFORMAR O CEP!"), MSKCEP);
        if (CMBESTADO->currentText().isEmpty() && LBLCUF.isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR O ESTADO!"), nullptr);
        if (CMBCIDADE->currentText().isEmpty() && LBLCMUN.isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR A CIDADE!"), nullptr);
        if (CMBBAIRRO->currentText().isEmpty() && LBLCODBAIRRO.isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR O BAIRRO!"), nullptr);
        if (CMBLOGRADOURO->currentText().isEmpty() && LBLCLG.isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR O LOGRADOURO!"), CMBLOGRADOURO);
        if (TXTENDERECO->text().isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR O ENDEREÇO!"), TXTENDERECO);
        if (LBLPROCESSO == u"INCLUIR") {
            CepParaConferir c;
            c.pse = PSE.value_or(0);
            c.idtCep = LBLIDtCEP.toInt();
            c.cMun = LBLCMUN;
            c.cBairro = LBLCODBAIRRO;
            c.clg = LBLCLG;
            c.cep = MSKCEP->texto();
            c.endereco = TXTENDERECO->text();
            if (!ui::aceitar(CONSISTIR_CEP_CADASTRO(c), this))
                return ui::Inconsistencia::jaMostrada(nullptr);
        }
    } else if (LBLPROCESSO == u"SEL") {
        if (!ui::aceitar(CONSISTIR_CEP_EXISTE(MSKCEPCST->texto(), PSE.value_or(0)), this))
            return ui::Inconsistencia::jaMostrada(nullptr);
    } else if (LBLPROCESSO == u"EXCLUIR") {
        if (!ui::aceitar(CONSISTIR_EXCLUSAO_CEP(LBLIDcep->text().toInt()), this))
            return ui::Inconsistencia::jaMostrada(nullptr);
    }
    return std::nullopt;
}

// --- record entry -------------------------------------------------------------

void SIS_FRMCEP::CMBTIPOCEP_Click()
{
    if (CMBTIPOCEP->currentText().isEmpty())
        return;
    const qint32 tipo = db::OBTER_CODIGO(CMBTIPOCEP->currentText(), QStringLiteral("ZTR_CEP_IDTIPO"),
                                         QStringLiteral("TIPO_CEP"), QStringLiteral("IDtCEP"));
    LBLIDtCEP = QString::number(tipo);
    FRACEPESPECIAL->hide();
    FRANUMERO->hide();
    FRALADO_IMPAR->hide();
    FRALADO_PAR->hide();
    if (tipo == 2)
        FRALADO_PAR->show();
    else if (tipo == 3)
        FRALADO_IMPAR->show();
    else if (tipo == 5)
        FRACEPESPECIAL->show();
    else if (tipo == 6)
        FRANUMERO->show();
}

void SIS_FRMCEP::CMBESTADO_Click()
{
    if (CMBESTADO->currentText().isEmpty())
        return;
    if (const std::optional<db::Linha> uf = ufPorNome(CMBESTADO->currentText())) {
        LBLCUF = uf->texto(u"cUF");
        LBLUF->setText(uf->texto(u"UF"));
    }
    ui::PREENCHER_COMBO_FILTRO(CMBCIDADE, QStringLiteral("ZTR_CIDADE"), QStringLiteral("CIDADE"),
                               QStringLiteral("cUF"), LBLCUF);
    LBLMCIDADE->show();
    CMBCIDADE->show();
    CMBBAIRRO->setCurrentIndex(-1);
    CMBBAIRRO->clear();
    CMBBAIRRO->hide();
    BTBAIRRO->hide();
    LBLMREGIAO->hide();
    LBLREGIAOCID->hide();
    LBLCODBAIRRO.clear();
    LBLCMUN.clear();
}

void SIS_FRMCEP::CMBCIDADE_Click()
{
    if (CMBCIDADE->currentText().isEmpty())
        return;
    // By name within the chosen state: cities of one name exist in several states.
    if (const std::optional<db::Linha> c = cidadePorNome(CMBCIDADE->currentText(), LBLCUF)) {
        LBLCMUN = c->texto(u"cMun");
        LBLCUF = c->texto(u"cUF");
    }
    LBLCODBAIRRO.clear();
    ui::PREENCHER_COMBO_FILTRO(CMBBAIRRO, QStringLiteral("ZTR_BAIRRO"), QStringLiteral("BAIRRO"),
                               QStringLiteral("cMun"), LBLCMUN);
    LBLMREGIAO->hide();
    LBLREGIAOCID->hide();
    CMBBAIRRO->show();
    BTBAIRRO->show();
}

void SIS_FRMCEP::CMBBAIRRO_Click()
{
    if (CMBBAIRRO->currentText().isEmpty())
        return;
    if (const std::optional<db::Linha> b = bairroPorNome(CMBBAIRRO->currentText(), LBLCMUN)) {
        LBLCODBAIRRO = b->texto(u"cBAIRRO");
        LBLREGIAOCID->setText(b->texto(u"REGIAO"));
    }
    LBLMREGIAO->show();
    LBLREGIAOCID->show();
    TXTENDERECO->setFocus();
}

void SIS_FRMCEP::CMBLOGRADOURO_Click()
{
    if (CMBLOGRADOURO->currentText().isEmpty())
        return;
    LBLCLG = QString::number(db::OBTER_CODIGO(CMBLOGRADOURO->currentText(), QStringLiteral("ZTR_LOGRADOURO"),
                                              QStringLiteral("LOGRADOURO"), QStringLiteral("CLG")));
}

void SIS_FRMCEP::CMBCOMPLEMENTO_Click()
{
    const QString texto = CMBCOMPLEMENTO->currentText();
    if (texto.isEmpty())
        return;
    TXTCOMPLEMENTO->setVisible(texto != u"S/COMPLEMENTO");
    LBLCCE = QString::number(db::OBTER_CODIGO(texto, QStringLiteral("ZTR_COMPLEMENTO"), QStringLiteral("NOME_CCE"),
                                              QStringLiteral("CCE")));
}

void SIS_FRMCEP::MSKCEP_Enter()
{
    if (LBLIDtCEP.isEmpty()) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME PRIMEIRO O TIPO DE CEP"), QString(), this);
        MSKCEP->setText(cepVazio());
        return;
    }
    if (!ui::aceitar(CONSISTIR_CEP_EXISTE(MSKCEP->texto(), PSE.value_or(0)), this))
        MSKCEP->setText(cepVazio());
}

void SIS_FRMCEP::MSKCEP_LostFocus()
{
    const QString cep = MSKCEP->texto();
    if (cep == cepVazio())
        return;
    // A change keeps its own code and its own row.
    const bool alterando = LBLPROCESSO == u"ALTERAR";
    if (alterando && cep == cepEmEdicao_)
        return;
    if (LBLIDtCEP.isEmpty()) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME PRIMEIRO O TIPO DE CEP"), QString(), this);
        MSKCEP->setText(cepVazio());
        return;
    }
    qint32 id = idCepPorCodigo(cep);
    if (!alterando)
        LBLIDcep->setText(id == 0 ? QString() : QString::number(id));
    if (id == 0) {
        if (!ui::receber(CONSULTAR_CEP(cep), this))
            return;
        id = idCepPorCodigo(cep);
        if (!alterando)
            LBLIDcep->setText(QString::number(id));
        ui::MSG(QStringLiteral("O CEP INFORMADO JA FOI TRANSFERIDO DA BASE DE DADOS DO CEP PARA A BASE ATUAL ,POR "
                               "FAVOR VERIFIQUE O CEP NA CONSULTA "),
                QString(), this);
        MSKCEP->setText(cepVazio());
        return;
    }
    if (LBLIDtCEP != u"4") {
        ui::Mensagens::atual().mostrar(this,
                                   QStringLiteral("ESTE CEP JA POSSUI CADASTRO ,POR FAVOR VERIFICAR O CEP DIGITADO >> "
                                                  "ERRO 10 << -INFORMAÇÃO DE AJUDA-TENTATIVA DE GERAR UM REGISTRO JA "
                                                  "EXISTENTE"),
                                   ui::tituloPadrao(), ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
        MSKCEP->setText(cepVazio());
        return;
    }
    if (!ui::aceitar(CONSISTIR_CEP_EXISTE(cep, PSE.value_or(0)), this))
        MSKCEP->setText(cepVazio());
}

bool SIS_FRMCEP::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == MSKCEP && evento->type() == QEvent::FocusOut && FRACADASTRO->isEnabled())
        guardar(30, QStringLiteral("MSKCEP_LostFocus"), [this] { MSKCEP_LostFocus(); });
    return ui::Tela::eventFilter(objeto, evento);
}

void SIS_FRMCEP::contextMenuEvent(QContextMenuEvent *evento)
{
    QMenu menu(QStringLiteral("CADASTRO DE CEP"), this);
    menu.setObjectName(QStringLiteral("MNU_FRMCADCEP"));
    // The district, city, state and country registries belong to other modules
    // and are not built here: their entries are shown disabled.
    for (const QString &t : {QStringLiteral("CADASTRO BAIRRO"), QStringLiteral("CADASTRO CIDADE"),
                             QStringLiteral("CADASTRO ESTADO"), QStringLiteral("CADASTRO PAIS")})
        menu.addAction(t)->setEnabled(false);
    QMenu *estrutura = menu.addMenu(QStringLiteral("STRUTURA DO CEP"));
    for (const QString &t : {QStringLiteral("CADASTRO COMPLEMENTO"), QStringLiteral("CADASTRO LOGRADOURO"),
                             QStringLiteral("CADASTRO FAIXA CEP CIDADE")})
        estrutura->addAction(t);
    menu.exec(evento->globalPos());
}

// --- save, delete, hand-back -------------------------------------------------------

void SIS_FRMCEP::BTSALVAR_Click()
{
    if (!consistir())
        return;
    DadosCep d;
    d.cep = MSKCEP->texto();
    d.idtCep = LBLIDtCEP;
    d.clg = LBLCLG;
    d.endereco = TXTENDERECO->text();
    d.cBairro = LBLCODBAIRRO;
    d.homologado = CHKHOMOLOGADO->isChecked();
    d.usuario = TXTUSUARIO->text();
    d.numero = TXTNUMERO->text();
    d.complemento = TXTCOMPLEMENTO->text();
    d.cce = LBLCCE;
    d.numeroInicial = TXTNRI->text();
    d.numeroFinal = TXTNRF->text();
    GRAVAR_ZTR_CEP(d, PSE == 16 ? 0 : idEmEdicao_);
    LBLPROCESSO = QStringLiteral("INICIAR");
    INICIAR_TELA();
}

void SIS_FRMCEP::BtAlterar_Click()
{
    LBLPROCESSO = QStringLiteral("ALTERAR");
    INICIAR_TELA();
}

void SIS_FRMCEP::BtExcluir_Click()
{
    LBLPROCESSO = QStringLiteral("EXCLUIR");
    if (!ui::PERGUNTAR(QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CEP ?"), QStringLiteral("ATENÇÃO !"), this))
        return;
    if (!consistir())
        return;
    excluirCep(LBLIDcep->text().toInt());
    LBLPROCESSO = QStringLiteral("INICIAR");
    INICIAR_TELA();
}

void SIS_FRMCEP::CARREGAR_DADOS()
{
    const qint32 id = LBLIDcep->text().toInt();
    if (receptor_ && id != 0 && openerRecebeCep(LBLOUTROFORM))
        receptor_->MOSTRAR_CEP(id);
}

void SIS_FRMCEP::BTCARREGAR_Click()
{
    guardar(32, QStringLiteral("CARREGAR_DADOS"), [this] { CARREGAR_DADOS(); });
    BTSAIR_Click();
}

void SIS_FRMCEP::BTSAIR_Click()
{
    close();
}

// --- search -------------------------------------------------------------------

void SIS_FRMCEP::AJUSTAR_GRIDCEP()
{
    LBLITG->hide();
    constexpr auto C = ui::Grade::Alinhamento::CentroCentro;
    static const ui::Grade::Cabecalho colunas[] = {
        {u"CEP", 900},          {u"UF-ESTADO", 2500},       {u"CIDADE", 3500},
        {u"LOGRADOURO", 1400},  {u"ENDEREÇO", 3500},        {u"NUMERO", 1500},
        {u"COMPLEMENTO", 3500}, {u"BAIRRO", 3000},          {u"PAIS", 2000},
        {u"TIPO CEP", 3500},    {u"CEP-CIDADE", 1100, C},   {u"CEP-LADO", 1000, C},
        {u"USUARIO", 5000, C},  {u"NUMERO MAIOR Q", 2000, C}, {u"NUMERO MENOR Q", 2000, C},
        {u"INTERVALO DE NR X E Y", 2000, C}, {u"IDCEP", 1000}, {u"SITUAÇÃO DO CADASTRO", 3500},
    };
    GRIDDADOS->definirCabecalhos(colunas);
}

void SIS_FRMCEP::CARREGAR_GRIDCEP()
{
    guardar(36, QStringLiteral("CARREGAR_GRIDCEP"), [this] { carregarGridCep(); });
}

void SIS_FRMCEP::carregarGridCep()
{
    guardar(37, QStringLiteral("AJUSTAR_GRIDCEP"), [this] { AJUSTAR_GRIDCEP(); });
    FiltroPesquisaCep f;
    f.texto = FRAGRID->texto();
    f.posicao = FRAGRID->casamento();
    f.cUF = LBLCUF;
    f.cMun = LBLCMUN;
    f.cBairro = LBLCODBAIRRO;
    f.clg = LBLCLG;
    f.cep = MSKCEPCST->texto();
    f.ordem = CMBORDENAR->currentText();
    const db::Resultado r = pesquisarCep(f);
    if (r.vazio()) {
        LBLITG->hide();
        return;
    }
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r) {
        const QString complemento =
            l.nulo(u"COMPLEMENTO") ? QString() : l.texto(u"NOME_CCE") + u' ' + l.texto(u"COMPLEMENTO");
        const QString cepCidade = l.nulo(u"IDtCEP") ? QString()
                                  : l.inteiro(u"IDtCEP") == 4 ? QStringLiteral("SIM")
                                                              : QStringLiteral("NÃO");
        linhas.push_back({l.texto(u"CEP"),
                          l.nulo(u"UF") ? QString() : l.texto(u"UF") + u'-' + l.texto(u"ESTADO"),
                          l.texto(u"CIDADE"), l.texto(u"LOGRADOURO"), l.texto(u"ENDERECO"), l.texto(u"NUMERO"),
                          complemento, l.texto(u"BAIRRO"), l.texto(u"PAIS"),
                          l.nulo(u"IDtCEP") ? QString() : l.texto(u"IDtCEP") + u'-' + l.texto(u"TIPO_CEP"),
                          cepCidade, l.texto(u"CEP_LADO"), l.texto(u"USUARIO"), l.texto(u"NR_MAIORQ"),
                          l.texto(u"NR_MENORQ"), l.texto(u"NR_MAIORQMENORQ"), l.texto(u"IDcep"),
                          textoSituacaoCep(l.campo(u"SIT_REG"))});
    }
    GRIDDADOS->adicionarLinhas(linhas);
    if (r.linhas() >= LIMITE_PESQUISA_CEP) {
        ui::MSG(textoLimitePesquisaCep(), QString(), this);
    } else {
        LBLAJUDA->setText(QStringLiteral("SELECIONE UM ITEM ,DANDO UM DUPLO CLICK NA LINHA DA GRID SELECIONADA"));
    }
    GRIDDADOS->setEnabled(true);
    LBLITG->setText(QString::number(r.linhas()) + QStringLiteral(" ITENS SELECIONADOS"));
    LBLITG->show();
}

void SIS_FRMCEP::BTLIMPARPESQUISA_Click()
{
    BTPESQUISAR->hide();
    CMBESTADO_CST->setCurrentIndex(-1);
    LBLCUF.clear();
    CMBCIDADE_CST->setCurrentIndex(-1);
    CMBCIDADE_CST->setEnabled(false);
    CMBBAIRRO_CST->setCurrentIndex(-1);
    CMBBAIRRO_CST->setEnabled(false);
    LBLCODBAIRRO.clear();
    LBLCMUN.clear();
    CMBLOGRADOURO_CST->setCurrentIndex(CMBLOGRADOURO_CST->findText(QStringLiteral("TODOS")));
    LBLCLG.clear();
    guardar(37, QStringLiteral("AJUSTAR_GRIDCEP"), [this] { AJUSTAR_GRIDCEP(); });
}

void SIS_FRMCEP::CMBESTADO_CST_Click()
{
    if (CMBESTADO_CST->currentText().isEmpty())
        return;
    LBLCUF = QString::number(db::OBTER_CODIGO(CMBESTADO_CST->currentText(), QStringLiteral("ZTR_UF"),
                                              QStringLiteral("ESTADO"), QStringLiteral("cUF")));
    ui::PREENCHER_COMBO_FILTRO(CMBCIDADE_CST, QStringLiteral("ZTR_CIDADE"), QStringLiteral("CIDADE"),
                               QStringLiteral("cUF"), LBLCUF);
    CMBCIDADE_CST->show();
    CMBCIDADE_CST->setEnabled(true);
    LBLCMUN.clear();
    LBLCODBAIRRO.clear();
}

void SIS_FRMCEP::CMBCIDADE_CST_Click()
{
    if (CMBCIDADE_CST->currentText().isEmpty())
        return;
    const std::optional<db::Linha> c = cidadePorNome(CMBCIDADE_CST->currentText(), LBLCUF);
    LBLCMUN = c ? c->texto(u"cMun") : QStringLiteral("0");
    LBLCODBAIRRO.clear();
    ui::PREENCHER_COMBO_FILTRO(CMBBAIRRO_CST, QStringLiteral("ZTR_BAIRRO"), QStringLiteral("BAIRRO"),
                               QStringLiteral("cMun"), LBLCMUN);
    CMBBAIRRO_CST->show();
    CMBBAIRRO_CST->setEnabled(true);
    BTPESQUISAR->show();
}

void SIS_FRMCEP::CMBBAIRRO_CST_Click()
{
    if (CMBBAIRRO_CST->currentText().isEmpty())
        return;
    const std::optional<db::Linha> b = bairroPorNome(CMBBAIRRO_CST->currentText(), LBLCMUN);
    LBLCODBAIRRO = b ? b->texto(u"cBAIRRO") : QStringLiteral("0");
    BTPESQUISAR->show();
}

void SIS_FRMCEP::CMBLOGRADOURO_CST_Click()
{
    const QString texto = CMBLOGRADOURO_CST->currentText();
    if (texto.isEmpty())
        return;
    if (texto == u"TODOS")
        LBLCLG.clear();
    else
        LBLCLG = QString::number(db::OBTER_CODIGO(texto, QStringLiteral("ZTR_LOGRADOURO"), QStringLiteral("LOGRADOURO"),
                                                  QStringLiteral("CLG")));
}

void SIS_FRMCEP::MSKCEPCST_Enter()
{
    LBLPROCESSO = QStringLiteral("SEL");
    if (consistir())
        CARREGAR_GRIDCEP();
}

void SIS_FRMCEP::GRIDDADOS_Click()
{
    const int linha = GRIDDADOS->linhaAtual();
    if (GRIDDADOS->linhas() <= 1 || linha < 1)
        return;
    MSKCEP->setText(GRIDDADOS->texto(linha, 0));
    LBLIDcep->setText(GRIDDADOS->texto(linha, 16));
    if (PSE == 17 || PSE == 18) {
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
    }
}

void abrirSisFrmCep(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMCEP(sessao, SIS_FRMCEP::tituloProprio(), nullptr, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::partes
