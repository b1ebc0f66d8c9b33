// The document search's widgets and their layout by tab, its identity, the lists
// its start fills, its modes and the opening of the detail screens; the filters'
// event rules are in docfiscal_filtros.cpp, the searches and the list in
// docfiscal_busca.cpp.

#include "fiscal/screens/document_search/fiscal_frmdetalhe_docfiscal.h"

#include "core/db/configuracao.h"
#include "core/records/documentacao.h"
#include "core/records/tipos_parte.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace arv::fiscal {

using ui::nomeado;
namespace kit = ui::kit;
namespace modo = ui::modo;

namespace {

constexpr kit::Rotulo kMao{.mao = true};
constexpr kit::Lista kFiltro{.largura = 20};

// The parties of the pick-list: the list of a type carries each party's code,
// and the party chosen is read again by that code.
partes::FonteParte fonteDasPartes(std::shared_ptr<QComboBox *> nomes)
{
    // The three callbacks go to the shared party filter. Each takes the party type by its name,
    // and localizar also needs the list widget itself, which it reaches through the shared holder
    // nomes.
    partes::FonteParte f;
    f.preencherNomes = [](QComboBox *lista, const QString &tipo) {
        // Emptied first, so a change of type replaces the earlier parties instead of adding to
        // them. The party's code rides along as item data because localizar reads it back from
        // there, not from the name.
        lista->clear();
        for (const db::ItemParte &p : ui::receber(db::partesDoTipo(tipo), lista->window()))
            lista->addItem(p.nome, p.CRS);
    };
    // A type name that is not found gives the code "0", not an empty optional.
    f.codigoTipo = [](const QString &tipo) -> std::optional<QString> {
        const db::TipoParte *t = db::tipoPartePorNome(tipo);
        return QString::number(t ? t->idtRS : 0);
    };
    // The holder is captured by value, so the shared pointer stays alive as long as the filter
    // keeps this callback. The list inside is read at call time, since it does not exist yet when
    // the callback is made.
    f.localizar = [nomes](const QString &tipo, const QString &nome) -> std::optional<partes::ParteDoNome> {
        const QComboBox *lista = *nomes;
        const db::TipoParte *t = db::tipoPartePorNome(tipo);
        // The party is taken from the list's current row, so the name asked for must still be the
        // one shown there and must carry a code. A name shared by two parties therefore resolves
        // to the row picked, not to the first match.
        if (!t || !lista || lista->currentText() != nome || !lista->currentData().isValid())
            return std::nullopt;
        const std::optional<db::ParteLocalizada> p = db::parteDoCodigo(t->idtRS, lista->currentData().toInt());
        if (!p)
            return std::nullopt;
        // A party without CMZ is passed on with an empty string there.
        return partes::ParteDoNome{p->CRS, p->IDtRS, p->IDcRS, p->CMZ.value_or(QString()), p->RAZAO_SOCIAL};
    };
    return f;
}

// Builds the shared party panel and ties the name source to it. The panel needs its source at
// creation, while the source needs the panel's list, so the holder starts null and is filled as
// soon as the panel exists; until then localizar answers with no party.
partes::PainelParte *criarPainel(const db::Sessao &sessao, const QString &titulo, QWidget *pai)
{
    auto nomes = std::make_shared<QComboBox *>(nullptr);
    partes::PainelParte *p = partes::criarFiltroParte(sessao, titulo, pai, fonteDasPartes(nomes));
    *nomes = p->CMBRAZAOSOCIAL;
    p->FRARAZAO->setTitle(QStringLiteral("SELECIONE A RAZÃO SOCIAL"));
    p->LBLMTIPORAZAO->setText(QStringLiteral("TIPO RS :"));
    // The pick-list is the type's caption with the two lists, and the chosen
    // party shows by its name alone.
    p->LBLMRAZAOSOCIAL->hide();
    p->LBLTIPORAZAO->hide();
    p->LBLRAZAOSOCIAL->setToolTip(partes::PainelParte::dicaLimpar());
    return p;
}

// A long instruction text that wraps to the width of its cell instead of widening the form.
QLabel *texto(QWidget *pai, const QString &t)
{
    QLabel *l = kit::legenda(pai, t, nullptr, kit::Rotulo{.quebra = true});
    l->setWordWrap(true);
    return l;
}

} // namespace

