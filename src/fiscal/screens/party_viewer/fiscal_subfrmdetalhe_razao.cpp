/*
 * Builds the party viewer's read-only window and runs its start-up. The constructor creates the
 * controls and lays them out on three tabs above a status panel, and iniciar() then works out
 * whose record to show, loads it and selects the first tab. The steps share alvo_, the string
 * LBLIDtRS and the panel structures: IDENTIFICAR_OUTROFORMULARIO fills the first two, and
 * MOSTRAR_DADOS reads them and writes through the panels. Construction must therefore be complete,
 * signal connections included, before iniciar() runs. The two "same address" ticks only show or
 * hide address tabs, whether the user or the loaded record sets them.
 */
#include "fiscal/screens/party_viewer/fiscal_subfrmdetalhe_razao.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::fiscal {

using namespace Qt::StringLiterals;
namespace kit = ui::kit;
using ui::nomeado;

namespace {

constexpr kit::Rotulo kNome{kit::Moldura::Painel, 220, {}, true};
constexpr kit::Rotulo kCodigo{kit::Moldura::Painel, 60, {}, true};
constexpr kit::Caixa kLeitura{.somenteLeitura = true};
// For state registration and identity numbers, which get a set width; kLeitura names none and
// leaves the default.
constexpr kit::Caixa kInscricao{.somenteLeitura = true, .largura = 150};

// The names one address frame gives its controls.
struct NomesEndereco {
    // Object names are plain const char pointers filled by position, so two swapped entries still
    // compile and merely put a value under the wrong caption. Keep the three tables below in
    // exactly this order.
    const char *quadro, *titulo;
    const char *CEP, *IDcep, *CLG, *ENDERECO, *NUMERO, *CCE, *NOME_CCE, *COMPLEMENTO;
    const char *cBAIRRO, *BAIRRO, *cREGIAO, *REGIAO, *CMUN, *CIDADE, *CUF, *UF, *ESTADO, *CPAIS, *PAIS;
    const char *CNPJ, *IE, *ISENTO, *OPTIE; // nullptr: the frame has no documents
};

// The main address has no region code, hence the nullptr in the middle, and no documents, hence
// the four at the end. montarEndereco() creates no control for a null name.
const NomesEndereco kPrincipal{
    "FRAENDERECO_PRINCIPAL", "ENDEREÇO PRINCIPAL", "LBLCEP", "LBLIDcep", "LBLCLG", "LBLENDERECO", "TXTNUMERO",
    "LBLCCE", "CMBCOMPLEMENTO", "TXTCOMPLEMENTO", "LBLcBAIRRO", "LBLBAIRRO", nullptr, "LBLREGIAOCIDADE", "LBLCMUN",
    "LBLCIDADE", "LBLCUF", "LBLUF", "LBLESTADO", "LBLCPAIS", "LBLPAIS", nullptr, nullptr, nullptr, nullptr};
// The separate delivery address, which does carry its own CNPJ and state registration.
// mostrarEntrega() fills this frame when the record's CE_E is "N".
const NomesEndereco kEntrega{
    "FRAENDERECO_PRINCIPAL_ENTREGA", "ENDEREÇO DE ENTREGA E RETIRA", "LBLCEP_ENTREGARETIRA", "LBLIDcep_EE",
    "LBLCLG_EE", "LBLENDERECO_EE", "TXTNUMERO_EE", "LBLCCE_EE", "CMBCOMPLEMENTO_EE", "TXTCOMPLEMENTO_EE",
    "LBLcBAIRRO_EE", "LBLBAIRRO_EE", "LBLcRegiao_EE", "LBLREGIAOCIDADE_EE", "LBLcMUN_EE", "LBLCIDADE_EE",
    "LBLCUF_EE", "LBLUF_EE", "LBLESTADO_EE", "LBLCPAIS_EE", "LBLPAIS_EE", "MSKCNPJ_EE", "TXTIE_EE", "OPTISENTO_EE",
    "OPTIE_EE"};
const NomesEndereco kFatura{
    "FRAENDERECO_PRINCIPAL_FATURA", "ENDEREÇO DE FATURAMENTO E COBRANÇA", "LBLCEP_FATCOBR", "LBLIDcep_EF",
    "LBLCLG_EF", "LBLENDERECO_EF", "TXTNUMERO_EF", "LBLCCE_EF", "CMBCOMPLEMENTO_EF", "TXTCOMPLEMENTO_EF",
    "LBLcBAIRRO_EF", "LBLBAIRRO_EF", "LBLcRegiao_EF", "LBLREGIAOCIDADE_EF", "LBLcMUN_EF", "LBLCIDADE_EF",
    "LBLCUF_EF", "LBLUF_EF", "LBLESTADO_EF", "LBLCPAIS_EF", "LBLPAIS_EF", "MSKCNPJ_EF", "TXTIE_EF", "OPTISENTO_EF",
    "OPTIE_EF"};

// A list the screen only writes a text into: the user reads it and changes nothing.
QComboBox *listaDeLeitura(QComboBox *c)
{
    // A combo box has a line edit only while it is editable, so callers must build the list with
    // digitavel set. Without that, lineEdit() is null here, and the setEditText() calls that fill
    // the list would have no effect.
    c->lineEdit()->setReadOnly(true);
    return c;
}

// Read-only stops typing but not code: documento() and mostrarContato() still change the mask and
// the text afterwards.
ui::CaixaMascara *caixaDeLeitura(ui::CaixaMascara *c)
{
    c->setReadOnly(true);
    return c;
}

// Creates one address frame from its name table and returns the pointers through which the record
// is later written. The widgets belong to the frame and the frame to pai, so the returned
// structure owns nothing and may be copied freely.
PainelEndereco montarEndereco(QWidget *pai, const NomesEndereco &n)
{
    PainelEndereco p;
    p.quadro = kit::quadro(pai, n.quadro, QString::fromUtf8(n.titulo));
    QWidget *q = p.quadro;
    p.CEP = kit::valor(q, n.CEP);
    p.IDcep = kit::valor(q, n.IDcep, kCodigo);
    p.CLG = kit::valor(q, n.CLG, kCodigo);
    p.ENDERECO = kit::valor(q, n.ENDERECO, kNome);
    p.NUMERO = kit::caixa(q, n.NUMERO, kLeitura);
    p.CCE = kit::valor(q, n.CCE, kCodigo);
    p.NOME_CCE = listaDeLeitura(kit::lista(q, n.NOME_CCE, {.largura = 14, .digitavel = true}));
    p.COMPLEMENTO = kit::caixa(q, n.COMPLEMENTO, kLeitura);
    p.cBAIRRO = kit::valor(q, n.cBAIRRO, kCodigo);
    p.BAIRRO = kit::valor(q, n.BAIRRO, kNome);
    // Without a name the pointer keeps its initial value from PainelEndereco, which has to be
    // null: both linha below and cadeia() test it before use.
    if (n.cREGIAO)
        p.cREGIAO = kit::valor(q, n.cREGIAO, kCodigo);
    p.REGIAO = kit::valor(q, n.REGIAO);
    p.CMUN = kit::valor(q, n.CMUN, kCodigo);
    p.CIDADE = kit::valor(q, n.CIDADE, kNome);
    p.CUF = kit::valor(q, n.CUF, kCodigo);
    p.UF = kit::valor(q, n.UF, kCodigo);
    p.ESTADO = kit::valor(q, n.ESTADO);
    p.CPAIS = kit::valor(q, n.CPAIS, kCodigo);
    p.PAIS = kit::valor(q, n.PAIS);

    auto *g = new QGridLayout(q);
    // Lays one grid row: the caption in column 0, the controls side by side in column 1. The last
    // control takes the spare width, so codes stay narrow and names grow; in the city row CMUN
    // gets stretch 0 and CIDADE gets 1.
    auto linha = [&](int l, const QString &legenda, std::initializer_list<QWidget *> controles) {
        g->addWidget(kit::legenda(q, legenda), l, 0);
        auto *h = new QHBoxLayout;
        // Null entries are skipped, which lets the region row be written the same way for a frame
        // with a code and for one without. The last entry must exist, or nothing in the row would
        // stretch.
        for (QWidget *w : controles)
            if (w)
                h->addWidget(w, w == controles.end()[-1] ? 1 : 0);
        g->addLayout(h, l, 1);
    };
    linha(0, u"CEP"_s, {p.CEP, kit::legenda(q, u"ID CEP"_s), p.IDcep});
    linha(1, u"ENDEREÇO"_s, {p.CLG, p.ENDERECO});
    linha(2, u"NUMERO"_s, {p.NUMERO, kit::legenda(q, u"COMPLEMENTO"_s), p.CCE, p.NOME_CCE, p.COMPLEMENTO});
    linha(3, u"BAIRRO"_s, {p.cBAIRRO, p.BAIRRO});
    linha(4, u"REGIÃO"_s, {p.cREGIAO, p.REGIAO});
    linha(5, u"CIDADE"_s, {p.CMUN, p.CIDADE});
    linha(6, u"ESTADO"_s, {p.CUF, p.UF, p.ESTADO});
    linha(7, u"PAIS"_s, {p.CPAIS, p.PAIS});
    // One name decides for the whole document row: a table that gives CNPJ must also give IE,
    // ISENTO and OPTIE.
    if (n.CNPJ) {
        p.CNPJ = caixaDeLeitura(kit::caixaMascara(q, n.CNPJ, ui::mascara::CNPJ));
        p.IE = kit::caixa(q, n.IE, kInscricao);
        // Radio buttons with the same parent exclude each other. As this pair sits on its own
        // frame, ticking ISENTO for delivery leaves the choices in the billing frame and on the
        // data page alone.
        p.ISENTO = kit::opcao(q, n.ISENTO, u"ISENTO"_s);
        p.OPTIE = kit::opcao(q, n.OPTIE, u"I.ESTADUAL"_s);
        // Shown, never chosen by the user: the record decides.
        for (QRadioButton *o : {p.ISENTO, p.OPTIE})
            o->setAttribute(Qt::WA_TransparentForMouseEvents);
        linha(8, u"CNPJ:"_s, {p.CNPJ, kit::legenda(q, u"I.ESTADUAL:"_s), p.IE, p.ISENTO, p.OPTIE});
    }
    g->setColumnStretch(1, 1);
    // Row 9 lies below the last row in use, 8 with documents and 7 without, and takes the spare
    // height so the rows stay together at the top.
    g->setRowStretch(9, 1);
    return p;
}

// Returns a changed copy of the widget's font; the widget itself changes only when the caller
// passes the result to setFont().
QFont negrito(QWidget *w, qreal pontos)
{
    QFont f = w->font();
    f.setBold(true);
    f.setPointSizeF(pontos);
    return f;
}

} // namespace

