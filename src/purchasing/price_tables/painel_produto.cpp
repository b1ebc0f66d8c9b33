/*
 * Finds one product by code, by name or by the client's part number, and swaps the search frame
 * for a frame that shows the product found. A host screen calls ligar() to wire the controls, then
 * listens to produtoAchado and produtoApagado. A typed search and a pick in the product finder
 * both end in EXIBIR_TELA_PRODUTO, which does the lookup. LBLCODPROD is the state the host reads:
 * it holds the key of the product found, and is empty when there is none.
 */
#include "purchasing/price_tables/painel_produto.h"

#include "core/ui/filtros_tecla.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "parties/sis_frmacesso_cstproduto.h"
#include "purchasing/occ/occ_dados.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace arv::compras::precos {

namespace kit = ui::kit;

namespace {

// One style for the three labels of the chosen product.
constexpr kit::Rotulo kProduto{kit::Moldura::Afundada, 0, {}, true};

} // namespace

// The goods and service options sit in a frame of their own because radio buttons exclude each
// other within one parent. With all five in FRAPRODUTO, picking a type would uncheck the search
// kind.
PainelProduto::PainelProduto(const db::Sessao &sessao, const QString &titulo, QWidget *pai)
    : QWidget(pai),
      FRAPRODUTO(kit::quadro(this, "FRAPRODUTO", QStringLiteral("PRODUTO"))),
      OPTBUSCA_CODIGO(kit::opcao(FRAPRODUTO, "OPTBUSCA_CODIGO", QStringLiteral("CODIGO"))),
      OPTBUSCA_NOME(kit::opcao(FRAPRODUTO, "OPTBUSCA_NOME", QStringLiteral("NOME DO PRODUTO"))),
      OPTBUSCA_PNCLIENTE(kit::opcao(FRAPRODUTO, "OPTBUSCA_PNCLIENTE", QStringLiteral("PN CLIENTE"))),
      FRATIPODEESTOQUE(kit::quadro(FRAPRODUTO, "FRATIPODEESTOQUE")),
      OPTTIPO_COMERCIO(kit::opcao(FRATIPODEESTOQUE, "OPTTIPO_COMERCIO", QStringLiteral("COMERCIO"))),
      OPTTIPO_SERVICO(kit::opcao(FRATIPODEESTOQUE, "OPTTIPO_SERVICO", QStringLiteral("SERVIÇO"))),
      TXTCODPECA(kit::caixa(FRAPRODUTO, "TXTCODPECA", {.maximo = 6})),
      TXTPNCLIENTE(kit::caixa(FRAPRODUTO, "TXTPNCLIENTE", {.maximo = 25})),
      LBLMCSTCODIGO(kit::legenda(
          FRAPRODUTO,
          QStringLiteral("TECLE O BOTAO PARA UMA BUSCA DETALHADA OU INFORME O PARAMETRO SELECIONADO E TECLE ENTER"),
          "LBLMCSTCODIGO", {.mao = true, .quebra = true})),
      LBLMCSTPNPRODUTO(kit::legenda(FRAPRODUTO, QStringLiteral("PRODUTO"), "LBLMCSTPNPRODUTO")),
      BTCSTPRODUTO(kit::botao(FRAPRODUTO, "BTCSTPRODUTO")),
      FRAPRODUTO_SELECIONADO(kit::quadro(this, "FRAPRODUTO_SELECIONADO")),
      LBLCODIGO(kit::rotulo(FRAPRODUTO_SELECIONADO, "LBLCODIGO", kProduto)),
      LBLPNCLIENTE(kit::rotulo(FRAPRODUTO_SELECIONADO, "LBLPNCLIENTE", kProduto)),
      LBLPRODUTO(kit::rotulo(FRAPRODUTO_SELECIONADO, "LBLPRODUTO", kProduto)),
      BTAPAGADOR(kit::botao(FRAPRODUTO_SELECIONADO, "BTAPAGADOR")),
      sessao_(sessao),
      titulo_(titulo)
{
    setObjectName(QStringLiteral("PAINELPRODUTO"));
    BTCSTPRODUTO->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BTAPAGADOR->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    ui::filtros::semVirgulaPonto(TXTCODPECA);
    ui::filtros::semVirgulaPonto(TXTPNCLIENTE);
    TXTPNCLIENTE->setMinimumWidth(220);

    auto *tipos = new QHBoxLayout(FRATIPODEESTOQUE);
    tipos->addWidget(OPTTIPO_COMERCIO);
    tipos->addWidget(OPTTIPO_SERVICO);

    // Each search kind shows one control of each place: the code box with the
    // help line, or the caption with the wide box.
    auto *busca = new QGridLayout(FRAPRODUTO);
    auto *opcoes = new QHBoxLayout;
    opcoes->addWidget(OPTBUSCA_CODIGO);
    opcoes->addWidget(OPTBUSCA_NOME);
    opcoes->addWidget(OPTBUSCA_PNCLIENTE);
    opcoes->addStretch(1);
    busca->addLayout(opcoes, 0, 0, 1, 2);
    busca->addWidget(FRATIPODEESTOQUE, 0, 2, 1, 2);
    busca->addWidget(TXTCODPECA, 1, 0);
    busca->addWidget(LBLMCSTPNPRODUTO, 1, 0);
    busca->addWidget(LBLMCSTCODIGO, 1, 1, 1, 2);
    busca->addWidget(TXTPNCLIENTE, 1, 1, 1, 2);
    busca->addWidget(BTCSTPRODUTO, 1, 3);
    busca->setColumnStretch(1, 1);

    auto *escolhido = new QGridLayout(FRAPRODUTO_SELECIONADO);
    escolhido->addWidget(kit::legenda(FRAPRODUTO_SELECIONADO, QStringLiteral("CODIGO")), 0, 0);
    escolhido->addWidget(kit::legenda(FRAPRODUTO_SELECIONADO, QStringLiteral("PN CLIENTE")), 0, 1);
    escolhido->addWidget(kit::legenda(FRAPRODUTO_SELECIONADO, QStringLiteral("NOME DO PRODUTO")), 0, 2);
    escolhido->addWidget(LBLCODIGO, 1, 0);
    escolhido->addWidget(LBLPNCLIENTE, 1, 1);
    escolhido->addWidget(LBLPRODUTO, 1, 2);
    escolhido->addWidget(BTAPAGADOR, 1, 3);
    escolhido->setColumnStretch(2, 1);
    LBLCODIGO->setMinimumWidth(90);
    LBLPNCLIENTE->setMinimumWidth(150);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(FRAPRODUTO);
    raiz->addWidget(FRAPRODUTO_SELECIONADO);

    // As the panel opens: the code search among goods.
    OPTBUSCA_CODIGO->setChecked(true);
    OPTTIPO_COMERCIO->setChecked(true);
    // Checking an option from code emits no click, so the controls the code search does not use
    // are hidden by hand.
    LBLMCSTPNPRODUTO->hide();
    TXTPNCLIENTE->hide();
}

