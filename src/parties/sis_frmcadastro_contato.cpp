#include "parties/sis_frmcadastro_contato.h"

#include "parties/contatos_dados.h"
#include "parties/sis_subfrmcadastro_idfone.h"
#include "parties/sis_subfrmfilial.h"

#include "core/db/configuracao.h"
#include "core/text/datas.h"
#include "core/text/documentos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/quadro_busca.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::partes {

namespace {

const QString acaoCadastrar = QStringLiteral("IRS98-CADASTRAR CONTATO");
const QString acaoManutencao = QStringLiteral("ERS98-MANUTENÇÃO DO CONTATO");
const QString acaoConsultar = QStringLiteral("CRS98-CONSULTAR CONTATO");
const QString acaoGeral = QStringLiteral("CCT01-CONSULTAR CONTATO - GERAL");
const QString dataVazia = QStringLiteral("__/__/____");

using ui::nomeado;

QComboBox *combo(QWidget *pai, const char *nome)
{
    auto *c = nomeado(new QComboBox(pai), nome);
    c->setMinimumContentsLength(16);
    return c;
}

// The registries this screen knows: their window caption here, and whether a
// save reloads their contact list.
struct Abridor {
    const char16_t *titulo;
    const char16_t *legenda;
    bool recarrega;
};
const Abridor abridores[] = {
    {u"CADASTRO ORGAO PUBLICO", u"CONTATOS-ORGÃO PUBLICO", true},
    {u"CADASTRO SOCIO", u"CONTATOS-SOCIO", true},
    {u"CADASTRO BANCO", u"CONTATOS-BANCO", true},
    {u"CADASTRO ADMINISTRADORA", u"CONTATOS-ADMINISTRADORA", true},
    {u"CADASTRO CONTADOR", u"CONTATOS-CONTADOR", true},
    {u"CADASTRO PS PUBLICO", u"CONTATOS-PS PUBLICO", true},
    {u"CADASTRO PSSERVIÇO", u"CONTATOS-PS SERVIÇO", false},
    {u"CADASTRO CARTORIO", u"CONTATOS-CARTORIO", false},
    {u"CADASTRO SEGURADORA", u"CONTATOS-SEGURADORA", false},
    {u"CADASTRO AGENTE IMOBILIARIO", u"CONTATOS-AGENTE IMOBILIARIO", false},
    {u"CADASTRO SINDICATO", u"CONTATOS-SINDICATO", false},
};

const Abridor *abridor(const QString &titulo)
{
    for (const Abridor &a : abridores)
        if (titulo == QStringView(a.titulo))
            return &a;
    return nullptr;
}

// A non-editable combo shows a stored name even when its list lacks it.
void mostrarTexto(QComboBox *c, const QString &texto)
{
    int i = c->findText(texto);
    if (i < 0) {
        c->addItem(texto);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

using Cabecalho = ui::Grade::Cabecalho;
constexpr auto centro = ui::Grade::Alinhamento::CentroCentro;
constexpr auto esquerda = ui::Grade::Alinhamento::EsquerdaCentro;

// A birthday precedes the years the company books: any real day passes, and the
// year table is not asked.
std::optional<QString> nascimentoInvalido(const QString &data)
{
    if (data == dataVazia || texto::lerDataBrasil(data))
        return std::nullopt;
    const texto::Checagem c = texto::checarData(data);
    return !c.ok && !c.mensagem.isEmpty() ? c.mensagem : QStringLiteral("O ANO INFORMADO NÃO E VALIDO ");
}

} // namespace

SIS_FRMCADASTRO_CONTATO::SIS_FRMCADASTRO_CONTATO(const db::Sessao &sessao, const QString &tituloOpener,
                                                 const QString &idtRS, DonoContatos *dono, QWidget *pai)
    : ui::Tela(u'S', 183, sessao, pai), dono_(dono), idtRSAbridor_(idtRS)
{
    renomearProcedimento(ui::proc::BTAJUDA_Click, QStringLiteral("S-0183-00100"), QStringLiteral("BTAJUDA_Click "));
    renomearProcedimento(ui::proc::BtCancelar_Click, QStringLiteral("S-0183-00101"), QStringLiteral("BTCANCELAR_Click"));
    setWindowTitle(QStringLiteral("CADASTRO DE CONTATOS "));
    resize(1000, 660);

    FRAOPCAO = nomeado(new QGroupBox(QStringLiteral("INFORME A OPÇÃO"), corpo()), "FRAOPCAO");
    LBLAJUDA = nomeado(new QLabel(QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER"), FRAOPCAO), "LBLAJUDA");
    LBLAJUDA->setWordWrap(true);
    (new QVBoxLayout(FRAOPCAO))->addWidget(LBLAJUDA);

    FRAMOSTRARRS = nomeado(new QGroupBox(QStringLiteral("CONTATO DO CLIENTE"), corpo()), "FRAMOSTRARRS");
    LBLRAZAOSOCIAL = nomeado(new QLabel(FRAMOSTRARRS), "LBLRAZAOSOCIAL");
    (new QHBoxLayout(FRAMOSTRARRS))->addWidget(LBLRAZAOSOCIAL);

    FRARAZAO = nomeado(new QGroupBox(QStringLiteral("SELECIONE A RAZÃO SOCIAL"), corpo()), "FRARAZAO");
    CMBTIPORAZAO = combo(FRARAZAO, "CMBTIPORAZAO");
    CMBRAZAOSOCIAL = combo(FRARAZAO, "CMBRAZAOSOCIAL");
    CMBRAZAOSOCIAL->setMinimumContentsLength(40);
    {
        auto *l = new QHBoxLayout(FRARAZAO);
        l->addWidget(new QLabel(QStringLiteral("TIPO RS :")));
        l->addWidget(CMBTIPORAZAO);
        l->addWidget(CMBRAZAOSOCIAL, 1);
    }

    FRADADOS = nomeado(new QGroupBox(corpo()), "FRADADOS");
    TABCONTATO = nomeado(new QTabWidget(FRADADOS), "TABCONTATO");
    (new QVBoxLayout(FRADADOS))->addWidget(TABCONTATO);
    TABCONTATO->addTab(montarContato(), QStringLiteral("Contato"));
    {
        auto *pagina = new QWidget;
        BTTELEFONE = nomeado(new QPushButton(QStringLiteral("TELEFONE"), pagina), "BTTELEFONE");
        GRIDFONE = nomeado(new ui::Grade(pagina), "GRIDFONE");
        auto *l = new QVBoxLayout(pagina);
        l->addWidget(BTTELEFONE, 0, Qt::AlignLeft);
        l->addWidget(GRIDFONE, 1);
        TABCONTATO->addTab(pagina, QStringLiteral("Outros Telefone"));
    }
    {
        auto *pagina = new QWidget;
        BTCOMUNICACAO = nomeado(new QPushButton(QStringLiteral("MEIOS CONUNICAÇÃO"), pagina), "BTCOMUNICACAO");
        GRIDCOM = nomeado(new ui::Grade(pagina), "GRIDCOM");
        auto *l = new QVBoxLayout(pagina);
        l->addWidget(BTCOMUNICACAO, 0, Qt::AlignLeft);
        l->addWidget(GRIDCOM, 1);
        TABCONTATO->addTab(pagina, QStringLiteral("Outros Meios de Comunicação"));
    }
    for (QPushButton *b : {BTTELEFONE, BTCOMUNICACAO})
        b->setAutoDefault(false);

    FRACONSULTAR = nomeado(new QGroupBox(corpo()), "FRACONSULTAR");
    {
        auto *l = new QHBoxLayout(FRACONSULTAR);
        l->addWidget(montarPesquisa());
        GRIDCONTATO = nomeado(new ui::Grade(FRACONSULTAR), "GRIDCONTATO");
        l->addWidget(GRIDCONTATO, 1);
    }
    connect(GRIDCONTATO, &QTableWidget::cellClicked, this,
            [this] { guardar(22, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDCONTATO_Click(); }); });
    GRIDDADOS = nomeado(new ui::Grade(corpo()), "GRIDDADOS");
    LBLITG = nomeado(new QLabel(QStringLiteral("QTDE DE ITENS SELECIONADOS"), corpo()), "LBLITG");
    LBLITG->hide();
    BTPESQUISAR = nomeado(new QPushButton(QStringLiteral("&Pesquisar"), corpo()), "BTPESQUISAR");
    BTPESQUISAR->setAutoDefault(false);

    auto *raiz = new QVBoxLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(FRAOPCAO);
    raiz->addWidget(FRAMOSTRARRS);
    raiz->addWidget(FRARAZAO);
    raiz->addWidget(FRADADOS, 1);
    raiz->addWidget(FRACONSULTAR, 1);
    raiz->addWidget(GRIDDADOS, 1);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(LBLITG);
    rodape->addStretch(1);
    rodape->addWidget(BTPESQUISAR);
    raiz->addLayout(rodape);

    botao(Botao::BTSALVAR);
    botao(Botao::BtAlterar);
    botao(Botao::BtExcluir)->setText(QStringLiteral("Excluir"));
    botao(Botao::BtCancelar);
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
    connect(botao(Botao::BtExcluir), &QPushButton::clicked, this,
            [this] { guardar(105, QStringLiteral("BtExcluir_Click"), [this] { BtExcluir_Click(); }); });
    connect(BTTELEFONE, &QPushButton::clicked, this,
            [this] { guardar(3, QStringLiteral("BTTELEFONE_Click"), [this] { BTTELEFONE_Click(); }); });
    connect(BTCOMUNICACAO, &QPushButton::clicked, this,
            [this] { guardar(2, QStringLiteral("BTCOMUNICAÇÃO_Click"), [this] { BTCOMUNICACAO_Click(); }); });
    connect(BTPESQUISAR, &QPushButton::clicked, this,
            [this] { guardar(48, QStringLiteral("BTPESQUISAR_Click"), [this] { CARREGAR_GRIDCONTATO(); }); });
    connect(CMBTIPORAZAO, &QComboBox::activated, this,
            [this] { guardar(12, QStringLiteral("CMBTIPORAZAO_Click"), [this] { CMBTIPORAZAO_Click(); }); });
    connect(CMBRAZAOSOCIAL, &QComboBox::activated, this,
            [this] { guardar(51, QStringLiteral("CMBRAZAOSOCIAL_Click"), [this] { CMBRAZAOSOCIAL_Click(); }); });
    connect(GRIDDADOS, &QTableWidget::cellClicked, this, [this] {
        guardar(23, QStringLiteral("GRIDDADOS_Click"), [this] {
            const int linha = GRIDDADOS->linhaAtual();
            if (GRIDDADOS->linhas() <= 1 || linha < 1)
                return;
            LBLCODCTATO->setText(GRIDDADOS->texto(linha, 0));
            if (PSE == 77) {
                LBLPROCESSO = QStringLiteral("SEL");
                INICIAR_TELA();
            }
        });
    });

    // Form_Load
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this, &tituloOpener] {
        LBLOUTROFORM = tituloOpener;
        LBLIDtRS = idtRSAbridor_;
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

QWidget *SIS_FRMCADASTRO_CONTATO::montarContato()
{
    FRACONTATOS = nomeado(new QGroupBox, "FRACONTATOS");
    LBLCODCTATO = nomeado(new QLabel(QStringLiteral("NOVO")), "LBLCODCTATO");
    LBLDTCADASTRO = nomeado(new QLabel, "LBLDTCADASTRO");
    LBLDTATUALIZA = nomeado(new QLabel, "LBLDTATUALIZA");
    TXTCONTATO = nomeado(new QLineEdit, "TXTCONTATO");
    TXTCONTATO->setMaxLength(100);
    ui::filtros::maiusculas(TXTCONTATO);
    CMBCONTATO = combo(FRACONTATOS, "CMBCONTATO");
    FRACARGO = nomeado(new QGroupBox(QStringLiteral("CARGO")), "FRACARGO");
    CMBCARGO = combo(FRACARGO, "CMBCARGO");
    (new QHBoxLayout(FRACARGO))->addWidget(CMBCARGO);
    MSKTELEFONE = nomeado(new ui::CaixaMascara(u"____.____"), "MSKTELEFONE");
    OPT8 = nomeado(new QRadioButton(QStringLiteral("8 DIGITOS")), "OPT8");
    OPT9 = nomeado(new QRadioButton(QStringLiteral("9 DIGITOS")), "OPT9");
    OPT8->setChecked(true);
    MSKCELULAR8 = nomeado(new ui::CaixaMascara(u"____.____"), "MSKCELULAR8");
    MSKCELULAR9 = nomeado(new ui::CaixaMascara(u"_.____.____"), "MSKCELULAR9");
    TXTEMAIL = nomeado(new QLineEdit, "TXTEMAIL");
    TXTEMAIL->setMaxLength(100);
    TXTEMAIL->installEventFilter(this);
    FRADATANASC = nomeado(new QGroupBox(QStringLiteral("DT NASCIMENTO")), "FRADATANASC");
    MSKNASCIMENTO = nomeado(new ui::CaixaMascara(ui::mascara::DATA, FRADATANASC), "MSKNASCIMENTO");
    (new QHBoxLayout(FRADATANASC))->addWidget(MSKNASCIMENTO);

    auto *g = new QGridLayout(FRACONTATOS);
    g->addWidget(new QLabel(QStringLiteral("CODIGO .:")), 0, 0);
    g->addWidget(LBLCODCTATO, 0, 1);
    auto *datas = new QHBoxLayout;
    datas->addWidget(new QLabel(QStringLiteral("DT.CADASTRO")));
    datas->addWidget(LBLDTCADASTRO);
    datas->addSpacing(20);
    datas->addWidget(new QLabel(QStringLiteral("DT.ATUALIZAÇÃO")));
    datas->addWidget(LBLDTATUALIZA);
    datas->addStretch(1);
    g->addLayout(datas, 0, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("NOME DO CONTATO .:")), 1, 0);
    g->addWidget(TXTCONTATO, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("TIPO DE CONTATO .:")), 2, 0);
    g->addWidget(CMBCONTATO, 2, 1);
    g->addWidget(FRACARGO, 2, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("TELEFONE .:")), 3, 0);
    g->addWidget(MSKTELEFONE, 3, 1);
    auto *celular = new QHBoxLayout;
    celular->addWidget(new QLabel(QStringLiteral("CELULAR .:")));
    celular->addWidget(MSKCELULAR8);
    celular->addWidget(MSKCELULAR9);
    celular->addWidget(OPT8);
    celular->addWidget(OPT9);
    celular->addStretch(1);
    g->addLayout(celular, 3, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("EMAIL .:")), 4, 0);
    g->addWidget(TXTEMAIL, 4, 1);
    g->addWidget(FRADATANASC, 4, 2);
    g->setColumnStretch(3, 1);
    g->setRowStretch(5, 1);

