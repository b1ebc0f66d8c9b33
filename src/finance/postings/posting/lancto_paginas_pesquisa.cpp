// The layout of the posting screen's search of stored titles, of its result
// list and of the information page.

#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "finance/postings/posting/lancto_interno.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace arv::lancamentos {

using namespace lancto_tela;

// Lays out the search form, the result list and the information page, each as a new page without a
// parent around existing group boxes. The search form places two party frames in one cell, one for
// choosing and one for showing the choice, and the search handlers swap them. Its date block comes
// from montarBlocoDatas, which hands back the grid so that two more lists can be added. No search
// runs here and no stored data is loaded; the fixed sort and view lists are filled on the spot.
QWidget *FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarPaginaPesquisa()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRAPESQUISA);
    FRAPESQUISA->setTitle(QStringLiteral("Pesquisa Financeiro Dados Principais"));
    auto *g = new QGridLayout(FRAPESQUISA);

    FRATITULO->setTitle(QStringLiteral("Detalhes da Fatura"));
    auto *t = new QGridLayout(FRATITULO);
    t->addWidget(kit::legenda(FRATITULO, QStringLiteral("VENCIMENTO")), 0, 0);
    // No entries are added here. CMBOPCAO_PESQUISA_Click treats the entry "TUDO" apart from the
    // others.
    CMBOPCAO_PESQUISA->setMinimumContentsLength(20);
    t->addWidget(CMBOPCAO_PESQUISA, 0, 1);
    // A font size does not belong in this style sheet: CMBOPCAO_PESQUISA_Click sets it with
    // setFont, and a size given here would take precedence.
    LBLTITULO_OPCAO->setStyleSheet(QStringLiteral("font-weight: bold; color: #1a4f8b;"));
    t->addWidget(LBLTITULO_OPCAO, 0, 2, 1, 3);
    // The caption doubles as a link; ligarEventosPesquisa ties it to LBLMDESPREC_Click.
    comoLink(LBLMDESPREC, QStringLiteral("NUMERO REC/DESP"));
    t->addWidget(LBLMDESPREC, 1, 0);
    TXTNR_DESPREC->setMaxLength(11);
    t->addWidget(TXTNR_DESPREC, 1, 1);
    t->addWidget(kit::legenda(FRATITULO, QStringLiteral("NR PARCELA")), 1, 2);
    TXTNR_DUPLFAT->setMaxLength(11);
    t->addWidget(TXTNR_DUPLFAT, 1, 3);
    t->addWidget(kit::legenda(FRATITULO, QStringLiteral("VALOR PARCELA")), 2, 0);
    TXTvDuplFat->setMaxLength(ui::filtros::LARGURA_VALOR);
    t->addWidget(TXTvDuplFat, 2, 1);
    t->addWidget(kit::legenda(FRATITULO, QStringLiteral("EMISSÃO")), 2, 2);
    t->addWidget(MSKDT_EM, 2, 3);
    t->addWidget(kit::legenda(FRATITULO, QStringLiteral("VENCIMENTO")), 2, 4);
    t->addWidget(MSKDT_VENCTO, 2, 5);
    g->addWidget(FRATITULO, 0, 0, 1, 2);

    FRARAZAOSOCIAL->setTitle(QStringLiteral("RAZÃO SOCIAL"));
    auto *r = new QGridLayout(FRARAZAOSOCIAL);
    r->addWidget(kit::legenda(FRARAZAOSOCIAL, QStringLiteral("TIPO RAZÃO :.")), 0, 0);
    CMBTIPORAZAO->setMinimumContentsLength(20);
    r->addWidget(CMBTIPORAZAO, 0, 1);
    CMBRAZAOSOCIAL->setMinimumContentsLength(36);
    r->addWidget(CMBRAZAOSOCIAL, 1, 0, 1, 2);
    // The list takes the frame's spare width, so its caption stays beside it.
    r->setColumnStretch(1, 1);
    g->addWidget(FRARAZAOSOCIAL, 1, 0);
    FRAMOSTRARRS->setTitle(QStringLiteral("RAZAO SOCIAL SELECIONADA"));
    auto *m = new QVBoxLayout(FRAMOSTRARRS);
    // A plain label gives no sign that it can be clicked, hence the hand cursor. The click itself
    // arrives through the event filter set in ligarEventosPesquisa. As with the option title, the
    // size is left out of the style sheet because CMBRAZAOSOCIAL_Click fits it to the name.
    LBLRAZAOSOCIAL->setCursor(Qt::PointingHandCursor);
    LBLRAZAOSOCIAL->setStyleSheet(QStringLiteral("color: #2e8b3a; font-weight: bold;"));
    m->addWidget(LBLRAZAOSOCIAL);
    // Shares cell (1, 0) with the frame for choosing a party. One of the two must be hidden while
    // the other shows, or they are drawn over each other.
    g->addWidget(FRAMOSTRARRS, 1, 0);

    // This call comes first because it returns the grid that receives the two lists in row 5 and
    // the stretch column.
    QGridLayout *d = montarBlocoDatas();
    // Like every caption link of the screen, the date captions answer the keyboard too.
    for (QLabel *l : {LBLMFILTRAR, LBLMSEL, LBLMDATA, LBLINICIO, LBLFIM})
        l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    tabDatasApos(LBLRAZAOSOCIAL); // from the party on to the dates
    d->addWidget(CMBPB, 5, 0);
    d->addWidget(CMBANO, 5, 1);
    // Both lists keep their place in the grid but start hidden, and the explicit hide() holds when
    // the page is first shown.
    CMBPB->hide();
    CMBANO->hide();
    // Spare width goes after the boxes: each caption keeps its box at its side.
    d->setColumnStretch(2, 1);
    // Covers rows 1 and 2 of the right column, beside the party and the invoice frames.
    // CMBOPCAO_PESQUISA_Click hides it for options other than "TUDO".
    g->addWidget(FRADATAS, 1, 1, 2, 1);

    FRANOTAFISCAL_FATURA->setTitle(QStringLiteral("Nota Fiscal de Fatura"));
    auto *n = new QGridLayout(FRANOTAFISCAL_FATURA);
    LBLMDOCFATURA->setText(QStringLiteral("NOTA FISCAL FATURA -EMISSÃO PROPRIA"));
    n->addWidget(LBLMDOCFATURA, 0, 0, 1, 2);
    n->addWidget(kit::legenda(FRANOTAFISCAL_FATURA, QStringLiteral("MODELO")), 1, 0);
    n->addWidget(CMBMODELO_NFFATURA, 1, 1);
    n->addWidget(kit::legenda(FRANOTAFISCAL_FATURA, QStringLiteral("NUMERO")), 2, 0);
    TXTNR_NFFAT->setMaxLength(9);
    n->addWidget(TXTNR_NFFAT, 2, 1);
    n->addWidget(kit::legenda(FRANOTAFISCAL_FATURA, QStringLiteral("DATA")), 3, 0);
    n->addWidget(MSKDT_NFFAT, 3, 1);
    g->addWidget(FRANOTAFISCAL_FATURA, 2, 0);

    FRACONTROLE->setTitle(QStringLiteral("CONTROLE"));
    auto *c = new QHBoxLayout(FRACONTROLE);
    LBLMSELECAO->setText(QStringLiteral("NUMERO"));
    c->addWidget(LBLMSELECAO);
    TXTNUMERO->setMaxLength(11);
    c->addWidget(TXTNUMERO, 1);
    g->addWidget(FRACONTROLE, 3, 0);

    FRAOPCAO_CSTA_REL->setTitle(QStringLiteral("ORDENAR"));
    auto *o = new QHBoxLayout(FRAOPCAO_CSTA_REL);
    CMBORDENAR->addItems({QStringLiteral("Nr Fatura"), QStringLiteral("Razão Social"),
                          QStringLiteral("Data de Emissão"), QStringLiteral("Data de Vencto"),
                          QStringLiteral("Nr da NF Fatura")});
    // Must follow addItems: filling an empty combo box selects its first entry, and -1 takes that
    // back so that no order is chosen beforehand.
    CMBORDENAR->setCurrentIndex(-1);
    o->addWidget(CMBORDENAR, 1);
    g->addWidget(FRAOPCAO_CSTA_REL, 3, 1);
    // Row 4 is empty and takes the spare height, so the frames above stay compact. The two columns
    // share the width equally.
    g->setRowStretch(4, 1);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    return pagina;
}