// The tags shared by the price table screens. The initialisers must keep the order in which
// Etiquetas declares its fields, or the code does not compile.
PainelProduto::Etiquetas PainelProduto::etiquetasTabelasValores()
{
    auto t = [](int procedimento) { return ui::Etiqueta(procedimento); };
    return {.BTCSTPRODUTO_Click = t(2),
            .LBLMCSTCODIGO_Click = t(4),
            .TXTCODPECA_KeyPress = t(5),
            .TXTPNCLIENTE_KeyPress = t(6),
            .EXIBIR_TELA_PRODUTO = t(7),
            .OPTBUSCA_CODIGO_Click = t(8),
            .OPTBUSCA_NOME_Click = t(9),
            .OPTBUSCA_PNCLIENTE_Click = t(10),
            .OPTTIPO_COMERCIO_Click = t(11),
            .OPTTIPO_SERVICO_Click = t(12),
            .BTAPAGADOR_Click = t(13)};
}

// Wires the controls through the host, so their handlers run under its tags. The guard and the
// tags are also stored, since the lookup and receberProduto need them later, outside this call.
void PainelProduto::ligar(ui::Tela &tela, const Etiquetas &e)
{
    guarda_ = tela.guarda();
    etiquetas_ = e;
    tela.aoClicarBotao(OPTBUSCA_CODIGO, e.OPTBUSCA_CODIGO_Click, QStringLiteral("OPTBUSCA_CODIGO_Click"),
                       [this] { OPTBUSCA_CODIGO_Click(); });
    tela.aoClicarBotao(OPTBUSCA_NOME, e.OPTBUSCA_NOME_Click, QStringLiteral("OPTBUSCA_NOME_Click"),
                       [this] { OPTBUSCA_NOME_Click(); });
    tela.aoClicarBotao(OPTBUSCA_PNCLIENTE, e.OPTBUSCA_PNCLIENTE_Click, QStringLiteral("OPTBUSCA_PNCLIENTE_Click"),
                       [this] { OPTBUSCA_PNCLIENTE_Click(); });
    tela.aoClicarBotao(OPTTIPO_COMERCIO, e.OPTTIPO_COMERCIO_Click, QStringLiteral("OPTTIPO_COMERCIO_Click"),
                       [this] { OPTTIPO_COMERCIO_Click(); });
    tela.aoClicarBotao(OPTTIPO_SERVICO, e.OPTTIPO_SERVICO_Click, QStringLiteral("OPTTIPO_SERVICO_Click"),
                       [this] { OPTTIPO_SERVICO_Click(); });
    tela.aoClicarBotao(BTAPAGADOR, e.BTAPAGADOR_Click, QStringLiteral("BTAPAGADOR_Click"),
                       [this] { BTAPAGADOR_Click(); });
    tela.aoClicarBotao(BTCSTPRODUTO, e.BTCSTPRODUTO_Click, QStringLiteral("BTCSTPRODUTO_Click"),
                       [this] { BTCSTPRODUTO_Click(); });
    tela.aoRotulo(LBLMCSTCODIGO, e.LBLMCSTCODIGO_Click, QStringLiteral("LBLMCSTCODIGO_Click"),
                  [this] { TXTCODPECA->clear(); });
    // Enter in either box looks the product up.
    auto consultar = [this] {
        // Reads the stored tags and not e, which may refer to a temporary: form 709 passes the
        // result of etiquetasTabelasValores() directly, and that is gone by the time Enter is
        // pressed.
        guardado(etiquetas_.EXIBIR_TELA_PRODUTO, QStringLiteral("EXIBIR_TELA_PRODUTO"),
                 [this] { EXIBIR_TELA_PRODUTO(); });
    };
    tela.aoEnter(TXTCODPECA, e.TXTCODPECA_KeyPress, QStringLiteral("TXTCODPECA_KeyPress"), consultar);
    tela.aoEnter(TXTPNCLIENTE, e.TXTPNCLIENTE_KeyPress, QStringLiteral("TXTPNCLIENTE_KeyPress"), consultar);
}