    connect(CMBCARGO, &QComboBox::activated, this,
            [this] { guardar(10, QStringLiteral("CMBCARGO_Click"), [this] { CMBCARGO_Click(); }); });
    connect(CMBCONTATO, &QComboBox::activated, this,
            [this] { guardar(11, QStringLiteral("CMBCONTATO_Click "), [this] { CMBCONTATO_Click(); }); });
    connect(OPT8, &QRadioButton::clicked, this,
            [this] { guardar(59, QStringLiteral("OPT8_Click "), [this] { mostrarCelular(); }); });
    connect(OPT9, &QRadioButton::clicked, this,
            [this] { guardar(32, QStringLiteral("OPT9_Click "), [this] { mostrarCelular(); }); });
    connect(TXTEMAIL, &QLineEdit::textEdited, this, [this](const QString &texto) {
        guardar(25, QStringLiteral("TXTEMAIL_KeyPress"), [this, &texto] {
            // The screen upper-cases what is typed; the e-mail goes back to lower case.
            if (texto == texto.toLower())
                return;
            const int cursor = TXTEMAIL->cursorPosition();
            TXTEMAIL->setText(texto.toLower());
            TXTEMAIL->setCursorPosition(cursor);
        });
    });
    ui::filtros::enterExecuta(MSKTELEFONE, [this] {
        guardar(56, QStringLiteral("MSKTELEFONE_KeyPress"),
                [this] { (OPT8->isChecked() ? MSKCELULAR8 : MSKCELULAR9)->setFocus(); });
    });
    return FRACONTATOS;
}