// Members are built in the order the class declares them, whatever the order written here.
// LBLFORMULARIO comes first in the class, so it already holds its text when criarPainel receives
// it. The widgets start as children of the screen, and the layouts built in montar move them into
// their frames and pages.
FISCAL_FRMDETALHE_DOCFISCAL::FISCAL_FRMDETALHE_DOCFISCAL(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'T', kCfs, sessao, pai),
      ui::BlocoDatas(this, {}),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO")),
      LBLNOME_PSE(kit::rotulo(this, "LBLNOME_PSE")),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA", kit::Rotulo{.quebra = true})),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      PAGINA_PESQUISAR(new QWidget(this)),
      PAGINA_FILTRAR(new QWidget(this)),
      PAGINA_RESULTADO(new QWidget(this)),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      CMBMODELOFISCAL(kit::lista(this, "CMBMODELOFISCAL", {.largura = 36})),
      LBLmDF(kit::rotulo(this, "LBLmDF")),
      CMBIDENTIFICAO_EMISSOR(kit::lista(this, "CMBIDENTIFICAO_EMISSOR", {.largura = 24})),
      LBLMTIPO_NF(kit::legenda(this, QStringLiteral("TIPO DE DOCUMENTO .:"), "LBLMTIPO_NF")),
      CMBTIPO_NF(kit::lista(this, "CMBTIPO_NF", {.largura = 14})),
      FRAPESQUISA(kit::quadro(this, "FRAPESQUISA", QStringLiteral("INFORME O NUMERO DO DOCUMENTO E TECLE ENTER .:"))),
      CMBTIPODOC(kit::lista(this, "CMBTIPODOC", {.largura = 14})),
      TXTNUMERO(kit::caixa(this, "TXTNUMERO", {.maximo = 10, .largura = 140})),
      FRACHAVE_ACESSO(kit::quadro(this, "FRACHAVE_ACESSO", QStringLiteral("Chave de Acesso"))),
      TXTCHAVE_PESQUISA(kit::caixa(this, "TXTCHAVE_PESQUISA", {.maximo = 60, .largura = 380})),
      FRAFILTRAR_DETALHES(kit::quadro(this, "FRAFILTRAR_DETALHES")),
      FRAOPCAO_CSTA(kit::quadro(this, "FRAOPCAO_CSTA", QStringLiteral("Opcoes de Consulta"))),
      LBLMORDENAR(kit::legenda(this, QStringLiteral("Ordenar Por"), "LBLMORDENAR", kMao)),
      CMBORDENAR(kit::lista(this, "CMBORDENAR", {.largura = 16})),
      CMBGRID(kit::lista(this, "CMBGRID", {.largura = 10})),
      LBLMFORMADEEMI(kit::legenda(this, QStringLiteral("* FORMA DE EMISSÃO (Tipo de Emissãoda NFe)"), "LBLMFORMADEEMI",
                                  kMao)),
      CMBTIPODE_EMISSAONFe(kit::lista(this, "CMBTIPODE_EMISSAONFe", kFiltro)),
      LBLMDESTOP(kit::legenda(this, QStringLiteral("DESTINO OPERAÇÃO"), "LBLMDESTOP", kMao)),
      CMBDESTINO_OPERACAO(kit::lista(this, "CMBDESTINO_OPERACAO", kFiltro)),
      LBLMFINALIDADE(kit::legenda(this, QStringLiteral("FINALIDADE NFe"), "LBLMFINALIDADE", kMao)),
      CMBFINALIDADE(kit::lista(this, "CMBFINALIDADE", kFiltro)),
      LBLMTIPOPRENOTA(kit::legenda(this, QStringLiteral("PRENOTA"), "LBLMTIPOPRENOTA", kMao)),
      CMBNOME_PRENOTA(kit::lista(this, "CMBNOME_PRENOTA", kFiltro)),
      LBLMTIPOOFE(kit::legenda(this, QStringLiteral("TIPO DE OFE"), "LBLMTIPOOFE", kMao)),
      CMBTIPO_OPFE(kit::lista(this, "CMBTIPO_OPFE", kFiltro)),
      LBLMOFE(kit::legenda(this, QStringLiteral("OFE-OPERAÇÃO FISCAL ESPECIFICA"), "LBLMOFE", kMao)),
      CMBOPERACAO_ESPECIFICA(kit::lista(this, "CMBOPERACAO_ESPECIFICA", kFiltro)),
      LBLMSITDF(kit::legenda(this, QStringLiteral("SITUAÇÃO DO DF"), "LBLMSITDF", kMao)),
      CMBSITUACAO_DF(kit::lista(this, "CMBSITUACAO_DF", kFiltro)),
      LBLMNATUREZAOP(kit::legenda(this, QStringLiteral("NATUREZA DE OPERAÇÃO"), "LBLMNATUREZAOP", kMao)),
      CMBNATUREZA_OPERACAO(kit::lista(this, "CMBNATUREZA_OPERACAO", kFiltro)),
      LBLCNOP(kit::valor(this, "LBLCNOP", kit::Rotulo{kit::Moldura::Painel, 40, Qt::AlignCenter, true})),
      LBLMSTATUS(kit::legenda(this, QStringLiteral("STATUS DO SISTEMA ARVENTIS-STATUS FISCAL"), "LBLMSTATUS", kMao)),
      CMBSTATUS_ARVENTIS(kit::lista(this, "CMBSTATUS_ARVENTIS", kFiltro)),
      PAINEL(criarPainel(sessao, LBLFORMULARIO, this)),
      FRARESULTADO(kit::quadro(this, "FRARESULTADO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(kit::rotulo(this, "LBLITENSELECIONADOS")),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      BtCancelar(kit::botao(this, "BtCancelar", QStringLiteral("&Cancelar"))),
      BtSair(kit::botao(this, "BtSair", QStringLiteral("&Sair"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA")))
{
    setWindowTitle(QStringLiteral("CONSULTA - DOCUMENTO FISCAL"));
    // A twip is 1/1440 inch, so 12000 by 9000 twips comes to 800 by 600 pixels at 96 dots per
    // inch.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    // Layout comes before the signals are connected, so building the form runs none of the
    // handlers that ligar attaches.
    montar();
    ligar();
}

// ---- Layout ---------------------------------------------------------------------------------

void FISCAL_FRMDETALHE_DOCFISCAL::montar()
{
    CMBSEL->hide(); // the step's name stands in for the action list
    // This takes the list out of the row only; the widget itself lives on as a hidden child, so
    // code that still refers to CMBSEL keeps a valid pointer.
    linhaAcao()->removeWidget(CMBSEL);
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    opcao->addWidget(LBLNOME_PSE);
    opcao->addWidget(LBLAJUDA, 1);
    QFont negrito = LBLNOME_PSE->font();
    negrito.setBold(true);
    LBLNOME_PSE->setFont(negrito);
    LBLmDF->setFont(negrito);
    LBLAJUDA->setWordWrap(true);

    montarPesquisa();
    montarFiltros();

    auto *resultado = new QVBoxLayout(FRARESULTADO);
    resultado->addWidget(GRIDDADOS, 1);
    resultado->addWidget(LBLITENSELECIONADOS);
    (new QVBoxLayout(PAGINA_RESULTADO))->addWidget(FRARESULTADO);

    // Later code finds a tab by its page widget through mostrarPagina and setCurrentWidget, so the
    // order of these calls sets only the order on screen.
    TABGERAL->addTab(PAGINA_PESQUISAR, QStringLiteral("Pesquisar Documento Fiscal "));
    TABGERAL->addTab(PAGINA_FILTRAR, QStringLiteral("Filtrar Detalhes"));
    TABGERAL->addTab(PAGINA_RESULTADO, QStringLiteral("Resultado Pesquisa"));

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton *b : {BTPESQUISAR, BTAJUDA, BtCancelar, BtSair})
        botoes->addWidget(b);
    BTAJUDA->setToolTip(QStringLiteral("PERMITI ACESSO A AJUDA DO SISTEMA"));
    BTAJUDA->setEnabled(ui::ajudaDisponivel());

    // The local variable hides the method of the same name, even inside its own initializer, so
    // the call has to be written with this->.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAOPCAO);
    corpo->addWidget(TABGERAL, 1);
    corpo->addLayout(botoes);

    // Lists are picked, never typed into; numbers and keys take digits only.
    for (QComboBox *c : {CMBMODELOFISCAL, CMBIDENTIFICAO_EMISSOR, CMBTIPO_NF, CMBTIPODOC, CMBORDENAR, CMBGRID,
                         CMBTIPODE_EMISSAONFe, CMBDESTINO_OPERACAO, CMBFINALIDADE, CMBNOME_PRENOTA, CMBTIPO_OPFE,
                         CMBOPERACAO_ESPECIFICA, CMBSITUACAO_DF, CMBNATUREZA_OPERACAO, CMBSTATUS_ARVENTIS, CMBFILTRO,
                         CMBDATA})
        ui::eventos::semDigitacao(c);
    GRIDDADOS->setMinimumHeight(200);
}

// Lays out the first tab as a grid: captions in column 0, fields in column 1 and the model's code
// in column 2. Titles, instructions and the two search frames span all three columns.
void FISCAL_FRMDETALHE_DOCFISCAL::montarPesquisa()
{
    auto *g = new QGridLayout(FRADADOS);
    QLabel *titulo = kit::legenda(FRADADOS, QStringLiteral("DETALHE DE DOCUMENTO FISCAL"));
    QFont grande = titulo->font();
    grande.setBold(true);
    grande.setPointSize(grande.pointSize() + 4);
    titulo->setFont(grande);
    titulo->setAlignment(Qt::AlignCenter);
    g->addWidget(titulo, 0, 0, 1, 3);
    g->addWidget(texto(FRADADOS,
                       QStringLiteral("INFORME O NUMERO DO DOCUMENTO , O SISTEMA IRA PESQUISAR OS DADOS E TECLE ENTER -SE "
                                      "DESEJA UMA PEQUISA MAIS ESPECIFICA  ,SELECIONE OUTRAS OPÇOES NA ABA FILTRAR "
                                      "DETALHES ,APOS FEITO ISTO TECLE PESQUISAR E SELECIONE O DOCUMENTO PARA DETALHAR")),
                 1, 0, 1, 3);
    g->addWidget(kit::legenda(FRADADOS, QStringLiteral("Modelo de Documento Fiscal -Habilitado no Sistema Arventis")),
                 2, 0);
    g->addWidget(CMBMODELOFISCAL, 2, 1);
    g->addWidget(LBLmDF, 2, 2);
    g->addWidget(kit::legenda(FRADADOS, QStringLiteral("TIPO DE EMISSÃO DO DOCUMENTO")), 3, 0);
    g->addWidget(CMBIDENTIFICAO_EMISSOR, 3, 1);
    // This caption is a member, unlike the two above it, so that it can be shown or hidden
    // together with the direction list, which applies to the NF-e models.
    g->addWidget(LBLMTIPO_NF, 4, 0);
    g->addWidget(CMBTIPO_NF, 4, 1, Qt::AlignLeft);

    auto *numero = new QHBoxLayout(FRAPESQUISA);
    numero->addWidget(CMBTIPODOC);
    numero->addWidget(TXTNUMERO);
    numero->addStretch(1);
    g->addWidget(FRAPESQUISA, 5, 0, 1, 3);
    (new QHBoxLayout(FRACHAVE_ACESSO))->addWidget(TXTCHAVE_PESQUISA);
    g->addWidget(FRACHAVE_ACESSO, 6, 0, 1, 3);
    g->addWidget(texto(FRADADOS, QStringLiteral("1-PASSO-SELECIONE O MODELO DO DOCUMENTO FISCAL QUE DESEJA DETALHAR  "
                                                "2-PASSO-SELECIONE O TIPO DE EMISSOR  3- PASSO O TIPO DE NOTA 4- "
                                                "PARAMETRO DE PESQUISA - SE NECESSITAR DE UMA PESQUISA  COM MAIS "
                                                "DETALHES UTILIZE A ABA FILTRAR DETALHES ")),
                 7, 0, 1, 3);
    g->addWidget(texto(FRADADOS, QStringLiteral("PERMITE ACESSAR TODOS OS DOUMENTOS DO ARQUIVO FISCAL DA EMPRESA - "
                                                "SELECIONE O TIPO DE EMISSÃO DO DOCUMENTO SE E PROPRIO OU TERCEIRO E O "
                                                "TIPO DE DOCUMENTO - 0-ENTRADA 1- SAIDA  E SIGA AS ORIENTAÇOES DA TELA "
                                                "DE AJUDA")),
                 8, 0, 1, 3);
    // Column 2 and the empty row 9 take up the spare space, so the fields keep their width and the
    // rows stay together at the top when the window grows.
    g->setColumnStretch(2, 1);
    g->setRowStretch(9, 1);
    (new QVBoxLayout(PAGINA_PESQUISAR))->addWidget(FRADADOS);
    ui::filtros::somenteDigitos(TXTNUMERO);
    ui::filtros::somenteDigitos(TXTCHAVE_PESQUISA);
}

// Lays out the second tab: party, dates and query options side by side in the top row, and the
// grid of attribute filters across the full width below them.
void FISCAL_FRMDETALHE_DOCFISCAL::montarFiltros()
{
    auto *csta = new QFormLayout(FRAOPCAO_CSTA);
    csta->addRow(LBLMORDENAR, CMBORDENAR);
    csta->addRow(QStringLiteral("Grid"), CMBGRID);

    montarBlocoDatas();
    esconderCaixasData();
    for (QLabel *l : {LBLMFILTRAR, LBLMSEL})
        l->setCursor(Qt::PointingHandCursor);

    // The NF-e attributes three to a row, each caption over its list.
    auto *atributos = new QGridLayout;
    int i = 0;
    // The first entry names std::pair, which fixes the element type for the bare pairs after it.
    // The order of the entries is the order on screen, so a new filter goes in where it should
    // appear.
    for (auto [legenda, lista] : {std::pair{LBLMFORMADEEMI, CMBTIPODE_EMISSAONFe}, {LBLMDESTOP, CMBDESTINO_OPERACAO},
                                  {LBLMFINALIDADE, CMBFINALIDADE}, {LBLMTIPOPRENOTA, CMBNOME_PRENOTA},
                                  {LBLMTIPOOFE, CMBTIPO_OPFE}, {LBLMOFE, CMBOPERACAO_ESPECIFICA},
                                  {LBLMSITDF, CMBSITUACAO_DF}, {LBLMNATUREZAOP, CMBNATUREZA_OPERACAO},
                                  {LBLMSTATUS, CMBSTATUS_ARVENTIS}}) {
        // Each group of three uses two grid rows, captions above lists. For the nature of
        // operation i is 7, so linha is (7 / 3) * 2 = 4 and coluna is 1: its caption goes in row 4
        // and its list in row 5, middle column.
        const int linha = (i / 3) * 2, coluna = i % 3;
        atributos->addWidget(legenda, linha, coluna);
        // The nature's list shares its cell with LBLCNOP, so the code stands right beside the
        // name; the list takes the stretch and the code keeps its own width.
        if (lista == CMBNATUREZA_OPERACAO) {
            auto *natureza = new QHBoxLayout;
            natureza->addWidget(lista, 1);
            natureza->addWidget(LBLCNOP);
            atributos->addLayout(natureza, linha + 1, coluna);
        } else {
            atributos->addWidget(lista, linha + 1, coluna);
        }
        // The width follows a set minimum length, not the longest entry, so a long name in one
        // table cannot push the other columns aside.
        lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        ++i;
    }
    for (int c = 0; c < 3; ++c)
        atributos->setColumnStretch(c, 1);

    auto *f = new QGridLayout(FRAFILTRAR_DETALHES);
    f->addWidget(PAINEL, 0, 0, Qt::AlignTop);
    f->addWidget(FRADATAS, 0, 1, Qt::AlignTop);
    f->addWidget(FRAOPCAO_CSTA, 0, 2, Qt::AlignTop);
    f->addLayout(atributos, 1, 0, 1, 3);
    f->setRowStretch(2, 1);
    (new QVBoxLayout(PAGINA_FILTRAR))->addWidget(FRAFILTRAR_DETALHES);
    for (QComboBox *c : {CMBFILTRO, CMBDATA})
        c->setMinimumContentsLength(12);
    PAINEL->CMBRAZAOSOCIAL->setMinimumContentsLength(24);
}

// ---- Identity, lists and modes ---------------------------------------------------------------

void FISCAL_FRMDETALHE_DOCFISCAL::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        // At the screen's top left corner, not centred over its opener.
        move(0, 0);
        // INICIAR is the one mode in which CARREGAR_COMBO fills the lists and MOSTRAR_OBJETOS
        // shows the tabs; the latter then moves the mode on to INFORMAR.
        reiniciarEm(modo::INICIAR);
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    PSE = docfiscal::kPse;
    LBLNOME_PSE->setText(db::OBTER_SEL_PROCESSO(docfiscal::kPse));
}

// Has to run before CARREGAR_COMBO on a start. That method sets the default codes in LBLtpEmis and
// LBLFinNFe, and clearing them afterwards would turn both filters off while their lists still
// showed a choice.
void FISCAL_FRMDETALHE_DOCFISCAL::LIMPAR_CAMPOS()
{
    TXTNUMERO->clear();
    TXTCHAVE_PESQUISA->clear();
    // A start leaves nothing of an earlier search or filter behind.
    numeros = {};
    // With no key held, abrirDocumento returns at once, so a document found earlier cannot be
    // opened again after a restart.
    chaveEncontrada.reset();
    for (QString *codigo : {&LBLtpEmis, &LBLidDest, &LBLFinNFe, &LBLPRNF, &LBLIDtOFE, &LBLOFE, &LBLIDsitDF, &LBLSPS})
        codigo->clear();
    LBLCNOP->clear();
    esquecerParte();
    GRIDDADOS->limparDados();
}

// Fills the lists and sets the starting choices together with the codes behind them. A list and
// its code have to agree, because the screen keeps the filter codes in their own strings, apart
// from the widgets.
void FISCAL_FRMDETALHE_DOCFISCAL::CARREGAR_COMBO()
{
    // Any other mode keeps the lists as they are, so a restart that opens a document neither reads
    // the tables again nor loses the user's choices.
    if (LBLPROCESSO != modo::INICIAR)
        return;
    CMBTIPO_NF->clear();
    CMBTIPO_NF->addItems({QStringLiteral("0-Entrada"), QStringLiteral("1-Saida")});
    LBLtpNF = QStringLiteral("1");
    CMBTIPO_NF->setCurrentText(QStringLiteral("1-Saida"));
    tiposDeBusca({QStringLiteral("NR DF"), QStringLiteral("NR FISCAL"), QStringLiteral("Chave Acesso"),
                  QStringLiteral("RMX")},
                 QStringLiteral("NR DF"));

    // A default is chosen only where its table has it: no filter is on while its
    // list shows nothing.
    auto padrao = [](QComboBox *c, QString &codigo, const QString &tabela, const QString &chave,
                     const QString &coluna) {
        // Looks up the text the table gives for code 1 and selects it. If the list has no such
        // text, findText returns -1, nothing is selected and codigo becomes empty, which means the
        // filter is off; otherwise codigo is "1".
        const QString texto = db::OBTER_CAMPO(QStringLiteral("1"), tabela, chave, coluna);
        c->setCurrentIndex(c->findText(texto));
        codigo = c->currentIndex() >= 0 ? QStringLiteral("1") : QString();
    };
    ui::PREENCHER_COMBO(CMBTIPODE_EMISSAONFe, QStringLiteral("fiscalztr_nfe_tpemis"), QStringLiteral("TIPODE_EMISSAONFe"));
    padrao(CMBTIPODE_EMISSAONFe, LBLtpEmis, QStringLiteral("fiscalztr_nfe_tpemis"), QStringLiteral("tpEmis"),
           QStringLiteral("TIPODE_EMISSAONFe"));
    ui::PREENCHER_COMBO(CMBDESTINO_OPERACAO, QStringLiteral("fiscalztr_nfe_iddest"), QStringLiteral("DESTINO_OPERACAO"));
    ui::PREENCHER_COMBO(CMBFINALIDADE, QStringLiteral("fiscalztr_nfe_finalidade"), QStringLiteral("NOME_FINNFe"));
    padrao(CMBFINALIDADE, LBLFinNFe, QStringLiteral("fiscalztr_nfe_finalidade"), QStringLiteral("finNFe"),
           QStringLiteral("NOME_FINNFe"));
    preencherNaturezas();
    // Only the models whose SEL column is "S" are offered, so the list can be empty or lack the
    // NF-e model.
    ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBMODELOFISCAL, QStringLiteral("FISCALZTR_MODELODOCFISCAL"),
                                     QStringLiteral("MODELO_FISCAL"), QStringLiteral("SEL"), QStringLiteral("S"));
    // The NF-e model first, by its identifier, whatever name the table gives it;
    // with no model enabled the list stands empty under the screen's own name for
    // it, and the model is looked up by that name.
    const QString nfe = db::OBTER_CAMPO(QStringLiteral("55"), QStringLiteral("fiscalztr_modelodocfiscal"),
                                        QStringLiteral("IDmDF"), QStringLiteral("MODELO_FISCAL"));
    // The placeholder is display text only and currentText() does not return it, so with an empty
    // list this name is handed to modeloGuardado directly.
    const QString semModelo = QStringLiteral("Nota Fiscal Eletrônica-Nfe");
    CMBMODELOFISCAL->setPlaceholderText(CMBMODELOFISCAL->count() == 0 ? semModelo : QString());
    CMBMODELOFISCAL->setCurrentIndex(CMBMODELOFISCAL->findText(nfe));
    modeloGuardado(CMBMODELOFISCAL->count() == 0 ? semModelo : CMBMODELOFISCAL->currentText());
    ui::PREENCHER_COMBO(CMBNOME_PRENOTA, QStringLiteral("ztr_prenota"), QStringLiteral("NOME_PRENOTA"));
    ui::PREENCHER_COMBO_TODOS(CMBTIPO_OPFE, QStringLiteral("fiscalztr_ofe_idtipo"), QStringLiteral("TIPO_OFE"));
    ui::PREENCHER_COMBO(CMBOPERACAO_ESPECIFICA, QStringLiteral("fiscalztr_ofe"), QStringLiteral("OPERACAO_ESPECIFICA"));
    // Every type's operations: none narrows the code of the one picked.
    CMBOPERACAO_ESPECIFICA->setProperty(docfiscal::kTipoDaLista, QString());
    // Due and payment dates belong to no fiscal document: only its own two dates are offered.
    CMBFILTRO->clear();
    CMBFILTRO->addItems({QStringLiteral("Data Emissão"), QStringLiteral("Data NFE")});
    CMBFILTRO->setCurrentText(QStringLiteral("Data Emissão"));
    // Run by hand after the refill, so the date block follows the kind of date just chosen by
    // code.
    CMBFILTRO_Click();
    ui::PREENCHER_COMBO(CMBSITUACAO_DF, QStringLiteral("fiscalztr_sitdf"), QStringLiteral("SITUACAO"));
    ui::PREENCHER_COMBO(CMBIDENTIFICAO_EMISSOR, QStringLiteral("fiscalztr_idf_em"),
                        QStringLiteral("IDENTIFICAO_EMISSOR"));
    // The selection is set before emissorGuardado runs, because that method is given no argument
    // and has to find the issuer already chosen.
    CMBIDENTIFICAO_EMISSOR->setCurrentIndex(CMBIDENTIFICAO_EMISSOR->findText(QStringLiteral("0-Emissão Propria")));
    emissorGuardado();
    ui::PREENCHER_COMBO(CMBSTATUS_ARVENTIS, QStringLiteral("ztr_status_FISCAL"), QStringLiteral("STATUS"));
    CMBORDENAR->clear();
    CMBORDENAR->addItems({QStringLiteral("Nr Fiscal"), QStringLiteral("Razão Social"), QStringLiteral("Data Nota Fiscal"),
                          QStringLiteral("Nr Nota Fiscal")});
    CMBORDENAR->setCurrentText(QStringLiteral("Nr Nota Fiscal"));
    // A combo box selects its first entry when items are added to an empty list, so the selection
    // is removed after the filling. These lists then show nothing, in step with the codes emptied
    // by LIMPAR_CAMPOS.
    for (QComboBox *c : {CMBDESTINO_OPERACAO, CMBNOME_PRENOTA, CMBOPERACAO_ESPECIFICA, CMBSITUACAO_DF,
                         CMBNATUREZA_OPERACAO, CMBSTATUS_ARVENTIS})
        c->setCurrentIndex(-1);
}

// Hiding a tab keeps its page and its place in the order, so it comes back where it was; removing
// it would mean inserting it again at the right position.
void FISCAL_FRMDETALHE_DOCFISCAL::mostrarPagina(QWidget *pagina, bool visivel)
{
    TABGERAL->setTabVisible(TABGERAL->indexOf(pagina), visivel);
}

// Sets the buttons for the mode in LBLPROCESSO. It has to run before MOSTRAR_OBJETOS changes
// INICIAR to INFORMAR, or "&Cancelar" would already show on a fresh start, when there is nothing
// to cancel.
void FISCAL_FRMDETALHE_DOCFISCAL::mostrarBotoes()
{
    guardar(ui::proc::MOSTRAR_BOTOES, QStringLiteral("MOSTRAR_BOTOES"), [this] {
        BTAJUDA->show();
        BtSair->show();
        BtCancelar->hide();
        BTPESQUISAR->hide();
        BtCancelar->setVisible(LBLPROCESSO != modo::INICIAR);
    });
}

// Hides everything, then either shows the search form for INICIAR or tries to open the document
// found. Only the INICIAR path changes the mode.
void FISCAL_FRMDETALHE_DOCFISCAL::MOSTRAR_OBJETOS()
{
    mostrarBotoes();
    // Every mode starts from nothing shown; a search that opens no detail screen
    // leaves only the buttons, "&Cancelar" among them.
    for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, TABGERAL, FRADADOS, FRACHAVE_ACESSO, LBLAJUDA,
                                                       FRAFILTRAR_DETALHES, PAINEL->FRARAZAO, PAINEL->FRAMOSTRARRS,
                                                       FRARESULTADO})
        w->hide();
    // The pages are hidden through their tabs, since hiding the page widget alone would leave its
    // tab on the bar.
    for (QWidget *pagina : {PAGINA_PESQUISAR, PAGINA_FILTRAR, PAGINA_RESULTADO})
        mostrarPagina(pagina, false);
    if (LBLPROCESSO != modo::INICIAR) {
        abrirDocumento();
        return;
    }
    FRAOPCAO->show();
    LBLAJUDA->setText(QStringLiteral("SELECIONE A OPÇÃO DE CONSULTA E SIGA AS INSTRUÇOES DA TELA DE AJUDA"));
    LBLAJUDA->show();
    TABGERAL->show();
    mostrarPagina(PAGINA_PESQUISAR, true);
    mostrarPagina(PAGINA_FILTRAR, true);
    mostrarPagina(PAGINA_RESULTADO, false);
    // FRACHAVE_ACESSO, FRARESULTADO and the panel's FRAMOSTRARRS stay hidden from the loop above:
    // at the start the kind of number is "NR DF", and there is neither a result nor a chosen party
    // to show.
    FRADADOS->show();
    FRAFILTRAR_DETALHES->show();
    PAINEL->FRARAZAO->show();
    TABGERAL->setCurrentWidget(PAGINA_PESQUISAR);
    TXTNUMERO->setFocus();
    // Set last, because mostrarBotoes and the test above both depend on INICIAR. Running this
    // method again under INFORMAR would hide the form, and abrirDocumento would open nothing, as
    // the mode does not begin with "DETALHAR ".
    LBLPROCESSO = modo::INFORMAR.toString();
}

