/*
 * Looks up one supplier purchase order by either of its two numbers and displays it read-only over
 * five tabs: header, supplier, items, finance and supplier order. The mode in LBLPROCESSO drives
 * it: INICIAR picks the screen's single action and restarts in INFORMAR, which offers the number
 * box; Enter there switches to SEL, where CONSISTE resolves the number and MOSTRAR_DADOS fills the
 * labels and then the three grids. The field nrOcf_ links these steps: zero means no order was
 * found, and both the display and the loading test it. The lookup must therefore succeed before
 * the screen is restarted to show data.
 */
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_detalheoc.h"

#include "core/db/conexao.h"
#include "core/records/documentacao.h"
#include "core/ui/eventos.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "purchasing/ocf/ocf_dados.h"
#include "purchasing/ocf/ocf_grades.h"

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

namespace arv::compras {

using ui::nomeado;
namespace kit = ui::kit;

namespace {

// Serves both as the entry searched for in CMBSEL and as the key handed to OBTER_PSE, so it has to
// match the action's text in the list character for character.
const QString kAcao = QStringLiteral("COR01-CONSULTAR DETALHES -ORDEM DE COMPRA OCF");

// The viewer's values may be selected and copied.
constexpr kit::Rotulo kCopiavel{.selecionavel = true};

// Overwrites the label even when the column has no text, which is what keeps a value of the order
// shown before from surviving beside the new one.
void texto(QLabel *l, const db::Linha &r, QStringView coluna)
{
    l->setText(r.texto(coluna));
}

} // namespace

// Only builds, arranges and connects the widgets; no data is read until iniciar() runs. The
// widgets start as children of the window and move into their frames when a layout installed there
// takes them, so each page builder can place widgets created here.
FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC(const db::Sessao &sessao,
                                                                                   QWidget *pai)
    : ui::Tela(u'F', 231, sessao, pai),
      RazaoOrdem(this, QString()),
      PedidoFornecedor(this),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO")),
      CMBOPCAO(kit::lista(this, "CMBOPCAO")),
      LBLMOSTRAR(kit::legenda(this, QStringLiteral("OCF .:"), "LBLMOSTRAR", kCopiavel)),
      TXTNUMERO(kit::caixa(this, "TXTNUMERO", {.maximo = 60})),
      FRASTATUS_ARVENTIS(kit::quadro(this, "FRASTATUS_ARVENTIS", QStringLiteral("SPS-STATUS DO PROCESSO ARVENTIS"))),
      LBLSTATUS_ARVENTIS(kit::rotulo(this, "LBLSTATUS_ARVENTIS", kCopiavel)),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      BtCancelar(kit::botao(this, "BtCancelar", QStringLiteral("CANCELAR"))),
      BtSair(kit::botao(this, "BtSair", QStringLiteral("&Sair"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"))),
      LBLNROCF(kit::rotulo(this, "LBLNROCF", kCopiavel)),
      LBLORDEMCOMPRA(kit::rotulo(this, "LBLORDEMCOMPRA", kCopiavel)),
      LBLDTVALOC(kit::rotulo(this, "LBLDTVALOC", kCopiavel)),
      LBLVALOROC(kit::rotulo(this, "LBLVALOROC", kCopiavel)),
      LBLVLOC_PRODUTO(kit::rotulo(this, "LBLVLOC_PRODUTO", kCopiavel)),
      LBLVLOC_TRANSPORTE(kit::rotulo(this, "LBLVLOC_TRANSPORTE", kCopiavel)),
      LBLVLOC_OUTROS(kit::rotulo(this, "LBLVLOC_OUTROS", kCopiavel)),
      LBLTIPOOPFI(kit::rotulo(this, "LBLTIPOOPFI", kCopiavel)),
      LBLFORMAOPFI(kit::rotulo(this, "LBLFORMAOPFI", kCopiavel)),
      LBLOPFI(kit::rotulo(this, "LBLOPFI", kCopiavel)),
      LBLOPERACAOFI(kit::rotulo(this, "LBLOPERACAOFI", kCopiavel)),
      LBLMPRAZOOPFI(kit::legenda(this, QStringLiteral("PRAZO OPFI -PARCELAS"), "LBLMPRAZOOPFI", kCopiavel)),
      LBLTPAR(kit::rotulo(this, "LBLTPAR", kCopiavel)),
      LBLPRAZOOPFI(kit::rotulo(this, "LBLPRAZOOPFI", kCopiavel)),
      LBLCCC(kit::rotulo(this, "LBLCCC", kCopiavel)),
      LBLCENTROCUSTO(kit::rotulo(this, "LBLCENTROCUSTO", kCopiavel)),
      LBLcGD(kit::rotulo(this, "LBLcGD", kCopiavel)),
      LBLGASTO(kit::rotulo(this, "LBLGASTO", kCopiavel)),
      LBLTPD(kit::rotulo(this, "LBLTPD", kCopiavel)),
      LBLTIPODEDESPESA(kit::rotulo(this, "LBLTIPODEDESPESA", kCopiavel)),
      LBLGRD(kit::rotulo(this, "LBLGRD", kCopiavel)),
      LBLGRUPODESPESA(kit::rotulo(this, "LBLGRUPODESPESA", kCopiavel)),
      GRIDPCX(nomeado(new ui::Grade(this), "GRIDPCX")),
      LBLCONTATO_PRINCIPAL(kit::rotulo(this, "LBLCONTATO_PRINCIPAL", kCopiavel)),
      LBLCLASSE(kit::rotulo(this, "LBLCLASSE", kCopiavel)),
      GRIDRELDADOS(nomeado(new ui::Grade(this), "GRIDRELDADOS")),
      LBLTOTALITEMS(kit::rotulo(this, "LBLTOTALITEMS", kCopiavel)),
      LBLTOTALSUBITEMS(kit::rotulo(this, "LBLTOTALSUBITEMS", kCopiavel)),
      GRIDPOSICAO(nomeado(new ui::Grade(this), "GRIDPOSICAO")),
      LBLTE(kit::rotulo(this, "LBLTE", kCopiavel))
{
    // At the screen's top left corner, not centred over its opener.
    move(0, 0);
    setWindowTitle(QStringLiteral("DETALHE - ORDEM DE COMPRA -OCF"));
    TXTNUMERO->setToolTip(QStringLiteral("INFORME O NR E TECLE ENTER"));

    // This inner frame has no member of its own because it is never shown or hidden alone: hiding
    // FRAOPCAO hides the option list, the caption and the number box together.
    auto *controle = kit::quadro(FRAOPCAO, nullptr, QStringLiteral("INFORME O NUMERO E TECLE ENTER"));
    auto *c = new QHBoxLayout(controle);
    c->addWidget(LBLMOSTRAR);
    c->addWidget(TXTNUMERO, 1);
    auto *op = new QHBoxLayout(FRAOPCAO);
    op->addWidget(CMBOPCAO);
    op->addWidget(controle, 1);
    (new QHBoxLayout(FRASTATUS_ARVENTIS))->addWidget(LBLSTATUS_ARVENTIS);

    // The tabs nothing fills ("+Detalhes", "Duplicatas") are left out.
    TABGERAL->addTab(paginaOrdem(), QStringLiteral("Ordem de Compra"));
    TABGERAL->addTab(paginaParte(), QStringLiteral("Razão Social"));
    TABGERAL->addTab(paginaProdutos(), QStringLiteral("Produto(s)"));
    TABGERAL->addTab(paginaFinanceiro(), QStringLiteral("Financeiro"));
    TABGERAL->addTab(paginaPcfor(), QStringLiteral("PCFOR"));

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton *b : {BtCancelar, BTAJUDA, BtSair})
        botoes->addWidget(b);
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->addWidget(FRAOPCAO);
    corpo->addWidget(FRASTATUS_ARVENTIS);
    corpo->addWidget(TABGERAL, 1);
    // Matters while the tabs are hidden: a hidden widget takes no room in a Qt layout, so this
    // spacer absorbs the free height and the search frame stays at the top. With the tabs visible,
    // their stretch of 1 wins over its 0.
    corpo->addStretch(0);
    corpo->addLayout(botoes);
    // The window of 12000 by 9000 twips.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));

    // The activated signal fires only for a choice made by the user. Filling the list or setting
    // its index from code does not run this handler, which is why MOSTRAR_OBJETOS calls
    // CMBOPCAO_Click itself.
    connect(CMBOPCAO, &QComboBox::activated, this, [this] {
        guardar(15, QStringLiteral("CMBOPCAO_Click"), [this] { CMBOPCAO_Click(); });
    });
    // Decides for each key whether the box may have it: returning true keeps the key from the
    // edit. The result sits outside the guarded lambda because that lambda cannot return it.
    ui::eventos::regraTecla(TXTNUMERO, [this](QKeyEvent *k) {
        bool usada = false;
        guardar(11, QStringLiteral("TXTNUMERO_KeyPress"), [this, k, &usada] {
            const int codigo = ui::eventos::codigoTecla(k);
            // The key counts as used only after the whole search has returned, so an exception on
            // the way leaves it false.
            if (codigo == 13) {
                TXTNUMERO_Enter();
                usada = true;
            } else if (k->text() == u"," || k->text() == u".") {
                // Separators are dropped without a message under both options: typing 1.234 leaves
                // 1234 in the box.
                usada = true;
            } else if (LBLMOSTRAR->text() == u"NR OCF" && !k->text().isEmpty() && k->text().at(0).isPrint()
                       && !k->text().at(0).isDigit()) {
                ui::MSG(QStringLiteral("NR OCF - Não Digite Letras ,para informar o NR OCF,SE Deseja Informar a OCF "
                                       ",Mude a Opção de Pesquisa"),
                        QString(), this);
                usada = true;
            }
        });
        return usada;
    });
    connect(BtCancelar, &QPushButton::clicked, this, [this] {
        guardar(ui::proc::BtCancelar_Click, QStringLiteral("BtCancelar_Click"), [this] { BtCancelar_Click(); });
    });
    connect(BtSair, &QPushButton::clicked, this,
            [this] { guardar(ui::proc::BTSAIR_Click, QStringLiteral("BtSair_Click"), [this] { BTSAIR_Click(); }); });
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::paginaOrdem()
{
    auto *w = new QWidget(this);
    auto *fra = kit::quadro(w, nullptr, QStringLiteral("ORDEM DE COMPRA - OCF"));
    // The viewer's own arrangement of the header: the maintenance places it otherwise.
    auto *f = new QGridLayout(fra);
    // Lays the header out as three pairs of caption and value per row, so pair n takes grid
    // columns 2n and 2n+1. For example, par(0, 2, ...) puts VALIDADE in column 4 and its value in
    // column 5.
    auto par = [&](int l, int col, const char *legenda, QWidget *x) {
        f->addWidget(kit::legenda(fra, QString::fromUtf8(legenda)), l, col * 2);
        f->addWidget(x, l, col * 2 + 1);
    };
    par(0, 0, "NR OCF", LBLNROCF);
    par(0, 1, "OCF-ORDEM DE COMPRA", LBLORDEMCOMPRA);
    par(0, 2, "VALIDADE", LBLDTVALOC);
    par(1, 0, "VALOR TOTAL R$", LBLVALOROC);
    par(1, 1, "PRODUTOS R$", LBLVLOC_PRODUTO);
    par(1, 2, "TRANSPORTE  R$", LBLVLOC_TRANSPORTE);
    par(2, 0, "OUTROS R$", LBLVLOC_OUTROS);
    par(2, 1, "TIPO PAGAMENTO", LBLTIPOOPFI);
    par(2, 2, "FORMA PAGAMENTO", LBLFORMAOPFI);
    par(3, 0, "PAGAMENTO", LBLOPFI);
    // The operation's name has no caption and fills both columns of the middle pair, beside the
    // payment code it belongs to.
    f->addWidget(LBLOPERACAOFI, 3, 2, 1, 2);
    // Placed by hand and not through par, which keeps no pointer to the caption it creates:
    // MOSTRAR_DADOS has to hide this caption together with its two values when the payment is not
    // in instalments.
    f->addWidget(LBLMPRAZOOPFI, 3, 4);
    auto *prazo = new QHBoxLayout;
    prazo->addWidget(LBLTPAR);
    prazo->addWidget(LBLPRAZOOPFI, 1);
    f->addLayout(prazo, 3, 5);
    auto *est = kit::quadro(w, nullptr, QStringLiteral("ESTATISTICA"));
    auto *e = new QFormLayout(est);
    // Each classification as its code and its name.
    const std::pair<const char *, std::pair<QLabel *, QLabel *>> classes[] = {
        {"CENTRO DE CUSTO", {LBLCCC, LBLCENTROCUSTO}},
        {"GASTO", {LBLcGD, LBLGASTO}},
        {"TIPO DE DESPESA", {LBLTPD, LBLTIPODEDESPESA}},
        {"GRUPO DE DESPESA", {LBLGRD, LBLGRUPODESPESA}}};
    for (const auto &[legenda, rotulos] : classes) {
        auto *linha = new QHBoxLayout;
        // A common minimum width for the codes keeps the names beside them lined up from row to
        // row, even when a code is short or empty.
        rotulos.first->setMinimumWidth(60);
        linha->addWidget(rotulos.first);
        linha->addWidget(rotulos.second, 1);
        e->addRow(QString::fromLatin1(legenda), linha);
    }
    auto *v = new QVBoxLayout(w);
    v->addWidget(fra);
    v->addWidget(est);
    v->addWidget(GRIDPCX, 1);
    return w;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::paginaParte()
{
    auto *w = new QWidget(this);
    auto *f = new QFormLayout(w);
    LBLTIPORAZAO->setToolTip(QStringLiteral("TIPO DE RAZAO SOCIAL"));
    linhasEndereco(f);
    linhasFornecedor(f, LBLCONTATO_PRINCIPAL, LBLCLASSE);
    return w;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::paginaProdutos()
{
    // The items sit on the page itself: this viewer draws no frame around them.
    auto *w = new QWidget(this);
    // The two totals and the grid are handed over for placing only; their contents come from the
    // first load in carregarGrades.
    montarItens(w, LBLTOTALITEMS, LBLTOTALSUBITEMS, GRIDRELDADOS);
    GRIDRELDADOS->fixarPrimeiraColuna();
    return w;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::paginaFinanceiro()
{
    auto *w = new QWidget(this);
    auto *fra = kit::quadro(w, nullptr, QStringLiteral("POSIÇÃO DO FINANCEIRO"));
    (new QVBoxLayout(fra))->addWidget(GRIDPOSICAO);
    (new QVBoxLayout(w))->addWidget(fra);
    return w;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::paginaPcfor()
{
    auto *w = new QWidget(this);
    auto *fra = kit::quadro(w, nullptr, QStringLiteral("PCFOR-PEDIDO AO FORNECEDOR"));
    auto *f = new QFormLayout(fra);
    f->addRow(QStringLiteral("PCFOR"), LBLNRPCFOR);
    f->addRow(QStringLiteral("TIPO DE COMPRA"), LBLTIPOCOMPRA);
    auto *te = new QHBoxLayout;
    te->addWidget(LBLTE);
    te->addWidget(LBLTIPODEESTOQUE, 1);
    f->addRow(QStringLiteral("TIPO DE ESTOQUE"), te);
    f->addRow(QStringLiteral("EMITIDO  POR -DATA HORA"), LBLPCFOR_EMITOPOR);
    auto *v = new QVBoxLayout(w);
    v->addWidget(fra);
    v->addWidget(quadroPedido(w, QStringLiteral("OBSERVAÇÕES DO PEDIDO-maximo de 255 caracters")));
    v->addStretch(1);
    return w;
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::iniciar()
{
    // To be called once the object is fully built: the restart reaches this class's overrides, and
    // they use widgets made in the constructor. The run goes through INICIAR and ends in INFORMAR,
    // ready for a number.
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] { reiniciarEm(ui::modo::INICIAR); });
}

// Empties the number box and a few labels only. The other header values are not touched here,
// because MOSTRAR_DADOS writes over them when the next order is shown.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::LIMPAR_CAMPOS()
{
    TXTNUMERO->clear();
    for (QLabel *l : {LBLOPFI, LBLRAZAOSOCIAL, LBLSTATUS_ARVENTIS, LBLTIPORAZAO})
        l->clear();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::IDENTIFICAR_FORMULARIO()
{
    ui::Tela::IDENTIFICAR_FORMULARIO();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::CARREGAR_COMBO()
{
    // The options are needed only when a number is about to be asked for. Leaving the list alone
    // in SEL keeps the user's choice while the order is on show.
    if (LBLPROCESSO != ui::modo::INFORMAR)
        return;
    // Emptied first because this runs on every return to INFORMAR, and the two options would
    // otherwise pile up.
    CMBOPCAO->clear();
    // These texts are also values: CMBOPCAO_Click copies the chosen one to LBLMOSTRAR, and the key
    // filter compares it with "NR OCF" and CONSISTE with "OCF". A changed wording has to be
    // changed in those places too.
    CMBOPCAO->addItems({QStringLiteral("NR OCF"), QStringLiteral("OCF")});
    CMBOPCAO->setCurrentIndex(0);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::MOSTRAR_OBJETOS()
{
    BtCancelar->setVisible(LBLPROCESSO == ui::modo::SEL);
    BtSair->show();
    BTAJUDA->show();
    // Everything that depends on the mode is hidden first, so each branch below only has to show
    // what its mode needs.
    TABGERAL->hide();
    FRAOPCAO->hide();
    FRASTATUS_ARVENTIS->hide();
    if (LBLPROCESSO == ui::modo::INICIAR) {
        // The screen's one action, chosen at once: it comes up ready for the search.
        const int i = CMBSEL->findText(kAcao);
        // When the action is not in the list, nothing is chosen and the screen stays in INICIAR
        // with the search frame hidden.
        if (i >= 0) {
            CMBSEL->setCurrentIndex(i);
            guardar(ui::proc::CMBSEL_Click, QStringLiteral("CMBSEL_Click"), [this] {
                PSE = db::OBTER_PSE(kAcao, PRC.value_or(0));
                // Restarts the screen from inside its own display step. The branches form one
                // else-if chain, so the outer call does not handle the new mode a second time when
                // control comes back to it.
                reiniciarEm(ui::modo::INFORMAR);
            });
        }
    } else if (LBLPROCESSO == ui::modo::INFORMAR) {
        FRAOPCAO->show();
        // Called directly to bring the caption in line with the option just loaded, empty the box
        // and give it the focus.
        CMBOPCAO_Click();
    } else if (LBLPROCESSO == ui::modo::SEL) {
        if (nrOcf_ == 0) {
            FRAOPCAO->show(); // a failed search keeps the search on screen
            return;
        }
        FRASTATUS_ARVENTIS->show();
        TABGERAL->show();
    }
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::CMBOPCAO_Click()
{
    // With no option chosen the caption keeps its text, since the search and the key filter both
    // read their meaning from it.
    if (CMBOPCAO->currentText().isEmpty())
        return;
    LBLMOSTRAR->setText(CMBOPCAO->currentText());
    TXTNUMERO->setEnabled(true);
    // A number typed under one option does not carry over to the other, where it would be looked
    // up as a different kind of number.
    TXTNUMERO->clear();
    ui::primeiroNaTabulacao(TXTNUMERO);
    // Comes after enabling the box, because a disabled widget cannot take the focus.
    TXTNUMERO->setFocus(Qt::OtherFocusReason);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::TXTNUMERO_Enter()
{
    // The mode is set before the check because CONSISTE lets every other mode through unexamined.
    // After a refusal it stays at SEL, and the next Enter simply repeats the search.
    LBLPROCESSO = ui::modo::SEL.toString();
    // Forgets the order found before, so a search that fails cannot leave its number behind for
    // MOSTRAR_DADOS to load.
    nrOcf_ = 0;
    if (!consistir())
        return;
    INICIAR_TELA();
}

// Besides checking the input, this finds the order: on success nrOcf_ holds its number, whichever
// of the two numbers was typed. An order asked for by its OCF text is thus loaded by the same key
// as one asked for by NR OCF.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::CONSISTE()
{
    if (LBLPROCESSO != ui::modo::SEL)
        return std::nullopt;
    // Tells the user, empties the box for another try and returns a result marked as already
    // shown, with the box as the field at fault.
    auto falha = [this](const QString &texto) {
        ui::MSG(texto, QString(), this);
        TXTNUMERO->setEnabled(true);
        TXTNUMERO->clear();
        return ui::Inconsistencia::jaMostrada(TXTNUMERO);
    };
    if (TXTNUMERO->text().isEmpty())
        return falha(QStringLiteral("POR FAVOR INFORME O NUMERO !!!!"));
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // The last argument selects the numbering: true searches by OCF, false by NR OCF. Zero comes
    // back when no order matches, and is handled as a refusal.
    nrOcf_ = localizarOcf(c, TXTNUMERO->text(), LBLMOSTRAR->text() == u"OCF");
    if (!nrOcf_)
        return falha(QStringLiteral("NÃO FOI LOCALIZADA A ORDEM DE COMPRA "));
    LBLNROCF->setText(QString::number(nrOcf_));
    return std::nullopt;
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::MOSTRAR_DADOS()
{
    if (!nrOcf_)
        return;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const std::optional<db::Linha> o = lerOcfDetalhe(c, nrOcf_);
    // The row is read from here on with the connection closed, so it has to hold its own values.
    // The grids open their own connections later.
    c.fechar();
    // Stays zero when the order has no supplier order or its row was not found; carregarGrades
    // then skips the item query.
    qint64 nrPcfor = 0;
    if (o) {
        const db::Linha &l = *o;
        mostrarValores({LBLNROCF, LBLORDEMCOMPRA, LBLDTVALOC, LBLVALOROC, LBLVLOC_PRODUTO, LBLVLOC_TRANSPORTE,
                        LBLVLOC_OUTROS},
                       l);
        texto(LBLTIPOOPFI, l, u"TIPO_OPFI");
        texto(LBLFORMAOPFI, l, u"FORMA_OPFI");
        texto(LBLOPFI, l, u"OPFI");
        texto(LBLOPERACAOFI, l, u"OPERACAO_FINANCEIRA");
        // Only the exact text PARCELADO brings up the instalment caption, count and terms. For any
        // other type the three are hidden, so their old text need not be cleared.
        const bool parcelado = LBLTIPOOPFI->text() == u"PARCELADO";
        for (QLabel *x : {LBLMPRAZOOPFI, LBLTPAR, LBLPRAZOOPFI})
            x->setVisible(parcelado);
        if (parcelado) {
            texto(LBLTPAR, l, u"TPAR");
            texto(LBLPRAZOOPFI, l, u"PRAZO_OPFI");
        }
        texto(LBLCCC, l, u"CCC");
        texto(LBLCENTROCUSTO, l, u"CENTRO_CUSTO");
        texto(LBLcGD, l, u"cGD");
        texto(LBLGASTO, l, u"NOME_GASTO");
        texto(LBLTPD, l, u"TPD");
        texto(LBLTIPODEDESPESA, l, u"NOME_DESPCOD");
        texto(LBLGRD, l, u"GRD");
        texto(LBLGRUPODESPESA, l, u"GRUPO_DESPESA");
        // What this order leaves empty shows empty: after the action is chosen again
        // nothing is cleared, and the order shown before must not stand beside this one.
        texto(LBLTIPORAZAO, l, u"TIPO_RS");
        mostrarEndereco(l);
        texto(LBLCONTATO_PRINCIPAL, l, u"CONTATO_PRINCIPAL");
        texto(LBLCLASSE, l, u"CLASSE");
        // The documents by the class; their captions keep "I. E:" and "CNPJ".
        const QString classe = l.texto(u"CLASSE");
        // Class F fills the two document labels with RG and CPF, class J with IE and CNPJ. An
        // order with no class at all hides both labels.
        const bool pessoa = classe == u"F";
        if (l.nulo(u"CLASSE")) {
            LBLIERG->hide();
            LBLCNPJCPF->hide();
        } else if (pessoa || classe == u"J") {
            LBLIERG->show();
            LBLCNPJCPF->show();
            texto(LBLIERG, l, pessoa ? u"RG" : u"IE");
            texto(LBLCNPJCPF, l, pessoa ? u"CPF" : u"CNPJ");
        } else {
            // A class that names no document kind: the documents of the order shown
            // before would otherwise stand under this supplier.
            LBLIERG->clear();
            LBLCNPJCPF->clear();
        }
        mostrarPedido(l);
        texto(LBLTE, l, u"TE");
        // A text that is empty or not a number converts to 0, which means the same as having no
        // supplier order.
        nrPcfor = l.texto(u"NR_PCFOR").toLongLong();
        texto(LBLSTATUS_ARVENTIS, l, u"STATUS");
    }
    // Comes last and outside the test above, so the grids are reloaded, and lose the rows of the
    // order before, even when no header row was read.
    carregarGrades(nrOcf_, nrPcfor);
}

// Every line of the supplier order, deleted ones included, is listed here. Each
// grid loads under its own tag.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::carregarGrades(qint64 nrOcf, qint64 nrPcfor)
{
    // The three loads run one after another, each with its own guard and its own connection, so
    // that a failure is reported under the tag of the grid it happened in.
    guardar(QStringLiteral("F-0231-00017"), QStringLiteral("CARREGAR_GRIDRELDADOS"), [this, nrPcfor] {
        // The headers alone first, under the layout's own tag.
        guardar(QStringLiteral("F-0231-00016"), QStringLiteral("AJUSTAR_GRIDRELDADOS"),
                [this] { grades::itensPcfor(*GRIDRELDADOS, {}, grades::Descricao::Centro); });
        db::Resultado itens;
        if (nrPcfor > 0) {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            itens = itensPcfor(c, nrPcfor, true);
        }
        grades::itensPcfor(*GRIDRELDADOS, itens, grades::Descricao::Centro);
        // The message is for a supplier order that has no items; an order without a supplier order
        // is passed over in silence. The two loads below speak up whenever they are empty, so an
        // order with no supplier order, forecast or position gives two messages.
        if (nrPcfor > 0 && itens.vazio()) {
            ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO"), QString(), this);
            CMBSEL->setCurrentIndex(-1);
        }
        // Data rows are numbered from 1, so the row count is also the last row: with three items,
        // row 3 becomes current.
        if (!itens.vazio()) {
            // The load ends on the last item listed.
            GRIDRELDADOS->definirLinhaAtual(GRIDRELDADOS->linhasDados());
            const TotaisItens t = totalizarPcfor(itens);
            LBLTOTALITEMS->setText(QString::number(t.itens));
            LBLTOTALSUBITEMS->setText(QString::number(t.quantidadeInteira));
        }
    });
    guardar(QStringLiteral("F-0231-00019"), QStringLiteral("CARREGAR_GRIDFIN_OCF_PREVISAO"), [this, nrOcf] {
        // Each load starts from its grid's headers alone, laid out under the layout's own tag.
        guardar(QStringLiteral("F-0231-00018"), QStringLiteral("AJUSTAR_GRIDFIN_OCF_PREVISAO"),
                [this] { grades::previsaoDetalhe(*GRIDPCX, db::Resultado()); });
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // The result is used after the connection is closed, both to fill the grid and to test for
        // emptiness, so it must be fully read by then.
        const db::Resultado previsao = previsaoViva(c, nrOcf);
        c.fechar();
        grades::previsaoDetalhe(*GRIDPCX, previsao);
        if (previsao.vazio())
            ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO"), QString(), this);
    });
    guardar(QStringLiteral("F-0231-00021"), QStringLiteral("CARREGAR_GRIDFIN_OCF_POSICAO"), [this, nrOcf] {
        guardar(QStringLiteral("F-0231-00020"), QStringLiteral("AJUSTAR_GRIDFIN_OCF_POSICAO"),
                [this] { grades::posicoes(*GRIDPOSICAO, db::Resultado()); });
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        const db::Resultado pos = posicoes(c, nrOcf);
        c.fechar();
        grades::posicoes(*GRIDPOSICAO, pos);
        if (pos.vazio())
            ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO"), QString(), this);
    });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::BtCancelar_Click()
{
    // MOSTRAR_DADOS looks at this number and not at the mode, so it is zeroed before the restart;
    // otherwise the cancelled order could be loaded again.
    nrOcf_ = 0;
    reiniciarEm(ui::modo::INICIAR);
}

} // namespace arv::compras