QWidget *SIS_FRMCADASTRO_CONTATO::montarPesquisa()
{
    FRAGRID = new ui::QuadroBusca(QStringLiteral("NOME DO CONTATO"),
                              ui::QuadroBusca::Alternavel | ui::QuadroBusca::Limpar);
    FRAGRID->LBLMNOME->setObjectName(QStringLiteral("LBLMNOMEPRODUTO"));
    TXTPESQUISA = FRAGRID->TXTPESQUISA;
    LBLMCARGO = nomeado(new QLabel(QStringLiteral(" CARGO"), FRAGRID), "LBLMCARGO");
    CMBCARGOCST = combo(FRAGRID, "CMBCARGOCST");
    CMBCONTATOCST = combo(FRAGRID, "CMBCONTATOCST");
    CMBOPCST = combo(FRAGRID, "CMBOPCST");
    MSKTEL8 = nomeado(new ui::CaixaMascara(u"____.____", FRAGRID), "MSKTEL8");
    MSKTEL9 = nomeado(new ui::CaixaMascara(u"_.____.____", FRAGRID), "MSKTEL9");
    FRACST = nomeado(new QGroupBox(FRAGRID), "FRACST");
    OPT8CST = nomeado(new QRadioButton(QStringLiteral("8 Digitos"), FRACST), "OPT8CST");
    OPT9CST = nomeado(new QRadioButton(QStringLiteral("9 Digitos"), FRACST), "OPT9CST");
    OPT9CST->setChecked(true);
    {
        auto *l = new QHBoxLayout(FRACST);
        l->setContentsMargins(2, 2, 2, 2);
        l->addWidget(OPT8CST);
        l->addWidget(OPT9CST);
    }
    CMBORDENAR = combo(FRAGRID, "CMBORDENAR");

    // The filters keep to their width; the list takes the rest.
    FRAGRID->setMaximumWidth(430);
    QGridLayout *g = FRAGRID->grade();
    g->addWidget(LBLMCARGO, 2, 0);
    g->addWidget(CMBCARGOCST, 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("TIPO DE CONTATO"), FRAGRID), 3, 0);
    g->addWidget(CMBCONTATOCST, 3, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("OPÇÃO "), FRAGRID), 4, 0);
    g->addWidget(CMBOPCST, 4, 1);
    g->addWidget(MSKTEL8, 4, 2);
    g->addWidget(MSKTEL9, 4, 2);
    g->addWidget(FRACST, 5, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("ORDENAR POR:"), FRAGRID), 6, 0);
    g->addWidget(CMBORDENAR, 6, 1);
    g->setRowStretch(7, 1);

    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this,
            [this] { guardar(36, QStringLiteral("TXTPESQUISA_KeyPress"), [this] { CARREGAR_GRIDCONTATO(); }); });
    connect(FRAGRID, &ui::QuadroBusca::textoMudou, this,
            [this] { guardar(35, QStringLiteral("TXTPESQUISA_Change"), [this] { CARREGAR_GRIDCONTATO(); }); });
    connect(FRAGRID, &ui::QuadroBusca::casamentoEscolhido, this, [this] {
        // Each option keeps its own tag.
        int numero = 39;
        switch (FRAGRID->casamento()) {
        case texto::Casamento::Fim: numero = 38; break;
        case texto::Casamento::QualquerParte: numero = 39; break;
        case texto::Casamento::Comeco: numero = 40; break;
        }
        guardar(numero, FRAGRID->opcaoEscolhida()->objectName() + QStringLiteral("_Click"), [this] {
            if (!FRAGRID->texto().isEmpty())
                CARREGAR_GRIDCONTATO();
        });
    });
    connect(CMBCARGOCST, &QComboBox::activated, this,
            [this] { guardar(47, QStringLiteral("CMBCARGOCST_Click"), [this] { CMBCARGOCST_Click(); }); });
    connect(CMBCONTATOCST, &QComboBox::activated, this,
            [this] { guardar(45, QStringLiteral("CMBCONTATOCST_Click "), [this] { CMBCONTATOCST_Click(); }); });
    connect(CMBOPCST, &QComboBox::activated, this,
            [this] { guardar(44, QStringLiteral("CMBOPCST_Click"), [this] { CMBOPCST_Click(); }); });
    connect(OPT8CST, &QRadioButton::clicked, this, [this] {
        guardar(42, QStringLiteral("OPT8CST_Click"), [this] {
            MSKTEL8->show();
            MSKTEL9->hide();
        });
    });
    connect(OPT9CST, &QRadioButton::clicked, this, [this] {
        guardar(43, QStringLiteral("OPT9CST_Click"), [this] {
            MSKTEL9->show();
            MSKTEL8->hide();
        });
    });
    connect(CMBORDENAR, &QComboBox::activated, this, [this] {
        guardar(46, QStringLiteral("CMBORDENAR_Click"), [this] {
            if (!CMBORDENAR->currentText().isEmpty())
                CARREGAR_GRIDCONTATO();
        });
    });
    ui::filtros::enterExecuta(MSKTEL8, [this] {
        guardar(52, QStringLiteral("MSKCELULARCST_KeyPress"), [this] { BTPESQUISAR->show(); });
    });
    ui::filtros::enterExecuta(MSKTEL9, [this] {
        guardar(53, QStringLiteral("MSKFONECST_KeyPress"), [this] { BTPESQUISAR->show(); });
    });
    return FRAGRID;
}

