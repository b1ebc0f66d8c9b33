/*
 * Lists the items of one fiscal document in a grid, shows how many there are and their summed
 * quantity, and opens the annex of the item picked. One table, kColunas, supplies the headings,
 * the result fields and the number forms, so layout and cells cannot drift apart. The panel lays
 * the grid out, has it run its query, then writes the returned totals to two labels. A click
 * stores the item's key in LBLIDpRNF, and the detail button later opens the annex from that key.
 * Loading and clicks run through guarda_.
 */
#include "fiscal/screens/view_grids/painel_itens_pedido.h"

#include "core/db/conexao.h"
#include "core/ui/formato_grade.h"
#include "core/ui/kit.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace arv::fiscal {

namespace kit = ui::kit;
using namespace Qt::StringLiterals;

namespace {

using A = ui::Grade::Alinhamento;
using Mascara = ui::formato::Mascara;
constexpr A C = A::CentroCentro;
constexpr A E = A::EsquerdaCentro;

// Each column: heading, width in twips, alignment, the result column and its form.
struct Coluna {
    ui::Grade::Cabecalho cabecalho;
    const char16_t *campo;
    Mascara mascara = Mascara::Nenhuma;
};

// Quantities read as the number they hold ("2,5"), unit values with four
// decimals, amounts with two.
const std::array<Coluna, ColunaPedido::TOTAL> kColunas{{
    {{u"ITEM", 900, C}, u"ITEM"},
    {{u"CODIGO", 900, E}, u"CODIGO"},
    {{u"NOME DO PRODUTO", 3500, E}, u"NOME_PRODUTO"},
    {{u"PN CLIENTE", 1400, E}, u"PN_CLIENTE"},
    {{u"QTDE", 900, C}, u"qCom", Mascara::Numero},
    {{u"uCOM", 900, C}, u"uCOM"},
    {{u"QTDE_TRIB", 1400, C}, u"qTrib", Mascara::Numero},
    {{u"uTRIB", 900, C}, u"uTRIB"},
    {{u"NCM", 1800, C}, u"NCM"},
    {{u"VL.UNITARIO", 1800, C}, u"vUnCom", Mascara::QuatroCasas},
    {{u"VL.UNITRIB", 1800, C}, u"vUnTrib", Mascara::QuatroCasas},
    {{u"VL.TOTAL", 1800, C}, u"vProd", Mascara::DuasCasas},
    {{u"INFO ADICIONAL", 6000, C}, u"infAdProd"},
    {{u"CODPROD", 1000, C}, u"CODPROD"},
    {{u"VL.FRETE", 1800, C}, u"vFRETE", Mascara::DuasCasas},
    {{u"VL.SEGURO", 1800, C}, u"vSeguro", Mascara::DuasCasas},
    {{u"VL.DESC", 1800, C}, u"vDESC", Mascara::DuasCasas},
    {{u"VL.OUTROS", 1800, C}, u"vOUTROS", Mascara::DuasCasas},
    {{u"EXTIPI", 800, C}, u"EXTIPI"},
    {{u"CEST", 1000, C}, u"CEST"},
    {{u"GENERO", 1000, C}, u"GENERO"},
    {{u"Titem", 700, C}, u"Titem"},
    {{u"Origem", 700, C}, u"orig"},
    {{u"CST", 800, C}, u"CST_ICMS"},
    {{u"IDpRNF", 800, C}, u"IDpRnf"},
}};

// The document's items with the product, its live customer part numbers (one row
// each), the item type and the ICMS situation. The item's own CODPROD and NCM come
// before the product's.
const QString kItens = uR"(SELECT A.nRelNota, A.IDpRnf, A.ITEM, A.infAdProd, A.NCM, A.uCOM, A.uTRIB, A.qCom, A.qTrib,
 A.CODPROD, A.vUnCom, A.vUnTrib, A.vProd, A.vFRETE, A.vSeguro, A.vDESC, A.vOUTROS,
 B.CST_ICMS, P.CODIGO, P.NOME_PRODUTO, P.CEST, P.GENERO, P.EXTIPI, P.orig, P1.PN_CLIENTE, P2.%1 AS Titem
 FROM FISCAL_ARQLF_RELNOTA AS A
 LEFT JOIN FISCALZTR_CST_ICMS AS B ON B.IDcstICMS = A.IDcstICMS
 LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD
 LEFT JOIN SIS_PRODUTO_PNCLIENTE AS P1 ON P1.CODPROD = A.CODPROD AND P1.SIT_REG = 'E'
 LEFT JOIN fiscalztr_sped_tipoitem AS P2 ON P2.IdTITEN = P.IdTITEN
 WHERE A.NR_FISCAL = ? ORDER BY A.ITEM, A.nRelNota, P1.cPNCLIENTE)"_s;

} // namespace

