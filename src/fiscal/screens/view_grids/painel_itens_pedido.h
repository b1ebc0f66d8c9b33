#pragma once

#include "core/text/decimal.h"
#include "core/ui/grade.h"
#include "fiscal/screens/annexes/abertura_anexo.h"
#include "fiscal/screens/document_view/painel_item_selecionado.h"

#include <QColor>
#include <QString>
#include <QStringView>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace arv::db {
struct Sessao;
}

namespace arv::fiscal {

// Column indexes of the item grid GRIDPEDIDO of the NF-e views.
struct ColunaPedido {
    enum : int {
        ITEM = 0,
        CODIGO = 1,
        NOME_DO_PRODUTO = 2,
        PN_CLIENTE = 3,
        QTDE = 4,
        uCOM = 5,
        QTDE_TRIB = 6,
        uTRIB = 7,
        NCM = 8,
        VL_UNITARIO = 9,
        VL_UNITRIB = 10,
        VL_TOTAL = 11,
        INFO_ADICIONAL = 12,
        CODPROD = 13,
        VL_FRETE = 14,
        VL_SEGURO = 15,
        VL_DESC = 16,
        VL_OUTROS = 17,
        EXTIPI = 18,
        CEST = 19,
        GENERO = 20,
        Titem = 21,
        Origem = 22,
        CST = 23,
        IDpRNF = 24, // the item key handed to the item annex

        TOTAL = 25,
    };
};

// What the item grid holds of a document: its items, each counted once however
// many customer part numbers list it, and the exact sum of their quantities.
struct TotaisPedido {
    int itens = 0;
    texto::Decimal quantidade;
};

// Which column of the SPED item-type table "Titem" shows: the type's code
// (TITEN), as most views have it, or its own Titem, as the own entry view reads.
enum class TipoItemSped { TITEN, Titem };

// GRIDPEDIDO: the items of a fiscal document, in item order, an item once per
// customer part number of its product.
class GradePedido final : public ui::Grade {
    Q_OBJECT

public:
    explicit GradePedido(QWidget *pai = nullptr, TipoItemSped tipoItem = TipoItemSped::TITEN);
    // The 25 headings, every row gone.
    void AJUSTAR_GRIDPEDIDO();
    // Lays the grid out and fills it; nothing when the document has no items.
    std::optional<TotaisPedido> carregar(qint32 nrFiscal);
    // Fills the grid as laid out.
    std::optional<TotaisPedido> preencher(qint32 nrFiscal);

    // The area beyond the last row and column, as the grid was designed.
    static constexpr QRgb COR_AREA_VAZIA = 0xFFFFC0FF; // light pink: red 255, green 192, blue 255

private:
    const QString consulta_;
};

// The item list of an NF-e view: the grid with its item count (LBLITEM) and
// quantity total (LBLQTDEITEM), and the frame "DETALHE DO ITEM SELECIONADO"
// (FRAPRODUTOSEL) that a click on an item fills over the totals line, whose
// button opens the item in the item annex. Its handlers run under the view's tags for AJUSTAR_GRIDPEDIDO,
// CARREGAR_GRIDPEDIDO, GRIDPEDIDO_Click, BTDETALHAR_Click and BTANULARSEL_Click.
class PainelItensPedido final : public QWidget {
    Q_OBJECT

public:
    // Runs one of the panel's procedures under the guard of the view that hosts
    // it, with the tag the view gives that procedure.
    using Guarda = std::function<void(QStringView procedimento, const std::function<void()> &corpo)>;

    // abertura: what the view hands the item annex (its title and keys); the
    // panel adds the item picked.
    PainelItensPedido(const db::Sessao &sessao, Guarda guarda,
                      std::function<AberturaAnexo()> abertura, QWidget *pai = nullptr,
                      TipoItemSped tipoItem = TipoItemSped::TITEN);

    GradePedido *const GRIDPEDIDO;
    QLabel *const LBLITEM;
    QLabel *const LBLQTDEITEM;
    PainelItemSelecionado *const FRAPRODUTOSEL;

    // The key of the item last picked; kept when the pick is dropped.
    QString LBLIDpRNF;

    // Lays the grid out and lists the document's items; no document: nothing
    // changes. A document without items leaves the two totals as they were.
    void CARREGAR_GRIDPEDIDO(std::optional<qint32> nrFiscal);

    // The hint of the item count on the two totals captions and the selected
    // item's band, for the views whose design gives them one; the others show
    // the captions bare.
    void mostrarDicaTotais();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void GRIDPEDIDO_Click(int linha);
    void BTANULARSEL_Click();
    void BTDETALHAR_Click();

    QWidget *const totais_; // "TOTAL DE ITEMS" and "QTDE ITEMS" with their counts
    const db::Sessao &sessao_;
    Guarda guarda_;
    std::function<AberturaAnexo()> abertura_;
};

} // namespace arv::fiscal
