/*
 * Builds the purchase status screen, where a search by quotation number and part code fills a grid
 * and a click on a line opens the data of its batch. The constructor creates and connects the
 * widgets, and MOSTRAR_OBJETOS decides which are visible from the mode in LBLPROCESSO.
 * GRIDCONSULTA_Click stores the batch number in nrCltp and restarts the screen in SEL;
 * MOSTRAR_DADOS reads the batch by that number. The number therefore has to be stored before the
 * restart.
 */
#include "purchasing/purchase_requests/compra_frmstatuscompra.h"

#include "core/records/documentacao.h"
#include "core/ui/ajuda.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/preencher_combo.h"
#include "purchasing/purchase_requests/status_compra_dados.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::compras {

namespace kit = ui::kit;

using ui::nomeado;

namespace {
// Number of this form, given to the base constructor and used again to look up the procedure name.
constexpr qint32 kCfs = 275;
}

COMPRA_FRMSTATUSCOMPRA::COMPRA_FRMSTATUSCOMPRA(const db::Sessao &sessao, QWidget *pai) : ui::Tela(u'P', kCfs, sessao, pai)
{
    setObjectName(QStringLiteral("COMPRA_FRMSTATUSCOMPRA"));
    setWindowTitle(QStringLiteral("STATUS COMPRA"));
    // Puts the base's cancel procedure under the same tag and name that the BTCANCELAR connection
    // below uses.
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(100), QStringLiteral("BTCancelar_Click"));

    FRAOPCAO = kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("SELECIONE"));
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA");
    TXTNR_CCPRA = kit::caixa(FRAOPCAO, "TXTNR_CCPRA");
    // Nine digits reach 999999999 at most, which still fits a signed 32-bit integer.
    TXTNR_CCPRA->setMaxLength(9);
    ui::filtros::somenteDigitos(TXTNR_CCPRA);
    TXTCODPECA = kit::caixa(FRAOPCAO, "TXTCODPECA");
    TXTCODPECA->setMaxLength(30);
    ui::filtros::maiusculas(TXTCODPECA);
    BTPESQUISAR = kit::botao(FRAOPCAO, "BTPESQUISAR", QStringLiteral("&Pesquisar"));
    auto *lo = new QVBoxLayout(FRAOPCAO);
    auto *acao = new QHBoxLayout;
    // CMBSEL belongs to the base class. Placing it in this layout makes it a child of FRAOPCAO, so
    // hiding the frame hides the action list too.
    acao->addWidget(CMBSEL, 1);
    lo->addLayout(acao);
    auto *filtros = new QHBoxLayout;
    // The captions are created without a parent; they get FRAOPCAO as parent when this row is
    // added to the frame's layout.
    filtros->addWidget(kit::legenda(nullptr, QStringLiteral("COTAÇÃO")));
    filtros->addWidget(TXTNR_CCPRA);
    filtros->addWidget(kit::legenda(nullptr, QStringLiteral("CÓDIGO DA PEÇA")));
    filtros->addWidget(TXTCODPECA);
    filtros->addWidget(BTPESQUISAR);
    filtros->addStretch(1);
    lo->addLayout(filtros);
    lo->addWidget(LBLAJUDA);

    GRIDESTOQUE_CCPRA = nomeado(new ui::Grade(corpo()), "GRIDESTOQUE_CCPRA");

    TABGERAL = nomeado(new QTabWidget(corpo()), "TABGERAL");
    auto *lote = new QWidget;
    auto *fl = new QFormLayout(lote);
    // Takes the member pointer by reference, so one call creates the label, stores it in the class
    // and adds its row to the form.
    auto campo = [lote, fl](QLabel *&membro, const char *nome, const QString &legenda) {
        membro = kit::valor(lote, nome, {.moldura = kit::Moldura::Afundada});
        fl->addRow(legenda, membro);
    };
    campo(LBLSELECIONADO, "LBLSELECIONADO", QStringLiteral("SCPRA/ITEM"));
    campo(LBLDT_CLTP, "LBLDT_CLTP", QStringLiteral("DATA DO LOTE"));
    campo(LBLDT_VAL, "LBLDT_VAL", QStringLiteral("VALIDADE"));
    campo(LBLHR_CLTP, "LBLHR_CLTP", QStringLiteral("HORA DO LOTE"));
    campo(LBLQTFORCOT, "LBLQTFORCOT", QStringLiteral("FORNECEDORES COTADOS"));
    campo(LBLCOMPRADOR, "LBLCOMPRADOR", QStringLiteral("COMPRADOR"));
    campo(LBLTIPO_CLTP, "LBLTIPO_CLTP", QStringLiteral("TIPO DO LOTE"));
    TABGERAL->addTab(lote, QStringLiteral("LOTE"));

    BTCANCELAR = kit::botao(corpo(), "BTCANCELAR", QStringLiteral("&Cancelar"));
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    BTSAIR = kit::botao(corpo(), "BTSAIR", QStringLiteral("&Sair"));
    BTAJUDA = kit::botao(corpo(), "BTAJUDA", QStringLiteral("Ajuda"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton *b : {BTCANCELAR, BTAJUDA, BTSAIR})
        botoes->addWidget(b);

    auto *raiz = new QVBoxLayout(corpo());
    raiz->addWidget(FRAOPCAO);
    // Grid and tab have equal stretch, but a hidden widget takes no room: the one on show gets the
    // spare height.
    raiz->addWidget(GRIDESTOQUE_CCPRA, 1);
    raiz->addWidget(TABGERAL, 1);
    raiz->addLayout(botoes);

    // 12000 by 9000 twips at the top left corner.
    move(0, 0);
    // At 1440 twips to the inch this is about 8.33 by 6.25 inches.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));

    connect(BTPESQUISAR, &QPushButton::clicked, this,
            [this] { guardar(QStringLiteral("P-0275-00002"), QStringLiteral("BTPESQUISAR_Click "), [this] { BTPESQUISAR_Click(); }); });
    // Cancel shares the help button's tag: the registry counts both under one row.
    connect(BTCANCELAR, &QPushButton::clicked, this,
            [this] { guardar(100, QStringLiteral("BTCancelar_Click"), [this] { BtCancelar_Click(); }); });
    connect(BTSAIR, &QPushButton::clicked, this,
            [this] { guardar(ui::proc::BTSAIR_Click, QStringLiteral("BtSair_Click"), [this] { close(); }); });
    connect(BTAJUDA, &QPushButton::clicked, this, [this] {
        // Nothing of the screen is handed over: the help names the last title handed.
        guardar(ui::proc::BTAJUDA_Click, QStringLiteral("BTAJUDA_Click"),
                [this] { ui::abrirAjudaSemTitulo(this->sessao(), this); });
    });
    // Rows come from the signal counted from 0 and are passed on counted from 1.
    connect(GRIDESTOQUE_CCPRA, &arv::ui::Grade::cellClicked, this, [this](int linha, int) {
        guardar(11, QStringLiteral("GRIDCONSULTA_Click"), [this, linha] { GRIDCONSULTA_Click(linha + 1); });
    });
}