// --- template -----------------------------------------------------------------

void SIS_FRMCADASTRO_CONTATO::LIMPAR_CAMPOS()
{
    if (LBLPROCESSO == u"INICIAR") {
        CMBSEL->setCurrentIndex(-1);
        LBLCRS.clear();
        LBLRAZAOSOCIAL->clear();
        LBLDTATUALIZA->clear();
        LBLDTCADASTRO->clear();
    }
    TXTPESQUISA->clear();
    CMBCARGO->setCurrentIndex(-1);
    TXTCONTATO->clear();
    TXTEMAIL->clear();
    LBLCODCARGO.clear();
    LBLCODCONTATO.clear();
    MSKTELEFONE->setText(fone8Vazio());
    MSKCELULAR8->setText(fone8Vazio());
    MSKCELULAR9->setText(fone9Vazio());
    MSKNASCIMENTO->setText(dataVazia);
}

void SIS_FRMCADASTRO_CONTATO::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    // An undocumented procedure (process 0) has no steps either: the filler says so.
    preencherAcoes();
    guardar(61, QStringLiteral("IDENTIFICAR_OUTRO_FORMULARIO"), [this] { IDENTIFICAR_OUTRO_FORMULARIO(); });
}

void SIS_FRMCADASTRO_CONTATO::IDENTIFICAR_OUTRO_FORMULARIO()
{
    // The party comes from the registry that opened the screen.
    const Abridor *a = abridor(LBLOUTROFORM);
    if (!a || !dono_)
        return;
    setWindowTitle(QString::fromUtf16(a->legenda));
    LBLRAZAOSOCIAL->setText(dono_->nomeParteContato());
    LBLCRS = dono_->codigoParteContato();
}

void SIS_FRMCADASTRO_CONTATO::CARREGAR_COMBO()
{
    const QString grupo = LBLIDtRS == u"3" ? QStringLiteral("P") : QStringLiteral("E");
    if (LBLPROCESSO == u"INICIAR") {
        CMBSEL->clear();
        CMBSEL->addItems({acaoCadastrar, acaoManutencao, tituloProprioAberto() ? acaoGeral : acaoConsultar});
        CMBSEL->setCurrentIndex(-1);
    } else if ((LBLPROCESSO == u"SEL" || LBLPROCESSO == u"INCLUIR") && (PSE == 76 || PSE == 77)) {
        ui::PREENCHER_COMBO(CMBCARGO, QStringLiteral("ZTR_CARGO"), QStringLiteral("NOME_CARGO"));
        CMBCARGO->setCurrentIndex(-1);
        ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBCONTATO, QStringLiteral("SIS_RS_CONTATO_TIPO"),
                                         QStringLiteral("TIPO_CONTATO"), QStringLiteral("Ectato"), grupo);
        CMBCONTATO->setCurrentIndex(-1);
        if (tituloProprioAberto()) {
            CMBTIPORAZAO->clear();
            CMBTIPORAZAO->addItems(tiposDeParte());
            CMBTIPORAZAO->setCurrentIndex(-1);
        }
    } else if (LBLPROCESSO == u"INFORMAR") {
        ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBCONTATOCST, QStringLiteral("SIS_RS_CONTATO_TIPO"),
                                         QStringLiteral("TIPO_CONTATO"), QStringLiteral("Ectato"), grupo);
        CMBCONTATOCST->setCurrentIndex(-1);
        if (LBLIDtRS != u"3") {
            ui::PREENCHER_COMBO(CMBCARGOCST, QStringLiteral("ZTR_CARGO"), QStringLiteral("NOME_CARGO"));
            CMBCARGOCST->setCurrentIndex(-1);
        }
        CMBOPCST->clear();
        CMBOPCST->addItems({QStringLiteral("FONE"), QStringLiteral("CELULAR")});
        CMBOPCST->setCurrentIndex(0);
        CMBORDENAR->clear();
        CMBORDENAR->addItems({QStringLiteral("NOME"), QStringLiteral("CODIGO")});
        CMBORDENAR->setCurrentIndex(0);
    }
}