// Before ligar() there is no guard, so the body runs bare and anything it throws reaches the
// caller.
void PainelProduto::guardado(const ui::Etiqueta &etiqueta, const QString &nome, const std::function<void()> &corpo)
{
    if (guarda_)
        guarda_(etiqueta, nome, corpo);
    else
        corpo();
}

// Switches the search kind. For the client's part number, for example, the code box and help line
// disappear and the wide box appears with the caption "PN CLIENTE". Both boxes are emptied, so
// text typed for one kind is not searched as another.
void PainelProduto::escolherBusca(QRadioButton *opcao, const QString &legenda)
{
    // Needed when the call does not come from a click, as in receberProduto; the other kinds are
    // unchecked by the radio group.
    opcao->setChecked(true);
    const bool codigo = opcao == OPTBUSCA_CODIGO;
    LBLMCSTCODIGO->setVisible(codigo);
    TXTCODPECA->setVisible(codigo);
    LBLMCSTPNPRODUTO->setVisible(!codigo);
    TXTPNCLIENTE->setVisible(!codigo);
    // The code search has no caption to show, so the hidden label keeps its last text.
    if (!codigo)
        LBLMCSTPNPRODUTO->setText(legenda);
    TXTCODPECA->clear();
    TXTPNCLIENTE->clear();
    (codigo ? TXTCODPECA : TXTPNCLIENTE)->setFocus();
}

void PainelProduto::OPTBUSCA_CODIGO_Click()
{
    escolherBusca(OPTBUSCA_CODIGO, QString());
}

void PainelProduto::OPTBUSCA_NOME_Click()
{
    escolherBusca(OPTBUSCA_NOME, QStringLiteral("PRODUTO"));
}

void PainelProduto::OPTBUSCA_PNCLIENTE_Click()
{
    escolherBusca(OPTBUSCA_PNCLIENTE, QStringLiteral("PN CLIENTE"));
}

// Choosing a type changes only the frame title and leaves the typed text alone. It takes effect at
// the next lookup, which reads the service option.
void PainelProduto::OPTTIPO_COMERCIO_Click()
{
    OPTTIPO_COMERCIO->setChecked(true);
    FRAPRODUTO->setTitle(QStringLiteral("ESTOQUE"));
}

void PainelProduto::OPTTIPO_SERVICO_Click()
{
    OPTTIPO_SERVICO->setChecked(true);
    FRAPRODUTO->setTitle(QStringLiteral("PRODUTO"));
}

