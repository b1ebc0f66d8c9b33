/*
 * Builds and runs the product block of a screen, which switches between a search frame and a frame
 * with the product found. The typed text goes from localizarProdutoDigitado to localizarProduto,
 * which reads one row, and the result goes through mostrarProduto into the labels. LBLCODPROD
 * holds the code of the product shown and is empty when there is none, so it has to change
 * together with the labels. Which search box is visible is decided in OPTBUSCA_Click, not in the
 * layouts.
 */
#include "parties/quadro_produto.h"

#include "core/db/conexao.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/fonte_texto.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace arv::partes {

namespace kit = ui::kit;

// Finds one live product of the given kind by exact equality, with no pattern search. The two
// flags at the end of the result say whether the name and the part number were present, which lets
// the caller tell a NULL from a value.
std::optional<ProdutoLocalizado> localizarProduto(BuscaProduto busca, const QString &texto, bool comercio)
{
    // The part number's SIT_REG is tested in the join, so a product without a live part number is
    // still found by code or name.
    db::Consulta q(QStringLiteral("SELECT P.CODPROD, P.CODIGO, P.NOME_PRODUTO, N.PN_CLIENTE FROM SIS_PRODUTO AS P "
                                  // A part number the register deleted names the product no more.
                                  "LEFT JOIN SIS_PRODUTO_PNCLIENTE AS N ON N.CODPROD = P.CODPROD AND N.SIT_REG = 'E' "
                                  "WHERE P.SIT_REG = 'E'"));
    switch (busca) {
    case BuscaProduto::Codigo: q.add(QStringLiteral("AND P.CODIGO = ?"), {texto}); break;
    case BuscaProduto::Nome: q.add(QStringLiteral("AND P.NOME_PRODUTO = ?"), {texto}); break;
    case BuscaProduto::PnCliente: q.add(QStringLiteral("AND N.PN_CLIENTE = ?"), {texto}); break;
    }
    // The order makes repeated searches agree: if products 12 and 40 share a name, 12 is returned,
    // with its lowest cPNCLIENTE. Without it, LIMIT 1 could pick either.
    q.add(QStringLiteral("AND P.TC = ? ORDER BY P.CODPROD, N.cPNCLIENTE LIMIT 1"), {comercio ? "E" : "S"});
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(q);
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return ProdutoLocalizado{l.texto(u"CODPROD"),      l.texto(u"CODIGO"),       l.texto(u"NOME_PRODUTO"),
                             l.texto(u"PN_CLIENTE"),   !l.nulo(u"NOME_PRODUTO"), !l.nulo(u"PN_CLIENTE")};
}