void SIS_FRMCADASTRO_CONTATO::MOSTRAR_BOTOES()
{
    for (Botao b : {Botao::BtAlterar, Botao::BtExcluir, Botao::BTSALVAR, Botao::BtCancelar, Botao::BTSAIR})
        botao(b)->hide();
    botao(Botao::BTAJUDA)->show();
    auto mostrar = [this](std::initializer_list<Botao> bs) {
        for (Botao b : bs)
            botao(b)->show();
    };
    if (LBLPROCESSO == u"INICIAR") {
        mostrar({Botao::BTSAIR});
    } else if (LBLPROCESSO == u"INCLUIR" || LBLPROCESSO == u"ALTERAR") {
        mostrar({Botao::BTSALVAR, Botao::BtCancelar, Botao::BTSAIR});
    } else if (LBLPROCESSO == u"SEL") {
        mostrar({Botao::BtCancelar, Botao::BTSAIR});
        if (PSE == 77)
            mostrar({Botao::BtExcluir, Botao::BtAlterar});
    } else if (LBLPROCESSO == u"INFORMAR") {
        mostrar({Botao::BTSAIR, Botao::BtCancelar});
    }
}

void SIS_FRMCADASTRO_CONTATO::mostrarCelular()
{
    MSKCELULAR8->setVisible(OPT8->isChecked());
    MSKCELULAR9->setVisible(!OPT8->isChecked());
}

void SIS_FRMCADASTRO_CONTATO::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    // Hidden here, not with the buttons: the buttons are set again after this,
    // and the search mode's phone filter below shows the search button.
    BTPESQUISAR->hide();
    FRAOPCAO->show();
    for (QWidget *w : std::initializer_list<QWidget *>{GRIDDADOS, FRADADOS, FRARAZAO, FRAMOSTRARRS, FRADATANASC,
                                                       FRACARGO, FRACONSULTAR, FRAGRID, MSKCELULAR8, MSKCELULAR9})
        w->hide();
    if (LBLIDtRS == u"3") {
        LBLMCARGO->hide();
        CMBCARGOCST->hide();
    } else {
        LBLMCARGO->show();
        CMBCARGOCST->show();
    }
    auto pessoa = [this] {
        if (LBLOUTROFORM != u"CADASTRO FUNCIONARIO") {
            FRADATANASC->show();
            FRACARGO->show();
        }
    };
    auto paginas = [this](bool fones, bool comunicacoes) {
        TABCONTATO->setTabEnabled(0, true);
        TABCONTATO->setTabEnabled(1, fones);
        TABCONTATO->setTabEnabled(2, comunicacoes);
    };

    if (LBLPROCESSO == u"INICIAR") {
        GRIDDADOS->show();
        guardar(16, QStringLiteral("AJUSTAR_GRID"), [this] { AJUSTAR_GRID(); });
        CMBSEL->setEnabled(true);
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER"));
    } else if (LBLPROCESSO == u"INFORMAR") {
        FRACONSULTAR->show();
        FRAGRID->show();
        CMBSEL->setEnabled(false);
        AJUSTAR_GRIDCONTATO();
        CMBOPCST->setCurrentIndex(CMBOPCST->findText(QStringLiteral("FONE")));
        CMBOPCST_Click();
        TXTPESQUISA->setFocus();
    } else if (LBLPROCESSO == u"INCLUIR") {
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS ,TECLE SALVAR PARA INCLUIR UM NOVO CONTATO -,EM MANUTENÇÃO ,"
                                         "VOCE PODE ACRESCENTAR NOVOS TELEFONES E MEIOS DE COMUNICAÇÃO."));
        FRADADOS->show();
        FRADADOS->setEnabled(true);
        paginas(false, false);
        FRACONTATOS->setEnabled(true);
        pessoa();
        LBLDTATUALIZA->setText(texto::FORMATAR_DATA(sessao().data));
        LBLDTCADASTRO->setText(texto::FORMATAR_DATA(sessao().data));
        CMBSEL->setEnabled(false);
        (tituloProprioAberto() ? FRARAZAO : FRAMOSTRARRS)->show();
        OPT8->setChecked(true);
        mostrarCelular();
        TABCONTATO->setCurrentIndex(0);
        TXTCONTATO->setFocus();
    } else if (LBLPROCESSO == u"ALTERAR") {
        FRADADOS->show();
        FRADADOS->setEnabled(true);
        paginas(true, true);
        FRACONTATOS->setEnabled(true);
        pessoa();
        LBLDTATUALIZA->setText(texto::FORMATAR_DATA(sessao().data));
        CMBSEL->setEnabled(false);
        FRAMOSTRARRS->show();
        mostrarCelular();
        TXTCONTATO->setFocus();
    } else if (LBLPROCESSO == u"SEL") {
        LBLAJUDA->setText(PSE == 77 ? QStringLiteral("TECLE ALTERAR PARA EDITAR OS DADOS DO CADASTRO,TECLE EXCLUIR PARA "
                                                     "ELIMINAR O CONTATO,OU TECLE CANCELAR PARA REINICIAR O PROCESSO ,"
                                                     "OU SAIR PARA SAIR DA PAGINA.")
                                    : QStringLiteral("TECLE CANCELAR PARA REINICIAR O PROCESSO ,OU SAIR PARA SAIR DA "
                                                     "PAGINA DE CADASTRO"));
        FRADADOS->show();
        FRADADOS->setEnabled(true);
        paginas(true, true);
        FRACONTATOS->setEnabled(false);
        pessoa();
        CARREGAR_GRIDFONE();
        CARREGAR_GRIDCOM();
        FRAMOSTRARRS->show();
        mostrarCelular();
    }
}

QString SIS_FRMCADASTRO_CONTATO::modoDoPasso(qint32 pse)
{
    if (pse == 76)
        return QStringLiteral("INCLUIR");
    if (pse == 77 || pse == 78 || pse == 79)
        return QStringLiteral("INFORMAR");
    return LBLPROCESSO;
}

qint32 SIS_FRMCADASTRO_CONTATO::contatoAtual() const
{
    return LBLCODCTATO->text().toInt();
}