// The %1 in the query takes one of two fixed column names here, once, so consulta_ stays the same
// for the grid's whole life; the document number is bound to the ? at each run.
GradePedido::GradePedido(QWidget *pai, TipoItemSped tipoItem)
    : ui::Grade(pai), consulta_(kItens.arg(tipoItem == TipoItemSped::Titem ? u"Titem"_s : u"TITEN"_s))
{
    setObjectName(u"GRIDPEDIDO"_s);
    // The item number stays in view when the grid scrolls sideways.
    fixarPrimeiraColuna();
    definirCorAreaVazia(QColor::fromRgba(COR_AREA_VAZIA));
}

void GradePedido::AJUSTAR_GRIDPEDIDO()
{
    std::vector<ui::Grade::Cabecalho> cab;
    cab.reserve(kColunas.size());
    for (const Coluna &c : kColunas)
        cab.push_back(c.cabecalho);
    montarDeNovo(cab);
    show();
}

// Runs both steps with no guard around them. The panel calls the two steps itself instead, so that
// the layout runs under its own tag.
std::optional<TotaisPedido> GradePedido::carregar(qint32 nrFiscal)
{
    AJUSTAR_GRIDPEDIDO();
    return preencher(nrFiscal);
}

// Sets no headings and makes no call to clear earlier rows, so AJUSTAR_GRIDPEDIDO has to come
// first.
std::optional<TotaisPedido> GradePedido::preencher(qint32 nrFiscal)
{
    // The connection is local to the lambda, so it is already gone when the rows are formatted
    // below.
    const db::Resultado r = [&] {
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        return c.consultar(consulta_, {nrFiscal});
    }();
    if (r.vazio())
        return std::nullopt;
    // Column positions are looked up once per result, not by name again for every row.
    const ui::formato::Indices ix(r);
    std::array<int, ColunaPedido::TOTAL> indices{};
    // Position i is both the entry in kColunas and the grid column. The table must therefore keep
    // the order of ColunaPedido, whose indexes GRIDPEDIDO_Click uses to read the cells back.
    for (size_t i = 0; i < kColunas.size(); ++i)
        indices[i] = ix(kColunas[i].campo);
    // Items are told apart by nRelNota, not by the printed ITEM number: two entries that both
    // carry ITEM 1 still count as two.
    const int iItem = ix(u"nRelNota"), iQtde = ix(u"qCom");

    TotaisPedido totais;
    QSet<QString> vistos;
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r) {
        QStringList t;
        t.reserve(ColunaPedido::TOTAL);
        for (size_t i = 0; i < kColunas.size(); ++i)
            t << ui::formato::comMascara(ui::formato::campoOuNulo(l, indices[i]), kColunas[i].mascara);
        linhas.push_back(std::move(t));
        // An item listed under several part numbers counts, and adds its quantity, once.
        const QString item = ui::formato::campoOuNulo(l, iItem).value_or(QString());
        // The row is already in linhas at this point, so a repeat stays visible in the grid and is
        // left out of the totals alone. An item with quantity 2.5 and two part numbers gives two
        // rows, but adds 1 to itens and 2.5 to quantidade.
        if (vistos.contains(item))
            continue;
        vistos.insert(item);
        ++totais.itens;
        // An item whose quantity is null or does not convert still counts in itens; it just adds
        // nothing to the sum.
        if (const db::Campo &q = ui::formato::campoOuNulo(l, iQtde))
            if (const auto d = texto::Decimal::doBanco(*q))
                totais.quantidade = totais.quantidade + *d;
    }
    adicionarLinhas(linhas);
    return totais;
}