// Goes from the form number to the procedure name, from the name to its PRC, and from there to the
// actions listed in CMBSEL. A PRC of 0 leaves the list unfilled.
void COMPRA_FRMSTATUSCOMPRA::IDENTIFICAR_FORMULARIO()
{
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO(kCfs);
    const qint32 prc = db::OBTER_PRC(LBLSELECAO);
    PRC = prc;
    if (prc != 0)
        ui::PREENCHER_COMBO_DOC(CMBSEL, QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"),
                                QStringLiteral("PRC"), QString::number(prc));
    // Clears whatever the filling may have selected, so the screen opens with no action chosen.
    CMBSEL->setCurrentIndex(-1);
}

QString COMPRA_FRMSTATUSCOMPRA::modoDoPasso(qint32)
{
    // Choosing an action only sets the step.
    return {};
}

// Hides the changeable widgets first and then shows those of the current mode, so nothing from the
// previous mode remains. In a mode other than INICIAR and SEL, the help button is the one button
// left. The grid is not part of the hiding: GRIDCONSULTA_Click hides it, and INICIAR shows it
// again.
void COMPRA_FRMSTATUSCOMPRA::MOSTRAR_OBJETOS()
{
    for (QPushButton *b : {BTSAIR, BTPESQUISAR, BTCANCELAR})
        b->hide();
    BTAJUDA->show();
    FRAOPCAO->hide();
    LBLAJUDA->hide();
    TABGERAL->hide();
    if (LBLPROCESSO == ui::modo::INICIAR) {
        BTSAIR->show();
        // The search is offered from the start: the filters and their button.
        BTPESQUISAR->show();
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE PESQUISA E SIGA A TELA DE AJUDA"));
        GRIDESTOQUE_CCPRA->show();
        // The grid is adjusted on each return to INICIAR, under a tag of its own.
        guardar(9, QStringLiteral("AJUSTAR_GRIDESTOQUE_CCPRA"), [this] { AJUSTAR_GRIDESTOQUE_CCPRA(*GRIDESTOQUE_CCPRA); });
    } else if (LBLPROCESSO == ui::modo::SEL) {
        // The chosen line's batch, with the way back.
        TABGERAL->show();
        BTCANCELAR->show();
        BTSAIR->show();
    }
}