// Most controls start as children of the window, and the layouts of the page builders move them to
// their frames and tabs. Nothing is read from the database here; that waits for iniciar().
FISCAL_SUBFRMDETALHE_RAZAO::FISCAL_SUBFRMDETALHE_RAZAO(const db::Sessao &sessao,
                                                       const aberturas::DetalheRazao &detalhe, QWidget *pai)
    : ui::Tela(u'T', 346, sessao, pai),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO")),
      rotuloSelecao(kit::rotulo(this, "LBLSELECAO")),
      LBLMNR_FISCAL(kit::legenda(this, u"NR FISCAL .:"_s, "LBLMNR_FISCAL")),
      LBLNR_FISCAL(kit::valor(this, "LBLNR_FISCAL")),
      LBLMNR_DF(kit::legenda(this, u"NOTA FISCAL .:"_s, "LBLMNR_DF")),
      LBLNR_DF(kit::valor(this, "LBLNR_DF")),
      BTSAIR(kit::botao(this, "BTSAIR")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRACLIENTE(kit::quadro(this, "FRACLIENTE")),
      LBLCRS(kit::valor(this, "LBLCRS")),
      LBLIDcRS(kit::valor(this, "LBLIDcRS", kCodigo)),
      LBLCADASTRO(kit::valor(this, "LBLCADASTRO")),
      LBLTIPO_RS(kit::valor(this, "LBLTIPO_RS")),
      LBLRAZAO_SOCIAL(kit::valor(this, "LBLRAZAO_SOCIAL", kNome)),
      LBLFANTASIA(kit::valor(this, "LBLFANTASIA", kNome)),
      LBLETIQUETA(kit::valor(this, "LBLETIQUETA", kNome)),
      LBLCMZ(kit::valor(this, "LBLCMZ", kCodigo)),
      LBLMATRIZ(kit::valor(this, "LBLMATRIZ", kNome)),
      FRACLIENTE_PRINCIPAL(kit::quadro(this, "FRACLIENTE_PRINCIPAL", u"CLIENTE PRINCIPAL"_s)),
      LBLCRS_PRI(kit::valor(this, "LBLCRS_PRI", kCodigo)),
      LBLRAZAOPRINCIPAL(kit::valor(this, "LBLRAZAOPRINCIPAL", kNome)),
      CMBCLASSE(listaDeLeitura(kit::lista(this, "CMBCLASSE", {.largura = 16, .digitavel = true}))),
      LBLMCPFCNPJ(kit::legenda(this, u"CNPJ/CPF:"_s, "LBLMCPFCNPJ")),
      MSKCNPJ(caixaDeLeitura(kit::caixaMascara(this, "MSKCNPJ", ui::mascara::CNPJ))),
      MSKCPF(caixaDeLeitura(kit::caixaMascara(this, "MSKCPF", ui::mascara::CPF))),
      LBLMRGIE(kit::legenda(this, u"I.E./R.G.:"_s, "LBLMRGIE")),
      TXTIE(kit::caixa(this, "TXTIE", kInscricao)),
      TXTRG(kit::caixa(this, "TXTRG", kInscricao)),
      OPTISENTO(kit::opcao(this, "OPTISENTO", u"ISENTO"_s)),
      OPTIE(kit::opcao(this, "OPTIE", u"I.ESTADUAL"_s)),
      CMBINDICADORIE(listaDeLeitura(kit::lista(this, "CMBINDICADORIE", {.largura = 30, .digitavel = true}))),
      LBLCODIDIE(kit::valor(this, "LBLCODIDIE", kCodigo)),
      LBLCONTATOPRINCIPAL(kit::valor(this, "LBLCONTATOPRINCIPAL", kNome)),
      LBLEMAIL(kit::valor(this, "LBLEMAIL", kNome)),
      LBLTELEFONE(kit::valor(this, "LBLTELEFONE")),
      LBLFAX(kit::valor(this, "LBLFAX")),
      LblDtCadastro(kit::valor(this, "LblDtCadastro")),
      LblDtAtualizacao(kit::valor(this, "LblDtAtualizacao")),
      MSKNIVER(caixaDeLeitura(kit::caixaMascara(this, "MSKNIVER"))),
      LBLESPECIE(kit::valor(this, "LBLESPECIE", kNome)),
      LBLCODCONDOMINIO(kit::valor(this, "LBLCODCONDOMINIO", kCodigo)),
      TABCADENDERECO(nomeado(new QTabWidget(this), "TABCADENDERECO")),
      CHKEND_ENTREGAIGUAL(
          kit::marca(this, "CHKEND_ENTREGAIGUAL", u"ENDEREÇO DE ENTREGA IGUAL AO ENDEREÇO PRINCIPAL"_s)),
      CHKEND_FATIGUAL(kit::marca(this, "CHKEND_FATIGUAL", u"ENDEREÇO DE FATURAMENTO  IGUAL AO ENDEREÇO PRINCIPAL"_s)),
      TABINFO(nomeado(new QTabWidget(this), "TABINFO")),
      TABCONTATO(nomeado(new QTabWidget(this), "TABCONTATO")),
      TABOUTROS(nomeado(new QTabWidget(this), "TABOUTROS")),
      GRIDCONTATO(nomeado(new ui::Grade(this), "GRIDCONTATO")),
      GRIDFONE(nomeado(new ui::Grade(this), "GRIDFONE")),
      GRIDCOM(nomeado(new ui::Grade(this), "GRIDCOM")),
      BTCONTATO(kit::botao(this, "BTCONTATO", u"CONTATO"_s)),
      BTTELEFONE(kit::botao(this, "BTTELEFONE", u"TELEFONE"_s)),
      BTCOMUNICACAO(kit::botao(this, "BTCOMUNICACAO", u"COMUNICAÇÃO"_s)),
      FRAMOSTRA(kit::quadro(this, "FRAMOSTRA", u"STATUS DO CLIENTE"_s)),
      LBLSTATUSARVENTIS(kit::rotulo(this, "LBLSTATUSARVENTIS", {.alinhamento = Qt::AlignCenter, .selecionavel = true})),
      LBLSTATUSPARADO(kit::rotulo(this, "LBLSTATUSPARADO", {.alinhamento = Qt::AlignCenter, .selecionavel = true})),
      detalhe_(detalhe)
{
    setWindowTitle(u"DADOS DA RAZAO SOCIAL"_s);
    // The viewer has no actions to choose.
    CMBSEL->hide();
    // The order matters: mostrarClasse() selects index 0 for class "F" and index 1 for class "J".
    CMBCLASSE->addItems({u"PESSOA FISICA"_s, u"PESSOA JURIDICA"_s});
    // Qt selects the first item when an empty box receives its items, so without this line the box
    // would say PESSOA FISICA before a record is read, or when the record has no class.
    CMBCLASSE->setCurrentIndex(-1);
    for (QRadioButton *o : {OPTISENTO, OPTIE})
        o->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The exit is a picture without caption.
    BTSAIR->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // With only an icon on the button, this name is what a screen reader can announce.
    BTSAIR->setAccessibleName(u"Sair"_s);
    // Both numbers stay hidden until IDENTIFICAR_OUTROFORMULARIO finds that the opener's role
    // shows the document.
    LBLNR_FISCAL->hide();
    LBLNR_DF->hide();
    // The contact tabs stay empty here; their buttons have nothing to do.
    for (QPushButton *b : {BTCONTATO, BTTELEFONE, BTCOMUNICACAO})
        b->setEnabled(false);

    rotuloSelecao->setFont(negrito(rotuloSelecao, rotuloSelecao->font().pointSizeF()));
    auto *cab = new QHBoxLayout(FRAOPCAO);
    cab->addWidget(rotuloSelecao, 1);
    cab->addWidget(LBLMNR_FISCAL);
    cab->addWidget(LBLNR_FISCAL);
    cab->addSpacing(12);
    cab->addWidget(LBLMNR_DF);
    cab->addWidget(LBLNR_DF);
    cab->addSpacing(12);
    cab->addWidget(BTSAIR);

    // The builders do more than lay out: paginaEndereco() fills PRINCIPAL, ENTREGA and FATURA, and
    // montarStatus() fills luzes. MOSTRAR_DADOS writes through these pointers without checking
    // them. The data page is added first because MOSTRAR_OBJETOS opens index 0.
    TABGERAL->addTab(paginaDados(), u"Dados"_s);
    TABGERAL->addTab(paginaEndereco(), u"Endereço"_s);
    TABGERAL->addTab(paginaInformacoes(), u"Outras Informaçoes"_s);
    montarStatus();

    // The local variable hides the method of the same name from its own initializer onwards, so
    // the this-> is required.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAOPCAO);
    corpo->addWidget(TABGERAL, 1);
    corpo->addWidget(FRAMOSTRA);

    connect(BTSAIR, &QPushButton::clicked, this,
            [this] { guardar(proc_razao::BtSair_Click, u"BtSair_Click"_s, [this] { BTSAIR_Click(); }); });
    // clicked is emitted by a user's click and by click(), but not by setChecked(). That is why
    // MOSTRAR_DADOS ticks the boxes with click(): with setChecked() the tick would appear and the
    // tab would remain visible.
    connect(CHKEND_ENTREGAIGUAL, &QCheckBox::clicked, this, [this] {
        guardar(proc_razao::CHKEND_ENTREGAIGUAL_Click, u"CHKEND_ENTREGAIGUAL_Click"_s,
                [this] { CHKEND_ENTREGAIGUAL_Click(); });
    });
    connect(CHKEND_FATIGUAL, &QCheckBox::clicked, this, [this] {
        guardar(proc_razao::CHKEND_FATIGUAL_Click, u"CHKEND_FATIGUAL_Click"_s, [this] { CHKEND_FATIGUAL_Click(); });
    });
}

FISCAL_SUBFRMDETALHE_RAZAO::~FISCAL_SUBFRMDETALHE_RAZAO() = default;

// Arranges the controls made by the constructor in a grid of four columns, that is, two pairs of
// caption and value per row.
QWidget *FISCAL_SUBFRMDETALHE_RAZAO::paginaDados()
{
    auto *w = new QWidget(this);
    auto *g = new QGridLayout(FRACLIENTE);
    // Two captioned values to a row; a long one takes the whole row. Boxes keep
    // their own width, labels take the room left.
    auto par = [&](int l, int c, QWidget *legenda, std::initializer_list<QWidget *> controles, bool largo = false) {
        // Here c counts pairs, not grid columns: pair 0 uses columns 0 and 1, pair 1 uses columns
        // 2 and 3. A wide value of pair 0 spans columns 1 to 3, so its row cannot hold a second
        // pair.
        g->addWidget(legenda, l, c * 2);
        auto *h = new QHBoxLayout;
        for (QWidget *x : controles)
            h->addWidget(x, x == controles.end()[-1] && qobject_cast<QLabel *>(x) ? 1 : 0);
        // When the row ends in a box, which keeps its width, an empty stretch absorbs the rest and
        // holds the controls to the left.
        if (!qobject_cast<QLabel *>(controles.end()[-1]))
            h->addStretch(1);
        g->addLayout(h, l, c * 2 + 1, 1, largo ? 3 : 1);
    };
    const auto legenda = [this](const QString &texto) { return kit::legenda(FRACLIENTE, texto); };
    par(0, 0, legenda(u"CODIGO "_s), {LBLCRS});
    par(0, 1, legenda(u"TIPO"_s), {LBLTIPO_RS});
    par(1, 0, legenda(u"CADASTRO"_s), {LBLIDcRS, LBLCADASTRO});
    par(1, 1, legenda(u"MATRIZ"_s), {LBLCMZ, LBLMATRIZ});
    par(2, 0, legenda(u"RAZÃO SOCIAL"_s), {LBLRAZAO_SOCIAL}, true);
    par(3, 0, legenda(u"FANTASIA"_s), {LBLFANTASIA});
    par(3, 1, legenda(u"ETIQUETA"_s), {LBLETIQUETA});
    auto *pri = new QHBoxLayout(FRACLIENTE_PRINCIPAL);
    pri->addWidget(LBLCRS_PRI);
    pri->addWidget(LBLRAZAOPRINCIPAL, 1);
    // Spans all four columns, so row 4 is taken.
    g->addWidget(FRACLIENTE_PRINCIPAL, 4, 0, 1, 4);
    par(5, 0, legenda(u"CLASSE"_s), {CMBCLASSE});
    // The CNPJ and CPF boxes share one cell, as do TXTIE and TXTRG below. mostrarClasse() shows
    // one of each pair for class "F" or "J" and hides both without a class; a hidden widget takes
    // no room in the layout. The captions are members because their text changes too, for example
    // to "CPF:" and "R.G.:".
    par(5, 1, LBLMCPFCNPJ, {MSKCNPJ, MSKCPF});
    par(6, 0, LBLMRGIE, {TXTIE, TXTRG, OPTISENTO, OPTIE});
    par(6, 1, legenda(u"INDICADOR IE"_s), {LBLCODIDIE, CMBINDICADORIE});
    par(7, 0, legenda(u"CONTATO PRINCIPAL"_s), {LBLCONTATOPRINCIPAL});
    par(7, 1, legenda(u"E-MAIL"_s), {LBLEMAIL});
    par(8, 0, legenda(u"TELEFONE"_s), {LBLTELEFONE});
    par(8, 1, legenda(u"FAX"_s), {LBLFAX});
    par(9, 0, legenda(u"DATA CADASTRO"_s), {LblDtCadastro});
    par(9, 1, legenda(u"DATA ATUALIZAÇÃO"_s), {LblDtAtualizacao});
    par(10, 0, legenda(u"ANIVERSARIO"_s), {MSKNIVER});
    par(10, 1, legenda(u"CONDOMINIO"_s), {LBLCODCONDOMINIO});
    par(11, 0, legenda(u"ESPECIE"_s), {LBLESPECIE}, true);
    // The two value columns share the spare width equally, while the caption columns keep their
    // natural size.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    auto *v = new QVBoxLayout(w);
    v->addWidget(FRACLIENTE);
    v->addStretch(1);
    return w;
}

// Builds the three address tabs. Their order is a contract with the click handlers, which address
// them by number: 0 main, 1 delivery, 2 billing. Inserting or moving a tab means changing those
// handlers.
QWidget *FISCAL_SUBFRMDETALHE_RAZAO::paginaEndereco()
{
    auto *principal = new QWidget(TABCADENDERECO);
    PRINCIPAL = montarEndereco(principal, kPrincipal);
    auto *vp = new QVBoxLayout(principal);
    vp->addWidget(PRINCIPAL.quadro, 1);
    // Both ticks sit on the main tab, the one the handlers keep visible, so a user who has hidden
    // another tab can still bring it back.
    vp->addWidget(CHKEND_ENTREGAIGUAL);
    vp->addWidget(CHKEND_FATIGUAL);
    TABCADENDERECO->addTab(principal, u"Principal"_s);
    auto *entrega = new QWidget(TABCADENDERECO);
    ENTREGA = montarEndereco(entrega, kEntrega);
    (new QVBoxLayout(entrega))->addWidget(ENTREGA.quadro);
    TABCADENDERECO->addTab(entrega, u"Entrega e Retira"_s);
    auto *fatura = new QWidget(TABCADENDERECO);
    FATURA = montarEndereco(fatura, kFatura);
    (new QVBoxLayout(fatura))->addWidget(FATURA.quadro);
    TABCADENDERECO->addTab(fatura, u"Faturamento e Cobrança"_s);

    auto *w = new QWidget(this);
    (new QVBoxLayout(w))->addWidget(TABCADENDERECO);
    return w;
}

// Nests tab sets: TABCONTATO, with its three lists, fills the first page of TABINFO, and TABOUTROS
// fills the second.
QWidget *FISCAL_SUBFRMDETALHE_RAZAO::paginaInformacoes()
{
    // Makes one list page, with the grid taking the height and its button at the lower right.
    auto lista = [this](ui::Grade *grade, QPushButton *botao) {
        auto *p = new QWidget(TABCONTATO);
        auto *v = new QVBoxLayout(p);
        v->addWidget(grade, 1);
        auto *h = new QHBoxLayout;
        h->addStretch(1);
        h->addWidget(botao);
        v->addLayout(h);
        return p;
    };
    TABCONTATO->addTab(lista(GRIDCONTATO, BTCONTATO), u"CONTATOS"_s);
    TABCONTATO->addTab(lista(GRIDFONE, BTTELEFONE), u"TELEFONE"_s);
    TABCONTATO->addTab(lista(GRIDCOM, BTCOMUNICACAO), u"OUTROS MEIOS DE COMUNICAÇÃO"_s);
    auto *contatos = new QWidget(TABINFO);
    (new QVBoxLayout(contatos))->addWidget(TABCONTATO);
    TABINFO->addTab(contatos, u"Contatos"_s);
    TABOUTROS->addTab(new QWidget(TABOUTROS), u"Pesquisa - Marketing"_s);
    TABOUTROS->addTab(new QWidget(TABOUTROS), u"Outras Informaçoes"_s);
    auto *relacionamento = new QWidget(TABINFO);
    (new QVBoxLayout(relacionamento))->addWidget(TABOUTROS);
    TABINFO->addTab(relacionamento, u"Relacionamento"_s);

    auto *w = new QWidget(this);
    (new QVBoxLayout(w))->addWidget(TABINFO);
    return w;
}

// Builds the row of eight lights, each under its caption, and the two status texts below them.
void FISCAL_SUBFRMDETALHE_RAZAO::montarStatus()
{
    // The three arrays run in parallel, and their index is also the stage's place in the status
    // string. Index 3, for instance, is LBLMS_FIN under FINANCEIRO, and MOSTRAR_STATUS_RAZAO
    // paints it from the string's fourth character. Reordering one array alone would show a stage
    // under the wrong caption.
    static const char *const nomes[] = {"LBLMS_RESTRICAO", "LBLMS_BASICO",   "LBLMS_FISCAL",    "LBLMS_FIN",
                                        "LBLMS_SERVICO",   "LBLMS_COMERCIO", "LBLMS_MARKETING", "LBLMS_RELACIONAMENTO"};
    static const char *const legendas[] = {"RESTRIÇÃO", "CADASTRO BASICO", " FISCAL",    " FINANCEIRO",
                                           "SERVICO",   "COMERCIO",        " MARKETING", "RELACIONAMENTO"};
    static const char *const dicas[] = {
        "STATUS DO CADASTRO BASICO -VERDE INFORMA QUE O CADASTRO BASICO JA FOI EFETIVADO",
        "STATUS DO CADASTRO BASICO -VERDE INFORMA QUE O CADASTRO BASICO JA FOI EFETIVADO",
        "STATUS FISCAL -DEFINE O STATUS FISCAL -VERDE NO PRIMEIRO QUADRO DEFINE O CADASTRO COMO EFETIVADO E NO "
        "SEGUNDO QUADRO VERDE -ATIVO VERMELHO -COM RESTRIÇÃO FISCAL - NESTA SITUAÇÃO O SISTEMA NÃO GERA DOCUMENTO "
        "FISCAL PARA ESTE CLIENTE",
        "STATUS FINANCEIRO - 1QUADRO DEFINE SE O CADASTRO JA FOI EFETIVADO 2 QUADRO  DEFINE SE O CADASTRO ESTA EM "
        "ANALISE OU NAO -3 QUADRO DEFINE A POSIÇÃO SE E APROVADO OU NAO ",
        "STATUS DO SERVIÇO -  DEFINE SE O CADASTRO DE INFORMAÇOES DE SERVIÇO -TIPO SUPERVISOR DA EMPRESA NA AREA "
        "SERVIÇO  ESTA CADASTRADO",
        "STATUS DO COMERCIO -  DEFINE SE O CADASTRO DE INFORMAÇOES COMERCIAIS -TIPO VENDEDOR ,GERENTE DA EMPRESA NA "
        "AREA COMERCIAL ESTA CADASTRADO",
        "STATUS DE MARKETING ",
        "STATUS DE RELACIONAMENTO -MOSTRA A SITUAÇÃO DO RELACIONAMENTO DO CLIENTE -TIPO DE 1 A 5 ESTRELAS  -ATIVO "
        "ULTIMOS 30 DIAS =5 VERDES,ATIVO ULTIMOS 30 -90 4 ESTRELAS ATIVO NOS ULTIMOS 90-120 TRES ESTRELAS ATIVO 120 "
        "-180 -DUAS ESTRELAS ATIVO -180 A 360 DIAS 1 ESTRELA  "};
    auto *g = new QGridLayout(FRAMOSTRA);
    constexpr qreal kDesenho = 9.75; // the designed size of the status texts and boxes
    for (int i = 0; i < 8; ++i) {
        QLabel *legenda = kit::legenda(FRAMOSTRA, QString::fromUtf8(legendas[i]));
        legenda->setToolTip(QString::fromUtf8(dicas[i]));
        legenda->setAlignment(Qt::AlignCenter);
        g->addWidget(legenda, 0, i);
        luzes[static_cast<size_t>(i)] = kit::rotulo(FRAMOSTRA, nomes[i]);
        QLabel *luz = luzes[static_cast<size_t>(i)];
        luz->setMinimumHeight(18);
        // A label does not paint its palette's Window colour unless this is set, so without it
        // neither the colour below nor later calls to pintar() would show.
        luz->setAutoFillBackground(true);
        luz->setFont(negrito(luz, kDesenho));
        QPalette p = luz->palette();
        // The starting colour. It remains when MOSTRAR_DADOS returns early for want of a party;
        // otherwise MOSTRAR_STATUS_RAZAO repaints the lights.
        p.setColor(QPalette::Window, QColor(255, 128, 128));
        luz->setPalette(p);
        g->addWidget(luz, 1, i);
    }
    // Gives a status text a fixed background and, with it, fixed black lettering, so that a
    // desktop theme with light text cannot make it hard to read. The size set here is a start:
    // MOSTRAR_STATUS_RAZAO changes it by text length and keeps the bold.
    const auto fundo = [&](QLabel *l, const QColor &cor) {
        l->setAutoFillBackground(true);
        l->setFont(negrito(l, kDesenho));
        l->setMinimumHeight(20);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, cor);
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
    };
    fundo(LBLSTATUSARVENTIS, QColor(255, 255, 0));
    fundo(LBLSTATUSPARADO, QColor(255, 128, 0));
    auto *base = new QHBoxLayout;
    base->addWidget(kit::legenda(FRAMOSTRA, u"SPS"_s));
    base->addWidget(LBLSTATUSARVENTIS, 3);
    base->addWidget(LBLSTATUSPARADO, 1);
    g->addLayout(base, 2, 0, 1, 8);
}

