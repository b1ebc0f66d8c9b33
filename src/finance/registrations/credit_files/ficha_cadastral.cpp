#include "finance/registrations/credit_files/ficha_cadastral.h"

#include "finance/registrations/party_registries/sis_frmcadastro_orgaorestricao.h"
#include "finance/registrations/party_registries/sis_frmcadastro_parceiro.h"

#include "parties/pesquisa_partes.h"
#include "parties/registries/bloco_endereco.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/superficie.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::cadastros {

namespace {

using ui::nomeado;
namespace kit = ui::kit;

// One tab of a reference tab set: its entry panel above its list panel, each
// with a column the reference panels put their fields and lists in.
QWidget *paginaReferencia(QTabWidget *abas, const char *entrada, const char *lista, const QString &legenda = QString())
{
    auto *pagina = new QWidget(abas);
    auto *v = new QVBoxLayout(pagina);
    for (QGroupBox *painel : {kit::quadro(pagina, entrada, legenda), kit::quadro(pagina, lista)}) {
        new QVBoxLayout(painel);
        v->addWidget(painel);
    }
    v->addStretch(1);
    return pagina;
}

} // namespace

FichaCadastral::FichaCadastral(const DescritorFicha &descritor, const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', descritor.cfs, sessao, pai), D(descritor)
{
    renomearModelo();
    setWindowTitle(D.legenda);
    // The credit files open at the desktop's top-left corner, 12000 by 9000 twips.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    move(0, 0);

    montarOpcoes();
    TABGERAL = nomeado(new QTabWidget(corpo()), "TABGERAL");
    TABGERAL->addTab(montarDono(), D.abaDono);
    TABGERAL->addTab(montarSocios(), QStringLiteral("Socios"));
    montarReferencias();
    montarPaineisReferencia();

    auto *v = new QVBoxLayout(corpo());
    v->addWidget(FRAOPCAO);
    v->addWidget(PESQUISA, 1);
    v->addWidget(TABGERAL, 1);

    BtSalvar = nomeado(botao(Botao::BTSALVAR), "BtSalvar");
    BtAlterar = nomeado(botao(Botao::BtAlterar), "BtAlterar");
    BtExcluir = nomeado(botao(Botao::BtExcluir), "BtExcluir");
    BTCANCELAR = nomeado(botao(Botao::BtCancelar), "BTCANCELAR");
    BTAJUDA = botao(Botao::BTAJUDA);
    BTSAIR = nomeado(botao(Botao::BTSAIR), "BTSAIR");
    BtSalvar->setText(QStringLiteral("&Salvar"));
    BTCANCELAR->setText(QStringLiteral("&Cancelar"));
    BTSAIR->setText(QStringLiteral("&Sair"));
    BTAJUDA->setText(QStringLiteral("AJUDA"));
    connect(BtExcluir, &QPushButton::clicked, this,
            [this] { guardar(D.proc.BtExcluir_Click, QStringLiteral("BtExcluir_Click"), [this] { BtExcluir_Click(); }); });

    if (D.ficha == Ficha::Cliente) {
        // The registries the references pick their partner firms and restriction
        // bodies from; the file reads nothing back when they close.
        MNU_CADFICHA = nomeado(new QMenu(QStringLiteral("CADASTRO FINANCEIRO"), this), "MNU_CADFICHA");
        QAction *parceiro = MNU_CADFICHA->addAction(QStringLiteral("CADASTRO DE PARCEIROS COMERCIAIS"));
        parceiro->setObjectName(QStringLiteral("MNU_CADPARCEIRO"));
        connect(parceiro, &QAction::triggered, this, [this] {
            guardar(QStringLiteral("F-0199-00141"), QStringLiteral("MNU_CADPARCEIRO_Click"),
                    [this] { abrirSisFrmCadastroParceiro(this->sessao(), this); });
        });
        QAction *orgao = MNU_CADFICHA->addAction(QStringLiteral("CADASTRO DE ORGÃO DE RESTRIÇÃO"));
        orgao->setObjectName(QStringLiteral("MNU_CADORGAORESTRICAO"));
        connect(orgao, &QAction::triggered, this, [this] {
            guardar(QStringLiteral("F-0199-00142"), QStringLiteral("MNU_CADORGAORESTRICAO_Click"),
                    [this] { abrirSisFrmCadastroOrgaoRestricao(this->sessao(), this); });
        });
    }

    ligarRegras();

    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] { reiniciarEm(ui::modo::INICIAR); });
}