void SIS_FRMCADASTRO_CONTATO::MOSTRAR_DADOS()
{
    const std::optional<db::Linha> l = lerContato(contatoAtual());
    if (!l)
        return;
    if (!l->nulo(u"NOME_CONTATO"))
        TXTCONTATO->setText(l->texto(u"NOME_CONTATO"));
    if (l->nulo(u"cCARGO_REF")) {
        LBLCODCARGO.clear();
        CMBCARGO->setCurrentIndex(-1);
    } else {
        LBLCODCARGO = l->texto(u"cCARGO_REF");
        mostrarTexto(CMBCARGO, l->texto(u"NOME_CARGO"));
    }
    if (!l->nulo(u"TIPO_CONTATO")) {
        LBLCODCONTATO = l->texto(u"IDtipoctato");
        mostrarTexto(CMBCONTATO, l->texto(u"TIPO_CONTATO"));
    }
    if (!l->nulo(u"FONE"))
        MSKTELEFONE->setText(l->texto(u"FONE"));
    if (!l->nulo(u"CELULAR")) {
        const QString celular = l->texto(u"CELULAR");
        const bool oito = celular.size() == 9;
        (oito ? MSKCELULAR8 : MSKCELULAR9)->setText(celular);
        (oito ? OPT8 : OPT9)->setChecked(true);
    }
    if (!l->nulo(u"EMAIL"))
        TXTEMAIL->setText(l->texto(u"EMAIL"));
    if (!l->nulo(u"DT_EM"))
        LBLDTCADASTRO->setText(texto::FORMATAR_DATA(l->texto(u"DT_EM")));
    if (!l->nulo(u"DT_UCTO"))
        LBLDTATUALIZA->setText(texto::FORMATAR_DATA(l->texto(u"DT_UCTO")));
    if (!l->nulo(u"DT_NIVER"))
        MSKNASCIMENTO->setText(texto::FORMATAR_DATA(l->texto(u"DT_NIVER")));
}

std::optional<ui::Inconsistencia> SIS_FRMCADASTRO_CONTATO::CONSISTE()
{
    if (LBLPROCESSO != u"INCLUIR" && LBLPROCESSO != u"ALTERAR")
        return std::nullopt;
    if (LBLCRS.isEmpty())
        return ui::Inconsistencia{
            QStringLiteral("FAVOR PRIMEIRO CADASTRAR O CLIENTE E APOS O CADASTRO INCLUA OS NOVOS CONTATOS"), nullptr, {}};
    if (LBLCODCONTATO.isEmpty())
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O TIPO DE CONTATO"), nullptr, {}};
    if (TXTCONTATO->text().isEmpty())
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O NOME DO CONTATO"), TXTCONTATO, {}};
    if (LBLOUTROFORM != u"CADASTRO FUNCIONARIO" && CMBCARGO->currentText().isEmpty())
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O CARGO CONTATO"), CMBCARGO, {}};
    // The mobile box of the chosen option is the one saved, so it is the one that counts.
    const bool semCelular = OPT8->isChecked() ? MSKCELULAR8->texto() == fone8Vazio()
                                              : MSKCELULAR9->texto() == fone9Vazio();
    if (MSKTELEFONE->texto() == fone8Vazio() && semCelular)
        return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORME O TELEFONE/CELULAR - E EXIGIDO NO MINIMO UMAS DAS "
                                                 "INFORMAÇOES"),
                                  nullptr, {}};
    if (const std::optional<QString> erro = nascimentoInvalido(MSKNASCIMENTO->texto()))
        return ui::Inconsistencia{*erro, MSKNASCIMENTO, {}};
    return std::nullopt;
}

// --- entry --------------------------------------------------------------------

void SIS_FRMCADASTRO_CONTATO::CMBCARGO_Click()
{
    if (CMBCARGO->currentText().isEmpty())
        return;
    LBLCODCARGO = QString::number(db::OBTER_CODIGO(CMBCARGO->currentText(), QStringLiteral("ZTR_CARGO"),
                                                   QStringLiteral("NOME_CARGO"), QStringLiteral("cCARGO")));
}

void SIS_FRMCADASTRO_CONTATO::CMBCONTATO_Click()
{
    if (CMBCONTATO->currentText().isEmpty())
        return;
    LBLCODCONTATO = QString::number(db::OBTER_CODIGO(CMBCONTATO->currentText(), QStringLiteral("SIS_RS_CONTATO_TIPO"),
                                                     QStringLiteral("TIPO_CONTATO"), QStringLiteral("IDtipoctato")));
}

void SIS_FRMCADASTRO_CONTATO::TXTEMAIL_LostFocus()
{
    if (texto::CONSISTIR_EMAIL(TXTEMAIL->text()))
        return;
    ui::MSG(QStringLiteral("O EMAIL INFORMADO NÃO E VALIDO "), QString(), this);
    TXTEMAIL->clear();
}

bool SIS_FRMCADASTRO_CONTATO::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == TXTEMAIL && evento->type() == QEvent::FocusOut && FRACONTATOS->isEnabled() && TXTEMAIL->isVisible())
        guardar(49, QStringLiteral("TXTEMAIL_LostFocus"), [this] { TXTEMAIL_LostFocus(); });
    return ui::Tela::eventFilter(objeto, evento);
}

// --- party chooser --------------------------------------------------------------

void SIS_FRMCADASTRO_CONTATO::CMBTIPORAZAO_Click()
{
    if (CMBTIPORAZAO->currentText().isEmpty())
        return;
    bool tipoEncontrado = false;
    const QStringList nomes = partesDoTipo(CMBTIPORAZAO->currentText(), &tipoEncontrado);
    CMBRAZAOSOCIAL->clear();
    if (!tipoEncontrado) {
        ui::MSG(QStringLiteral("TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!"), QString(), this);
        return;
    }
    CMBRAZAOSOCIAL->addItems(nomes);
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
}

void SIS_FRMCADASTRO_CONTATO::CMBRAZAOSOCIAL_Click()
{
    if (CMBRAZAOSOCIAL->currentText().isEmpty()) {
        CMBRAZAOSOCIAL->setFocus();
        return;
    }
    // A name that finds no party must not leave the previous party in place.
    limparParteFilial();
    LBLIDcRS.clear();
    LBLIDtRS.clear();
    if (const std::optional<db::Linha> p = parteDoContato(CMBTIPORAZAO->currentText(), CMBRAZAOSOCIAL->currentText())) {
        LBLCRS = p->texto(u"CRS");
        LBLIDtRS = p->texto(u"IDtRS");
        LBLIDcRS = p->texto(u"IDcRS");
        LBLCMZ = p->texto(u"CMZ");
        LBLMATRIZ = p->texto(u"RAZAO_SOCIAL");
        LBLRAZAOSOCIAL->setText(LBLMATRIZ);
    }
    if (LBLIDcRS == u"3")
        abrirSisSubfrmFilial(sessao(), *this, this);
    FRARAZAO->hide();
    FRAMOSTRARRS->show();
    botao(Botao::BtCancelar)->show();
}

void SIS_FRMCADASTRO_CONTATO::receberNomeFilial(const QString &nome)
{
    LBLRAZAOSOCIAL->setText(nome);
    FRARAZAO->hide();
    FRAMOSTRARRS->show();
}

void SIS_FRMCADASTRO_CONTATO::limparParteFilial()
{
    LBLMATRIZ.clear();
    LBLRAZAOSOCIAL->clear();
    LBLCRS.clear();
    LBLCMZ.clear();
}