// Call once, after construction. The order is binding: identification sets the party's code and
// type, MOSTRAR_DADOS returns at once without them, and the first tab is selected last.
void FISCAL_SUBFRMDETALHE_RAZAO::iniciar()
{
    guardar(ui::proc::Form_Load, u"Form_Load"_s, [this] {
        LBLENTRFORM = detalhe_.papel;
        LBLPROCESSO = ui::modo::INICIAR.toString();
        // The viewer's own start: identity with the role, the record, the tabs.
        guardar(ui::proc::INICIAR_TELA, u"INICIAR_TELA"_s, [this] {
            guardar(ui::proc::IDENTIFICAR_FORMULARIO, u"IDENTIFICAR_FORMULARIO"_s,
                    [this] { IDENTIFICAR_FORMULARIO(); });
            guardar(ui::proc::MOSTRAR_DADOS, u"MOSTRAR_DADOS"_s, [this] { MOSTRAR_DADOS(); });
            guardar(ui::proc::MOSTRAR_OBJETOS, u"MOSTRAR_OBJETOS"_s, [this] { MOSTRAR_OBJETOS(); });
        });
    });
}

void FISCAL_SUBFRMDETALHE_RAZAO::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    // LBLSELECAO is the text; the label that carries this object name is the member rotuloSelecao.
    rotuloSelecao->setText(LBLSELECAO);
    guardar(proc_razao::IDENTIFICAR_OUTROFORMULARIO, u"IDENTIFICAR_OUTROFORMULARIO"_s,
            [this] { IDENTIFICAR_OUTROFORMULARIO(); });
}