void FichaCadastral::renomearModelo()
{
    if (D.ficha == Ficha::Cliente)
        renomearProcedimento(ui::proc::INICIAR_TELA, QStringLiteral("F-0199-000002"), QStringLiteral("INICIAR_TELA"));
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(ui::proc::BtCancelar_Click),
                         QStringLiteral("BTCANCELAR_Click"));
    renomearProcedimento(ui::proc::BtAlterar_Click, etiqueta(D.proc.BtAlterar_Click), QStringLiteral("BtAlterar_Click"));
}

void FichaCadastral::montarOpcoes()
{
    FRAOPCAO = kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("SELECIONE"));
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA", {.quebra = true});
    CMBOPCAO = kit::lista(FRAOPCAO, "CMBOPCAO");
    CMBOPCAO->setMinimumWidth(220);
    auto *g = new QGridLayout(FRAOPCAO);
    g->addWidget(CMBOPCAO, 0, 0);
    g->addWidget(LBLAJUDA, 0, 1);
    g->setColumnStretch(1, 1);

    // The search of the clients or companies (and, on the company file, of the
    // partner register): the party search of the registries.
    PESQUISA = new partes::PesquisaPartes(corpo());
    FRAGRID = PESQUISA->FRAGRID;
    GRIDDADOS = PESQUISA->GRIDDADOS;
    // The company file's lists keep their code in view when they scroll sideways.
    if (D.ficha == Ficha::Empresa)
        GRIDDADOS->fixarPrimeiraColuna();
    // Only the window's own keys are made capitals here: the search takes its text as typed.
    FRAGRID->definirMaiusculas(false);
    // The order of the list stands with the search.
    CMBORDENAR = kit::lista(FRAGRID, "CMBORDENAR");
    FRAGRID->grade()->addWidget(kit::legenda(FRAGRID, QStringLiteral("ORDENAR POR")), ui::QuadroBusca::linhaLivre(), 0);
    FRAGRID->grade()->addWidget(CMBORDENAR, ui::QuadroBusca::linhaLivre(), 1);
    ajustarPesquisa(false);
    // A new order reloads nothing: the next search takes it.
    connect(CMBORDENAR, &QComboBox::currentTextChanged, this, [this] { ordenarPesquisa(); });
    connect(PESQUISA, &partes::PesquisaPartes::parteEscolhida, this,
            [this](const partes::ParteEncontrada &p) { parteEscolhida(p.CRS); });
    connect(CMBOPCAO, &QComboBox::activated, this,
            [this] { guardar(D.proc.CmbOpcao_Click, QStringLiteral("CmbOpcao_Click"), [this] { CmbOpcao_Click(); }); });
}

QWidget *FichaCadastral::montarDono()
{
    // The file's captions, as the old file had them; its document captions name the document shown.
    static const LegendasRazaoSocial legendas{.uf = QStringLiteral("UF :"),
                                              .ddd = QStringLiteral("DDD:"),
                                              .telefone = QStringLiteral("TELEFONE:"),
                                              .contato = QStringLiteral("CONTATO PRINCIPAL:"),
                                              .documento = QStringLiteral("CNPJ"),
                                              .inscricao = QStringLiteral("I. E:"),
                                              .documentosNomeados = true};
    montarRazaoSocial(TABGERAL, legendas)->setColumnStretch(3, 1);
    return FRARAZAOSOCIAL;
}