// The session is kept by reference and must outlive the panel. guarda_ and abertura_ are called
// later without a check, so both must hold a callable.
PainelItensPedido::PainelItensPedido(const db::Sessao &sessao, Guarda guarda,
                                     std::function<AberturaAnexo()> abertura, QWidget *pai,
                                     TipoItemSped tipoItem)
    : QWidget(pai),
      GRIDPEDIDO(new GradePedido(this, tipoItem)),
      LBLITEM(kit::valor(this, "LBLITEM", kit::kValorNumero)),
      LBLQTDEITEM(kit::valor(this, "LBLQTDEITEM", kit::kValorNumero)),
      FRAPRODUTOSEL(new PainelItemSelecionado(this)),
      totais_(new QWidget(this)),
      sessao_(sessao),
      guarda_(std::move(guarda)),
      abertura_(std::move(abertura))
{
    setObjectName(u"PAINELITENSPEDIDO"_s);
    FRAPRODUTOSEL->hide(); // shown by a click on an item

    auto *totais = new QHBoxLayout(totais_);
    totais->setContentsMargins(0, 0, 0, 0);
    for (const auto &[legenda, valor] : {std::pair{u"TOTAL DE ITEMS"_s, LBLITEM}, std::pair{u"QTDE ITEMS"_s, LBLQTDEITEM}}) {
        QLabel *l = kit::legenda(totais_, legenda);
        totais->addWidget(l);
        // The value labels were created as children of the panel, because totais_ is initialised
        // after them. Moved here, they hide and show together with the totals line.
        valor->setParent(totais_);
        totais->addWidget(valor);
    }
    totais->addStretch(1);
    // The selected item takes the place of the totals line while it is shown.
    FRAPRODUTOSEL->installEventFilter(this);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(totais_);
    v->addWidget(FRAPRODUTOSEL);
    v->addWidget(GRIDPEDIDO, 1);

    // The signal's row is raised by one for the handler: a click reported on row 0 arrives as
    // linha 1.
    connect(GRIDPEDIDO, &arv::ui::Grade::cellClicked, this, [this](int linha, int) {
        guarda_(u"GRIDPEDIDO_Click", [this, linha] { GRIDPEDIDO_Click(linha + 1); });
    });
    connect(FRAPRODUTOSEL->BTANULARSEL, &QPushButton::clicked, this,
            [this] { guarda_(u"BTANULARSEL_Click", [this] { BTANULARSEL_Click(); }); });
    connect(FRAPRODUTOSEL->BTDETALHAR, &QPushButton::clicked, this,
            [this] { guarda_(u"BTDETALHAR_Click", [this] { BTDETALHAR_Click(); }); });
}

// Reacts to the ToParent events because Qt sends them on an explicit show or hide even while the
// window itself is not visible. For the same reason it asks isHidden, not isVisible. The event is
// only observed and goes on to the base class.
bool PainelItensPedido::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == FRAPRODUTOSEL
        && (evento->type() == QEvent::ShowToParent || evento->type() == QEvent::HideToParent))
        totais_->setHidden(!FRAPRODUTOSEL->isHidden());
    return QWidget::eventFilter(objeto, evento);
}

void PainelItensPedido::mostrarDicaTotais()
{
    // The captions have no member of their own, so they are found by elimination: each direct
    // QLabel child of totais_ other than the two values. Another label added to that line would
    // get the hint too.
    for (QLabel *l : totais_->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (l != LBLITEM && l != LBLQTDEITEM)
            l->setToolTip(u"INFORMA O TOTAL DE ITEMS EXISTENTES NA COTAÇÃO"_s);
    FRAPRODUTOSEL->mostrarDica();
}

void PainelItensPedido::CARREGAR_GRIDPEDIDO(std::optional<qint32> nrFiscal)
{
    // Without a document the guard is not entered at all, so the grid keeps its rows.
    if (!nrFiscal)
        return;
    guarda_(u"CARREGAR_GRIDPEDIDO", [this, nrFiscal] {
        guarda_(u"AJUSTAR_GRIDPEDIDO", [this] { GRIDPEDIDO->AJUSTAR_GRIDPEDIDO(); });
        const std::optional<TotaisPedido> totais = GRIDPEDIDO->preencher(*nrFiscal);
        if (!totais)
            return;
        LBLQTDEITEM->setText(totais->quantidade.textoSimples());
        LBLITEM->setText(QString::number(totais->itens));
    });
}

void PainelItensPedido::GRIDPEDIDO_Click(int linha)
{
    // Only an item row picks an item.
    const std::optional<QString> chave = FRAPRODUTOSEL->selecionar(
        *GRIDPEDIDO, linha, {ColunaPedido::ITEM, ColunaPedido::IDpRNF, ColunaPedido::CODIGO, ColunaPedido::NOME_DO_PRODUTO});
    // When selecionar gives no key, the one from the previous pick stays.
    if (chave)
        LBLIDpRNF = *chave;
}

void PainelItensPedido::BTANULARSEL_Click()
{
    FRAPRODUTOSEL->anular();
}

void PainelItensPedido::BTDETALHAR_Click()
{
    bool ok = false;
    const qint32 item = LBLIDpRNF.toInt(&ok);
    // The key is held as text: "123" opens item 123, while an empty or non-numeric key, as before
    // the first pick, opens nothing.
    if (LBLIDpRNF.isEmpty() || !ok)
        return;
    // Asked for at each click, so the annex gets the title and keys as the view has them at that
    // moment.
    AberturaAnexo a = abertura_();
    a.IDpRNF = item;
    abrirDetalheProdutos(a, sessao_, window());
}

} // namespace arv::fiscal