// Turns the opener's role into the party to read. For an unknown role alvo_ has no code, LBLCRS
// stays blank and MOSTRAR_DADOS then reads nothing.
void FISCAL_SUBFRMDETALHE_RAZAO::IDENTIFICAR_OUTROFORMULARIO()
{
    // The session's company is only the fallback for roles on the company side, used when the
    // document's own company is not in the register.
    alvo_ = alvoDoPapel(detalhe_, sessao().cRSS);
    if (alvo_.CRS)
        LBLCRS->setText(QString::number(*alvo_.CRS));
    // LBLIDtRS is a string, not a control, and the display methods compare it with texts such as
    // "1" or "10". Once the record is found, mostrarIdentidade() overwrites it with the stored
    // type.
    if (alvo_.IDtRS)
        LBLIDtRS = QString::number(*alvo_.IDtRS);
    if (alvo_.documento) {
        LBLNR_FISCAL->show();
        LBLNR_DF->show();
        LBLNR_FISCAL->setText(alvo_.NR_FISCAL);
        LBLNR_DF->setText(alvo_.NR_DF);
    }
}

void FISCAL_SUBFRMDETALHE_RAZAO::MOSTRAR_OBJETOS()
{
    TABGERAL->show();
    TABGERAL->setCurrentIndex(0);
}