QWidget *FichaCadastral::montarSocios()
{
    auto *pagina = new QWidget(TABGERAL);
    GRIDSOCIO = nomeado(new ui::Grade(pagina), "GRIDSOCIO");
    if (D.ficha == Ficha::Empresa)
        GRIDSOCIO->fixarPrimeiraColuna();
    TABSOCIO = nomeado(new QTabWidget(pagina), "TABSOCIO");
    BTFECHARSOCIO = kit::botao(pagina, "BTFECHARSOCIO", QStringLiteral("FECHAR"));
    BTFECHARSOCIO->hide();
    const bool cliente = D.ficha == Ficha::Cliente;
    TABSOCIO->addTab(montarDadosSocio(), cliente ? QStringLiteral("DADOS PRINCIPAIS") : QStringLiteral("Dados Principais"));

    ENDERECO = new partes::BlocoEndereco(*this, D.titulo,
                                         {D.proc.MSKCEP_KeyPress, D.proc.CMBCOMPLEMENTO_Click, D.proc.MSKCEP_KeyPress,
                                          D.proc.MOSTRAR_CEP_SOCIO},
                                         [this] { return LBLPROCESSO == ui::modo::INCLUIR && passoSocio(); }, TABSOCIO);
    // The client's address is shown beside the partner's: the partner's labels carry "_SOCIO".
    ENDERECO->definirSufixoNomes(QStringLiteral("_SOCIO"));
    // A code missing from the local register is not imported here: the user registers it in "CEP".
    ENDERECO->definirImportacao(false);
    ENDERECO->definirSeletorRuas(false);
    // Enter always looks the code up, and a new kind of complement starts empty. On
    // the client file a code takes its number whatever its kind, and a code whose
    // row is no longer live opens the postal-code screen; the company file shows
    // such a row and keeps a typed number but for a large user's code.
    partes::BlocoEndereco::Regras regras;
    regras.vazioProcurado = true;
    regras.escolhaEsvaziaComplemento = true;
    regras.numeroDeTodoCep = cliente;
    regras.somenteCepVivo = cliente;
    regras.cepMortoAbreCadastro = cliente;
    regras.nomeMostrarCep = QStringLiteral("MOSTRAR_CEP_SOCIO");
    // A stored partner's street without a kind shows the street line empty, as
    // the start leaves it, never the partner shown before; a look-up keeps the
    // blank before the name.
    regras.ruaSemTipoVazia = true;
    // The files open no picker from the code: their Enter hands no title over, so
    // it leaves the last title another screen handed over as it was.
    regras.semEntregaDeTitulo = true;
    ENDERECO->definirRegras(regras);
    ENDERECO->TXTREFERENCIALOCALEND->hide();
    TABSOCIO->addTab(ENDERECO, cliente ? QStringLiteral("ENDEREÇO") : QStringLiteral("Endereço"));

    auto *refs = new QWidget(TABSOCIO);
    TABREFSOCIO = nomeado(new QTabWidget(refs), "TABREFSOCIO");
    auto *gridRef = nomeado(new ui::Grade(refs), "GRIDREFSOCIO");
    gridRef->hide();
    TABREFSOCIO->addTab(paginaReferencia(TABREFSOCIO, "FRAREFSOCIO_BANCARIA", "FRAREFSOCIO_BANCARIA_GRID"),
                        cliente ? QStringLiteral("BANCARIA") : QStringLiteral("Bancaria"));
    TABREFSOCIO->addTab(paginaReferencia(TABREFSOCIO, "FRAREFSOCIO_COMERCIAL", "FRAREFSOCIO_COMERCIAL_GRID"),
                        cliente ? QStringLiteral("COMERCIAL") : QStringLiteral("Comercial"));
    if (cliente)
        TABREFSOCIO->addTab(paginaReferencia(TABREFSOCIO, "FRAREFSOCIO_ORGRSTR", "FRAREFSOCIO_ORGRSTR_GRID"),
                            QStringLiteral("ORGAO RESTRIÇÃO"));
    else
        TABREFSOCIO->addTab(paginaReferencia(TABREFSOCIO, "FRAREFSOCIO_OUTRAS", "FRAREFSOCIO_OUTRAS_GRID",
                                             QStringLiteral("OUTRAS REFERENCIAS")),
                            QStringLiteral("Outras"));
    {
        auto *v = new QVBoxLayout(refs);
        v->addWidget(gridRef);
        v->addWidget(TABREFSOCIO);
    }
    TABSOCIO->addTab(refs, cliente ? QStringLiteral("REFERENCIA ") : QStringLiteral("Referencia"));

    auto *v = new QVBoxLayout(pagina);
    v->addWidget(GRIDSOCIO, 1);
    v->addWidget(TABSOCIO, 1);
    auto *h = new QHBoxLayout;
    h->addStretch(1);
    h->addWidget(BTFECHARSOCIO);
    v->addLayout(h);
    return pagina;
}