// The controls are created on the screen itself and move into their frames when a layout takes
// them in. No signal is connected here.
QuadroProduto::QuadroProduto(QWidget *tela, const FormaProduto &forma)
    : FRAPRODUTO(kit::quadro(tela, "FRAPRODUTO", QStringLiteral("ESTOQUE"))),
      OPTTIPO_COMERCIO(kit::opcao(tela, "OPTTIPO_COMERCIO", QStringLiteral("COMERCIO"))),
      OPTTIPO_SERVICO(kit::opcao(tela, "OPTTIPO_SERVICO", QStringLiteral("SERVIÇO"))),
      OPTBUSCA_CODIGO(kit::opcao(tela, "OPTBUSCA_CODIGO", QStringLiteral("CODIGO"))),
      OPTBUSCA_NOME(kit::opcao(tela, "OPTBUSCA_NOME", QStringLiteral("NOME DO PRODUTO"))),
      OPTBUSCA_PNCLIENTE(kit::opcao(tela, "OPTBUSCA_PNCLIENTE", QStringLiteral("PN CLIENTE"))),
      TXTCODPECA(kit::caixa(tela, "TXTCODPECA", {.maximo = forma.maximoCodigo})),
      TXTPNCLIENTE(kit::caixa(tela, "TXTPNCLIENTE", {.maximo = forma.maximoPnCliente})),
      LBLMCSTCODIGO(kit::legenda(
          tela, QStringLiteral("TECLE O BOTAO PARA UMA BUSCA DETALHADA OU INFORME O PARAMETRO SELECIONADO E TECLE ENTER"),
          "LBLMCSTCODIGO", {.mao = true})),
      LBLMCSTPNPRODUTO(kit::legenda(tela, QStringLiteral("PRODUTO"), "LBLMCSTPNPRODUTO")),
      BTCSTPRODUTO(kit::botao(tela, "BTCSTPRODUTO")),
      FRAPRODUTO_SELECIONADO(kit::quadro(tela, "FRAPRODUTO_SELECIONADO", forma.tituloSelecionado)),
      LBLCODIGO(kit::rotulo(tela, "LBLCODIGO")),
      LBLPNCLIENTE(kit::rotulo(tela, "LBLPNCLIENTE")),
      LBLPRODUTO(kit::rotulo(tela, "LBLPRODUTO")),
      BTAPAGADOR(kit::botao(tela, "BTAPAGADOR"))
{
    // The finder's button and the eraser are pictures without caption.
    BTCSTPRODUTO->setIcon(tela->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // A button without a caption has nothing for a screen reader to announce; the accessible name
    // supplies it.
    BTCSTPRODUTO->setAccessibleName(QStringLiteral("Localizar produto"));
    BTAPAGADOR->setIcon(tela->style()->standardIcon(QStyle::SP_DialogResetButton));
    BTAPAGADOR->setAccessibleName(QStringLiteral("Apagar"));
    ui::filtros::semVirgulaPonto(TXTCODPECA);
    ui::filtros::semVirgula(TXTPNCLIENTE);
    // The font is taken from one label and given to all three, so they start equal.
    // localizarProdutoDigitado may later change the size for the name and the part number.
    QFont grande = LBLCODIGO->font();
    grande.setBold(true);
    for (QLabel *l : {LBLCODIGO, LBLPNCLIENTE, LBLPRODUTO}) {
        l->setFont(grande);
        kit::selecionavel(l);
    }
    LBLMCSTCODIGO->setWordWrap(true);
    if (forma.compacta)
        montarCompacta();
    else
        montarPadrao();
    // Must come after the layouts. Radio buttons with the same parent exclude each other, and
    // until the layouts move them into separate rows all five share one parent, so checking the
    // second option would clear the first.
    OPTTIPO_COMERCIO->setChecked(true);
    OPTBUSCA_CODIGO->setChecked(true);
}

// Arranges both frames with captions above the product's values. The layouts take ownership of
// position only; hiding the box that is not in use is left to OPTBUSCA_Click.
void QuadroProduto::montarPadrao()
{
    auto *prod = new QGridLayout(FRAPRODUTO);
    // Each row of options in a widget of its own, so each excludes only its own.
    auto *tipos = ui::nomeado(new QWidget(FRAPRODUTO), "FRATIPODEESTOQUE");
    auto *tl = new QHBoxLayout(tipos);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->addWidget(OPTTIPO_COMERCIO);
    tl->addWidget(OPTTIPO_SERVICO);
    auto *busca = new QWidget(FRAPRODUTO);
    auto *bl = new QHBoxLayout(busca);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(OPTBUSCA_CODIGO);
    bl->addWidget(OPTBUSCA_NOME);
    bl->addWidget(OPTBUSCA_PNCLIENTE);
    prod->addWidget(tipos, 0, 0, 1, 3);
    prod->addWidget(busca, 1, 0, 1, 3);
    // The code box and the name or part-number box share the row: one shows at a time.
    prod->addWidget(TXTCODPECA, 2, 0, 1, 2);
    prod->addWidget(LBLMCSTPNPRODUTO, 2, 0);
    prod->addWidget(TXTPNCLIENTE, 2, 1);
    prod->addWidget(BTCSTPRODUTO, 2, 2);
    prod->addWidget(LBLMCSTCODIGO, 3, 0, 1, 3);

    auto *sel = new QGridLayout(FRAPRODUTO_SELECIONADO);
    sel->addWidget(kit::legenda(FRAPRODUTO_SELECIONADO, QStringLiteral("CODIGO")), 0, 0);
    sel->addWidget(kit::legenda(FRAPRODUTO_SELECIONADO, QStringLiteral("PN CLIENTE")), 0, 1);
    sel->addWidget(BTAPAGADOR, 0, 2);
    sel->addWidget(LBLCODIGO, 1, 0);
    sel->addWidget(LBLPNCLIENTE, 1, 1);
    sel->addWidget(kit::legenda(FRAPRODUTO_SELECIONADO, QStringLiteral("NOME DO PRODUTO")), 2, 0, 1, 3);
    sel->addWidget(LBLPRODUTO, 3, 0, 1, 3);
}

// The same controls in less space: the selected product has no captions, and the two text boxes
// share a single cell. Only one of them may be visible at a time, or they would overlap.
void QuadroProduto::montarCompacta()
{
    auto *tipos = ui::nomeado(new QWidget(FRAPRODUTO), "FRATIPODEESTOQUE");
    // Only this layout sets the pointer, and OPTBUSCA_Click tests it before use.
    linhaTipos_ = tipos;
    auto *tl = new QHBoxLayout(tipos);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->addWidget(OPTTIPO_COMERCIO);
    tl->addWidget(OPTTIPO_SERVICO);
    // The stretch takes the spare width, which keeps the options together on the left.
    tl->addStretch(1);
    auto *busca = new QWidget(FRAPRODUTO);
    auto *bl = new QHBoxLayout(busca);
    bl->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton *o : {OPTBUSCA_CODIGO, OPTBUSCA_NOME, OPTBUSCA_PNCLIENTE})
        bl->addWidget(o);
    bl->addStretch(1);
    auto *prod = new QGridLayout(FRAPRODUTO);
    prod->addWidget(tipos, 0, 0, 1, 3);
    prod->addWidget(busca, 1, 0, 1, 3);
    prod->addWidget(LBLMCSTPNPRODUTO, 2, 0);
    prod->addWidget(TXTCODPECA, 2, 1);
    prod->addWidget(TXTPNCLIENTE, 2, 1);
    prod->addWidget(BTCSTPRODUTO, 2, 2);
    prod->addWidget(LBLMCSTCODIGO, 3, 0, 1, 3);
    // The middle column takes the extra width, so the text box grows while the label and the
    // button keep their size.
    prod->setColumnStretch(1, 1);
    auto *sel = new QGridLayout(FRAPRODUTO_SELECIONADO);
    sel->addWidget(LBLCODIGO, 0, 0);
    sel->addWidget(LBLPNCLIENTE, 0, 1);
    sel->addWidget(BTAPAGADOR, 0, 2);
    sel->addWidget(LBLPRODUTO, 1, 0, 1, 3);
    sel->setColumnStretch(1, 1);
}