// Opens the detail screen for the document in chaveEncontrada and closes this one. It needs both a
// found key and a mode beginning with "DETALHAR "; otherwise it returns without changing anything.
void FISCAL_FRMDETALHE_DOCFISCAL::abrirDocumento()
{
    if (!chaveEncontrada || !LBLPROCESSO.startsWith(u"DETALHAR "))
        return;
    // Two cases end in the same empty opener: a document with no view of its own, and a view for
    // which localizarVista has no screen. A single test below covers both.
    const std::optional<VistaDocumento> vista = vistaDoDocumento(*chaveEncontrada);
    const AbridorVista abrir = vista ? localizarVista(*vista) : AbridorVista();
    // A detail screen not yet part of the program: the document stays found, nothing opens.
    if (!abrir)
        return;
    // This screen goes for good: when the detail screen closes, the user is back
    // where the search was opened from.
    const ChaveDocumento chave = *chaveEncontrada;
    // The detail screen gets this screen's parent as its own, not this screen, because a child
    // would be destroyed along with it. The key was copied to a local first, so the opener does
    // not depend on a member of a screen that is going away.
    hide();
    abrir(sessao(), chave, parentWidget());
    close();
}

// Cancelling does not close the screen: it goes back to INICIAR, which brings back the form with
// its default choices.
void FISCAL_FRMDETALHE_DOCFISCAL::BtCancelar_Click()
{
    reiniciarEm(modo::INICIAR);
}

void FISCAL_FRMDETALHE_DOCFISCAL::BTAJUDA_Click()
{
    ui::abrirAjudaSemTitulo(sessao(), this);
}

// The screen is created on the heap and deletes itself on closing, including the close() in
// abrirDocumento, so no caller may keep the pointer. It is started before it is shown, so the user
// first sees it with its lists filled and the first tab ready.
void abrirFiscalFrmDetalheDocfiscal(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FISCAL_FRMDETALHE_DOCFISCAL(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::fiscal