// --- save, delete -----------------------------------------------------------------

void SIS_FRMCADASTRO_CONTATO::BTSALVAR_Click()
{
    if (!consistir())
        return;
    guardar(20, QStringLiteral("GRAVAR_SIS_RAZAO_CONTATO"), [this] {
        DadosContato d;
        d.nome = TXTCONTATO->text();
        d.crs = LBLCRS;
        d.idtRS = LBLIDtRS;
        d.idTipoContato = LBLCODCONTATO;
        d.cCargo = LBLCODCARGO;
        d.fone = MSKTELEFONE->texto() == fone8Vazio() ? QString() : MSKTELEFONE->texto();
        const ui::CaixaMascara *celular = OPT8->isChecked() ? MSKCELULAR8 : MSKCELULAR9;
        const QString vazio = OPT8->isChecked() ? fone8Vazio() : fone9Vazio();
        d.celular = celular->texto() == vazio ? QString() : celular->texto();
        d.email = TXTEMAIL->text();
        d.nascimento = texto::lerDataBrasil(MSKNASCIMENTO->texto()).value_or(QDate());
        GRAVAR_SIS_RAZAO_CONTATO(d, PSE == 76 ? 0 : contatoAtual(), sessao());
    });
    if (tituloProprioAberto()) {
        BTSAIR_Click();
        return;
    }
    const Abridor *a = abridor(LBLOUTROFORM);
    if (a && a->recarrega && dono_)
        dono_->CARREGAR_GRIDCONTATO();
    LBLPROCESSO = QStringLiteral("INICIAR");
    INICIAR_TELA();
}

void SIS_FRMCADASTRO_CONTATO::BtAlterar_Click()
{
    LBLPROCESSO = QStringLiteral("ALTERAR");
    INICIAR_TELA();
}