QWidget *FichaCadastral::montarDadosSocio()
{
    FRADADOS_SOCIO = kit::quadro(TABSOCIO, "FRADADOS_SOCIO");
    QGroupBox *f = FRADADOS_SOCIO;
    TXTNOMECLIENTE = kit::caixa(f, "TXTNOMECLIENTE", {.maximo = 100});
    CMBCLASSE = kit::lista(f, "CMBCLASSE");
    LBLMCPFCNPJ = kit::legenda(f, QStringLiteral("CPF:"), "LBLMCPFCNPJ");
    MSKCPF = kit::caixaMascara(f, "MSKCPF", ui::mascara::CPF);
    MSKCNPJ = kit::caixaMascara(f, "MSKCNPJ", ui::mascara::CNPJ);
    LBLMRGIE = kit::legenda(f, QStringLiteral("R.G.:"), "LBLMRGIE");
    TXTRG = kit::caixa(f, "TXTRG", {.maximo = 20});
    TXTIE = kit::caixa(f, "TXTIE", {.maximo = 20});
    OPTIE = kit::opcao(f, "OPTIE", QStringLiteral("I.ESTADUAL"));
    OPTISENTO = kit::opcao(f, "OPTISENTO", QStringLiteral("ISENTO"));
    LBLMindIE = kit::legenda(f, QStringLiteral("INDICADOR IE:"), "LBLMindIE");
    CMBINDICADORIE = kit::lista(f, "CMBINDICADORIE");
    MSKTELEFONE = kit::caixaMascara(f, "MSKTELEFONE", ui::mascara::FONE);
    TXTCELULAR = kit::caixa(f, "TXTCELULAR", {.maximo = 14});
    TXTEMail = kit::caixa(f, "TXTEMail", {.maximo = 100});
    CMBOCCARGO = kit::lista(f, "CMBOCCARGO");
    TXTPARTEP = kit::caixa(f, "TXTPARTEP", {.maximo = 6});
    TXTCAPITAL = kit::caixa(f, "TXTCAPITAL", {.maximo = ui::filtros::LARGURA_VALOR});
    for (QWidget *w : std::initializer_list<QWidget *>{LBLMCPFCNPJ, MSKCPF, MSKCNPJ, LBLMRGIE, TXTRG, TXTIE, OPTIE,
                                                       OPTISENTO})
        w->hide();

    auto *g = new QGridLayout(f);
    g->addWidget(kit::legenda(f, QStringLiteral("NOME DO SOCIO:")), 0, 0);
    g->addWidget(TXTNOMECLIENTE, 0, 1, 1, 5);
    g->addWidget(kit::legenda(f, QStringLiteral("CLASSE:")), 1, 0);
    g->addWidget(CMBCLASSE, 1, 1);
    g->addWidget(LBLMindIE, 1, 2);
    g->addWidget(CMBINDICADORIE, 1, 3, 1, 3);
    g->addWidget(LBLMCPFCNPJ, 2, 0);
    g->addWidget(MSKCPF, 2, 1);
    g->addWidget(MSKCNPJ, 2, 1);
    g->addWidget(LBLMRGIE, 2, 2);
    g->addWidget(TXTRG, 2, 3);
    g->addWidget(TXTIE, 2, 3);
    g->addWidget(OPTIE, 2, 4);
    g->addWidget(OPTISENTO, 2, 5);
    g->addWidget(kit::legenda(f, QStringLiteral("TELEFONE:")), 3, 0);
    g->addWidget(MSKTELEFONE, 3, 1);
    g->addWidget(kit::legenda(f, QStringLiteral("CELULAR:")), 3, 2);
    g->addWidget(TXTCELULAR, 3, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("EMAIL:")), 4, 0);
    g->addWidget(TXTEMail, 4, 1, 1, 5);
    g->addWidget(kit::legenda(f, QStringLiteral("OCUPA CARGO NA EMPRESA:")), 5, 0);
    g->addWidget(CMBOCCARGO, 5, 1);
    g->addWidget(kit::legenda(f, QStringLiteral("PARTICIPAÇÃO %:")), 5, 2);
    g->addWidget(TXTPARTEP, 5, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("CAPITAL SOCIAL: R$")), 6, 0);
    g->addWidget(TXTCAPITAL, 6, 1);
    g->setColumnStretch(5, 1);
    g->setRowStretch(7, 1);
    return FRADADOS_SOCIO;
}