// Stacks the totals, the batch bar and the result grid. OCULTAR_RESULTADO takes this page's tab
// out of view whenever a filter makes the list outdated.
QWidget *FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarPaginaResultado()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRARESULTADO);
    FRARESULTADO->setTitle(QString());
    auto *g = new QGridLayout(FRARESULTADO);
    // One label carries all three headings, set apart by blanks, above the three totals in columns
    // 0 to 2. Moving a total means adjusting this text as well.
    LBLMRESULTADO->setText(QStringLiteral("TOTAL                 SELECIONADO                 PENDENTE"));
    g->addWidget(LBLMRESULTADO, 0, 0, 1, 3);
    g->addWidget(LBLvDISPONIVEL, 1, 0);
    g->addWidget(LBLvSELECIONADO, 1, 1);
    g->addWidget(LBLvPdte, 1, 2);
    g->addWidget(LBLITENSELECIONADOS, 1, 3);

    FRALISTA_LOTE->setTitle(QStringLiteral("LISTA DO LOTE"));
    auto *lote = new QHBoxLayout(FRALISTA_LOTE);
    OPTBOLETOS_LOTE->setText(QStringLiteral("BOLETOS A PAGAR"));
    OPTDUPLICATAS_LOTE->setText(QStringLiteral("DUPLICATAS DO LOTE"));
    OPTBOLETOS_LOTE->setChecked(true);
    lote->addWidget(OPTBOLETOS_LOTE);
    lote->addWidget(OPTDUPLICATAS_LOTE);
    lote->addSpacing(16);
    lote->addWidget(kit::legenda(FRALISTA_LOTE, QStringLiteral("Grid")));
    CMBGRID->addItems({QStringLiteral("NORMAL"), QStringLiteral("DETALHADA")});
    CMBGRID->setCurrentIndex(0);
    lote->addWidget(CMBGRID);
    lote->addWidget(kit::legenda(FRALISTA_LOTE, QStringLiteral("Ordenar Por")));
    CMBORDENAR_LOTE->addItems({QStringLiteral("Nr Duplicata"), QStringLiteral("Razão Social"),
                               QStringLiteral("Data de Emissão"), QStringLiteral("Data de Vencto")});
    // As with the other sort list, this undoes the automatic choice of the first entry. The width
    // set next keeps the empty box readable.
    CMBORDENAR_LOTE->setCurrentIndex(-1);
    CMBORDENAR_LOTE->setMinimumContentsLength(16);
    lote->addWidget(CMBORDENAR_LOTE);
    lote->addStretch(1);
    // While the bar is hidden its row takes no height, and the grid moves up beneath the totals.
    FRALISTA_LOTE->hide();
    g->addWidget(FRALISTA_LOTE, 2, 0, 1, 5);

    GRIDDADOS->fixarPrimeiraColuna();
    g->addWidget(GRIDDADOS, 3, 0, 1, 5);
    // Column 4 has no total in it and absorbs the spare width, while row 3 gives the grid the
    // spare height.
    g->setColumnStretch(4, 1);
    g->setRowStretch(3, 1);
    return pagina;
}

// Shows fixed text alone. The frame fills the page, and the stretch inside it keeps the heading
// and the caption at the top.
QWidget *FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarPaginaInfo()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRADADOS);
    FRADADOS->setTitle(QString());
    auto *d = new QVBoxLayout(FRADADOS);
    LBLMDADOS->setText(QStringLiteral("LANÇAMENTO DE DESPESA E RECEITA"));
    LBLMDADOS->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold; color: #1a4f8b;"));
    d->addWidget(LBLMDADOS);
    d->addWidget(kit::legenda(FRADADOS, QStringLiteral("4-CONSULTA DETALHADA POR RAZAO SOCIAL")));
    d->addStretch(1);
    return pagina;
}

} // namespace arv::lancamentos