bool QuadroProduto::comercioSelecionado() const
{
    return OPTTIPO_COMERCIO->isChecked();
}

// Checks the option itself, so it works when called from code as well as after a click. One box
// serves both the name and the part number, and its label says which of the two is expected.
void QuadroProduto::OPTBUSCA_Click(QRadioButton *opcao)
{
    opcao->setChecked(true);
    const bool codigo = opcao == OPTBUSCA_CODIGO;
    TXTCODPECA->setVisible(codigo);
    LBLMCSTCODIGO->setVisible(codigo);
    TXTPNCLIENTE->setVisible(!codigo);
    LBLMCSTPNPRODUTO->setVisible(!codigo);
    LBLMCSTPNPRODUTO->setText(opcao == OPTBUSCA_NOME ? QStringLiteral("PRODUTO") : QStringLiteral("PN CLIENTE"));
    // Both boxes are emptied, so text typed for one kind of search is not used for another.
    TXTCODPECA->clear();
    TXTPNCLIENTE->clear();
    if (linhaTipos_)
        linhaTipos_->show();
    // isVisible is true only when the parents are shown too, so the focus is left alone while the
    // screen or the frame is hidden.
    if (!codigo && TXTPNCLIENTE->isVisible())
        TXTPNCLIENTE->setFocus();
}