// The box already has its new state when this runs, so ticked hides the delivery tab and unticked
// shows it. For a record with CE_E "S", MOSTRAR_DADOS clicks the unticked box and tab 1
// disappears. Nothing is saved.
void FISCAL_SUBFRMDETALHE_RAZAO::CHKEND_ENTREGAIGUAL_Click()
{
    TABCADENDERECO->setTabVisible(0, true);
    TABCADENDERECO->setTabVisible(1, !CHKEND_ENTREGAIGUAL->isChecked());
}

// The same for billing, on tab 2, which the record's CE_F "S" hides.
void FISCAL_SUBFRMDETALHE_RAZAO::CHKEND_FATIGUAL_Click()
{
    TABCADENDERECO->setTabVisible(0, true);
    TABCADENDERECO->setTabVisible(2, !CHKEND_FATIGUAL->isChecked());
}

// Opens the viewer for one party. The record is loaded before the window is presented, so it
// appears already filled.
void abrirFiscalSubfrmDetalheRazao(const db::Sessao &sessao, const aberturas::DetalheRazao &detalhe, QWidget *pai)
{
    auto *tela = new FISCAL_SUBFRMDETALHE_RAZAO(sessao, detalhe, pai);
    // The window deletes itself when closed, so it must be created with new, and no pointer to it
    // may be kept past that moment.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::fiscal