// LBLSELECIONADO is not cleared with the others, because it holds the request and item that
// GRIDCONSULTA_Click set for the chosen line.
void COMPRA_FRMSTATUSCOMPRA::MOSTRAR_DADOS()
{
    // The line chosen shows its own batch or none: nothing of the batch shown before stays.
    for (QLabel *l : {LBLDT_CLTP, LBLDT_VAL, LBLHR_CLTP, LBLQTFORCOT, LBLCOMPRADOR, LBLTIPO_CLTP})
        l->clear();
    const auto lote = lerLoteCotacao(nrCltp);
    if (!lote)
        return;
    LBLDT_CLTP->setText(lote->data);
    LBLDT_VAL->setText(lote->validade);
    // An hour, buyer or type the batch does not have leaves its label blank, as cleared above.
    if (!lote->hora.isEmpty())
        LBLHR_CLTP->setText(lote->hora);
    LBLQTFORCOT->setText(lote->fornecedores);
    if (lote->temComprador)
        LBLCOMPRADOR->setText(lote->comprador);
    if (!lote->tipo.isEmpty())
        LBLTIPO_CLTP->setText(lote->tipo);
}

// The two filters are passed as typed, even when empty. Loading has its own tag inside the
// click's, so the two are told apart.
void COMPRA_FRMSTATUSCOMPRA::BTPESQUISAR_Click()
{
    guardar(10, QStringLiteral("CARREGAR_GRIDESTOQUE_CCPRA"), [this] {
        CARREGAR_GRIDESTOQUE_CCPRA(*GRIDESTOQUE_CCPRA, TXTNR_CCPRA->text(), TXTCODPECA->text());
    });
}

void COMPRA_FRMSTATUSCOMPRA::GRIDCONSULTA_Click(int linha)
{
    LBLSELECIONADO->setText(GRIDESTOQUE_CCPRA->texto(linha, 1));
    // Column 19 carries the batch number; an empty or non-numeric cell gives 0.
    nrCltp = GRIDESTOQUE_CCPRA->texto(linha, 19).toInt();
    // MOSTRAR_OBJETOS does not hide the grid in SEL, so without this line it would stay above the
    // batch page.
    GRIDESTOQUE_CCPRA->hide();
    reiniciarEm(ui::modo::SEL);
}

} // namespace arv::compras
