/*
 * Builds and fills the label blocks that the order screens share: the party, the supplier's order,
 * the order's values and the item counts above a grid. A block's constructor creates its labels as
 * children of the screen, the layout methods place them in forms, and the mostrar functions write
 * one database row into them. Laying out and filling do not depend on each other, since both work
 * only on label pointers that are fixed at construction. Dates and money are formatted by the
 * grades helpers, while plain columns are copied as text.
 */
#include "purchasing/ocf/blocos_ordem.h"

#include "core/db/resultado.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "purchasing/ocf/ocf_grades.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace arv::compras {

namespace kit = ui::kit;

namespace {

// The order screens' values may be selected and copied.
constexpr kit::Rotulo kCopiavel{.selecionavel = true};

// Replaces whatever the label held, so a screen shown again with another row keeps no text from
// the one before.
void texto(QLabel *l, const db::Linha &r, QStringView coluna)
{
    l->setText(r.texto(coluna));
}

} // namespace

// The kind, "I. E:" and "CNPJ" are captions with a starting text. They are members like the value
// labels, so a screen can reword them after construction.
RazaoOrdem::RazaoOrdem(QWidget *tela, const QString &tipo)
    : LBLTIPORAZAO(kit::legenda(tela, tipo, "LBLTIPORAZAO", kCopiavel)),
      LBLRAZAOSOCIAL(kit::rotulo(tela, "LBLRAZAOSOCIAL", kCopiavel)),
      LBLENDERECO(kit::rotulo(tela, "LBLENDERECO", kCopiavel)),
      LBLNUMERO(kit::rotulo(tela, "LBLNUMERO", kCopiavel)),
      LBLCOMPLEMENTO(kit::rotulo(tela, "LBLCOMPLEMENTO", kCopiavel)),
      LBLBAIRRO(kit::rotulo(tela, "LBLBAIRRO", kCopiavel)),
      LBLCIDADE(kit::rotulo(tela, "LBLCIDADE", kCopiavel)),
      LBLUFDESTINO(kit::rotulo(tela, "LBLUFDESTINO", kCopiavel)),
      LBLCEP(kit::rotulo(tela, "LBLCEP", kCopiavel)),
      LBLddd(kit::rotulo(tela, "LBLddd", kCopiavel)),
      LBLTELEFONE(kit::rotulo(tela, "LBLTELEFONE", kCopiavel)),
      LBLEMAIL(kit::rotulo(tela, "LBLEMAIL", kCopiavel)),
      LBLMOSTRARG(kit::legenda(tela, QStringLiteral("I. E:"), "LBLMOSTRARG", kCopiavel)),
      LBLIERG(kit::rotulo(tela, "LBLIERG", kCopiavel)),
      LBLMOSTRACPF(kit::legenda(tela, QStringLiteral("CNPJ"), "LBLMOSTRACPF", kCopiavel)),
      LBLCNPJCPF(kit::rotulo(tela, "LBLCNPJCPF", kCopiavel))
{
}

// Rows are appended in call order, so a form that also takes linhasFornecedor needs this call
// first to have the address on top.
void RazaoOrdem::linhasEndereco(QFormLayout *f) const
{
    f->addRow(LBLTIPORAZAO, LBLRAZAOSOCIAL);
    f->addRow(QStringLiteral("ENDEREÇO"), LBLENDERECO);
    f->addRow(QStringLiteral("NUMERO"), LBLNUMERO);
    f->addRow(QStringLiteral("COMPL."), LBLCOMPLEMENTO);
    f->addRow(QStringLiteral("BAIRRO"), LBLBAIRRO);
    f->addRow(QStringLiteral("CIDADE"), LBLCIDADE);
    f->addRow(QStringLiteral("UF :"), LBLUFDESTINO);
    f->addRow(QStringLiteral("CEP :"), LBLCEP);
}