void SIS_FRMCADASTRO_CONTATO::BtExcluir_Click()
{
    LBLPROCESSO = QStringLiteral("EXCLUIR");
    if (!ui::PERGUNTAR(QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CONTATO ?"), QStringLiteral("ATENÇÃO !"), this))
        return;
    excluirContato(contatoAtual());
    BtCancelar_Click();
}

// --- lists ----------------------------------------------------------------------

void SIS_FRMCADASTRO_CONTATO::AJUSTAR_GRID()
{
    static const Cabecalho colunas[] = {{u"CTATO", 1000, centro},         {u"NOME DO CONTATO", 5000, esquerda},
                                        {u"TELEFONE", 1000, centro},      {u"CELULAR", 1000, centro},
                                        {u"EMAIL", 3000, esquerda},       {u"TIPO DE CONTATO", 2000, esquerda},
                                        {u"CARGO", 2500, esquerda},       {u"ANIVERSARIO", 1500, centro},
                                        {u"ATUALIZADA", 1500, centro},    {u"CADASTRO", 1500, centro}};
    GRIDDADOS->definirCabecalhos(colunas);
}

void SIS_FRMCADASTRO_CONTATO::AJUSTAR_GRIDFONE()
{
    GRIDFONE->definirCabecalhos(cabecalhosFone());
}

void SIS_FRMCADASTRO_CONTATO::AJUSTAR_GRIDCOM()
{
    GRIDCOM->definirCabecalhos(cabecalhosComunicacao());
}

void SIS_FRMCADASTRO_CONTATO::CARREGAR_GRIDFONE()
{
    guardar(27, QStringLiteral("CARREGAR_GRIDFONE"), [this] {
        guardar(26, QStringLiteral("AJUSTAR_GRIDFONE"), [this] { AJUSTAR_GRIDFONE(); });
        if (contatoAtual() == 0)
            return;
        std::vector<QStringList> linhas;
        for (const db::Linha &l : listarFones({true, QString::number(contatoAtual()), QString()}))
            linhas.push_back({l.texto(u"IDFONE"), l.texto(u"NOME_IDFONE"), l.texto(u"NOME_OPERADORA"), l.texto(u"DDD"),
                              l.texto(u"FONE"), l.texto(u"OBSERVACAO")});
        if (linhas.empty()) {
            LBLITG->hide();
            return;
        }
        GRIDFONE->adicionarLinhas(linhas);
        GRIDFONE->definirLinhaAtual(GRIDFONE->linhas() - 1);
    });
}

void SIS_FRMCADASTRO_CONTATO::CARREGAR_GRIDCOM()
{
    guardar(29, QStringLiteral("CARREGAR_GRIDCOM"), [this] {
        guardar(28, QStringLiteral("AJUSTAR_GRIDCOM"), [this] { AJUSTAR_GRIDCOM(); });
        // The channels belong to the contact alone, as its phones do: the general
        // consult, which has no party, lists them too.
        if (contatoAtual() == 0)
            return;
        std::vector<QStringList> linhas;
        for (const db::Linha &l : listarComunicacoes({true, QString::number(contatoAtual()), QString()}))
            linhas.push_back(
                {l.texto(u"IDCOM"), l.texto(u"NOME_IDCOM"), l.texto(u"COMUNICACAO"), l.texto(u"OBSERVACAO")});
        if (linhas.empty()) {
            LBLITG->hide();
            return;
        }
        GRIDCOM->adicionarLinhas(linhas);
        GRIDCOM->definirLinhaAtual(GRIDCOM->linhas() - 1);
    });
}

// --- search ---------------------------------------------------------------------

void SIS_FRMCADASTRO_CONTATO::AJUSTAR_GRIDCONTATO()
{
    guardar(33, QStringLiteral("AJUSTAR_GRIDCONTATO"), [this] {
        std::vector<Cabecalho> colunas = {{u"CTATO", 1000, centro},
                                          {u"NOME DO CONTATO", 5000, esquerda},
                                          {u"TELEFONE", 1000, centro},
                                          {u"CELULAR", 1000, centro},
                                          {u"EMAIL", 3000, esquerda}};
        if (PSE == 79) {
            colunas.push_back({u"TIPO RAZAO", 1200, esquerda});
            colunas.push_back({u"RAZAO SOCIAL", 5000, esquerda});
        }
        if (PSE == 77 || PSE == 78 || PSE == 79) {
            colunas.push_back({u"TIPO DE CONTATO", 2000, esquerda});
            colunas.push_back({u"CARGO", 2500, esquerda});
            colunas.push_back({u"ANIVERSARIO", 1500, centro});
            colunas.push_back({u"ATUALIZADA", 1500, centro});
            colunas.push_back({u"CADASTRO", 1500, centro});
        }
        GRIDCONTATO->definirCabecalhos(colunas);
    });
}

void SIS_FRMCADASTRO_CONTATO::CARREGAR_GRIDCONTATO()
{
    guardar(34, QStringLiteral("CARREGA_GRIDCONTATO"), [this] {
        AJUSTAR_GRIDCONTATO();
        const qint32 pse = PSE.value_or(0);
        if ((pse == 77 || pse == 78) && (LBLCRS.isEmpty() || LBLIDtRS.isEmpty()))
            return;
        FiltroContato f;
        f.pse = pse;
        f.crs = LBLCRS;
        f.idtRS = LBLIDtRS;
        f.nome = FRAGRID->texto();
        f.posicao = FRAGRID->casamento();
        f.cCargo = LBLCODCARGO;
        f.idTipoContato = LBLCODCONTATO;
        f.opcaoFone = CMBOPCST->currentText();
        f.celular8 = OPT8CST->isChecked();
        f.fone8 = MSKTEL8->texto();
        f.fone9 = MSKTEL9->texto();
        f.ordem = CMBORDENAR->currentText();
        const QString acao = CMBSEL->currentText();
        std::vector<QStringList> linhas;
        for (const db::Linha &l : pesquisarContatos(f)) {
            QStringList c = {l.texto(u"CTATO"), l.texto(u"NOME_CONTATO"), l.texto(u"FONE"), l.texto(u"CELULAR"),
                             l.texto(u"EMAIL")};
            if (acao == acaoGeral)
                c << l.texto(u"TIPO_RS") << l.texto(u"RAZAO_SOCIAL");
            if (acao == acaoGeral || acao == acaoManutencao || acao == acaoConsultar)
                c << l.texto(u"TIPO_CONTATO") << l.texto(u"NOME_CARGO") << l.texto(u"DT_NIVER") << l.texto(u"DT_UCTO")
                  << l.texto(u"DT_EM");
            linhas.push_back(c);
        }
        if (linhas.empty())
            return;
        GRIDCONTATO->adicionarLinhas(linhas);
        GRIDCONTATO->definirLinhaAtual(GRIDCONTATO->linhas() - 1);
    });
}

void SIS_FRMCADASTRO_CONTATO::CMBCARGOCST_Click()
{
    if (CMBCARGOCST->currentText().isEmpty())
        return;
    LBLCODCARGO = QString::number(db::OBTER_CODIGO(CMBCARGOCST->currentText(), QStringLiteral("ZTR_CARGO"),
                                                   QStringLiteral("NOME_CARGO"), QStringLiteral("cCARGO")));
    if (!TXTPESQUISA->text().isEmpty())
        CARREGAR_GRIDCONTATO();
}

void SIS_FRMCADASTRO_CONTATO::CMBCONTATOCST_Click()
{
    if (CMBCONTATOCST->currentText().isEmpty())
        return;
    LBLCODCONTATO =
        QString::number(db::OBTER_CODIGO(CMBCONTATOCST->currentText(), QStringLiteral("SIS_RS_CONTATO_TIPO"),
                                         QStringLiteral("TIPO_CONTATO"), QStringLiteral("IDtipoctato")));
    BTPESQUISAR->show();
}

void SIS_FRMCADASTRO_CONTATO::CMBOPCST_Click()
{
    const QString opcao = CMBOPCST->currentText();
    if (opcao.isEmpty())
        return;
    MSKTEL8->setText(fone8Vazio());
    MSKTEL9->setText(fone9Vazio());
    MSKTEL8->hide();
    MSKTEL9->hide();
    FRACST->hide();
    if (opcao == u"FONE") {
        MSKTEL8->show();
    } else if (opcao == u"CELULAR") {
        (OPT8CST->isChecked() ? MSKTEL8 : MSKTEL9)->show();
        FRACST->show();
    }
    BTPESQUISAR->show();
}

void SIS_FRMCADASTRO_CONTATO::GRIDCONTATO_Click()
{
    const int linha = GRIDCONTATO->linhaAtual();
    if (GRIDCONTATO->linhas() <= 1 || linha < 1)
        return;
    LBLCODCTATO->setText(GRIDCONTATO->texto(linha, 0));
    LBLPROCESSO = QStringLiteral("SEL");
    INICIAR_TELA();
}

// --- sub-screens ----------------------------------------------------------------

void SIS_FRMCADASTRO_CONTATO::abrirSubCadastro(bool fones)
{
    AberturaSubCadastro a;
    a.titulo = LBLFORMULARIO;
    a.crs = QString::number(contatoAtual());
    a.razaoSocial = TXTCONTATO->text();
    if (fones) {
        const QString acao = CMBSEL->currentText();
        if (acao == acaoCadastrar) {
            a.selecao = QStringLiteral("IRS96-CADASTRAR IDFONE");
            a.processo = QStringLiteral("INCLUIR");
        } else if (acao == acaoManutencao) {
            a.selecao = QStringLiteral("ERS96-MANUTENÇÃO IDFONE");
            a.processo = QStringLiteral("ALTERAR");
        } else if (acao == acaoConsultar) {
            return;
        }
        abrirSisSubfrmCadastroIdfone(sessao(), a, this, this);
        return;
    }
    if (PSE == 76) {
        a.selecao = QStringLiteral("CRS97-CADASTRAR IDCOM");
        a.processo = QStringLiteral("INCLUIR");
    } else if (PSE == 77) {
        a.selecao = QStringLiteral("ERS97-MANUTENÇÃO IDCOM");
        a.processo = QStringLiteral("ALTERAR");
    } else {
        return;
    }
    abrirSisSubfrmCadastroIdcom(sessao(), a, this, this);
}

void SIS_FRMCADASTRO_CONTATO::BTTELEFONE_Click()
{
    // "NOVO" until a contact is picked: nothing to own the phones yet.
    if (contatoAtual() == 0)
        return;
    abrirSubCadastro(true);
}

void SIS_FRMCADASTRO_CONTATO::BTCOMUNICACAO_Click()
{
    if (contatoAtual() == 0)
        return;
    abrirSubCadastro(false);
}

void abrirSisFrmCadastroContato(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMCADASTRO_CONTATO(sessao, SIS_FRMCADASTRO_CONTATO::tituloProprio(), QString(), nullptr, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

void abrirSisFrmCadastroContato(const db::Sessao &sessao, const QString &tituloRegistro, const QString &idtRS,
                                DonoContatos &registro, QWidget *pai)
{
    auto *tela = new SIS_FRMCADASTRO_CONTATO(sessao, tituloRegistro, idtRS, &registro, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::partes
