// The detail query's pages in their order, the expense-posting number and the
// order's type, which narrow the search, the order's item, which no posting
// keeps, and the document kind and number, which no search reads: those two are
// not offered; with the hint its one-side listings leave.

#include "finance/postings/panels/financeiro_frmcsta_detalhe_duplifat.h"

#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/kit.h"
#include "core/ui/preencher_combo.h"
#include "finance/postings/panels/detalhe_tela_interno.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::lancamentos {

namespace kit = ui::kit;

namespace {

void naPagina(QWidget *pagina, QWidget *conteudo)
{
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(conteudo, 1);
}

// A nested tab set of empty pages.
void paginasVazias(QTabWidget *abas, int quantas)
{
    for (int i = 0; i < quantas; ++i)
        abas->addTab(new QWidget(abas), QString());
}

} // namespace

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::montarPaginas()
{
    paginasVazias(TABAJUSTE, 3);
    paginasVazias(TABDCC, 6);
    naPagina(TABDCC->widget(0), FRAPROTESTO);
    naPagina(PAGINA_DESPESA, FRADESPESA);
    naPagina(PAGINA_AJUSTE, TABAJUSTE);
    naPagina(PAGINA_DCC, TABDCC);
    naPagina(PAGINA_RECEITA, FRARECEITA);
    naPagina(PAGINA_PRODUTO, FRAPRODUTO);

    // Pages are addressed by their index: 0 to 8.
    TABGERAL->addTab(PAGINA_DUPLIFAT, QStringLiteral("DupliFat"));
    TABGERAL->addTab(PAGINA_ARQUIVO, QStringLiteral("Arquivo"));
    TABGERAL->addTab(PAGINA_DESPESA, QStringLiteral("Despesa"));
    TABGERAL->addTab(PAGINA_AJUSTE, QStringLiteral("Ajuste"));
    TABGERAL->addTab(PAGINA_DCC, QStringLiteral("DCC"));
    TABGERAL->addTab(PAGINA_RECEITA, QStringLiteral("Receita"));
    TABGERAL->addTab(PAGINA_PESQUISA, QStringLiteral("Pesquisa"));
    TABGERAL->addTab(PAGINA_RESULTADO, QStringLiteral("Resultado"));
    TABGERAL->addTab(PAGINA_PRODUTO, QStringLiteral("Produto(s)"));
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::montarComplementos()
{
    // The chosen party shows its name alone; the name list sits under the frame's caption.
    PAINEL->LBLTIPORAZAO->hide();
    PAINEL->LBLMRAZAOSOCIAL->hide();

    if (auto *despesa = qobject_cast<QGridLayout *>(FRALANCAMENTO_DESPESA->layout())) {
        despesa->addWidget(LBLMnLDesp, 2, 0);
        despesa->addWidget(TXTnLDesp, 2, 1);
    }
    if (auto *oc = qobject_cast<QGridLayout *>(FRAOC->layout())) {
        oc->addWidget(LBLMTIPO_OC, 2, 0);
        oc->addWidget(CMBTIPO_OC, 2, 1);
        oc->addWidget(LBLmItemOCC, 3, 0);
        oc->addWidget(TXTItemOC, 3, 1);
    }
    if (auto *arquivo = findChild<QGroupBox *>(QStringLiteral("FRAPESQUISA_ARQUIVO")))
        if (auto *av = qobject_cast<QVBoxLayout *>(arquivo->layout())) {
            auto *documento = kit::quadro(arquivo, "FRADOCUMENTO");
            auto *d = new QHBoxLayout(documento);
            d->addWidget(CMBDOCUMENTO, 1);
            d->addWidget(TXTDOCUMENTO, 1);
            av->insertWidget(0, documento);
            // No search reads a document kind and number: not offered.
            documento->hide();
        }
    if (auto *opcao = qobject_cast<QHBoxLayout *>(FRAOPCAO->layout()))
        opcao->addWidget(LBLAJUDA, 1);
    for (QLabel *l : {LBLMnLDesp, LBLMTIPO_OC, LBLmItemOCC})
        l->setCursor(Qt::PointingHandCursor);
    // No posting, bill, invoice or order link keeps an order's item: no search could
    // read the box.
    LBLmItemOCC->hide();
    TXTItemOC->hide();

    for (QComboBox *c : {CMBTIPO_OC, CMBDOCUMENTO})
        ui::eventos::semDigitacao(c);
    ui::filtros::somenteDigitos(TXTnLDesp);
    TXTnLDesp->setMaxLength(10);
    for (QLineEdit *t : {TXTItemOC, TXTDOCUMENTO}) {
        ui::filtros::maiusculas(t);
        t->setMaxLength(60);
    }
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::carregarComplementos(std::optional<duplifat::Lado> lado)
{
    // Supplier-order types on payables, customer-order types on receivables.
    if (lado == duplifat::Lado::Pagar)
        ui::PREENCHER_COMBO(CMBTIPO_OC, QStringLiteral("FIN_OCF_IDTIPO"), QStringLiteral("TIPO_OCF"));
    else if (lado == duplifat::Lado::Receber)
        ui::PREENCHER_COMBO(CMBTIPO_OC, QStringLiteral("FIN_OCC_IDTIPO"), QStringLiteral("TIPO_OC"));
    else
        CMBTIPO_OC->clear();
    LBLIDtOC.reset();

    CMBDOCUMENTO->clear();
    CMBDOCUMENTO->addItems({QStringLiteral("ACERTO"), QStringLiteral("ACORDO"), QStringLiteral("AJUSTE"),
                            QStringLiteral("PROTESTO"), QStringLiteral("DEVOLUÇÃO MERCADORIA"), QStringLiteral("BOLETO"),
                            QStringLiteral("PENDENCIA"), QStringLiteral("PERMUTA")});
    if (lado == duplifat::Lado::Pagar) {
        CMBDOCUMENTO->addItems({QStringLiteral("TERCERIZAÇÃO"), QStringLiteral("NF.SERVIÇO"), QStringLiteral("Nr.Compra")});
        CMBDOCUMENTO->setCurrentIndex(-1);
    } else if (lado == duplifat::Lado::Receber) {
        CMBDOCUMENTO->addItems({QStringLiteral("COMPRA"), QStringLiteral("EMPRESTIMO"), QStringLiteral("ORDEM SERVIÇO"),
                                QStringLiteral("ORDEM PRODUÇÃO"), QStringLiteral("RMA")});
        CMBDOCUMENTO->setCurrentText(QStringLiteral("BOLETO"));
    } else {
        CMBDOCUMENTO->setCurrentIndex(-1);
    }
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::ligarComplementos()
{
    // The expense-posting number: digits; Enter goes on to the next box.
    aoTecla(TXTnLDesp, "F-0258-05143", "TXTnLDesp_KeyPress", [this](QKeyEvent *k) {
        if (ui::eventos::codigoTecla(k) != 13)
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(TXTnLDesp, &tab);
        return true;
    });
    aoSair(TXTnLDesp, "F-0258-05144", "TXTnLDesp_LostFocus", [this] {
        // Emptied after a search run with a number, the list on show no longer answers it.
        if (!TXTnLDesp->text().isEmpty() || !nLDespPesquisado_.isEmpty())
            ATUALIZAR_PESQUISA();
    });
    // The number narrows the search: emptied, it offers the search again.
    aoRotulo(LBLMnLDesp, "F-0258-05145", "LBLMnLDesp_Click", [this] {
        TXTnLDesp->clear();
        ATUALIZAR_PESQUISA();
    });

    // The order type, looked up among the orders of the side the search works on.
    aoEscolher(CMBTIPO_OC, "F-0248-00583", "CMBTIPOOCC_Click ", [this] {
        const QString tipo = CMBTIPO_OC->currentText();
        if (tipo.isEmpty())
            return;
        LBLIDtOC = duplifat::codigoTipoOrdem(detalhe_tela::ladoDoTipo(LBLTIPO), tipo);
        ATUALIZAR_PESQUISA();
        TXTOC->clear();
        TXTOC->setFocus(Qt::OtherFocusReason);
    });
    aoRotulo(LBLMTIPO_OC, "F-0248-00588", "LBLMTIPO_OCC_Click", [this] {
        CMBTIPO_OC->setCurrentIndex(-1);
        LBLIDtOC.reset();
        ATUALIZAR_PESQUISA();
        CMBTIPO_OC->setFocus(Qt::OtherFocusReason);
    });

    // The order's item: the order box's key rule; leaving it always asks for a new search.
    aoTecla(TXTItemOC, "F-0248-00590", "TXTItemOCC_KeyPress", [this](QKeyEvent *k) {
        const int c = ui::eventos::codigoTecla(k);
        if (c == 13)
            ATUALIZAR_PESQUISA();
        return ui::filtros::recusaTeclaPedido(c, OPTNR_OC->isChecked());
    });
    aoSair(TXTItemOC, "F-0248-00591", "TXTItemOCC_LostFocus", [this] { ATUALIZAR_PESQUISA(); });
    aoRotulo(LBLmItemOCC, "F-0248-00592", "LBLmItemOCC_Click", [this] { TXTItemOC->clear(); });
}

} // namespace arv::lancamentos