// A null contato leaves its row out, while classe is added in any case. The last two rows use
// labels as captions, so a new text in LBLMOSTRARG or LBLMOSTRACPF shows in the form at once.
void RazaoOrdem::linhasFornecedor(QFormLayout *f, QLabel *contato, QLabel *classe) const
{
    f->addRow(QStringLiteral("DDD:"), LBLddd);
    f->addRow(QStringLiteral("TELEFONE:"), LBLTELEFONE);
    f->addRow(QStringLiteral("EMAIL"), LBLEMAIL);
    if (contato)
        f->addRow(QStringLiteral("CONTATO PRINCIPAL:"), contato);
    // The empty caption keeps the class in the field column; addRow with the label alone would
    // span both columns.
    f->addRow(QString(), classe);
    f->addRow(LBLMOSTRARG, LBLIERG);
    f->addRow(LBLMOSTRACPF, LBLCNPJCPF);
}

void RazaoOrdem::mostrarEndereco(const db::Linha &l)
{
    // The null test comes first, so a row without RAZAO_SOCIAL shows no name even when it is a
    // branch. With CADASTRO "FILIAL" the name is NOME_FILIAL, otherwise RAZAO_SOCIAL.
    LBLRAZAOSOCIAL->setText(l.nulo(u"RAZAO_SOCIAL")             ? QString()
                            : l.texto(u"CADASTRO") == u"FILIAL" ? l.texto(u"NOME_FILIAL")
                                                                : l.texto(u"RAZAO_SOCIAL"));
    texto(LBLENDERECO, l, u"ENDERECO");
    texto(LBLNUMERO, l, u"NUMERO");
    texto(LBLCOMPLEMENTO, l, u"COMPLEMENTO");
    texto(LBLBAIRRO, l, u"BAIRRO");
    texto(LBLCIDADE, l, u"CIDADE");
    texto(LBLUFDESTINO, l, u"UF");
    texto(LBLCEP, l, u"CEP");
    texto(LBLddd, l, u"DDD");
    texto(LBLTELEFONE, l, u"TELEFONE");
    texto(LBLEMAIL, l, u"EMAIL");
}

// The notes are the one label that wraps, as their text can be longer than a line.
PedidoFornecedor::PedidoFornecedor(QWidget *tela)
    : LBLNRPCFOR(kit::rotulo(tela, "LBLNRPCFOR", kCopiavel)),
      LBLTIPOCOMPRA(kit::rotulo(tela, "LBLTIPOCOMPRA", kCopiavel)),
      LBLTIPODEESTOQUE(kit::rotulo(tela, "LBLTIPODEESTOQUE", kCopiavel)),
      LBLPCFOR_EMITOPOR(kit::rotulo(tela, "LBLPCFOR_EMITOPOR", kCopiavel)),
      LBLVENDEDOR(kit::rotulo(tela, "LBLVENDEDOR", kCopiavel)),
      LBLPEDIDOFORN(kit::rotulo(tela, "LBLPEDIDOFORN", kCopiavel)),
      LBLDTPEDFORN(kit::rotulo(tela, "LBLDTPEDFORN", kCopiavel)),
      LBLPRAZOVAL(kit::rotulo(tela, "LBLPRAZOVAL", kCopiavel)),
      LBLDATAVALIDADE(kit::rotulo(tela, "LBLDATAVALIDADE", kCopiavel)),
      LBLPRAZO(kit::rotulo(tela, "LBLPRAZO", kCopiavel)),
      LBLDTPRAZO(kit::rotulo(tela, "LBLDTPRAZO", kCopiavel)),
      LBLOBSERVACAO(kit::rotulo(tela, "LBLOBSERVACAO", {.selecionavel = true, .quebra = true}))
{
}

