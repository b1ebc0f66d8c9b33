// The layout of the posting screen's payment page: the amounts and the operation
// on the left, and on the right what the chosen operation needs (slip, card,
// account, document) with the operations of a composite payment.

#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "finance/postings/posting/lancto_interno.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace arv::lancamentos {

using namespace lancto_tela;

// Arranges the window's existing widgets into the payment page and returns it inside a scroll
// area. The left column holds the amounts, type, form, operation and due date or instalments; the
// right one stacks a frame for each kind of operation. No signals are connected here, and apart
// from the TED fee pair nothing is hidden, so which frames show is decided by the payment
// handlers. Call it once per window, because Qt refuses a second layout on a frame that already
// has one.
QWidget *FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarPaginaPagamento()
{
    // Created without a parent; the scroll area takes ownership at the end.
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRAOPFI);
    FRAOPFI->setTitle(QString());
    auto *h = new QHBoxLayout(FRAOPFI);

    // Left: the amounts and the choice of the operation.
    auto *esq = new QGridLayout;
    // Running row of the left grid. A caption uses l and its field then advances it, so both share
    // a row: the model is row 0, the amount 1, the three totals 2 to 4, then type 5, form 6 and
    // operation 7.
    int l = 0;
    esq->addWidget(kit::legenda(FRAOPFI, QStringLiteral("MODELO PAGAMENTO")), l, 0);
    esq->addWidget(CMBMODELO_PAGTO, l++, 1);
    esq->addWidget(kit::legenda(FRAOPFI, QStringLiteral("VALOR A PAGAR")), l, 0);
    // The same width limits TXTvDADO and TXTvTrocoDado, the other two boxes that receive the
    // amount filter.
    TXTVALOR->setMaxLength(ui::filtros::LARGURA_VALOR);
    TXTVALOR->setAlignment(Qt::AlignRight);
    esq->addWidget(TXTVALOR, l++, 1);
    for (auto [rotulo, texto] : {std::pair{LBLvTOTAL, "TOTAL"}, std::pair{LBLvLANCADO, "LANÇADO"},
                                 std::pair{LBLvAberto, "EM ABERTO"}}) {
        // The captions are plain char literals and LANÇADO has a character outside ASCII, hence
        // fromUtf8.
        esq->addWidget(kit::legenda(FRAOPFI, QString::fromUtf8(texto)), l, 0);
        esq->addWidget(rotulo, l++, 1);
    }
    // A link rather than a plain caption: activating it runs LBLMTIPO_OPFI_Click, which resets the
    // type.
    comoLink(LBLMTIPO_OPFI, QStringLiteral("TIPO PAGAMENTO"));
    esq->addWidget(LBLMTIPO_OPFI, l, 0);
    esq->addWidget(CMBTIPO_OPFI, l++, 1);
    esq->addWidget(kit::legenda(FRAOPFI, QStringLiteral("FORMA")), l, 0);
    esq->addWidget(CMBFORMA_OPFI, l++, 1);
    esq->addWidget(kit::legenda(FRAOPFI, QStringLiteral("OPERAÇÃO FINANCEIRA")), l, 0);
    esq->addWidget(CMBOPERACAO_FINANCEIRA, l++, 1);
    // These lists are filled while the page is in use; the minimum keeps an empty combo from being
    // laid out too narrow for its later entries.
    for (QComboBox *c : {CMBMODELO_PAGTO, CMBTIPO_OPFI, CMBFORMA_OPFI, CMBOPERACAO_FINANCEIRA})
        c->setMinimumContentsLength(24);

    FRAOPFI_VENCTO->setTitle(QStringLiteral("----  DATA DE VENCIMENTO -----"));
    auto *vc = new QHBoxLayout(FRAOPFI_VENCTO);
    vc->addWidget(MSKDT_VCTO);
    vc->addStretch(1);
    // The due date and the instalments have a row each, 8 and 9. CMBTIPO_OPFI_Click shows one and
    // hides the other, and a hidden frame takes no height.
    esq->addWidget(FRAOPFI_VENCTO, l++, 0, 1, 2);
    FRAOPFI_PARCELA->setTitle(QStringLiteral("FORMA DE PARCELAMENTO"));
    auto *pc = new QGridLayout(FRAOPFI_PARCELA);
    pc->addWidget(kit::legenda(FRAOPFI_PARCELA, QStringLiteral("PARCELAS")), 0, 0);
    pc->addWidget(CMBPARCELA, 0, 1);
    pc->addWidget(kit::legenda(FRAOPFI_PARCELA, QStringLiteral("PRAZO")), 1, 0);
    CMBPRAZO_OPFI->setMinimumContentsLength(24);
    pc->addWidget(CMBPRAZO_OPFI, 1, 1);
    esq->addWidget(FRAOPFI_PARCELA, l++, 0, 1, 2);
    // Here l is 10, one past the last used row. That empty row absorbs the spare height and keeps
    // the fields together at the top.
    esq->setRowStretch(l, 1);
    h->addLayout(esq);

    // Right: what the chosen operation needs.
    auto *dir = new QVBoxLayout;
    FRAOPFI_BOLETO->setTitle(QStringLiteral("BOLETO"));
    auto *bo = new QVBoxLayout(FRAOPFI_BOLETO);
    bo->addWidget(kit::legenda(
        FRAOPFI_BOLETO, QStringLiteral("FAÇA A LEITURA DO CODIGO DE BARRA  DO BOLETO - INFORME O CODIGO DE BARRAS ")));
    TXTCODBARRA->setMaxLength(60);
    bo->addWidget(TXTCODBARRA);
    // The operation frames share one vertical stack. Hidden ones take no room, so the frame in use
    // moves up to the top.
    dir->addWidget(FRAOPFI_BOLETO);

    FRAOPFI_CtaCartao->setTitle(QStringLiteral("CARTÃO DE CREDITO"));
    auto *ca = new QGridLayout(FRAOPFI_CtaCartao);
    ca->addWidget(kit::legenda(FRAOPFI_CtaCartao, QStringLiteral("ADMINISTRADORA")), 0, 0);
    ca->addWidget(CMBADMINISTRADORA, 0, 1);
    ca->addWidget(kit::legenda(FRAOPFI_CtaCartao, QStringLiteral("NR ORPAG.:")), 1, 0);
    TXTNRORPAG->setMaxLength(20);
    ca->addWidget(TXTNRORPAG, 1, 1);
    ca->setColumnStretch(1, 1);
    dir->addWidget(FRAOPFI_CtaCartao);

    FRAOPFI_CtaCC->setTitle(QStringLiteral("CONTA CORRENTE"));
    // Two columns, with the frames spanning both: movement account in row 0, current account 1,
    // document 2, settlement 3, amounts 4 and payment date 5.
    auto *cc = new QGridLayout(FRAOPFI_CtaCC);
    FRACONTA_MOVIMENTO->setTitle(QStringLiteral("CONTA DE MOVIMENTO"));
    auto *cm = new QGridLayout(FRACONTA_MOVIMENTO);
    cm->addWidget(kit::legenda(FRACONTA_MOVIMENTO, QStringLiteral("TIPO")), 0, 0);
    CMBTIPO_CONTA->setMinimumContentsLength(16);
    cm->addWidget(CMBTIPO_CONTA, 0, 1);
    OPTCCATIVA->setText(QStringLiteral("ATIVA"));
    OPTCCENCERRADA->setText(QStringLiteral("ENCERRADA"));
    OPTCCTODAS->setText(QStringLiteral("TODAS"));
    // Checking a button from code does not emit clicked, so the default filter is set without
    // loading the accounts.
    OPTCCATIVA->setChecked(true);
    auto *st = new QHBoxLayout;
    st->addWidget(OPTCCATIVA);
    st->addWidget(OPTCCENCERRADA);
    st->addWidget(OPTCCTODAS);
    // Adding the row to this grid gives the three buttons the same parent frame, and Qt's radio
    // buttons are exclusive among siblings. Moving one to another frame would break that.
    cm->addLayout(st, 0, 2);
    cm->addWidget(kit::legenda(FRACONTA_MOVIMENTO, QStringLiteral("CONTA")), 1, 0);
    CMBNOME_CONTA->setMinimumContentsLength(20);
    cm->addWidget(CMBNOME_CONTA, 1, 1, 1, 2);
    cc->addWidget(FRACONTA_MOVIMENTO, 0, 0, 1, 2);
    FRACONTA_MOVIMENTO_CORRENTE->setTitle(QStringLiteral("CONTA CORRENTE"));
    auto *co = new QGridLayout(FRACONTA_MOVIMENTO_CORRENTE);
    const QString dica = QStringLiteral("DE UM DUPLO CLICK NO LABEL PARA SELECIONAR OUTRA OPÇÃO DE CONTA");
    // Column counter, with captions in row 0 and values in row 1. The loop uses 0 to 2 and leaves
    // c at 3 for the TED fee.
    int c = 0;
    for (auto [rotulo, texto] : {std::pair{LBLNOMECTA_CORRENTE, "CONTA CORRENTE"}, std::pair{LBLAGENCIA, "AGENCIA"},
                                 std::pair{LBLFANTASIABCO, "BANCO"}}) {
        co->addWidget(kit::legenda(FRACONTA_MOVIMENTO_CORRENTE, QString::fromUtf8(texto)), 0, c);
        rotulo->setToolTip(dica);
        // A label does not look clickable, so the cursor and the tip announce what the event
        // filter installed in ligarEventosPagamento listens for.
        rotulo->setCursor(Qt::PointingHandCursor);
        co->addWidget(rotulo, 1, c++);
    }
    LBLMTARIFA_TED->setText(QStringLiteral("TARIFA TED"));
    co->addWidget(LBLMTARIFA_TED, 0, c);
    co->addWidget(LBLTARIFA_TED, 1, c);
    // The fee starts hidden, caption and value together; show both or neither.
    LBLMTARIFA_TED->hide();
    LBLTARIFA_TED->hide();
    cc->addWidget(FRACONTA_MOVIMENTO_CORRENTE, 1, 0, 1, 2);
    LBLMDOCCONTA->setText(QStringLiteral("DOCUMENTO .:"));
    cc->addWidget(LBLMDOCCONTA, 2, 0);
    // The limit also applies to text set from code, so a longer TXTDOCUMENTO copied in at step
    // 4220 is cut to 30 characters.
    TXTNRDOCBANCARIO->setMaxLength(30);
    cc->addWidget(TXTNRDOCBANCARIO, 2, 1);

    FRATELAPAG->setTitle(QStringLiteral("Efetuar Baixa Cta Corrente"));
    auto *tp = new QVBoxLayout(FRATELAPAG);
    auto *op = new QHBoxLayout;
    OPTPAGARAGORA->setText(QStringLiteral("Baixar Agora"));
    OPTBAIXAR_NAO->setText(QStringLiteral("Não Baixar Agora"));
    // Neither option is checked here. An account operation runs the handler of this one, and a
    // slip operation that of OPTBAIXAR_NAO.
    op->addWidget(OPTPAGARAGORA);
    op->addWidget(OPTBAIXAR_NAO);
    op->addStretch(1);
    tp->addLayout(op);
    LBLMSG_CCC->setText(QStringLiteral("SELECIONE A CONTA CORRENTE E INFORME O NUMERO DO PROTOCOLO DA OPERAÇÃO"));
    LBLMSG_CCC->setWordWrap(true);
    tp->addWidget(LBLMSG_CCC);
    cc->addWidget(FRATELAPAG, 3, 0, 1, 2);

    FRAVALORES->setTitle(QStringLiteral("VALORES"));
    auto *va = new QGridLayout(FRAVALORES);
    va->addWidget(kit::legenda(FRAVALORES, QStringLiteral("Valor Dado .:")), 0, 0);
    TXTvDADO->setMaxLength(ui::filtros::LARGURA_VALOR);
    va->addWidget(TXTvDADO, 0, 1);
    va->addWidget(kit::legenda(FRAVALORES, QStringLiteral("Troco Devolvido .:")), 0, 2);
    TXTvTrocoDado->setMaxLength(ui::filtros::LARGURA_VALOR);
    va->addWidget(TXTvTrocoDado, 0, 3);
    // Captions go in row 1 and values in row 2, columns 0 to 3, beneath the four cells that the
    // two input boxes and their captions fill in row 0.
    int col = 0;
    for (auto [rotulo, texto] : {std::pair{LBLvPago, "PAGO"}, std::pair{LBLvDesc, "DESCONTO"},
                                 std::pair{LBLvACRE, "ACRESCIMO"}, std::pair{LBLvTroco, "TROCO"}}) {
        va->addWidget(kit::legenda(FRAVALORES, QString::fromUtf8(texto)), 1, col);
        va->addWidget(rotulo, 2, col++);
    }
    cc->addWidget(FRAVALORES, 4, 0, 1, 2);

    FRADATAPGTO->setTitle(QStringLiteral("DATA PGTO"));
    auto *dp = new QHBoxLayout(FRADATAPGTO);
    OPTBaixaDia->setText(QStringLiteral("DIA"));
    OPTBaixaAnt->setText(QStringLiteral("D-1"));
    OPTVENCTO->setText(QStringLiteral("Vcto"));
    OPTOUTRADATA->setText(QStringLiteral("Outra "));
    // Sets the starting choice only; clicked is not emitted, so OPTBaixaDia_Click does not run
    // while the page is built.
    OPTBaixaDia->setChecked(true);
    for (QRadioButton *o : {OPTBaixaDia, OPTBaixaAnt, OPTVENCTO, OPTOUTRADATA})
        dp->addWidget(o);
    dp->addWidget(MSKDT_PAGO);
    dp->addStretch(1);
    cc->addWidget(FRADATAPGTO, 5, 0, 1, 2);
    cc->setColumnStretch(1, 1);
    dir->addWidget(FRAOPFI_CtaCC);

    FRAOPFI_DOCUMENTOOP->setTitle(QStringLiteral("DOCUMENTO DA OPERAÇÃO"));
    auto *dd = new QGridLayout(FRAOPFI_DOCUMENTOOP);
    // Caption and instruction get no text here; the operation handler fills both from
    // documentoDaOperacao before the user needs them.
    dd->addWidget(LBLMDOCUMENTOOP, 0, 0);
    TXTNRDOCUMENTOOP->setMaxLength(30);
    dd->addWidget(TXTNRDOCUMENTOOP, 0, 1);
    LBLMSGDOCUMENTOOP->setWordWrap(true);
    dd->addWidget(LBLMSGDOCUMENTOOP, 1, 0, 1, 2);
    dir->addWidget(FRAOPFI_DOCUMENTOOP);

    FRAOPFI_GRID->setTitle(QStringLiteral("OPERAÇÕES DO PAGAMENTO"));
    auto *gg = new QVBoxLayout(FRAOPFI_GRID);
    gg->addWidget(GRIDOPERACAO);
    // With stretch 1 the grid takes the spare height while it is visible. Once it is hidden, the
    // zero stretch added next takes that height and keeps the other frames at the top.
    dir->addWidget(FRAOPFI_GRID, 1);
    dir->addStretch(0);
    // Only the right side has a stretch factor, so extra window width goes there and the left
    // column keeps its size.
    h->addLayout(dir, 1);

    auto *rolagem = new QScrollArea;
    // Lets the page grow with the viewport; scroll bars appear only when the open frames need more
    // room than there is.
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(pagina);
    // Returned without a parent, so the caller has to place it in a layout or container that takes
    // ownership.
    return rolagem;
}

} // namespace arv::lancamentos