// Takes the search kind, the text and the failure message from the checked option, with the code
// search as the default. Name and part number share the wide box, so both read TXTPNCLIENTE.
void PainelProduto::EXIBIR_TELA_PRODUTO()
{
    occ::BuscaProduto busca = occ::BuscaProduto::Codigo;
    QString texto = TXTCODPECA->text();
    const char *naoAchado = "NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS";
    if (OPTBUSCA_NOME->isChecked()) {
        busca = occ::BuscaProduto::Nome;
        texto = TXTPNCLIENTE->text();
        naoAchado = "NÃO FOI LOCALIZADO O NOME PESQUISADO NA TABELA DE PRODUTOS";
    } else if (OPTBUSCA_PNCLIENTE->isChecked()) {
        busca = occ::BuscaProduto::PnCliente;
        texto = TXTPNCLIENTE->text();
        naoAchado = "NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS";
    }
    const std::optional<occ::ProdutoAchado> p =
        occ::buscarProduto(busca, texto, OPTTIPO_SERVICO->isChecked(), std::nullopt);
    // On a miss the typed text stays in its box to be corrected. produtoApagado is emitted only if
    // a product was held before, so a failed first search does not make the host drop anything.
    if (!p) {
        // The product found before no longer shows: it goes with its values, as cleared.
        const bool tinha = !LBLCODPROD.isEmpty();
        // Cleared before the signal, so a host that reads the key in its handler already finds it
        // empty.
        LBLCODPROD.clear();
        LBLCODIGO->clear();
        LBLPNCLIENTE->clear();
        LBLPRODUTO->clear();
        mostrarBusca();
        if (tinha)
            Q_EMIT produtoApagado();
        ui::MSG(QString::fromUtf8(naoAchado), QString(), window());
        return;
    }
    // The key and labels are filled before produtoAchado is emitted, because its listeners may
    // read them.
    mostrarProduto(p->CODPROD, p->CODIGO, p->PN_CLIENTE, p->NOME_PRODUTO);
    Q_EMIT produtoAchado();
}

// Emits without checking for a product, since this button lies in the frame shown once one is
// chosen. The search boxes are not emptied, so the last typed text comes back with the search
// frame.
void PainelProduto::BTAPAGADOR_Click()
{
    LBLCODPROD.clear();
    LBLCODIGO->clear();
    LBLPNCLIENTE->clear();
    LBLPRODUTO->clear();
    mostrarBusca();
    Q_EMIT produtoApagado();
}

void PainelProduto::BTCSTPRODUTO_Click()
{
    // The panel passes itself as the receiver, and the product picked comes back through
    // receberProduto.
    partes::abrirSisFrmAcessoCstProduto(sessao_, *this, window());
}

// This and mostrarSelecionado() each show one frame and hide the other. They change visibility
// only; the product held is not touched.
void PainelProduto::mostrarBusca()
{
    FRAPRODUTO_SELECIONADO->hide();
    FRAPRODUTO->show();
}

void PainelProduto::mostrarSelecionado()
{
    FRAPRODUTO->hide();
    FRAPRODUTO_SELECIONADO->show();
}

// The product stays held while hidden, so LBLCODPROD can still be read.
void PainelProduto::esconder()
{
    FRAPRODUTO->hide();
    FRAPRODUTO_SELECIONADO->hide();
}

// Emits no signal, so a host can put a product it already knows on display without setting off its
// own reaction to a search. EXIBIR_TELA_PRODUTO emits produtoAchado itself after calling this.
void PainelProduto::mostrarProduto(const QString &codprod, const QString &codigo, const QString &pnCliente,
                                   const QString &nome)
{
    LBLCODPROD = codprod;
    LBLCODIGO->setText(codigo);
    LBLPNCLIENTE->setText(pnCliente);
    LBLPRODUTO->setText(nome);
    mostrarSelecionado();
}

// Empties the boxes and the product silently: no signal is sent, the search options keep their
// choice, and the visible frame does not change. A host that wants the search back calls
// mostrarBusca() as well.
void PainelProduto::limpar()
{
    TXTCODPECA->clear();
    TXTPNCLIENTE->clear();
    LBLCODPROD.clear();
    LBLCODIGO->clear();
    LBLPNCLIENTE->clear();
    LBLPRODUTO->clear();
}

// True as the panel opens, since the constructor checks this option.
bool PainelProduto::comercioSelecionado() const
{
    return OPTTIPO_COMERCIO->isChecked();
}

// The goods or service choice is left as it stands, so the lookup searches the type currently
// checked, and a code not found there gets the same message as a typed one. The second argument is
// not used.
void PainelProduto::receberProduto(const partes::ProdutoEscolhido &produto, bool)
{
    // The picked product is looked up by its code as a typed one would be.
    guardado(etiquetas_.OPTBUSCA_CODIGO_Click, QStringLiteral("OPTBUSCA_CODIGO_Click"),
             [this] { OPTBUSCA_CODIGO_Click(); });
    // Filled only after the switch to the code search, which empties both boxes and would erase
    // it.
    TXTCODPECA->setText(produto.CODIGO);
    guardado(etiquetas_.EXIBIR_TELA_PRODUTO, QStringLiteral("EXIBIR_TELA_PRODUTO"), [this] { EXIBIR_TELA_PRODUTO(); });
}

} // namespace arv::compras::precos