void FichaCadastral::montarReferencias()
{
    if (D.ficha == Ficha::Cliente) {
        TABREFDONO = nomeado(new QTabWidget(TABGERAL), "TABREFCLI");
        TABREFDONO->addTab(paginaReferencia(TABREFDONO, "FRAREFCLI_BANCARIA", "FRAREFCLI_BANCARIA_GRID"),
                           QStringLiteral("Bancaria"));
        TABREFDONO->addTab(paginaReferencia(TABREFDONO, "FRAREFCLI_COMERCIAL", "FRAREFCLI_COMERCIAL_GRID"),
                           QStringLiteral("Comercial"));
        TABOUTRAS = nomeado(new QTabWidget(TABREFDONO), "TABOUTRAS");
        TABOUTRAS->addTab(paginaReferencia(TABOUTRAS, "FRAREFCLI_ORGRESTRICAO", "FRAREFCLI_ORGRESTRICAO_GRID",
                                           QStringLiteral("ORGAOS DE RESTRIÇÃO")),
                          QStringLiteral("Orgão de Restrição"));
        TABOUTRAS->addTab(paginaReferencia(TABOUTRAS, "FRAREFCLI_PARCEIRO", "FRAREFCLI_PARCEIRO_GRID",
                                           QStringLiteral("PARCEIROS COMERCIAIS")),
                          QStringLiteral("Parceiros"));
        TABOUTRAS->addTab(paginaReferencia(TABOUTRAS, "FRAREFCLI_INFO", "FRAREFCLI_INFO_GRID"),
                          QStringLiteral("+ Informaçoes"));
        TABREFDONO->addTab(TABOUTRAS, QStringLiteral("Outras"));
    } else {
        TABREFDONO = nomeado(new QTabWidget(TABGERAL), "TABREFEMPRESA");
        TABREFDONO->addTab(paginaReferencia(TABREFDONO, "FRAREFEMPRESA_BANCARIA", "FRAREFEMPRESA_BANCARIA_GRID"),
                           QStringLiteral("Bancarias"));
        TABREFDONO->addTab(paginaReferencia(TABREFDONO, "FRAREFEMPRESA_COMERCIAL", "FRAREFEMPRESA_COMERCIAL_GRID"),
                           QStringLiteral("Comercial"));
        TABREFDONO->addTab(paginaReferencia(TABREFDONO, "FRAREFEMPRESA_OUTROS", "FRAREFEMPRESA_OUTROS_GRID"),
                           QStringLiteral("Outras"));
    }
    TABGERAL->addTab(TABREFDONO, QStringLiteral("Referencias"));
}