// Changes the option and the frame's title only; a product already found and the typed text stay
// as they are.
void QuadroProduto::OPTTIPO_Click(QRadioButton *opcao)
{
    opcao->setChecked(true);
    FRAPRODUTO->setTitle(opcao == OPTTIPO_COMERCIO ? QStringLiteral("ESTOQUE") : QStringLiteral("PRODUTO"));
}

// Fills the labels and the code together and swaps the frames, so that what is shown and what
// LBLCODPROD holds agree.
void QuadroProduto::mostrarProduto(const ProdutoEscolhido &produto)
{
    LBLCODIGO->setText(produto.CODIGO);
    LBLCODPROD = produto.CODPROD;
    LBLPRODUTO->setText(produto.PRODUTO);
    LBLPNCLIENTE->setText(produto.PNCLIENTE);
    FRAPRODUTO->hide();
    FRAPRODUTO_SELECIONADO->show();
}

// Searches with the checked option and returns whether a product was found. On failure the typed
// text stays in its box, so the user can correct it.
bool QuadroProduto::localizarProdutoDigitado(QWidget *tela)
{
    const BuscaProduto busca = OPTBUSCA_CODIGO->isChecked() ? BuscaProduto::Codigo
                               : OPTBUSCA_NOME->isChecked() ? BuscaProduto::Nome
                                                            : BuscaProduto::PnCliente;
    const QString texto = busca == BuscaProduto::Codigo ? TXTCODPECA->text() : TXTPNCLIENTE->text();
    const std::optional<ProdutoLocalizado> p = localizarProduto(busca, texto, OPTTIPO_COMERCIO->isChecked());
    if (!p) {
        // The product found before no longer shows: kept, it would still narrow or be saved.
        const bool tinha = !LBLCODPROD.isEmpty();
        // tinha has to be read before this call, which empties LBLCODPROD. It limits
        // produtoDescartado to the case where a product was really dropped, so a second failed
        // search in a row does not call it again.
        esvaziarRotulos();
        FRAPRODUTO->show();
        FRAPRODUTO_SELECIONADO->hide();
        if (tinha)
            produtoDescartado();
        // The message comes last, when the labels and frames already show that there is no
        // product.
        ui::MSG(busca == BuscaProduto::Codigo ? QStringLiteral("NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS")
                : busca == BuscaProduto::Nome ? QStringLiteral("NÃO FOI LOCALIZADO O NOME PESQUISADO NA TABELA DE PRODUTOS")
                                              : QStringLiteral("NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS"),
                QString(), tela);
        return false;
    }
    FRAPRODUTO->hide();
    FRAPRODUTO_SELECIONADO->show();
    // ProdutoEscolhido starts with CODIGO and ProdutoLocalizado with CODPROD. All four values are
    // text, so swapping them would compile without complaint.
    mostrarProduto({p->CODIGO, p->CODPROD, p->NOME_PRODUTO, p->PN_CLIENTE});
    // Long names in smaller letters; a missing value keeps the size it had.
    if (p->comNome)
        ui::ajustarFonteAoTexto(LBLPRODUTO, {24, 24, 20, 20, 18, 8});
    if (p->comPn)
        ui::ajustarFonteAoTexto(LBLPNCLIENTE, {24, 18, 18, 10, 10, 0});
    return true;
}

// Leaves the text boxes and the frames alone, which is what a failed search needs; limparProduto
// goes further.
void QuadroProduto::esvaziarRotulos()
{
    LBLCODPROD.clear();
    for (QLabel *l : {LBLCODIGO, LBLPNCLIENTE, LBLPRODUTO})
        l->clear();
}

// Also empties what was typed and hides the selected product. It does not show FRAPRODUTO, which
// mostrarProduto hides, so a caller that wants the search frame back has to show it.
void QuadroProduto::limparProduto()
{
    esvaziarRotulos();
    TXTCODPECA->clear();
    TXTPNCLIENTE->clear();
    FRAPRODUTO_SELECIONADO->hide();
}

} // namespace arv::partes
