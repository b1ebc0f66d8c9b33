/*
 * Shows one customer purchase order (OCC) for reading, found by the customer's order text or by
 * its internal number. The screen is a small state machine on LBLPROCESSO: INICIAR picks the one
 * step and moves on to INFORMAR, where the number is typed, and SEL shows the order. Enter in the
 * number box runs the search: one match opens the order, while several are listed in GRIDDADOS for
 * a click to choose from. Both ways set nrOcc_, the key that MOSTRAR_DADOS uses for the header and
 * CARREGAR_GRIDPEDIDO for the item rows, so it must be set before the screen restarts in SEL.
 */
#include "purchasing/occ/financeiro_frmordemdecompra_occ_detalheoc.h"

#include "core/records/documentacao.h"
#include "core/text/datas.h"
#include "core/ui/eventos.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/tela.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>
#include <limits>

namespace arv::compras {

using ui::nomeado;
namespace kit = ui::kit;

namespace {

// The text has to match an entry of CMBSEL exactly, as MOSTRAR_OBJETOS finds the step by it, and
// the same text goes to OBTER_PSE.
const QString kAcao = QStringLiteral("COR01-CONSULTAR DETALHES -ORDEM DE COMPRA OCC");
// The two search kinds are entries of CMBOPCAO and also the caption of LBLMOSTRAR, which
// teclaNumero and CONSISTE compare with them to know which search is on.
const QString kPorNumero = QStringLiteral("NR OCC");
const QString kPorTexto = QStringLiteral("OCC");
// The customer's order number as FIN_OCC keeps it; the internal number is 32 bits.
constexpr int kTamanhoOcc = 60;
// The largest 32-bit number, 2147483647, has ten digits. The length alone would still let
// 9999999999 in, so teclaNumero checks the value as well.
constexpr int kTamanhoNrOcc = 10;
// The list keeps the internal number of each order in a column of its own, unseen.
constexpr int kColunaNrOcc = 6;

// Procedures without a template place.
constexpr int kCMBOPCAO_Click = 10;
constexpr int kTXTNUMERO_KeyPress = 11;
// AJUSTAR_GRIDPEDIDO runs inside CARREGAR_GRIDPEDIDO, yet each goes to guardar under its own
// number and name.
constexpr int kAJUSTAR_GRIDPEDIDO = 14;
constexpr int kCARREGAR_GRIDPEDIDO = 15;
constexpr int kGRIDDADOS_Click = 16;

using A = ui::Grade::Alinhamento;

// The viewer's values may be selected and copied.
constexpr kit::Rotulo kCopiavel{.selecionavel = true};

// The list's 31 columns: six headed, the item number in the grid's general
// alignment and the other five centred, then 25 without a heading at the grid's
// own width, the first of which keeps the internal number out of sight.
constexpr int kColunasListaTotal = 31;
// Built at compile time by filling the first six entries by hand and the rest in a loop, so the 25
// columns without a heading need not be written out.
constexpr std::array<ui::Grade::Cabecalho, kColunasListaTotal> colunasLista()
{
    std::array<ui::Grade::Cabecalho, kColunasListaTotal> c{{
        {u"ITEM", 500, A::Geral},
        {u"ORDEM COMPRA", 1000, A::CentroCentro},
        {u"QTDE", 1500, A::CentroCentro},
        {u"EMISSAO", 2400, A::CentroCentro},
        {u"VALIDADE", 1800, A::CentroCentro},
        {u"RAZAO SOCIAL", 5000, A::CentroCentro},
    }};
    // Index 6 gets width 0, which hides it while its text can still be read by GRIDDADOS_Click;
    // indexes 7 to 30 get -1, the grid's own width.
    for (int i = kColunaNrOcc; i < kColunasListaTotal; ++i)
        c[static_cast<size_t>(i)] = {u"", i == kColunaNrOcc ? 0 : -1, A::Geral};
    return c;
}
constexpr auto kColunasLista = colunasLista();

// The rows of listarUnidadesOcc go into the grid unchanged, so a column moved here must move in
// those rows too.
constexpr std::array<ui::Grade::Cabecalho, 22> kColunasPedido{{
    {u"ITEM", 600, A::CentroCentro},
    {u"SUBITEM", 800, A::EsquerdaCentro},
    {u"CODIGO", 800, A::EsquerdaCentro},
    {u"PN CLIENTE", 2500, A::EsquerdaCentro},
    {u"DESCRIÇÃO DO PRODUTO", 5000, A::EsquerdaCentro},
    {u"QTDE", 1200, A::CentroCentro},
    {u"VL.OC", 1200, A::CentroCentro},
    {u"VL.SERV", 1200, A::CentroCentro},
    {u"VL.VDA", 1200, A::CentroCentro},
    {u"VL.ORCA", 1200, A::CentroCentro},
    {u"VL.OUTROS", 1200, A::CentroCentro},
    {u"Familia", 1200, A::CentroCentro},
    {u"ID", 1200, A::CentroCentro},
    {u"NR_VDA", 1200, A::CentroCentro},
    {u"NR_OS", 1200, A::CentroCentro},
    {u"LSTR", 1200, A::CentroCentro},
    {u"RMR", 1200, A::CentroCentro},
    {u"NOTA DE ENTRADA", 2500, A::CentroCentro},
    {u"NR_FAT", 1200, A::CentroCentro},
    {u"NR FISCAL", 1200, A::CentroCentro},
    {u"NOTA DE FATURA", 2500, A::CentroCentro},
    {u"STATUS ARVENTIS", 10000, A::CentroCentro},
}};

void texto(QLabel *l, const db::Linha &r, QStringView coluna)
{
    l->setText(r.texto(coluna));
}

// A null date gives an empty text, so the label goes blank instead of keeping the date of the
// order shown before.
QString dataDe(const db::Linha &l, QStringView coluna)
{
    const std::optional<QDate> d = l.data(coluna);
    return d ? texto::FORMATAR_DATA(*d) : QString();
}

// Null and zero stay apart: a null amount shows as blank, while a stored zero is formatted like
// any other amount.
QString dinheiro(const db::Linha &l, QStringView coluna)
{
    const auto v = l.dinheiro(coluna);
    return v ? v->formatar() : QString();
}

} // namespace

// Builds the widgets, lays them out and connects them, but enters no mode. iniciar has to be
// called afterwards to bring the screen to the number entry.
FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC(const db::Sessao &sessao,
                                                                                   QWidget *pai)
    : ui::Tela(u'F', 236, sessao, pai),
      RazaoOrdem(this, QStringLiteral("CLIENTE")),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO")),
      CMBOPCAO(kit::lista(this, "CMBOPCAO")),
      FRACONTROLE(kit::quadro(this, "FRACONTROLE", QStringLiteral("INFORME O NUMERO E TECLE ENTER"))),
      LBLMOSTRAR(kit::legenda(this, QStringLiteral("OCC .: "), "LBLMOSTRAR", kCopiavel)),
      TXTNUMERO(kit::caixa(this, "TXTNUMERO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      FRASTATUS_ARVENTIS(kit::quadro(this, "FRASTATUS_ARVENTIS", QStringLiteral("SPS-STATUS DO PROCESSO ARVENTIS"))),
      LBLSTATUS_ARVENTIS(kit::rotulo(this, "LBLSTATUS_ARVENTIS", kCopiavel)),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      LBLOCC(kit::rotulo(this, "LBLOCC", kCopiavel)),
      LBLNR_OCC(kit::rotulo(this, "LBLNR_OCC", kCopiavel)),
      LBLFC_DT_HR_EM(kit::rotulo(this, "LBLFC_DT_HR_EM", kCopiavel)),
      LBLTIPOOC(kit::rotulo(this, "LBLTIPOOC", kCopiavel)),
      LBLDT_OC(kit::rotulo(this, "LBLDT_OC", kCopiavel)),
      LBLDT_VAL(kit::rotulo(this, "LBLDT_VAL", kCopiavel)),
      LBLTIPOOPFI(kit::rotulo(this, "LBLTIPOOPFI", kCopiavel)),
      LBLFORMAOPFI(kit::rotulo(this, "LBLFORMAOPFI", kCopiavel)),
      LBLOPERACAOFI(kit::rotulo(this, "LBLOPERACAOFI", kCopiavel)),
      LBLOPFI(kit::rotulo(this, "LBLOPFI", kCopiavel)),
      LBLPRAZOOPFI(kit::rotulo(this, "LBLPRAZOOPFI", kCopiavel)),
      LBLTPAR(kit::rotulo(this, "LBLTPAR", kCopiavel)),
      LBLNOME_CCSP(kit::rotulo(this, "LBLNOME_CCSP", kCopiavel)),
      LBLCOMPRADOR(kit::rotulo(this, "LBLCOMPRADOR", kCopiavel)),
      LBLQTD(kit::rotulo(this, "LBLQTD", kCopiavel)),
      LBLvTotServ(kit::rotulo(this, "LBLvTotServ", kCopiavel)),
      LBLvTotVda(kit::rotulo(this, "LBLvTotVda", kCopiavel)),
      LBLvTotOC(kit::rotulo(this, "LBLvTotOC", kCopiavel)),
      LBLvTotORCA(kit::rotulo(this, "LBLvTotORCA", kCopiavel)),
      LBLvTotOUTROS(kit::rotulo(this, "LBLvTotOUTROS", kCopiavel)),
      LBLCONTATO_PRINCIPAL(kit::rotulo(this, "LBLCONTATO_PRINCIPAL", kCopiavel)),
      GRIDPEDIDO(nomeado(new ui::Grade(this), "GRIDPEDIDO")),
      LBLTOTALITEMS(kit::rotulo(this, "LBLTOTALITEMS", kCopiavel)),
      LBLTOTALSUBITEMS(kit::rotulo(this, "LBLTOTALSUBITEMS", kCopiavel)),
      LBLNR_CTRATO(kit::rotulo(this, "LBLNR_CTRATO", kCopiavel)),
      LBLModFrete(kit::rotulo(this, "LBLModFrete", kCopiavel)),
      LBLcFRETE(kit::rotulo(this, "LBLcFRETE", kCopiavel)),
      LBLcTP(kit::rotulo(this, "LBLcTP", kCopiavel)),
      BtCancelar(nomeado(botao(Botao::BtCancelar), "BtCancelar")),
      BtSair(nomeado(botao(Botao::BTSAIR), "BtSair")),
      BTAJUDA(nomeado(botao(Botao::BTAJUDA), "BTAJUDA"))
{
    BtCancelar->setText(QStringLiteral("CANCELAR"));
    BtSair->setText(QStringLiteral("&Sair"));
    BTAJUDA->setText(QStringLiteral("AJUDA"));
    setWindowTitle(QStringLiteral("DETALHE - ORDEM DE COMPRA - OCC"));
    TXTNUMERO->setToolTip(QStringLiteral("INFORME O NR E TECLE ENTER"));
    TXTNUMERO->setMaxLength(kTamanhoOcc);

    // The step, the search kind and the number sit together in the entry frame,
    // which the status frame replaces while an order is shown.
    linhaAcao()->removeWidget(CMBSEL);
    auto *controle = new QHBoxLayout(FRACONTROLE);
    controle->addWidget(LBLMOSTRAR);
    controle->addWidget(TXTNUMERO, 1);
    // The layout makes these widgets children of FRAOPCAO, so hiding that frame hides the step,
    // the kind and the number together. CMBOPCAO is also hidden by itself, because it is offered
    // only from INFORMAR on.
    auto *op = new QHBoxLayout(FRAOPCAO);
    op->addWidget(CMBSEL);
    op->addWidget(CMBOPCAO);
    op->addWidget(FRACONTROLE, 1);
    (new QHBoxLayout(FRASTATUS_ARVENTIS))->addWidget(LBLSTATUS_ARVENTIS);

    // The order of the tabs matters: SEL opens index 0, and the loop below hides everything from
    // index 3 on. A new visible tab must go before index 3 and that start must move with it.
    TABGERAL->addTab(paginaOcc(), QStringLiteral("OCC"));
    TABGERAL->addTab(paginaRazao(), QStringLiteral("Razão Social"));
    TABGERAL->addTab(paginaProdutos(), QStringLiteral("Produto(s)"));
    // Nothing fills these on this screen: they stay hidden.
    TABGERAL->addTab(paginaOculta({}), QStringLiteral("Financeiro"));
    TABGERAL->addTab(paginaOculta({{"NR DE CONTRATO", LBLNR_CTRATO}}), QStringLiteral("Lastro"));
    TABGERAL->addTab(paginaOculta({{"MODALIDADE", LBLModFrete}, {"FRETE", LBLcFRETE}, {"TRANSPORTADORA", LBLcTP}}),
                     QStringLiteral("Transporte"));
    TABGERAL->addTab(paginaOculta({}), QStringLiteral("CTRLS"));
    TABGERAL->addTab(paginaOculta({}), QStringLiteral("Faturamento"));
    TABGERAL->addTab(paginaOculta({}), QStringLiteral("+Detalhes"));
    for (int i = 3; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, false);

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->addWidget(FRAOPCAO);
    corpo->addWidget(FRASTATUS_ARVENTIS);
    // The list and the tabs have the same stretch because they take turns: INICIAR and INFORMAR
    // show the list, SEL shows the tabs, and the hidden one takes no room.
    corpo->addWidget(GRIDDADOS, 1);
    corpo->addWidget(TABGERAL, 1);
    // The viewer's window: at the top left corner, 12000 by 9000 twips.
    move(0, 0);
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));

    // Keeps the tag of the base's close procedure and changes only its name to the spelling this
    // screen uses for the button.
    renomearProcedimento(ui::proc::BTSAIR_Click, etiqueta(ui::proc::BTSAIR_Click), QStringLiteral("BtSair_Click"));
    ligar();
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::paginaOcc()
{
    auto *w = new QWidget(this);
    auto *fra = kit::quadro(w, "FRAOCC", QStringLiteral("Ordem de Compra -OCC"));
    auto *g = new QGridLayout(fra);
    // Caption above the value, three to a row.
    auto campo = [&](int l, int c, const char *legenda, QWidget *valor, int largura = 1) {
        // Each logical row takes two grid rows, the caption in l * 2 and the value just below. For
        // example, campo(3, 1, ...) puts the caption in grid row 6 and the value in row 7, both in
        // column 1.
        g->addWidget(kit::legenda(fra, QString::fromUtf8(legenda)), l * 2, c, 1, largura);
        g->addWidget(valor, l * 2 + 1, c, 1, largura);
    };
    campo(0, 0, "ORDEM DE COMPRA-OCC", LBLOCC);
    campo(0, 1, "NR OCC", LBLNR_OCC);
    campo(0, 2, "EMITIDO POR - DATA-HORA", LBLFC_DT_HR_EM);
    campo(1, 0, "TIPO DE OC", LBLTIPOOC);
    campo(1, 1, "DATA OC", LBLDT_OC);
    campo(1, 2, "VALIDADE", LBLDT_VAL);
    campo(2, 0, "TIPO PAGAMENTO", LBLTIPOOPFI);
    campo(2, 1, "FORMA PAGAMENTO", LBLFORMAOPFI);
    // The name of the payment operation and its code share one cell, so they need a holder widget
    // with a row layout; its margins are zero to keep it in line with the plain labels.
    auto *pagamento = new QWidget(fra);
    auto *p = new QHBoxLayout(pagamento);
    p->setContentsMargins(0, 0, 0, 0);
    p->addWidget(LBLOPERACAOFI, 1);
    p->addWidget(LBLOPFI);
    campo(2, 2, "PAGAMENTO", pagamento);
    auto *prazo = new QWidget(fra);
    auto *pz = new QHBoxLayout(prazo);
    pz->setContentsMargins(0, 0, 0, 0);
    pz->addWidget(LBLPRAZOOPFI, 1);
    pz->addWidget(LBLTPAR);
    campo(3, 0, "PRAZO OPFI -PARCELAS", prazo);
    campo(3, 1, "NOME DA CONTA CCSP", LBLNOME_CCSP);
    campo(3, 2, "COMPRADOR", LBLCOMPRADOR);
    campo(4, 0, "QTD ITENS", LBLQTD);
    for (int c = 0; c < 3; ++c)
        g->setColumnStretch(c, 1);

    auto *totais = kit::quadro(w, nullptr);
    auto *t = new QGridLayout(totais);
    int c = 0;
    // The first pair is spelled out so that the list's element type can be deduced; the other
    // braces then convert to it.
    for (const auto &[legenda, valor] : {std::pair{"VL TOTAL DE SERVIÇO", LBLvTotServ}, {"VL TOTAL VENDA", LBLvTotVda},
                                         {"VL TOTAL DA OC", LBLvTotOC}, {"VL TOTAL ORCA", LBLvTotORCA},
                                         {"VL TOTAL OUTROS", LBLvTotOUTROS}}) {
        t->addWidget(kit::legenda(totais, QString::fromUtf8(legenda)), 0, c);
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The column advances here, after the caption and the value have both used it, so this has
        // to stay the last use of c in the loop.
        t->addWidget(valor, 1, c++);
    }
    auto *v = new QVBoxLayout(w);
    v->addWidget(fra);
    v->addStretch(1);
    v->addWidget(totais);
    return w;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::paginaRazao()
{
    auto *w = new QWidget(this);
    auto *fra = kit::quadro(w, "FRARAZAOSOCIAL");
    auto *f = new QFormLayout(fra);
    linhasEndereco(f);
    // The customer's documents come right under the address, the phones after them,
    // as this viewer has always shown a customer.
    f->addRow(LBLMOSTRACPF, LBLCNPJCPF);
    f->addRow(LBLMOSTRARG, LBLIERG);
    f->addRow(QStringLiteral("EMAIL"), LBLEMAIL);
    f->addRow(QStringLiteral("DDD:"), LBLddd);
    {
        // A second e-mail caption sits beside the phone; nothing fills its value.
        auto *fone = new QWidget(fra);
        auto *h = new QHBoxLayout(fone);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(LBLTELEFONE, 1);
        h->addWidget(kit::legenda(fone, QStringLiteral("EMAIL:")));
        h->addWidget(kit::rotulo(fone, nullptr, kCopiavel), 1);
        f->addRow(QStringLiteral("TELEFONE:"), fone);
    }
    f->addRow(QStringLiteral("CONTATO PRINCIPAL:"), LBLCONTATO_PRINCIPAL);
    auto *v = new QVBoxLayout(w);
    v->addWidget(fra);
    v->addStretch(1);
    return w;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::paginaProdutos()
{
    auto *w = new QWidget(this);
    auto *fra = kit::quadro(w, "FRAPRODUTOS");
    montarItens(fra, LBLTOTALITEMS, LBLTOTALSUBITEMS, GRIDPEDIDO);
    (new QVBoxLayout(w))->addWidget(fra);
    return w;
}

// Gives labels of the hidden tabs a place in a layout. MOSTRAR_DADOS still writes the contract
// number and the freight values to them, and as children of the screen without a layout they would
// be drawn over its top left corner. An empty list gives an empty page.
QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::paginaOculta(
    std::initializer_list<std::pair<const char *, QLabel *>> campos)
{
    auto *w = new QWidget(this);
    auto *f = new QFormLayout(w);
    for (const auto &[legenda, valor] : campos)
        f->addRow(QString::fromUtf8(legenda), valor);
    return w;
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::ligar()
{
    // The activated signal comes from a choice by the user, not from setCurrentText. Filling the
    // list in CARREGAR_COMBO therefore doesn't run the handler, and MOSTRAR_OBJETOS calls it
    // directly.
    connect(CMBOPCAO, &QComboBox::activated, this,
            [this] { guardar(kCMBOPCAO_Click, QStringLiteral("CMBOPCAO_Click"), [this] { CMBOPCAO_Click(); }); });
    // A result of true keeps the key from the box. The flag starts as false, so a handler that
    // ends early inside guardar leaves the key to be typed.
    ui::eventos::regraTecla(TXTNUMERO, [this](QKeyEvent *k) {
        bool usada = false;
        guardar(kTXTNUMERO_KeyPress, QStringLiteral("TXTNUMERO_KeyPress"), [this, k, &usada] { usada = teclaNumero(k); });
        return usada;
    });
    // The signal counts rows from 0 and the handler from 1, so a click on the first order arrives
    // as 0 and is passed on as 1.
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this](int linha) {
        guardar(kGRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this, linha] { GRIDDADOS_Click(linha + 1); });
    });
}

// Enters INICIAR, from which MOSTRAR_OBJETOS goes on to INFORMAR without the user, provided that
// the step is in CMBSEL.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] { reiniciarEm(ui::modo::INICIAR); });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::LIMPAR_CAMPOS()
{
    // The other labels are hidden until an order is shown, which fills them all.
    TXTNUMERO->clear();
    for (QLabel *l : {LBLvTotOC, LBLvTotServ, LBLRAZAOSOCIAL, LBLSTATUS_ARVENTIS})
        l->clear();
    // Without a number MOSTRAR_DADOS returns before reading, so an order seen earlier can't come
    // back by its old key.
    nrOcc_.reset();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::IDENTIFICAR_FORMULARIO()
{
    // The base runs first, so the frame's title takes LBLSELECAO as the base leaves it.
    ui::Tela::IDENTIFICAR_FORMULARIO();
    FRAOPCAO->setTitle(LBLSELECAO);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::CARREGAR_COMBO()
{
    if (LBLPROCESSO != ui::modo::INFORMAR)
        return;
    // The list is emptied before it is filled, or each return to INFORMAR would add the two kinds
    // again. The search kind also goes back to the customer's text each time.
    CMBOPCAO->clear();
    CMBOPCAO->addItems({kPorNumero, kPorTexto});
    CMBOPCAO->setCurrentText(kPorTexto);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::MOSTRAR_BOTOES()
{
    BtSair->show();
    BtCancelar->setVisible(LBLPROCESSO == ui::modo::SEL);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    // Everything that depends on the mode is hidden first, and each branch shows only its own
    // part. A widget added to one branch must also join this list, or it stays visible in the next
    // mode.
    for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, CMBOPCAO, FRASTATUS_ARVENTIS, GRIDDADOS, TABGERAL})
        w->hide();
    if (LBLPROCESSO == ui::modo::INICIAR) {
        FRAOPCAO->show();
        // The list's layout has no tag of its own: it fails under the general one.
        guardar(QStringLiteral("999999"), QStringLiteral("AJUSTAR_GRIDDADOS"), [this] { AJUSTAR_GRIDDADOS(); });
        GRIDDADOS->show();
        // The screen's one step, chosen at once: it comes up ready for the number.
        const int i = CMBSEL->findText(kAcao);
        // When the step isn't in CMBSEL the screen stays in INICIAR, with CMBOPCAO hidden.
        if (i < 0)
            return;
        CMBSEL->setCurrentIndex(i);
        // The step's choice keeps its own tag, as a choice by hand does.
        guardar(ui::proc::CMBSEL_Click, QStringLiteral("CMBSEL_Click"), [this] {
            // The step number comes from the step's text and the process, with 0 standing in for a
            // missing process. It is set before the restart so that INFORMAR already runs under
            // it.
            PSE = db::OBTER_PSE(kAcao, PRC.value_or(0));
            // This restarts the screen from inside its own display routine. LBLPROCESSO changes
            // here, but the branches below are not tested again, so nothing that belongs to
            // INICIAR should follow this call.
            reiniciarEm(ui::modo::INFORMAR);
        });
    } else if (LBLPROCESSO == ui::modo::INFORMAR) {
        FRAOPCAO->show();
        GRIDDADOS->show();
        CMBOPCAO->show();
        // Comes after the frame and the list of kinds are shown, because it ends by giving the
        // focus to the number box, which can't take it while its frame is hidden.
        CMBOPCAO_Click();
    } else if (LBLPROCESSO == ui::modo::SEL) {
        FRASTATUS_ARVENTIS->show();
        TABGERAL->show();
        CARREGAR_GRIDPEDIDO();
        // Copies the item count, not the unit count, and so must follow CARREGAR_GRIDPEDIDO, which
        // sets LBLTOTALITEMS. If the order is gone, this shows 0.
        LBLQTD->setText(LBLTOTALITEMS->text());
        TABGERAL->setCurrentIndex(0);
    }
}

// Turns the chosen kind into the caption of LBLMOSTRAR and readies the box for a new number. The
// caption is then what the search goes by, so it has to change before the length is set from it.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::CMBOPCAO_Click()
{
    const QString opcao = CMBOPCAO->currentText();
    if (opcao.isEmpty())
        return;
    if (opcao == kPorNumero || opcao == kPorTexto)
        LBLMOSTRAR->setText(opcao);
    TXTNUMERO->setMaxLength(LBLMOSTRAR->text() == kPorNumero ? kTamanhoNrOcc : kTamanhoOcc);
    TXTNUMERO->setEnabled(true);
    // What was typed for one kind is dropped when the kind is chosen again, since letters are
    // valid in the customer's text but not in the internal number.
    TXTNUMERO->clear();
    ui::primeiroNaTabulacao(TXTNUMERO);
    TXTNUMERO->setFocus(Qt::OtherFocusReason);
}

// Filters the number box key by key and returns true for a key that must not reach it. Enter
// starts the search and is used up here.
bool FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::teclaNumero(QKeyEvent *k)
{
    const int codigo = ui::eventos::codigoTecla(k);
    if (codigo == 13) {
        TXTNUMERO_Enter();
        return true;
    }
    // Backspace, Tab and the keys that type nothing pass.
    if (codigo < 32)
        return false;
    // Commas and points are refused for both kinds, including the customer's text, which otherwise
    // takes any character.
    if (codigo == u',' || codigo == u'.')
        return true;
    const bool porNumero = LBLMOSTRAR->text() == kPorNumero;
    if (codigo >= u'0' && codigo <= u'9') {
        if (!porNumero)
            return false;
        // The internal number is 32 bits: a digit that would take it past them is not typed.
        QString depois = TXTNUMERO->text();
        // Works out the text as it would be after the key: a selection is replaced, so typing over
        // a selected digit is judged by the new number and not by a longer one.
        const int inicio = TXTNUMERO->hasSelectedText() ? TXTNUMERO->selectionStart() : TXTNUMERO->cursorPosition();
        depois.remove(inicio, TXTNUMERO->selectedText().size());
        depois.insert(inicio, QChar(codigo));
        // With 214748364 in the box, a 7 at the end gives 2147483647 and passes, while an 8 gives
        // 2147483648 and is refused. The sum is done in 64 bits, so even an eleventh digit can be
        // compared without overflow.
        return depois.toLongLong() > std::numeric_limits<qint32>::max();
    }
    // What is left are characters that are neither digits, commas nor points: refused for the
    // internal number, accepted for the customer's text.
    return porNumero;
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::TXTNUMERO_Enter()
{
    if (TXTNUMERO->text().isEmpty()) {
        ui::MSG(QStringLiteral("FAVOR INFORMAR O NUMERO DA ORDEM DE COMPRA"), QString(), this);
        return;
    }
    // The mode is set before the check because CONSISTE searches only in SEL; in any other mode it
    // would pass without looking for the order.
    LBLPROCESSO = ui::modo::SEL.toString();
    if (!consistir())
        return;
    INICIAR_TELA();
}

// The check is also the search. No match and several matches both come back as an inconsistency,
// which stops TXTNUMERO_Enter before the order is shown; a single match leaves its number in
// nrOcc_ and passes.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::CONSISTE()
{
    if (LBLPROCESSO != ui::modo::SEL)
        return std::nullopt;
    // The second argument chooses the field: true looks for the customer's order text, false for
    // the internal number.
    const std::vector<occ::OccLocalizada> ordens =
        occ::localizarOccs(TXTNUMERO->text(), LBLMOSTRAR->text() == kPorTexto);
    if (ordens.empty()) {
        ui::MSG(QStringLiteral("NÃO FOI LOCALIZADA A ORDEM DE COMPRA "), QString(), this);
        TXTNUMERO->setEnabled(true);
        TXTNUMERO->clear();
        // The message was given above, so the result is marked as already shown and names the box
        // to go back to.
        return ui::Inconsistencia::jaMostrada(TXTNUMERO);
    }
    if (ordens.size() > 1) {
        // Customers each number their own orders: the user picks the one meant.
        LBLPROCESSO = ui::modo::INFORMAR.toString();
        listarCandidatas(ordens);
        // Several matches are no error, but the result still has to stop the caller, since no
        // order has been chosen yet. The user goes on by clicking a row.
        return ui::Inconsistencia::jaMostrada(GRIDDADOS);
    }
    nrOcc_ = ordens.front().NR_OCC;
    LBLNR_OCC->setText(QString::number(*nrOcc_));
    return std::nullopt;
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::listarCandidatas(const std::vector<occ::OccLocalizada> &ordens)
{
    // The list is rebuilt before the new rows go in, so they don't follow those of an earlier
    // search.
    AJUSTAR_GRIDDADOS();
    std::vector<QStringList> linhas;
    linhas.reserve(ordens.size());
    int n = 0;
    // The values follow the order of kColunasLista. The seventh, at index 6, is the internal
    // number, which must stay at kColunaNrOcc for GRIDDADOS_Click to find it; the 24 columns after
    // it get no value.
    for (const occ::OccLocalizada &o : ordens)
        linhas.push_back({QString::number(++n), o.OCC, o.QTDE, o.EMISSAO, o.VALIDADE, o.RAZAO_SOCIAL,
                          QString::number(o.NR_OCC)});
    GRIDDADOS->adicionarLinhas(linhas);
    GRIDDADOS->show();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::GRIDDADOS_Click(int linha)
{
    bool ok = false;
    const qint32 nr = GRIDDADOS->texto(linha, kColunaNrOcc).toInt(&ok);
    // A row without an internal number, such as a blank one, doesn't convert and the click is
    // ignored.
    if (!ok)
        return;
    // The key comes from the row and not from the typed text, which would match several orders
    // again. It is set before the restart because MOSTRAR_DADOS needs it.
    nrOcc_ = nr;
    LBLNR_OCC->setText(QString::number(nr));
    reiniciarEm(ui::modo::SEL);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::AJUSTAR_GRIDDADOS()
{
    GRIDDADOS->montarDeNovo(kColunasLista);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::MOSTRAR_DADOS()
{
    // Before an order is chosen there is nothing to read, so this leaves the labels as they are.
    if (!nrOcc_)
        return;
    const std::optional<db::Linha> o = occ::lerOccDetalhe(*nrOcc_);
    if (!o) {
        // An order removed or deleted elsewhere since the list was read shows nothing
        // of the order seen before it, nor, read by its number, its own items.
        for (QLabel *l : {LBLOCC, LBLFC_DT_HR_EM, LBLTIPOOC, LBLDT_OC, LBLDT_VAL, LBLTIPOOPFI, LBLFORMAOPFI,
                          LBLOPERACAOFI, LBLOPFI, LBLPRAZOOPFI, LBLTPAR, LBLNOME_CCSP, LBLCOMPRADOR, LBLvTotServ,
                          LBLvTotVda, LBLvTotOC, LBLvTotORCA, LBLvTotOUTROS, LBLCONTATO_PRINCIPAL, LBLNR_CTRATO,
                          LBLModFrete, LBLcFRETE, LBLcTP, LBLSTATUS_ARVENTIS, LBLRAZAOSOCIAL, LBLENDERECO, LBLNUMERO,
                          LBLCOMPLEMENTO, LBLBAIRRO, LBLCIDADE, LBLUFDESTINO, LBLCEP, LBLddd, LBLTELEFONE, LBLEMAIL,
                          LBLIERG, LBLCNPJCPF})
            l->clear();
        LBLIDtOCC.clear();
        LBLCLASSE.clear();
        tipoPessoa_.clear();
        // With the number dropped, CARREGAR_GRIDPEDIDO asks for order 0 instead of the items of
        // the order that is gone.
        nrOcc_.reset();
        return;
    }
    const db::Linha &l = *o;
    texto(LBLNR_OCC, l, u"NR_OCC");
    texto(LBLOCC, l, u"OCC");
    LBLIDtOCC = l.texto(u"IDtOCC");
    // The description shows only when its code is filled in; the payment operation and the status
    // further down follow the same rule.
    LBLTIPOOC->setText(l.nulo(u"IDtOCC") ? QString() : l.texto(u"TIPO_OC"));
    LBLDT_OC->setText(dataDe(l, u"DT_OCC"));
    LBLDT_VAL->setText(dataDe(l, u"DT_VAL"));
    texto(LBLNR_CTRATO, l, u"NR_CTRATO");
    texto(LBLCOMPRADOR, l, u"COMPRADOR");
    LBLvTotServ->setText(dinheiro(l, u"vTotSERV"));
    LBLvTotVda->setText(dinheiro(l, u"vTotVDA"));
    LBLvTotOC->setText(dinheiro(l, u"vTotOC"));
    LBLvTotORCA->setText(dinheiro(l, u"vTotORCA"));
    LBLvTotOUTROS->setText(dinheiro(l, u"vTotOUTROS"));
    texto(LBLNOME_CCSP, l, u"NOME_CCSP");
    // Joins user, date and time, and stays blank as a whole without a user. The time is cut to
    // eight characters, so 14:05:09.123 shows as 14:05:09.
    LBLFC_DT_HR_EM->setText(l.nulo(u"USUARIO_EMITENTE") ? QString()
                                                        : l.texto(u"USUARIO_EMITENTE") + u" - " + dataDe(l, u"DT_EM")
                                                              + u" - " + l.texto(u"HR_EM").left(8));

    LBLTIPORAZAO->show();
    mostrarEndereco(l);
    LBLCLASSE = l.texto(u"CLASSE");
    // An order without a customer class gets the person type 0 and both document labels are
    // hidden, unlike a class that is filled in but unknown, which only empties them.
    if (l.nulo(u"CLASSE")) {
        tipoPessoa_ = QStringLiteral("0");
        LBLIERG->hide();
        LBLCNPJCPF->hide();
    } else {
        tipoPessoa_ = LBLCLASSE;
        const bool pessoa = LBLCLASSE == u"F";
        // Class F takes RG and CPF, class J takes IE and CNPJ, in the same two labels.
        if (pessoa || LBLCLASSE == u"J") {
            LBLIERG->setText(l.texto(pessoa ? u"RG" : u"IE"));
            LBLCNPJCPF->setText(l.texto(pessoa ? u"CPF" : u"CNPJ"));
            // Shown again explicitly, because an order without a class seen earlier may have
            // hidden both labels.
            LBLIERG->show();
            LBLCNPJCPF->show();
        } else {
            // A class that names no document kind shows none: not the documents of
            // the order shown before.
            LBLIERG->clear();
            LBLCNPJCPF->clear();
        }
    }
    texto(LBLCONTATO_PRINCIPAL, l, u"CONTATO_PRINCIPAL");
    texto(LBLModFrete, l, u"MODFRETE");
    texto(LBLcFRETE, l, u"CFRETE");
    texto(LBLcTP, l, u"CTP");
    texto(LBLTIPOOPFI, l, u"TIPO_OPFI");
    texto(LBLFORMAOPFI, l, u"FORMA_OPFI");
    texto(LBLOPFI, l, u"OPFI");
    LBLOPERACAOFI->setText(l.nulo(u"OPFI") ? QString() : l.texto(u"OPERACAO_FINANCEIRA"));
    LBLSTATUS_ARVENTIS->setText(l.nulo(u"SPS") ? QString() : l.texto(u"STATUS"));
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::AJUSTAR_GRIDPEDIDO()
{
    guardar(kAJUSTAR_GRIDPEDIDO, QStringLiteral("AJUSTAR_GRIDPEDIDO"),
            [this] { GRIDPEDIDO->definirCabecalhos(kColunasPedido); });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::CARREGAR_GRIDPEDIDO()
{
    guardar(kCARREGAR_GRIDPEDIDO, QStringLiteral("CARREGAR_GRIDPEDIDO"), [this] {
        AJUSTAR_GRIDPEDIDO();
        // A missing number becomes 0, so the listing still runs and its answer decides what is
        // shown.
        const occ::UnidadesOcc u = occ::listarUnidadesOcc(nrOcc_.value_or(0));
        // This tells a missing order from one without items: the latter passes, adds no rows and
        // shows its counts without a message.
        if (!u.existe) {
            // The order is gone: the counts of the order shown before do not stand under it.
            LBLTOTALITEMS->setText(QStringLiteral("0"));
            LBLTOTALSUBITEMS->setText(QStringLiteral("0"));
            ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO"), QString(), this);
            return;
        }
        GRIDPEDIDO->adicionarLinhas(u.linhas);
        LBLTOTALITEMS->setText(QString::number(u.itens));
        LBLTOTALSUBITEMS->setText(QString::number(u.unidades));
    });
}

// The empty override takes the place of the base's help action, so a click on the button does
// nothing.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC::BTAJUDA_Click()
{
    // The help button of this viewer has no action.
}

void abrirFinanceiroFrmOrdemDeCompraOccDetalheOc(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC(sessao, pai);
    // The screen deletes itself when closed, so the pointer must not be used once abrirModal has
    // been called.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // Runs before the window opens, so the screen comes up already waiting for the number.
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::compras