void FichaCadastral::ligarRegras()
{
    // Documents and phones take digits; Enter moves along the partner's data.
    ui::filtros::enterExecuta(MSKCNPJ, [this] { TXTIE->setFocus(); });
    ui::filtros::enterExecuta(MSKCPF, [this] { TXTRG->setFocus(); });
    ui::filtros::enterExecuta(TXTPARTEP, [this] { TXTCELULAR->setFocus(); });
    ui::filtros::somenteDigitos(TXTRG);
    // The share takes digits and commas, every comma typed: the check before the
    // save refuses a share that is no number.
    TXTPARTEP->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), TXTPARTEP));
    // The capital, the mobile and the e-mail take whatever is typed; the checks
    // refuse a capital that is no amount.
    // The state registration takes digits and points.
    TXTIE->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), TXTIE));
    // The class and the office are only picked from their lists.
    CMBCLASSE->installEventFilter(this);
    CMBOCCARGO->installEventFilter(this);

    // The document tests run when their box is left (eventFilter): on any focus loss,
    // a window switch too, as the references' boxes of this screen, not by Tela::aoSair.
    const auto aoSair = [this](QWidget *w, int numero, const char *nome) {
        w->installEventFilter(this);
        w->setProperty("regraSaida", numero);
        w->setProperty("nomeSaida", QString::fromLatin1(nome));
    };
    aoSair(MSKCNPJ, D.proc.MSKCNPJ_LostFocus, "MSKCNPJ_LostFocus");
    aoSair(MSKCPF, D.proc.MSKCPF_LostFocus, "MSKCPF_LostFocus");
    aoSair(TXTIE, D.proc.TXTIE_LostFocus, "TXTIE_LostFocus");

    connect(CMBCLASSE, &QComboBox::activated, this,
            [this] { guardar(D.proc.CmbClasse_Click, QStringLiteral("CmbClasse_Click"), [this] { CmbClasse_Click(); }); });
    connect(CMBINDICADORIE, &QComboBox::activated, this, [this] {
        guardar(D.proc.CMBINDICADORIE_Click, QStringLiteral("CMBINDICADORIE_Click"), [this] { CMBINDICADORIE_Click(); });
    });
    connect(GRIDSOCIO, &arv::ui::Grade::cellClicked, this,
            [this] { guardar(D.proc.GRIDSOCIO_Click, QStringLiteral("GRIDSOCIO_Click"), [this] { GRIDSOCIO_Click(); }); });
    connect(BTFECHARSOCIO, &QPushButton::clicked, this, [this] {
        // Both files log this button under its name with two blanks after it.
        guardar(D.proc.BTFECHARSOCIO_Click, QStringLiteral("BTFECHARSOCIO_Click  "), [this] { BTFECHARSOCIO_Click(); });
    });
    connect(ENDERECO->TXTNUMERO, &QLineEdit::textChanged, this, [this] {
        guardar(D.proc.TXTNUMERO_Change, QStringLiteral("TXTNUMERO_Change"), [this] {
            if (LBLPROCESSO == ui::modo::ALTERAR || LBLPROCESSO == ui::modo::INCLUIR)
                BtSalvar->show();
        });
    });
}

void FichaCadastral::contextMenuEvent(QContextMenuEvent *evento)
{
    // Only the window's own surface offers the menu, not a control on it.
    if (MNU_CADFICHA && ui::naSuperficie(*this, corpo(), evento->pos()))
        MNU_CADFICHA->popup(evento->globalPos());
}

bool FichaCadastral::eventFilter(QObject *objeto, QEvent *evento)
{
    // The class and the office take no typed key; Tab and the arrows still move
    // from box to box and along the list.
    if ((objeto == CMBCLASSE || objeto == CMBOCCARGO) && evento->type() == QEvent::KeyPress)
        return ui::eventos::codigoTecla(static_cast<QKeyEvent *>(evento)) != 0;
    if (evento->type() == QEvent::KeyPress && objeto->property("soDaLista").toBool()) {
        const QString texto = static_cast<QKeyEvent *>(evento)->text();
        bool descartada = false;
        const auto descartar = [&] { descartada = !texto.isEmpty() && texto.at(0).isPrint(); };
        // A box whose key handler has a tag of its own fails under it.
        if (const QVariant tecla = objeto->property("teclaLista"); tecla.isValid())
            guardar(tecla.toInt(), objeto->property("nomeTeclaLista").toString(), descartar);
        else
            descartar();
        if (descartada)
            return true;
    }
    if (ui::eventos::deixadoPeloUsuario(evento) && objeto->property("regraReferencia").toBool())
        saidaReferencia(objeto);
    if (ui::eventos::deixadoPeloUsuario(evento)) {
        const QVariant numero = objeto->property("regraSaida");
        if (numero.isValid()) {
            const QString nome = objeto->property("nomeSaida").toString();
            guardar(numero.toInt(), nome, [this, objeto] {
                if (objeto == MSKCNPJ)
                    MSKCNPJ_LostFocus();
                else if (objeto == MSKCPF)
                    MSKCPF_LostFocus();
                else if (objeto == TXTIE)
                    TXTIE_LostFocus();
            });
        }
    }
    return ui::Tela::eventFilter(objeto, evento);
}

} // namespace arv::cadastros
