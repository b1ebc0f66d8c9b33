/*
 * Shows one row of an item grid as three captions and gives the caller that row's key. A view
 * passes selecionar a row and the grid's column positions, which fills the captions and brings the
 * panel into sight; anular empties them and hides it again. The panel keeps neither the grid, the
 * row nor the key, so the caller must hold on to what selecionar returns. The buttons get their
 * icons and names here, but no click handlers.
 */
#include "fiscal/screens/document_view/painel_item_selecionado.h"

#include "core/ui/grade.h"
#include "core/ui/kit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

namespace arv::fiscal {

namespace kit = ui::kit;

namespace {

// A box that shows the item's whole text: its width only a floor.
constexpr kit::Rotulo inteiro(int largura)
{
    kit::Rotulo r{kit::Moldura::Painel, largura, {}, true};
    r.inteiro = true;
    return r;
}

} // namespace

PainelItemSelecionado::PainelItemSelecionado(QWidget *pai)
    : QGroupBox(QStringLiteral("DETALHE DO ITEM SELECIONADO"), pai),
      LBLITEMSEL(kit::valor(this, "LBLITEMSEL", inteiro(50))),
      LBLCODIGOSEL(kit::valor(this, "LBLCODIGOSEL", inteiro(160))),
      LBLNOMEPRODUTOSEL(kit::valor(this, "LBLNOMEPRODUTOSEL", inteiro(90))),
      BTANULARSEL(kit::botao(this, "BTANULARSEL")),
      BTDETALHAR(kit::botao(this, "BTDETALHAR"))
{
    setObjectName(QStringLiteral("FRAPRODUTOSEL"));
    // Both commands are pictures without caption; the names are for accessibility.
    BTANULARSEL->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BTANULARSEL->setAccessibleName(QStringLiteral("Anular"));
    BTANULARSEL->setToolTip(QStringLiteral("TECLE ANULAR PARA ANULAR A OPERAÇÃO EM ANDAMENTO"));
    BTDETALHAR->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    BTDETALHAR->setAccessibleName(QStringLiteral("Detalhar"));
    // One grey band over the item's number, code and name, the buttons at its right.
    faixa_ = kit::legenda(this, QStringLiteral("ITEM SELECIONADO"), nullptr, kit::Rotulo{kit::Moldura::Painel});
    // A child widget lets its parent show through by default; the fill is what makes the role set
    // next visible.
    faixa_->setAutoFillBackground(true);
    faixa_->setBackgroundRole(QPalette::Mid);
    auto *g = new QGridLayout(this);
    g->addWidget(faixa_, 0, 0, 1, 3);
    g->addWidget(LBLITEMSEL, 1, 0);
    g->addWidget(LBLCODIGOSEL, 1, 1);
    g->addWidget(LBLNOMEPRODUTOSEL, 1, 2);
    // Two rows high, so each button stands beside both the band and the captions.
    g->addWidget(BTANULARSEL, 0, 3, 2, 1);
    g->addWidget(BTDETALHAR, 0, 4, 2, 1);
    // Spare width goes to the name's column alone; number and code do not spread when the panel
    // widens.
    g->setColumnStretch(2, 1);
}

std::optional<QString> PainelItemSelecionado::selecionar(const ui::Grade &grade, int linha, Colunas colunas)
{
    // Row 0 is the heading, so valid rows run from 1 to linhas() - 1: with linhas() at 4, rows 1
    // to 3 pass; at 1, none does. Checked before a caption is written, so a refused row leaves an
    // earlier pick on show.
    if (linha < 1 || linha >= grade.linhas())
        return std::nullopt;
    LBLITEMSEL->setText(grade.texto(linha, colunas.item));
    LBLCODIGOSEL->setText(grade.texto(linha, colunas.codigo));
    LBLNOMEPRODUTOSEL->setText(grade.texto(linha, colunas.nome));
    show();
    return grade.texto(linha, colunas.chave);
}

void PainelItemSelecionado::mostrarDica()
{
    faixa_->setToolTip(QStringLiteral("INFORMA O TOTAL DE ITEMS EXISTENTES NA COTAÇÃO"));
}

void PainelItemSelecionado::anular()
{
    LBLITEMSEL->clear();
    LBLCODIGOSEL->clear();
    LBLNOMEPRODUTOSEL->clear();
    hide();
}

QPushButton *botaoTransporte(QWidget *pai)
{
    QPushButton *b = kit::botao(pai, "BTTRANSPORTE");
    b->setIcon(b->style()->standardIcon(QStyle::SP_ArrowForward));
    b->setAccessibleName(QStringLiteral("Transporte"));
    return b;
}

} // namespace arv::fiscal