// Places eight of the block's twelve labels; the order number, kind of purchase, stock and issuer
// are left for the screen to place. Laying the labels out moves them into this frame, so a second
// call would take them away from the first one.
QGroupBox *PedidoFornecedor::quadroPedido(QWidget *pai, const QString &legendaObservacao) const
{
    auto *ped = kit::quadro(pai, "FRADADOSPEDIDOFOR", QStringLiteral("DADOS DO PEDIDO DO FORNECEDOR"));
    auto *p = new QFormLayout(ped);
    p->addRow(QStringLiteral("VENDEDOR"), LBLVENDEDOR);
    p->addRow(QStringLiteral("NR PEDIDO"), LBLPEDIDOFORN);
    p->addRow(QStringLiteral("DATA PEDIDO"), LBLDTPEDFORN);
    // Term and date share one form row. The stretch of 1 gives the spare width to the date, which
    // keeps the term close to its caption.
    auto *validade = new QHBoxLayout;
    validade->addWidget(LBLPRAZOVAL);
    validade->addWidget(LBLDATAVALIDADE, 1);
    p->addRow(QStringLiteral("VALIDADE DO PEDIDO:"), validade);
    auto *prazo = new QHBoxLayout;
    prazo->addWidget(LBLPRAZO);
    prazo->addWidget(LBLDTPRAZO, 1);
    p->addRow(QStringLiteral("PRAZO DE ENTREGA:"), prazo);
    p->addRow(legendaObservacao, LBLOBSERVACAO);
    return ped;
}

void PedidoFornecedor::mostrarPedido(const db::Linha &l)
{
    texto(LBLNRPCFOR, l, u"NR_PCFOR");
    texto(LBLTIPOCOMPRA, l, u"TIPO_CPRA");
    texto(LBLTIPODEESTOQUE, l, u"NOME_ESTOQUE");
    // The time is cut to five characters, so "14:35:20" is shown as "14:35". The hyphens are
    // written even when one of the columns is empty.
    LBLPCFOR_EMITOPOR->setText(l.texto(u"NOME_EMITENTE") + u'-' + grades::data(l, u"DT_EM") + u'-'
                               + l.texto(u"HR_PCFOR").left(5));
    texto(LBLVENDEDOR, l, u"NOME_VENDEDORFOR");
    texto(LBLPEDIDOFORN, l, u"PEDIDO_FOR");
    LBLDTPEDFORN->setText(grades::data(l, u"DT_PEDFOR"));
    texto(LBLPRAZOVAL, l, u"PRAZO_ENTREGA");
    LBLDATAVALIDADE->setText(grades::data(l, u"DT_PRZ"));
    texto(LBLPRAZO, l, u"PRAZO_ENTREGA");
    LBLDTPRAZO->setText(grades::data(l, u"DT_PRZ"));
    texto(LBLOBSERVACAO, l, u"OBSERVACAO");
}

// All seven pointers in v are used without a test, so the screen must set each of them before the
// call.
void mostrarValores(const ValoresOcf &v, const db::Linha &l)
{
    texto(v.numero, l, u"NR_OCF");
    texto(v.ocf, l, u"OCF");
    v.validade->setText(grades::data(l, u"DT_VALOC"));
    v.total->setText(grades::dinheiro(l, u"vOCF"));
    v.produtos->setText(grades::dinheiro(l, u"vTotPROD"));
    v.transporte->setText(grades::dinheiro(l, u"vTotTRANSP"));
    v.outros->setText(grades::dinheiro(l, u"vTotOUTROS"));
}

// The new layout becomes that of onde, which must not have one yet. The trailing stretch holds the
// counts at the left, and the grid takes the height that remains.
void montarItens(QWidget *onde, QLabel *itens, QLabel *subitens, ui::Grade *grade)
{
    auto *v = new QVBoxLayout(onde);
    auto *t = new QHBoxLayout;
    t->addWidget(kit::legenda(onde, QStringLiteral("ITEMS.:")));
    t->addWidget(itens);
    t->addSpacing(20);
    t->addWidget(kit::legenda(onde, QStringLiteral("SUBITEMS .:")));
    t->addWidget(subitens);
    t->addStretch(1);
    v->addLayout(t);
    v->addWidget(grade, 1);
}

} // namespace arv::compras
